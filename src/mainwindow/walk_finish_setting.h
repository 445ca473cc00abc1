// SPDX-License-Identifier: GPL-3.0-or-later
// The option 探索を精密解で仕上げる (finish the points the walk left
// unbalanced with the exact solve, walk_balance.h), remembered in the
// user's settings from one start to the next. Off when nothing is stored.
#pragma once

bool SavedFinishExact();
// Remembers the choice; false when it cannot be stored.
bool SaveFinishExact(bool on);
