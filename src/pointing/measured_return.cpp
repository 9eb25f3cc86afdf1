#include "pointing/measured_return.h"

#include <algorithm>
#include <utility>

#include "forces/frame_edits.h"

namespace velmora {

MeasuredMotion marksMotion(const MeasureTable& marks, long count, bool secondMark, double dt,
                           const std::vector<double>& times) {
    MeasuredMotion motion;
    motion.dt = dt;
    const long rows = std::min<long>(count, MeasureTable::kRows);
    const auto& xs = secondMark ? marks.x2 : marks.x1;
    const auto& ys = secondMark ? marks.y2 : marks.y1;
    motion.x.assign(xs.begin(), xs.begin() + rows);
    motion.y.assign(ys.begin(), ys.begin() + rows);
    if (!times.empty()) {
        motion.times.assign(times.begin(), times.begin() + std::min<long>(rows, times.size()));
    }
    return motion;
}

namespace {

// The slope at t of the parabola through three samples (ta, fa), (tb, fb), (tc, fc): exact for
// a uniformly accelerated motion whatever the spacing, and for evenly spaced samples the usual
// central (or three-point one-sided) difference.
double parabolaSlope(double t, double ta, double fa, double tb, double fb, double tc, double fc) {
    return fa * ((t - tb) + (t - tc)) / ((ta - tb) * (ta - tc)) +
           fb * ((t - ta) + (t - tc)) / ((tb - ta) * (tb - tc)) +
           fc * ((t - ta) + (t - tb)) / ((tc - ta) * (tc - tb));
}

}  // namespace

void fillMeasuredTable(TrajectoryTable& table, const MeasuredMotion& m) {
    const long n = static_cast<long>(m.x.size()) - 1;
    if (table.lastIndex() < n) table.redimension(n);
    const bool timed = static_cast<long>(m.times.size()) > n;
    const auto at = [](const std::vector<double>& v, long k) {
        return v[static_cast<std::size_t>(k)];
    };
    // Seconds of image k after image 0.
    const auto time = [&](long k) {
        return timed ? at(m.times, k) - at(m.times, 0) : static_cast<double>(k) * m.dt;
    };
    for (long k = 0; k <= n; ++k) {
        table.x(k) = at(m.x, k) - at(m.x, 0);
        table.y(k) = at(m.y, k) - at(m.y, 0);
    }
    // The derivative of a column at row k from the parabola through the row and its two
    // neighbours, or through the first (last) three rows at the ends: second-order accurate,
    // even when the images are not evenly spaced. With two rows only, the chord's slope. The y
    // column is stored downward and its derivative counted upward, hence `sign`.
    const auto derive = [&](auto value, long k, double sign) {
        if (n < 2) return sign * (value(n) - value(0)) / (time(n) - time(0));
        const long a = std::clamp<long>(k - 1, 0, n - 2);
        return sign * parabolaSlope(time(k), time(a), value(a), time(a + 1), value(a + 1),
                                    time(a + 2), value(a + 2));
    };
    for (long k = 0; k <= n; ++k) {
        table.vx(k) = derive([&](long i) { return table.x(i); }, k, 1);
        table.vy(k) = derive([&](long i) { return table.y(i); }, k, -1);
    }
    for (long k = 0; k <= n; ++k) {
        table.ax(k) = derive([&](long i) { return table.vx(i); }, k, 1);
        table.ay(k) = derive([&](long i) { return table.vy(i); }, k, 1);
    }
    // Each row keeps its image's own time, so that the readouts, graphs and exports of the main
    // window show when the image was taken; rows beyond the motion follow at dt.
    std::vector<double> own;
    if (timed) {
        own.resize(static_cast<std::size_t>(table.capacity()));
        for (long k = 0; k < table.capacity(); ++k) {
            own[static_cast<std::size_t>(k)] =
                k <= n ? time(k) : time(n) + static_cast<double>(k - n) * m.dt;
        }
    }
    table.setOwnTimes(std::move(own));
    table.setPointCount(n);
}

bool returnToMainWindow(Context& main, const MeasureTable& marks, long count, bool secondMark,
                        const std::vector<double>& times) {
    Model& s = main.state;
    const WorldFrame& f = s.frame;
    main.view.panel(1).text = main.interaction.statusHint;
    originAndScaleEdits(main).setOriginMetres(0, 0);
    if (count <= 2) return false;
    fillMeasuredTable(main.table, marksMotion(marks, count, secondMark, s.dt, times));
    s.measuredData = true;
    if (!secondMark) main.view.panel(1).text = kFirstPointReturnHint;
    main.surface.clear();
    main.surface.box(f.drawLeft, f.drawTop, f.drawRight, f.drawBottom, s.areaFrameColour);
    return true;
}

}  // namespace velmora
