/*
 * Sizes, bounds-checks and counts the trajectory arrays. redimension zeroes all six arrays and
 * drops any per-row times; setOwnTimes and setPointCount must then match or fit that capacity, and
 * an index outside it raises error 9.
 */
#include "core/trajectory_table.h"

#include <utility>

#include "core/vb_error.h"

namespace velmora {

void TrajectoryTable::redimension(long n) {
    if (n < 0) throw VbError(err::kSubscript);
    // For example, n = 8000 gives 8001 zeroed slots, indices 0..8000.
    const auto size = static_cast<std::size_t>(n) + 1;
    for (auto* v : {&m_x, &m_y, &m_vx, &m_vy, &m_ax, &m_ay}) v->assign(size, 0.0);
    m_pointCount = 0;
    m_t.clear();
}

double TrajectoryTable::time(long i, double dt) const {
    if (m_t.empty()) return static_cast<double>(i) * dt;
    return at(m_t, i);
}

void TrajectoryTable::setOwnTimes(std::vector<double> t) {
    if (!t.empty() && t.size() != m_x.size()) throw VbError(err::kSubscript);
    m_t = std::move(t);
}

void TrajectoryTable::setPointCount(long count) {
    if (count < 0) count = 0;
    // A count beyond the arrays would send every later reader outside them.
    if (count > lastIndex()) count = lastIndex() < 0 ? 0 : lastIndex();
    m_pointCount = count;
}

void TrajectoryTable::outOfRange() { throw VbError(err::kSubscript); }

}  // namespace velmora
