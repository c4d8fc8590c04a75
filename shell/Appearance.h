#pragma once

// The look of every window, set once at start-up: the Fusion style with a light palette and one style sheet for the
// controls, in the menu's navy, paper white and teal, the same on every desktop.
void applyAppearance();
