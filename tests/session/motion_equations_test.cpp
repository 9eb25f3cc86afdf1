/*
 * Checks the law evaluations and RK4 runs against closed forms: constant accelerations row by row,
 * cyclotron circles, spring periods, fluid and solid friction, a circular orbit and fourth-order
 * convergence. Then it checks one hand-worked evaluation per law, the division-by-zero errors and
 * the cases at the body's surface. RunFixture supplies the model s, the forces, the table, the
 * user's messages, the view, placeOrigin and run. X(i) and Y(i) read a row relative to G with y
 * upward, which is how the closed forms below are written.
 */
#include "core/motion_equations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/control_keys.h"
#include "core/vb_error.h"
#include "forces/law_parameters.h"
#include "run_fixture.h"

namespace velmora {
namespace {

using test::RunFixture;

constexpr double kPi = 3.14159265358979323846;

// The tolerance is relative, with a floor of 1 on the scale, so an expected value near zero is
// compared absolutely: expected 0 with rel 1e-9 accepts |got| ≤ 1e-9, while expected 100 accepts a
// gap of 1e-7.
bool closeRel(double got, double expected, double rel) {
    return std::fabs(got - expected) <= rel * std::max(1.0, std::fabs(expected));
}

// ---------------------------------------------------------------------------------------------
// Constant acceleration: RK4 is exact for it, so every stored row matches the closed form.

struct ConstantCase {
    const char* name;
    // Sets the kind and its inputs after the shared start values, so it may replace m or the
    // fields.
    std::function<void(Model&, ForcesState&)> setUp;
    double ax, ay;  // expected constant acceleration, y upward
};

class ConstantAccelerationRun : public RunFixture,
                                public ::testing::WithParamInterface<ConstantCase> {};

TEST_P(ConstantAccelerationRun, EveryRowMatchesTheParabola) {
    const ConstantCase& c = GetParam();
    placeOrigin(3000, 5000);
    s.vx0 = 5;
    s.vy0 = 8;
    s.dt = 0.01;
    // Runs after the common values, so each case's m and forces replace the defaults.
    c.setUp(s, forces);
    run();

    ASSERT_GT(table.pointCount(), 50);
    // Rows are numbered from 1, and row i is at time i·dt, one step per row after the start.
    for (long i = 1; i <= table.pointCount(); ++i) {
        const double t = static_cast<double>(i) * s.dt;
        SCOPED_TRACE(i);
        EXPECT_TRUE(closeRel(X(i), s.vx0 * t + c.ax * t * t / 2, 1e-9)) << X(i);
        EXPECT_TRUE(closeRel(Y(i), s.vy0 * t + c.ay * t * t / 2, 1e-9)) << Y(i);
        EXPECT_TRUE(closeRel(table.vx(i), s.vx0 + c.ax * t, 1e-9));
        EXPECT_TRUE(closeRel(table.vy(i), s.vy0 + c.ay * t, 1e-9));
        EXPECT_TRUE(closeRel(table.ax(i), c.ax, 1e-9));
        EXPECT_TRUE(closeRel(table.ay(i), c.ay, 1e-9));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ConstantAccelerationRun,
    ::testing::Values(ConstantCase{"ProjectileInG",
                                   [](Model& s, ForcesState& forces) {
                                       // Kind 8 with only g gives (0, −9.81).
                                       s.motionKind = motion::kUniformField;
                                       forces.fields.gy = -9.81;
                                   },
                                   0, -9.81},
                      ConstantCase{"ForcesOfTheList",
                                   [](Model& s, ForcesState& forces) {
                                       // The two listed forces sum to (0.75, −5.5) N, and over m =
                                       // 0.5 kg that is (1.5, −11).
                                       s.motionKind = motion::kConstantForces;
                                       s.m = 0.5;
                                       forces.list.count = 2;
                                       forces.list.at(1).fx = 1;
                                       forces.list.at(1).fy = 0.5;
                                       forces.list.at(2).fx = -0.25;
                                       forces.list.at(2).fy = -6;
                                   },
                                   1.5, -11},
                      ConstantCase{"GPlusAForceInKind8",
                                   [](Model& s, ForcesState& forces) {
                                       // The listed force adds −3/2 = −1.5 on x while g stays on
                                       // y.
                                       s.motionKind = motion::kUniformField;
                                       forces.fields.gy = -9.81;
                                       s.m = 2;
                                       forces.list.count = 1;
                                       forces.list.at(1).fx = -3;
                                   },
                                   -1.5, -9.81},
                      // A force added while B is set: the magnetic force is frozen at V0 = (5, 8).
                      ConstantCase{"MagneticTermFrozenAtV0",
                                   [](Model& s, ForcesState& forces) {
                                       // q·v0×B/m with B along z is (q/m)·(vy0·B, −vx0·B) =
                                       // 0.5·(4, −2.5) = (2, −1.25).
                                       s.motionKind = motion::kConstantForces;
                                       s.q = 2;
                                       s.m = 4;
                                       forces.fields.b = 0.5;
                                   },
                                   2.0 * 8 * 0.5 / 4, -2.0 * 5 * 0.5 / 4}),
    [](const auto& info) { return std::string(info.param.name); });

// constantAcceleration divides the listed forces by m, giving (4, −2)/2 = (2, −1), only for kinds
// below 5 and kind 8; every other kind up to 10 gives (0, 0) here.
TEST(ConstantAcceleration, ForcesOfTheListCountOnlyForKinds0To4And8) {
    Model s;
    ForcesState forces;
    s.m = 2;
    forces.list.count = 1;
    forces.list.at(1).fx = 4;
    forces.list.at(1).fy = -2;
    for (int kind = 0; kind <= 10; ++kind) {
        s.motionKind = kind;
        const bool summed = kind < 5 || kind == 8;
        const Acceleration c = constantAcceleration(s, forces);
        EXPECT_EQ(c.x, summed ? 2 : 0) << kind;
        EXPECT_EQ(c.y, summed ? -1 : 0) << kind;
    }
}

// ---------------------------------------------------------------------------------------------
// Closed forms of the laws.

// An electron (the "Electron" values) in B describes a circle of radius m·v/(|q|·B), turning
// with the angular velocity -qB/m about z.
class Cyclotron : public RunFixture, public ::testing::WithParamInterface<double> {};

TEST_P(Cyclotron, CircleOfTheLarmorRadiusTurningWithTheSignOfB) {
    const double b = GetParam();
    s.frame.lengthScale = 2.5641025641025643e-05;
    placeOrigin(6000, 4000);
    s.motionKind = motion::kMagneticField;
    s.q = -1.6e-19;
    s.m = 9.1e-31;
    // The period 2π·m/(|q|·B) ≈ 3.57e-8 s, so 8000 steps of 1e-11 s cover about 2.2 turns; the
    // radius m·v/(|q|·B) ≈ 5.69 mm.
    s.dt = 1e-11;
    s.N = 8000;
    forces.fields.b = b;
    s.vx0 = 1e6;
    s.vy0 = 0;
    run();

    ASSERT_EQ(table.pointCount(), 8000);  // more than two turns, all inside the area
    const double radius = s.m * 1e6 / (std::fabs(s.q) * std::fabs(b));
    const double omega = -s.q * b / s.m;  // > 0: anticlockwise
    // Starting along +x, an anticlockwise circle has its centre straight above the start.
    const double centreY = omega > 0 ? radius : -radius;
    for (long i = 1; i <= table.pointCount(); ++i) {
        const double dx = X(i), dy = Y(i) - centreY;
        ASSERT_NEAR(std::hypot(dx, dy), radius, 1e-3 * radius) << i;
        // This is the z component of r × v about the centre, positive on an anticlockwise path.
        const double turning = dx * table.vy(i) - dy * table.vx(i);
        ASSERT_EQ(turning > 0, omega > 0) << i;
    }
}

// The two signs of B put the centre on opposite sides of the start and reverse the turning.
INSTANTIATE_TEST_SUITE_P(BothSigns, Cyclotron, ::testing::Values(0.001, -0.001));

// The spring's period 2π/ω, with fluid friction ω = √(k/m − (h/2m)²): the body crosses O going
// up at t = 2πn/ω, with or without damping.
struct SpringCase {
    // Mode 0 runs without friction; mode 1 runs with fluid friction of coefficient h.
    int frictionMode;
    double h;
};

class SpringPeriod : public RunFixture, public ::testing::WithParamInterface<SpringCase> {};

TEST_P(SpringPeriod, MatchesTheClosedForm) {
    placeOrigin(6000, 4000);
    s.motionKind = motion::kSpring;
    s.frictionMode = GetParam().frictionMode;
    s.frictionCoefficient = GetParam().h;
    s.lawConstant = 20;
    s.m = 1;
    s.dt = 0.001;
    s.N = 3000;
    // The body starts at G moving along +x, so X(1) > 0 and the first up-crossing found is one
    // period after the start.
    s.vx0 = 2;
    run();
    ASSERT_EQ(table.pointCount(), 3000);

    std::vector<double> upCrossings;
    for (long i = 2; i <= table.pointCount(); ++i) {
        if (X(i - 1) < 0 && X(i) >= 0) {
            // Linear interpolation of the zero between rows i−1 and i, as a fraction of dt.
            const double frac = -X(i - 1) / (X(i) - X(i - 1));
            upCrossings.push_back((static_cast<double>(i - 1) + frac) * s.dt);
        }
    }
    ASSERT_GE(upCrossings.size(), 2u);
    const double gamma = GetParam().h / (2 * s.m);
    // With k = 20 and m = 1, ω = √20 ≈ 4.472 gives 1.405 s undamped; with h = 2, γ = 1 and ω = √19
    // ≈ 4.359 give 1.441 s, so 3 s of rows hold at least two up-crossings.
    const double expected = 2 * kPi / std::sqrt(s.lawConstant / s.m - gamma * gamma);
    EXPECT_NEAR(upCrossings[1] - upCrossings[0], expected, 1e-3 * expected);
}

INSTANTIATE_TEST_SUITE_P(Friction, SpringPeriod,
                         ::testing::Values(SpringCase{0, 0}, SpringCase{1, 2}));

TEST_F(RunFixture, FluidFrictionReachesTheTerminalVelocity) {
    s.frame.lengthScale = 0.01;
    placeOrigin(6000, 1500);
    // The body starts from rest, so the terminal speed is m·g/h = 4.905 m/s and the time constant
    // m/h = 0.5 s.
    s.motionKind = motion::kFluidFriction;
    s.m = 1;
    s.frictionCoefficient = 2;
    forces.list.count = 1;
    forces.list.at(1).fy = -9.81;  // the weight
    s.dt = 0.01;
    s.N = 500;
    run();

    ASSERT_EQ(table.pointCount(), 500);
    const double terminal = s.m * 9.81 / s.frictionCoefficient;
    for (long i = 1; i <= table.pointCount(); ++i) {
        const double t = static_cast<double>(i) * s.dt;
        // From rest the velocity is v(t) = −vT·(1 − exp(−h·t/m)).
        ASSERT_NEAR(table.vy(i), -terminal * (1 - std::exp(-t * s.frictionCoefficient / s.m)), 1e-6)
            << i;
    }
    EXPECT_NEAR(table.vy(500), -terminal, 1e-4 * terminal);  // 10 time constants
}

// A body thrown in the field g with fluid friction added (Champ > g, then Frottements >
// Fluides): each component relaxes to the terminal velocity, v(t) = vT + (v0 - vT)·exp(-h t / m),
// with vT = (0, -m g / h); the position is the integral of that.
TEST_F(RunFixture, FluidFrictionUnderTheFieldGRelaxesToTheTerminalVelocity) {
    s.frame.lengthScale = 0.01;
    placeOrigin(3000, 4000);
    s.motionKind = motion::kUniformField;
    s.frictionMode = friction::kFluid;
    forces.fields.gy = -9.81;
    s.m = 0.5;
    s.frictionCoefficient = 0.8;
    s.vx0 = 6;
    s.vy0 = 4;
    s.dt = 0.01;
    s.N = 300;
    run();

    ASSERT_EQ(table.pointCount(), 300);
    // τ = m/h = 0.625 s and vT = −m·g/h ≈ −6.131 m/s; 300 steps span 3 s, about 4.8·τ.
    const double tau = s.m / s.frictionCoefficient;
    const double terminalY = -s.m * 9.81 / s.frictionCoefficient;
    for (long i = 1; i <= table.pointCount(); ++i) {
        const double t = static_cast<double>(i) * s.dt;
        const double decay = std::exp(-t / tau);
        SCOPED_TRACE(i);
        ASSERT_NEAR(table.vx(i), s.vx0 * decay, 1e-7);
        ASSERT_NEAR(table.vy(i), terminalY + (s.vy0 - terminalY) * decay, 1e-7);
        // The positions are the integrals of these velocities from 0, starting at G.
        ASSERT_NEAR(X(i), s.vx0 * tau * (1 - decay), 1e-7);
        ASSERT_NEAR(Y(i), terminalY * t + (s.vy0 - terminalY) * tau * (1 - decay), 1e-7);
    }
}

// Solid friction under g: a force of constant magnitude h against the velocity. Thrown straight
// down, the body falls with the constant acceleration g - h/m.
TEST_F(RunFixture, SolidFrictionUnderTheFieldGOpposesTheMotion) {
    s.frame.lengthScale = 0.01;
    placeOrigin(6000, 1500);
    s.motionKind = motion::kUniformField;
    s.frictionMode = friction::kSolid;
    forces.fields.gy = -9.81;
    s.m = 2;
    s.frictionCoefficient = 5;
    s.vy0 = -1;
    s.dt = 0.01;
    s.N = 100;
    run();

    ASSERT_EQ(table.pointCount(), 100);
    // The velocity stays downward, so the friction points up for the whole run and a = −9.81 + 5/2
    // = −7.31 m/s², a constant that RK4 follows to within 1e-9.
    const double a = -9.81 + s.frictionCoefficient / s.m;
    for (long i = 1; i <= table.pointCount(); ++i) {
        const double t = static_cast<double>(i) * s.dt;
        ASSERT_NEAR(table.vy(i), s.vy0 + a * t, 1e-9) << i;
        ASSERT_NEAR(Y(i), s.vy0 * t + a * t * t / 2, 1e-9) << i;
        ASSERT_NEAR(table.vx(i), 0, 1e-12) << i;
    }
}

TEST_F(RunFixture, CircularNewtonOrbitKeepsItsRadiusOverOnePeriod) {
    s.frame.lengthScale = 25641.02564102564;
    placeOrigin(6000, 2000);
    s.motionKind = motion::kNewton;
    // lawConstant is G·M for the Earth, ≈ 3.989e14; at r0 = 7e6 m the circular speed √(GM/r0) ≈
    // 7549 m/s.
    s.lawConstant = 6.67e-11 * 5.98e24;
    const double r0 = 7e6;
    forces.frameRegisters.centreY = -r0;  // O straight below G
    s.vx0 = std::sqrt(s.lawConstant / r0);
    s.dt = 5;
    const double period = 2 * kPi * r0 / s.vx0;
    // The period ≈ 5827 s, and with 5 s steps ceil(1165.3) + 1 = 1167 rows cover just over one
    // turn.
    s.N = std::ceil(period / s.dt) + 1;
    run();

    ASSERT_EQ(table.pointCount(), static_cast<long>(s.N));
    // No message means the orbit never reached the body's surface.
    EXPECT_TRUE(user.messages.empty());
    for (long i = 1; i <= table.pointCount(); ++i) {
        // O sits at (0, −r0) relative to G, so the distance to it is hypot(X, Y + r0).
        ASSERT_NEAR(std::hypot(X(i), Y(i) + r0), r0, 1e-4 * r0) << i;
    }
    EXPECT_EQ(s.bodyRadius, kDefaultBodyRadius);  // a run starting with 0 takes the Earth's
}

// RK4 is fourth order: halving dt divides the error at a fixed time by about 2⁴.
TEST_F(RunFixture, Rk4ErrorFallsSixteenfoldWhenDtIsHalved) {
    placeOrigin(6000, 4000);
    s.motionKind = motion::kSpring;
    s.lawConstant = 20;
    s.m = 1;
    s.vx0 = 2;
    // For the undamped spring starting at G, x = v0/ω·sin ωt and v = v0·cos ωt.
    const double omega = std::sqrt(20.0);
    auto errorAtOneSecond = [&](double dt) {
        s.dt = dt;
        // Rounding makes n·dt land on 1 s: 50 steps, then 100.
        s.N = std::round(1 / dt);
        run();
        const long n = table.pointCount();
        EXPECT_EQ(n, static_cast<long>(s.N));
        const double t = static_cast<double>(n) * dt;
        // The error combines the position and velocity gaps at t = 1 s.
        return std::hypot(X(n) - s.vx0 / omega * std::sin(omega * t),
                          table.vx(n) - s.vx0 * std::cos(omega * t));
    };
    const double coarse = errorAtOneSecond(0.02);
    const double fine = errorAtOneSecond(0.01);
    // 2⁴ = 16, accepted within a band from 14 to 18.
    EXPECT_GT(coarse / fine, 14.0);
    EXPECT_LT(coarse / fine, 18.0);
}

// ---------------------------------------------------------------------------------------------
// One evaluation of every law, worked by hand. G is at (10, 10) screen metres; the point is
// given relative to G with y upward; C = (1, 1).

struct EvalCase {
    const char* name;
    int kind;
    int frictionMode;
    // X, Y give the point relative to G with y upward, vx, vy its velocity, and ax, ay the
    // expected acceleration.
    double X, Y, vx, vy;
    std::function<void(Model&, ForcesState&)> setUp;
    double ax, ay;
};

class HandWorkedEvaluation : public RunFixture, public ::testing::WithParamInterface<EvalCase> {};

TEST_P(HandWorkedEvaluation, GivesTheHandResult) {
    const EvalCase& c = GetParam();
    s.frame.originXm = 10;
    s.frame.originYm = 10;
    s.motionKind = c.kind;
    s.frictionMode = c.frictionMode;
    c.setUp(s, forces);
    // Converts to screen metres with y downward: X = 3, Y = 4 becomes (13, 6).
    const double x = 10 + c.X, y = 10 - c.Y;
    // Starts true, so the test sees the call clear it when the point is outside any body.
    bool touched = true;
    const Acceleration a =
        acceleration(lawParameters(s, forces), x, y, c.vx, c.vy, {1, 1}, &touched);
    EXPECT_NEAR(a.x, c.ax, 1e-12);
    EXPECT_NEAR(a.y, c.ay, 1e-12);
    EXPECT_FALSE(touched);
}

// h/m = 0.5. Under kind 1 or 8 with fluid friction, v = (3, −1) takes (1.5, −0.5) from C; under
// kind 8 with solid friction, v = (3, 4) loses h·v/(m·|v|) = 0.1·(3, 4), giving (0.7, 0.6).
void friction2m4(Model& s, ForcesState&) {
    s.frictionCoefficient = 2;
    s.m = 4;
}
// k/m = 10 and h/m = 1; the hand values treat the centre (1, 2) as relative to G with y upward.
void spring(Model& s, ForcesState& forces) {
    s.lawConstant = 20;
    s.m = 2;
    s.frictionCoefficient = 2;
    forces.frameRegisters.centreX = 1;
    forces.frameRegisters.centreY = 2;
}
// For kinds 9 and 10 at v = (1, 2): g gives (0, −10), qE/m gives (0.5, 1) and (q/m)·(vy·B, −vx·B)
// gives (3, −1.5), summing to (3.5, −10.5). Fluid friction removes h·v/m = (0.5, 1). At v = (3, 4)
// the magnetic term is (6, −4.5), and solid friction removes 0.1·(3, 4), giving (6.2, −13.9).
void fields(Model& s, ForcesState& forces) {
    forces.fields.gy = -10;
    s.q = 2;
    s.m = 4;
    forces.fields.ex = 1;
    forces.fields.ey = 2;
    forces.fields.b = 3;
    s.frictionCoefficient = 2;
}

// Constant forces and kind 8 give C alone. Fluid friction gives C − h·v/m = (1 − 1.5, 1 + 0.5).
// The spring gives C − (k/m)·(P − O) = (1 − 10·2, 1 − 10·(−4)); fluid friction adds −h·v/m = (−1,
// 1), and solid friction adds −h·v/(m·|v|) = −0.2·(3, 4). At v = 0 the solid term is left out
// under kinds 2, 3 and 8.
INSTANTIATE_TEST_SUITE_P(Laws, HandWorkedEvaluation,
                         ::testing::Values(EvalCase{"ConstantForces", 0, 0, 3, 4, 5, 6,
                                                    [](Model&, ForcesState&) {}, 1, 1},
                                           EvalCase{"FluidFriction", 1, 0, 0, 0, 3, -1, friction2m4,
                                                    -0.5, 1.5},
                                           EvalCase{"SolidFriction", 2, 0, 0, 0, 3, 4,
                                                    [](Model& s, ForcesState&) {
                                                        // |v| = 5 and h/(m·|v|) = 0.4, so C − 0.4·(3, 4) =
                                                        // (−0.2, −0.6).
                                                        s.frictionCoefficient = 2;
                                                        s.m = 1;
                                                    },
                                                    1 - 1.2, 1 - 1.6},
                                           EvalCase{"SolidFrictionAtRest", 2, 0, 0, 0, 0, 0,
                                                    friction2m4, 1, 1},
                                           EvalCase{"Spring", 3, 0, 3, -2, 1, -1, spring, -19, 41},
                                           EvalCase{"SpringFluid", 3, 1, 3, -2, 1, -1, spring, -20,
                                                    42},
                                           EvalCase{"SpringSolid", 3, 2, 3, -2, 3, 4, spring, -19.6,
                                                    40.2},
                                           EvalCase{"SpringSolidAtRest", 3, 2, 3, -2, 0, 0, spring,
                                                    -19, 41},
                                           // O at screen metres (3, 4) from the screen point (0,
                                           // 0): right of it and below it.
                                           EvalCase{"ConstantAttraction", 4, 0, -10, 10, 0, 0,
                                                    [](Model& s, ForcesState& forces) {
                                                        // The attraction has magnitude k/m = 4 toward O,
                                                        // along (0.6, −0.8), so C + (2.4, −3.2) = (3.4,
                                                        // −2.2).
                                                        s.lawConstant = 2;
                                                        s.m = 0.5;
                                                        forces.frameRegisters.centreX = 3;
                                                        forces.frameRegisters.centreY = 4;
                                                    },
                                                    3.4, -2.2},
                                           EvalCase{"Newton", 5, 0, 3, 4, 0, 0,
                                                    [](Model& s, ForcesState&) {
                                                        // r = 5 from O at G, outside bodyRadius 1: C −
                                                        // k·r/|r|³ = (1, 1) − (3, 4) = (−2, −3).
                                                        s.lawConstant = 125;
                                                        s.bodyRadius = 1;
                                                    },
                                                    -2, -3},
                                           EvalCase{"Coulomb", 6, 0, 3, 4, 0, 0,
                                                    [](Model& s, ForcesState&) {
                                                        // The push has magnitude k·q/(m·r²) = 6/25 = 0.24
                                                        // away from O, along (0.6, 0.8), so C + (0.144,
                                                        // 0.192).
                                                        s.lawConstant = 3;
                                                        s.q = 2;
                                                        s.m = 1;
                                                    },
                                                    1.144, 1.192},
                                           EvalCase{"UniformField", 8, 0, 3, 4, 5, 6,
                                                    [](Model&, ForcesState&) {}, 1, 1},
                                           // Friction under g: C less h·v/m, or less h·v/(m·|v|).
                                           EvalCase{"UniformFieldFluid", 8, 1, 3, 4, 3, -1,
                                                    friction2m4, -0.5, 1.5},
                                           EvalCase{"UniformFieldSolid", 8, 2, 3, 4, 3, 4,
                                                    friction2m4, 1 - 0.3, 1 - 0.4},
                                           EvalCase{"UniformFieldSolidAtRest", 8, 2, 3, 4, 0, 0,
                                                    friction2m4, 1, 1},
                                           // Kinds 9 and 10 ignore C: g + qE/m + the live magnetic
                                           // term, the same for both.
                                           EvalCase{"MagneticField", 9, 0, 0, 0, 1, 2, fields, 3.5,
                                                    -10.5},
                                           EvalCase{"ElectricField", 10, 0, 0, 0, 1, 2, fields, 3.5,
                                                    -10.5},
                                           EvalCase{"MagneticFluid", 9, 1, 0, 0, 1, 2, fields, 3.0,
                                                    -11.5},
                                           EvalCase{"ElectricSolid", 10, 2, 0, 0, 3, 4, fields, 6.2,
                                                    -13.9}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Failures.

struct ZeroCase {
    const char* name;
    int kind;
    int frictionMode;
    double m;
};

class DivisionByZero : public RunFixture, public ::testing::WithParamInterface<ZeroCase> {};

// Each case either puts the point at G, which is O, at rest, or sets m = 0, and both the single
// evaluation and the first RK4 step throw VbError with err::kDivisionByZero.
TEST_P(DivisionByZero, RaisesError11) {
    const ZeroCase& c = GetParam();
    s.frame.originXm = s.frame.originYm = 10;
    s.motionKind = c.kind;
    s.frictionMode = c.frictionMode;
    s.m = c.m;
    s.frictionCoefficient = 1;
    s.bodyRadius = 0;  // the body exactly on O, which is G itself
    try {
        acceleration(lawParameters(s, forces), 10, 10, 0, 0, {0, 0});
        ADD_FAILURE() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), err::kDivisionByZero);
    }
    // The run's step raises it at its first evaluation too, and leaves the point where it was.
    const Rk4Stepper stepper(lawParameters(s, forces), {0, 0});
    MotionPoint p{10, 10, 0, 0};
    Acceleration mean;
    try {
        stepper.step(p, 0.01, mean);
        ADD_FAILURE() << "no error from the step";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), err::kDivisionByZero);
    }
    // The failed step leaves the point's position and velocity as given.
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 10);
    EXPECT_EQ(p.vx, 0);
}

// Newton and Coulomb on O divide by the distance, solid friction at rest under kinds 9 and 10
// divides by |v|, unlike kinds 2, 3 and 8, and m = 0 divides the other laws.
INSTANTIATE_TEST_SUITE_P(Cases, DivisionByZero,
                         ::testing::Values(ZeroCase{"NewtonOnO", 5, 0, 1},
                                           ZeroCase{"CoulombOnO", 6, 0, 1},
                                           ZeroCase{"MagneticSolidAtRest", 9, 2, 1},
                                           ZeroCase{"ElectricSolidAtRest", 10, 2, 1},
                                           ZeroCase{"FluidFrictionWithoutMass", 1, 0, 0},
                                           ZeroCase{"SpringWithoutMass", 3, 0, 0},
                                           ZeroCase{"MagneticWithoutMass", 9, 0, 0},
                                           ZeroCase{"CoulombWithoutMass", 6, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunFixture, ThePointOnOrInsideTheBodyIsNotedAndTheAccelerationStillGiven) {
    s.frame.originXm = s.frame.originYm = 10;
    s.motionKind = motion::kNewton;
    s.lawConstant = 125;
    s.bodyRadius = 6;  // the point below is 5 m from O
    bool touched = false;
    // The point (13, 6) is (3, 4) from G, 5 m away, so with radius 6 it lies inside; touched is
    // set, yet the acceleration is the same (−2, −3) as outside.
    const Acceleration a = acceleration(lawParameters(s, forces), 13, 6, 0, 0, {1, 1}, &touched);
    EXPECT_TRUE(touched);
    EXPECT_NEAR(a.x, -2, 1e-12);
    EXPECT_NEAR(a.y, -3, 1e-12);
    s.bodyRadius = 4;
    // This call clears touched, which the first call left true.
    acceleration(lawParameters(s, forces), 13, 6, 0, 0, {1, 1}, &touched);
    EXPECT_FALSE(touched);
}

TEST_F(RunFixture, StartingInsideTheBodyComputesNothing) {
    s.frame.lengthScale = 25641.02564102564;
    placeOrigin(6000, 2000);
    s.motionKind = motion::kNewton;
    s.lawConstant = 6.67e-11 * 5.98e24;
    forces.frameRegisters.centreY = -1e6;  // G is 1000 km from O, deep inside the Earth
    s.dt = 5;
    // The start already lies inside the body, so the run shows one information message with an OK
    // button and stores no rows.
    run();

    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.messages[0].text, "Distance inférieure au rayon de l'Astre");
    EXPECT_EQ(user.messages[0].title, "Tracé impossible");
    EXPECT_EQ(user.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(user.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(table.pointCount(), 0);
}

TEST_F(RunFixture, FallingOntoTheBodyEndsTheRunAtTheSurface) {
    s.frame.lengthScale = 25641.02564102564;
    placeOrigin(6000, 2000);
    s.motionKind = motion::kNewton;
    s.lawConstant = 6.67e-11 * 5.98e24;
    forces.frameRegisters.centreY = -7e6;  // 620 km above the surface, at rest
    s.dt = 5;
    // From rest the body falls straight toward O, and reaching the surface ends the run with a
    // message.
    run();

    ASSERT_FALSE(user.messages.empty());
    EXPECT_EQ(user.messages.front().text, "Mobile à la surface de l'Astre");
    EXPECT_EQ(user.messages.front().title, "Fin du tracé de la trajectoire");
    const long n = table.pointCount();
    ASSERT_GT(n, 10);
    // Every point before the last one lies outside the sphere (distance to O: 7e6 + Y).
    for (long i = 1; i < n; ++i) EXPECT_GT(7e6 + Y(i), kDefaultBodyRadius) << i;
    // The trace command is enabled again once the run has stopped.
    EXPECT_TRUE(view[key::mnutracé].enabled);
}

}  // namespace
}  // namespace velmora
