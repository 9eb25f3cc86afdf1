#pragma once

#include <cstddef>
#include <vector>

namespace velmora {

// The computed (or measured) motion: arrays indexed 0 to N, filled from index 1. Row i is the
// state after step i, at time i·dt. Positions are screen metres (y downward); velocities and
// accelerations are physical components (y upward).
class TrajectoryTable {
public:
    // Re-dimensions the six arrays to capacity n + 1 and so empties them.
    void redimension(long n);
    long capacity() const { return static_cast<long>(m_x.size()); }
    // Highest index a reader may use: N, or -1 when the arrays were never dimensioned.
    long lastIndex() const { return capacity() - 1; }
    bool holds(long i) const { return i >= 0 && i < capacity(); }

    // Element access; an index outside 0..N raises error 9, as the arrays would.
    double& x(long i) { return at(m_x, i); }
    double& y(long i) { return at(m_y, i); }
    double& vx(long i) { return at(m_vx, i); }
    double& vy(long i) { return at(m_vy, i); }
    double& ax(long i) { return at(m_ax, i); }
    double& ay(long i) { return at(m_ay, i); }
    double x(long i) const { return at(m_x, i); }
    double y(long i) const { return at(m_y, i); }
    double vx(long i) const { return at(m_vx, i); }
    double vy(long i) const { return at(m_vy, i); }
    double ax(long i) const { return at(m_ax, i); }
    double ay(long i) const { return at(m_ay, i); }

    // The time of row i in seconds. A computed motion is evenly spaced (i·dt); a measured one may
    // not be (a variable-rate video), and then carries each row's own time, set after the rows.
    double time(long i, double dt) const;
    bool hasOwnTimes() const { return !m_t.empty(); }
    // Gives each row 0..N its own time; an empty vector goes back to even spacing. The size must
    // be the capacity, else error 9.
    void setOwnTimes(std::vector<double> t);

    // How many rows hold values; 0 means that there is no trajectory. Never beyond the arrays.
    long pointCount() const { return m_pointCount; }
    void setPointCount(long count);

private:
    // Inline, since a redraw reads every point of a long trajectory; the error is raised out of
    // line.
    static double& at(std::vector<double>& v, long i) {
        if (i < 0 || static_cast<std::size_t>(i) >= v.size()) outOfRange();
        return v[static_cast<std::size_t>(i)];
    }
    static double at(const std::vector<double>& v, long i) {
        if (i < 0 || static_cast<std::size_t>(i) >= v.size()) outOfRange();
        return v[static_cast<std::size_t>(i)];
    }
    [[noreturn]] static void outOfRange();

    std::vector<double> m_x, m_y, m_vx, m_vy, m_ax, m_ay;
    std::vector<double> m_t;  // empty while the rows are evenly spaced
    long m_pointCount = 0;
};

}  // namespace velmora
