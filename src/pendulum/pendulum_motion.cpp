#include "pendulum/pendulum_motion.h"

#include <cmath>

namespace velmora {

double PendulumLaw::angularAcceleration(double theta, double omega) const {
    return -(g / length) * std::sin(theta) - damping * omega;
}

double pendulumStep(const PendulumLaw& law, Swing& swing, double h) {
    const double theta = swing.theta;
    const double omega = swing.omega;
    // The velocities of the four stages, each taken from the previous stage's acceleration.
    const double k1 = law.angularAcceleration(theta, omega);
    const double w2 = omega + k1 * h / 2;
    const double k2 = law.angularAcceleration(theta + omega * h / 2, w2);
    const double w3 = omega + k2 * h / 2;
    const double k3 = law.angularAcceleration(theta + w2 * h / 2, w3);
    const double w4 = omega + k3 * h;
    const double k4 = law.angularAcceleration(theta + w3 * h, w4);
    swing.theta = theta + h / 6 * (omega + 2 * w2 + 2 * w3 + w4);
    const double mean = (k1 + 2 * k2 + 2 * k3 + k4) / 6;
    swing.omega = omega + h * mean;
    return mean;
}

BobRow bobRow(double originXm, double originYm, double length, const Swing& swing,
              double meanAlpha) {
    const double s = std::sin(swing.theta);
    const double c = std::cos(swing.theta);
    const double w = swing.omega;
    BobRow row;
    // The bob rises L·(1 − cos θ) above G0; y grows downward on the screen.
    row.x = originXm + length * s;
    row.y = originYm - length * (1 - c);
    // The derivatives of L·sin θ and of the height L·(1 − cos θ).
    row.vx = length * w * c;
    row.vy = length * w * s;
    row.ax = length * meanAlpha * c - length * w * w * s;
    row.ay = length * meanAlpha * s + length * w * w * c;
    return row;
}

double angleOfBob(double originXm, double originYm, double length, double x, double y) {
    // L·sin θ across, L·cos θ = L minus the height above G0 down from the point of suspension.
    return std::atan2(x - originXm, length - (originYm - y));
}

}  // namespace velmora
