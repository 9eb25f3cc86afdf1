// The pendulum's run against the closed forms of its motion: the large-angle period, the decay
// of a damped swing, the energy and the derivatives stored in the table, the order of the step,
// and the limits on the number of points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/control_keys.h"
#include "pendulum/pendulum_commands.h"
#include "pendulum/pendulum_fixture.h"
#include "pendulum/pendulum_motion.h"
#include "pendulum/pendulum_state.h"
#include "session/headless_run.h"

namespace velmora::test {
namespace {

const double kTruePi = std::acos(-1.0);

// The complete elliptic integral of the first kind by the arithmetic-geometric mean.
double ellipticK(double k) {
    double a = 1;
    double b = std::sqrt(1 - k * k);
    while (std::fabs(a - b) > 1e-15) {
        const double m = (a + b) / 2;
        b = std::sqrt(a * b);
        a = m;
    }
    return kTruePi / (2 * a);
}

// The exact period of a pendulum of length L swinging from θ0 at rest: 4·√(L/g)·K(sin(θ0/2)).
double exactPeriod(double length, double g, double theta0) {
    return 4 * std::sqrt(length / g) * ellipticK(std::sin(theta0 / 2));
}

class PendulumRunTest : public PendulumTest {
protected:
    // The period measured on the table: the mean time between upward crossings of the vertical,
    // each found by linear interpolation between the two points around it.
    double measuredPeriod() {
        const double dt = state().dt;
        std::vector<double> crossings;
        for (long i = 2; i <= table().pointCount(); ++i) {
            const double before = X(i - 1);
            const double after = X(i);
            if (before < 0 && after >= 0) {
                crossings.push_back(dt * (static_cast<double>(i - 1) + before / (before - after)));
            }
        }
        EXPECT_GE(crossings.size(), 3u);
        if (crossings.size() < 2) return 0;
        return (crossings.back() - crossings.front()) / static_cast<double>(crossings.size() - 1);
    }

    struct Peak {
        double time, angle;
    };
    // The maxima of θ, each the top of the parabola through the three points around it.
    std::vector<Peak> peaks() {
        const double dt = state().dt;
        std::vector<Peak> found;
        for (long i = 2; i < table().pointCount(); ++i) {
            const double a = angle(i - 1), b = angle(i), c = angle(i + 1);
            if (!(b > a && b >= c)) continue;
            const double curvature = a - 2 * b + c;
            const double shift = (a - c) / (2 * curvature);
            found.push_back({dt * (static_cast<double>(i) + shift), b - (a - c) * shift / 4});
        }
        return found;
    }
};

TEST_F(PendulumRunTest, PeriodIsTheLargeAnglePeriodWithoutDamping) {
    struct Case {
        const char* degrees;
        double smallAngleOff;  // how far the exact period lies above 2π·√(L/g)
    };
    for (const Case& c : {Case{"10", 0.0019}, Case{"40", 0.031}}) {
        SCOPED_TRACE(c.degrees);
        setUpPendulum("1", c.degrees);
        run();
        const double theta0 = document().pendulum.initialAngle;
        const double exact = exactPeriod(1, state().g, theta0);
        const double measured = measuredPeriod();
        EXPECT_NEAR(measured, exact, 0.005 * exact);
        // The large-angle period, not the small-angle one: 2.006 s for 10°.
        const double small = 2 * kTruePi * std::sqrt(1 / state().g);
        EXPECT_NEAR(exact / small - 1, c.smallAngleOff, 0.001);
    }
}

TEST_F(PendulumRunTest, DampedSwingDecaysAsItsEquationSays) {
    // α = −(g/L)·θ − h·ω for small angles: the maxima are θ0·e^(−h·t/2), every 2π/ωd.
    setUpPendulum("0.8", "5");
    const double h = 0.4;
    state().frictionCoefficient = h;
    run();
    const double theta0 = document().pendulum.initialAngle;
    const double omegaD = std::sqrt(state().g / 0.8 - h * h / 4);
    const std::vector<Peak> found = peaks();
    ASSERT_GE(found.size(), 8u);
    for (std::size_t n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        const double t = 2 * kTruePi * static_cast<double>(n + 1) / omegaD;
        EXPECT_NEAR(found[n].time, t, 0.005 * t);
        const double expected = theta0 * std::exp(-h * t / 2);
        EXPECT_NEAR(found[n].angle, expected, 0.01 * expected);
    }
}

TEST_F(PendulumRunTest, TableHoldsTheBobsVelocityAndAccelerationWithConstantEnergy) {
    setUpPendulum("1.2", "40");
    run();
    const double g = state().g;
    const double dt = state().dt;
    const long n = table().pointCount();
    ASSERT_EQ(n, 8000);
    const double energy0 = g * Y(1) + (std::pow(table().vx(1), 2) + std::pow(table().vy(1), 2)) / 2;
    for (long i = 2; i < n; ++i) {
        // The bob stays on its circle, its energy stays that of the start, and the stored
        // velocity is the derivative of the stored positions.
        ASSERT_NEAR(std::hypot(X(i), 1.2 - Y(i)), 1.2, 1e-12);
        const double vx = table().vx(i), vy = table().vy(i);
        const double energy = g * Y(i) + (vx * vx + vy * vy) / 2;
        ASSERT_NEAR(energy, energy0, 1e-6);
        ASSERT_NEAR(vx, (X(i + 1) - X(i - 1)) / (2 * dt), 2e-3);
        ASSERT_NEAR(vy, (Y(i + 1) - Y(i - 1)) / (2 * dt), 2e-3);
        // Along the thread towards S the acceleration is v²/L; across it, −g·sin θ, which the
        // stored mean acceleration of the step takes at the middle of the step.
        const double c = std::cos(angle(i)), sn = std::sin(angle(i));
        const double ax = table().ax(i), ay = table().ay(i);
        ASSERT_NEAR(-ax * sn + ay * c, (vx * vx + vy * vy) / 1.2, 1e-9);
        ASSERT_NEAR(ax * c + ay * sn, -g * (std::sin(angle(i - 1)) + sn) / 2, 5e-3);
    }
    // The readout ends on the last point, its angle in degrees.
    EXPECT_EQ(view()[key::lblvx2].caption, "téta (°)");
    EXPECT_TRUE(view()[key::lblvalvx2].visible);
    EXPECT_EQ(view()[key::lblvalvx2].caption, ctx().format(angle(n) * 180 / 3.14159, "##0.0"));
}

TEST_F(PendulumRunTest, StepErrorFallsSixteenFoldWhenTheStepIsHalved) {
    const PendulumLaw law{9.81, 1, 0.3};
    auto afterTwoSeconds = [&](double h) {
        Swing swing{0.6, 0};
        const long steps = std::lround(2 / h);
        for (long k = 0; k < steps; ++k) pendulumStep(law, swing, h);
        return swing;
    };
    const Swing reference = afterTwoSeconds(1e-5);
    // The distance in the phase plane, θ weighted by √(g/L) so that both parts count alike.
    auto error = [&](double h) {
        const Swing s = afterTwoSeconds(h);
        return std::hypot(std::sqrt(9.81) * (s.theta - reference.theta), s.omega - reference.omega);
    };
    EXPECT_NEAR(error(0.02) / error(0.01), 16, 0.5);
}

TEST_F(PendulumRunTest, RunStoresNPointsAndNeverMoreThan8000) {
    struct Case {
        double n;
        long points;
    };
    for (const Case& c : {Case{500, 500}, Case{8000, 8000}, Case{9000, 8000}, Case{25000, 8000}}) {
        SCOPED_TRACE(c.n);
        setUpPendulum("1", "10");
        state().N = c.n;
        run();
        EXPECT_EQ(table().pointCount(), c.points);
        EXPECT_EQ(document().pendulum.theta.size(), static_cast<std::size_t>(c.points) + 1);
        EXPECT_NEAR(state().runTime, c.points * state().dt, 1e-9);
        EXPECT_TRUE(view()[key::mnutracé].enabled);
    }
}

TEST_F(PendulumRunTest, StopperAndRelancerKeepTheAngleReadout) {
    setUpPendulum("1", "10");
    long pausedAt = 0;
    m_user.at(300, [&] { m_controller.stopperClick(); });
    m_user.at(301, [&] {
        pausedAt = table().pointCount();
        m_controller.relancerClick();
    });
    run();
    EXPECT_GT(pausedAt, 0);
    EXPECT_EQ(view()[key::lblvx2].caption, "téta (°)");
    EXPECT_TRUE(view()[key::lblvx2].visible);
    // The run went on from where it paused to its end, every point on its circle.
    EXPECT_EQ(table().pointCount(), 8000);
    EXPECT_NEAR(std::hypot(X(pausedAt + 1), 1 - Y(pausedAt + 1)), 1, 1e-12);
}

TEST_F(PendulumRunTest, ALeftoverStopLimitDoesNotPauseThePendulum) {
    state().stopX = -0.01;
    state().stopXDirection = 1;
    state().stopY = 0.5;
    state().stopYDirection = 0;
    setUpPendulum("1", "-30");
    // A pause would wait for Relancer: the user presses it, and the test sees that it came.
    bool paused = false;
    for (long call = 1; call <= 20; ++call) {
        m_user.at(call, [&] {
            if (!state().paused) return;
            paused = true;
            m_controller.relancerClick();
        });
    }
    run();
    EXPECT_FALSE(paused);
    EXPECT_EQ(table().pointCount(), 8000);
}

TEST_F(PendulumRunTest, HeadlessRunSwingsThePendulumLikeTheWindow) {
    setUpPendulum("0.9", "35");
    Document copy = document();
    TrajectoryTable headless;
    std::string message = "unset";
    EXPECT_EQ(runHeadless(copy, headless, &message), 0);
    EXPECT_EQ(message, "");
    run();
    ASSERT_EQ(headless.pointCount(), 8000);
    for (long i = 1; i <= 8000; i += 499) {
        ASSERT_EQ(headless.x(i), table().x(i));
        ASSERT_EQ(headless.ay(i), table().ay(i));
    }
    EXPECT_EQ(copy.pendulum.theta, document().pendulum.theta);
}

}  // namespace
}  // namespace velmora::test
