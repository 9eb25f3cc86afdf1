#include "core/rounding_noise.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

// The noise scale. A velocity is at best a difference of two stored positions over the step h,
// and an acceleration a second difference of positions over h², so the rounding of positions of
// magnitude P leaves an error of a few ε·P/h and ε·P/h² (ε the spacing of doubles near 1): each
// position is rounded when stored and again when made relative to the first one, and each
// quotient once more. Sixteen such units cover every rounding of those steps. A true velocity or
// acceleration that small would move the point, over one step, by less than the rounding of its
// own position: no table of positions could tell it from none.
constexpr double kRoundings = 16;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// The rows around row i whose positions enter its differences (a central difference of a
// central difference reaches two rows either side).
constexpr long kReach = 2;

void clearBelow(double& value, double noise) {
    if (std::fabs(value) <= noise) value = 0;
}

}  // namespace

void clearRoundingNoise(TrajectoryTable& table, long first, long last, double dt) {
    first = std::max(first, 0L);
    last = std::min(last, table.lastIndex());
    for (long i = first; i <= last; ++i) {
        const long from = std::max(first, i - kReach);
        const long to = std::min(last, i + kReach);
        double position = 0;
        for (long k = from; k <= to; ++k) {
            position = std::max({position, std::fabs(table.x(k)), std::fabs(table.y(k))});
        }
        // The shortest step around the row: the differences divide by it.
        double step = std::fabs(dt);
        if (table.hasOwnTimes()) {
            step = std::numeric_limits<double>::infinity();
            for (long k = from; k < to; ++k) {
                const double h = std::fabs(table.time(k + 1, dt) - table.time(k, dt));
                if (h > 0) step = std::min(step, h);
            }
        }
        if (!(step > 0) || !std::isfinite(step)) continue;
        const double velocityNoise = kRoundings * kEpsilon * position / step;
        const double accelerationNoise = velocityNoise / step;
        clearBelow(table.vx(i), velocityNoise);
        clearBelow(table.vy(i), velocityNoise);
        clearBelow(table.ax(i), accelerationNoise);
        clearBelow(table.ay(i), accelerationNoise);
    }
}

}  // namespace velmora
