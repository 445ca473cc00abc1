// SPDX-License-Identifier: GPL-3.0-or-later
// The example measurements of ヘルプ → 例題データ: two real runs of doped
// germanium from lab courses (data/examples/README.md gives the sources),
// built into the program. Each opens in one step with the columns, units
// and sample sheet it was measured with, and names its sample's material.
#pragma once

#include "mainwindow/measured_import.h"
#include "model/presets.h"

namespace examples {

inline constexpr int kCount = 2;

// The points of example `index`, read as a file of that name would be with
// its sample sheet filled in. Throws duva::TableError should the built-in
// file not read.
MeasuredImport Read(int index);

// The material preset of example `index`'s sample (presets.h); never null.
const duva::MaterialPreset* Material(int index);

} // namespace examples
