/*
 * Turns the marks pointed on a video or on pictures into the main window's trajectory table.
 * marksMotion copies one mark column together with its times. fillMeasuredTable derives positions
 * relative to the first image, then velocities and accelerations by finite differences.
 * returnToMainWindow runs both, resets the main window's origin and redraws its empty drawing
 * area.
 */
#include "video/measured_return.h"

#include <algorithm>

namespace velmora {

MeasuredMotion marksMotion(const MeasureTable& marks, long count, bool secondMark, double dt,
                           const std::vector<double>& times) {
    MeasuredMotion motion;
    motion.dt = dt;
    // Copies count rows, capped by the table: a count of 5 copies rows 0 to 4.
    const long rows = std::min<long>(count, MeasureTable::kRows);
    const auto& xs = secondMark ? marks.x2 : marks.x1;
    const auto& ys = secondMark ? marks.y2 : marks.y1;
    motion.x.assign(xs.begin(), xs.begin() + rows);
    motion.y.assign(ys.begin(), ys.begin() + rows);
    if (!times.empty()) {
        // Times beyond the copied rows are dropped; fewer times than rows leave the motion untimed
        // in fillMeasuredTable.
        motion.times.assign(times.begin(), times.begin() + std::min<long>(rows, times.size()));
    }
    return motion;
}

void fillMeasuredTable(TrajectoryTable& table, const MeasuredMotion& m) {
    const long n = static_cast<long>(m.x.size()) - 1;
    if (table.lastIndex() < n) table.redimension(n);
    // Timestamps are used only when they cover every row; otherwise images are dt apart.
    const bool timed = static_cast<long>(m.times.size()) > n;
    // Seconds from image i to image j.
    const auto span = [&](long i, long j) {
        return timed ? m.times[static_cast<std::size_t>(j)] - m.times[static_cast<std::size_t>(i)]
                     : static_cast<double>(j - i) * m.dt;
    };
    const auto at = [](const std::vector<double>& v, long k) {
        return v[static_cast<std::size_t>(k)];
    };
    for (long k = 0; k <= n; ++k) {
        table.x(k) = at(m.x, k) - at(m.x, 0);
        table.y(k) = at(m.y, k) - at(m.y, 0);
    }
    // The derivative of a column at row k: central inside, one-sided at the ends. The y column
    // is stored downward and its derivative counted upward, hence `sign`.
    const auto derive = [&](auto value, long k, double sign) {
        const long before = k == 0 ? 0 : k - 1;
        const long after = k == n ? n : k + 1;
        // With n 2, dt 0.04 and x values 0, 0.1 and 0.3, vx comes out as 2.5, 3.75 and 5.
        return sign * (value(after) - value(before)) / span(before, after);
    };
    // Every velocity is computed before any acceleration, since each acceleration reads the
    // velocities of neighbouring rows; vy is already counted upward, so ay takes sign 1.
    for (long k = 0; k <= n; ++k) {
        table.vx(k) = derive([&](long i) { return table.x(i); }, k, 1);
        table.vy(k) = derive([&](long i) { return table.y(i); }, k, -1);
    }
    for (long k = 0; k <= n; ++k) {
        table.ax(k) = derive([&](long i) { return table.vx(i); }, k, 1);
        table.ay(k) = derive([&](long i) { return table.vy(i); }, k, 1);
    }
    table.setPointCount(n);
}

bool returnToMainWindow(Context& main, const MeasureTable& marks, long count, bool secondMark,
                        const std::vector<double>& times) {
    Model& s = main.state;
    WorldFrame& f = s.frame;
    main.view.panel(1).text = main.interaction.statusHint;
    f.originXm = 0;
    f.originYm = 0;
    // With two or fewer images, the hint and the zeroed origin stand, nothing is filled, and false
    // is returned.
    if (count <= 2) return false;
    fillMeasuredTable(main.table, marksMotion(marks, count, secondMark, s.dt, times));
    s.measuredData = true;
    // For the second mark, the hint set above stays.
    if (!secondMark) main.view.panel(1).text = kFirstPointReturnHint;
    main.surface.clear();
    main.surface.box(f.drawLeft, f.drawTop, f.drawRight, f.drawBottom, s.areaFrameColour);
    return true;
}

}  // namespace velmora
