#pragma once

// The look of every window, set once at start-up: the Fusion style drawn in the menu's navy, paper white and teal, with
// a light palette, the same on every desktop.
void applyAppearance();
