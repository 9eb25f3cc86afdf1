#pragma once

namespace velmora {

// The pendulum's law: α(θ, ω) = −(g/L)·sin θ − h·ω, with g in N/kg, L in metres and the damping
// coefficient h in 1/s.
struct PendulumLaw {
    double g = 9.81;
    double length = 1;
    double damping = 0;

    double angularAcceleration(double theta, double omega) const;
};

// The swinging thread: its angle from the downward vertical (radians, positive when the bob is
// to the right) and its angular velocity (rad/s).
struct Swing {
    double theta = 0;
    double omega = 0;
};

// One step of h seconds of the classical fourth-order Runge–Kutta scheme on (θ, ω), the angle
// moving with the velocities of the four stages. Returns the step's mean angular acceleration
// (k1 + 2k2 + 2k3 + k4)/6, which the table stores as the bob's acceleration.
double pendulumStep(const PendulumLaw& law, Swing& swing, double h);

// One row of the trajectory table for a bob hanging from L above the origin G0 (screen metres,
// y downward): the position in screen metres, the velocity and the acceleration physical (y
// upward), from the swing and its mean angular acceleration.
struct BobRow {
    double x = 0, y = 0, vx = 0, vy = 0, ax = 0, ay = 0;
};
BobRow bobRow(double originXm, double originYm, double length, const Swing& swing,
              double meanAlpha);

// The angle of the thread whose bob is at (x, y) screen metres: the inverse of bobRow's position.
double angleOfBob(double originXm, double originYm, double length, double x, double y);

}  // namespace velmora
