#pragma once

#include <string>
#include <vector>

namespace velmora {

// The accepted thread lengths (metres) and initial angles (radians, either side).
inline constexpr double kLongestThread = 1.2;
inline constexpr double kShortestThread = 0.2;
inline constexpr double kLargestAngle = 0.7;
inline constexpr double kSmallestAngle = 0.04;
// What a first set-up starts from: a thread of 1 m, and 10° converted with the drawings' π
// (10·3.14159/180), so that the set-up shows it as 10° again and a default pendulum saved today
// writes the same digits as the pendulum files already made.
inline constexpr double kDefaultThreadLength = 1;
inline constexpr double kDefaultInitialAngle = 0.1745327777777778;

// The simple pendulum's own values: the thread and the initial angle the set-up asks for, the
// angle of every point of its last run, and what its θ(t) window shows. The damping coefficient
// h is the law's friction coefficient of the model, which the friction commands set.
struct PendulumState {
    // A run stores at most this many points, whatever N says.
    static constexpr long kMaxPoints = 8000;

    // L, metres, and θ0, radians from the downward vertical (positive to the right). Both are 0
    // until the first set-up gives them their defaults, and survive a new simulation.
    double threadLength = 0;
    double initialAngle = 0;

    // θ of points 0 to the last point of the last pendulum run, radians; empty when the table
    // does not hold such a run (after a reset, an opened file): θ then follows from the table's
    // positions.
    std::vector<double> theta;

    // The angle text of the last picture, so that the next set-up can print over it in the
    // background colour.
    std::string angleText;
    double angleTextX = 0, angleTextY = 0;

    // The θ(t) window "téta = f(t)": its flag (menu `mnutéta` checked) and the scales of its
    // last preparation; a graph unit stands for timeMantissa / 10^(timeExponent + 1) seconds.
    struct ThetaGraph {
        bool on = false;
        bool scaled = false;  // a time scale exists: the points can be plotted
        int timeExponent = 0;
        int timeMantissa = 10;
        // The last point plotted, from which the continuous style draws on.
        bool hasLast = false;
        double lastA = 0, lastB = 0;
        // The pointer tool: the press point while the button is down (graph units) and the end of
        // the dotted segment drawn last, to erase it at the next move.
        bool pressed = false;
        double pressX = 0, pressY = 0;
        bool segmentShown = false;
        double segmentX = 0, segmentY = 0;
    } graph;

    // What a reset forgets: the run's angles, the window's flag and scales. L and θ0 stay.
    void forgetRun() {
        theta.clear();
        graph = ThetaGraph{};
    }
};

}  // namespace velmora
