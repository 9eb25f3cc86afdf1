// Runs with the fields and laws set through their commands, checked against closed forms.
#include <algorithm>
#include <cmath>

#include "core/control_keys.h"
#include "forces/field_commands.h"
#include "forces/field_law_fixture.h"

namespace velmora::test {
namespace {

class LawPhysicsTest : public FieldLawTest {
protected:
    void SetUp() override { start(); }
    void run() { command(key::mnutracé); }
    // Row i relative to G, y upward, metres.
    double X(long i) { return m_controller.table().x(i) - state().frame.originXm; }
    double Y(long i) { return state().frame.originYm - m_controller.table().y(i); }
    long points() { return m_controller.table().pointCount(); }
};

TEST_F(LawPhysicsTest, ChargeInCrossedFieldsDriftsAtEOverB) {
    state().q = 1;
    state().m = 1;
    placeOrigin(1500, 4000);
    // B = 1 T out of the plane, E = 1 V/m along y: drift E/B = 1 m/s along x, period 2π s.
    command(key::mnub);
    bOkClick(ctx());
    command(key::mnumodifB);
    modifyFrame("1", "0");
    ASSERT_EQ(forces().fields.b, 1);
    command(key::mnue);
    drag(3000, 3000, 3390, 3000);
    command(key::mnumodifE);
    modifyFrame("1", "90");
    ASSERT_EQ(forces().fields.ex, 0);
    ASSERT_NEAR(forces().fields.ey, 1, 1e-9);  // sin 90° with π = 3,14159
    // A start off the drift velocity, so that the body never rests at a cusp.
    state().vx0 = 0;
    state().vy0 = 0.5;
    const long perPeriod = 1000;
    state().dt = kTwoPi / perPeriod;
    run();
    ASSERT_GE(points(), 3 * perPeriod);
    for (long periods = 1; periods <= 3; ++periods) {
        const long i = periods * perPeriod;
        const double drift = X(i) / (static_cast<double>(i) * state().dt);
        EXPECT_NEAR(drift, 1.0, 0.005) << periods << " periods";
        EXPECT_NEAR(Y(i), 0, 1e-3);
    }
}

TEST_F(LawPhysicsTest, SpringWithFluidFrictionDecaysExponentially) {
    placeOrigin(3000, 4000);
    m_user.inputs = {"T", "20", "2", "0"};
    command(key::mnutensionressort);
    m_user.inputs = {"Ff"};
    whileFrictionFrameShows([this] { typeCoefficient("0,5"); });
    command(key::mnufrottfluide);
    ASSERT_EQ(state().motionKind, 3);
    ASSERT_EQ(state().frictionMode, 1);
    const double k = 20, m = 1, h = 0.5, xO = 2;
    const double gamma = h / (2 * m);
    const double omega = std::sqrt(k / m - gamma * gamma);
    const double period = kTwoPi / omega;
    const long perPeriod = 1000;
    state().dt = period / perPeriod;
    run();
    ASSERT_GE(points(), 2 * perPeriod);
    // The start is at rest, xO from O: after each period the offset has shrunk by exp(−γT).
    const double first = (xO - X(perPeriod)) / xO;
    const double second = (xO - X(2 * perPeriod)) / (xO - X(perPeriod));
    EXPECT_NEAR(first / std::exp(-gamma * period), 1, 0.01);
    EXPECT_NEAR(second / std::exp(-gamma * period), 1, 0.01);
}

// Champ > g, then Frottements > Fluides: the friction acts on the fall, which tends to the
// terminal velocity m g / h: vy(t) = -(m g / h)·(1 - exp(-h t / m)) from rest.
TEST_F(LawPhysicsTest, FluidFrictionAddedToTheFieldGSlowsTheFall) {
    placeOrigin(6000, 1500);
    command(key::mnug);
    m_user.inputs = {"Ff"};
    whileFrictionFrameShows([this] { typeCoefficient("2"); });
    command(key::mnufrottfluide);
    ASSERT_EQ(state().motionKind, 8);
    ASSERT_EQ(state().frictionMode, 1);
    state().dt = 0.01;
    state().N = 250;
    run();
    ASSERT_EQ(points(), 250);
    const double m = 1, g = 9.81, h = 2;
    for (long i = 1; i <= points(); ++i) {
        const double t = static_cast<double>(i) * state().dt;
        ASSERT_NEAR(m_controller.table().vy(i), -(m * g / h) * (1 - std::exp(-h * t / m)), 1e-6)
            << i;
    }
}

TEST_F(LawPhysicsTest, CoulombRepulsionConservesEnergy) {
    placeOrigin(6000, 4000);
    state().q = 1e-5;
    state().m = 1e-3;
    state().dt = 1e-3;
    // k Q q / m = 1 m³/s² with O 0,5 m to the right of G.
    m_user.inputs = {"1,11111111111111E-8", "0,5", "0"};
    command(key::mnucoulomb);
    ASSERT_EQ(state().motionKind, 6);
    state().vx0 = 0;
    state().vy0 = 0.5;
    run();
    ASSERT_GT(points(), 1000);
    const double kQq = state().lawConstant * state().q;
    auto energy = [&](long i) {
        const auto& t = m_controller.table();
        const double r = std::hypot(X(i) - 0.5, Y(i));
        return 0.5 * state().m * (t.vx(i) * t.vx(i) + t.vy(i) * t.vy(i)) + kQq / r;
    };
    const double e0 = 0.5 * state().m * 0.25 + kQq / 0.5;
    double worst = 0;
    for (long i = 1; i <= points(); ++i) worst = std::max(worst, std::abs(energy(i) - e0) / e0);
    EXPECT_LT(worst, 1e-6);
    // It went away from O.
    EXPECT_LT(X(points()), -1);
}

}  // namespace
}  // namespace velmora::test
