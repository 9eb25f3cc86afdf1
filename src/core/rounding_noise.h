#pragma once

#include "core/trajectory_table.h"

namespace velmora {

// Sets to exactly 0 the velocities and accelerations of rows `first` to `last` that are smaller
// than the rounding noise of the computation that gave them, so that a motion without
// acceleration reads 0 and not a residue such as -3.36E-15. `dt` is the step of evenly spaced
// rows (rows with their own times use those).
void clearRoundingNoise(TrajectoryTable& table, long first, long last, double dt);

}  // namespace velmora
