#pragma once

#include "shell/Roster.h"

// The factories of every window in the roster table, in its order (RosterWindows.cpp, which links all subsystems).
QList<Roster::Factory> rosterFactories();
