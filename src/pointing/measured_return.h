#pragma once

#include <vector>

#include "core/context.h"
#include "core/measure_table.h"
#include "core/trajectory_table.h"

namespace velmora {

// One mark followed through the pointed images 0 to n: its positions in metres (drawing
// orientation, y downward) and when each image was taken.
struct MeasuredMotion {
    std::vector<double> x, y;
    double dt = 0;  // seconds between two images, when `times` is empty
    // Seconds of each image after image 0, for images that are not evenly spaced.
    std::vector<double> times;
};

// The first (or second) marks of images 0 to count - 1.
MeasuredMotion marksMotion(const MeasureTable& marks, long count, bool secondMark, double dt,
                           const std::vector<double>& times);

// Puts the motion into the table: row k holds the position relative to image 0 (screen metres,
// y downward), the velocity and the acceleration by second-order finite differences over the
// images' own times (y components positive upward), and, for images that are not evenly spaced,
// its own time. pointCount becomes n. The motion has at least two images.
void fillMeasuredTable(TrajectoryTable& table, const MeasuredMotion& motion);

inline constexpr const char* kFirstPointReturnHint =
    "L'axe Oy est orienté vers le haut dans le module principal de Velmora : Les composantes "
    "selon cet axe seront de signe opposées à leurs valeurs précédemment affichées.";

// A pointing module's "&Premier point" or "&Second point": main status panel 1 shows the status
// hint and the origin G is unset. With more than two images pointed, the marks' motion fills the
// table (measuredData set, the hint about the y axis for the first mark), the main drawing is
// cleared and the outline of its area drawn again; then true. With two images or fewer nothing
// else changes and the result is false. `times` as in MeasuredMotion; empty: the main window's dt.
bool returnToMainWindow(Context& main, const MeasureTable& marks, long count, bool secondMark,
                        const std::vector<double>& times);

}  // namespace velmora
