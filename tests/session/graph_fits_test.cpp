// Fits of the windows that plot against time, on runs whose motion has a closed form.
#include "session/graph_fits.h"

#include <cmath>

#include "core/control_keys.h"
#include "forces/field_law_fixture.h"

namespace velmora::test {
namespace {

class GraphFitTest : public FieldLawTest {
protected:
    void SetUp() override { start(); }
    void run() { command(key::mnutracé); }
    fitting::FitResult fit(FittedQuantity q, fitting::ModelKind model, TimeRange range = {}) {
        const TimeSeries s = quantitySeries(ctx(), q, range);
        return fitting::fitSeries(model, s.t, s.v);
    }
};

// A spring with fluid friction h: x(t) = A·exp(−t/τ)·cos(ωt + φ) + c with τ = 2m/h and
// ω = √(k/m − 1/τ²).
TEST_F(GraphFitTest, DampedSpringGivesTauTwoMOverHAndItsPulsation) {
    placeOrigin(3000, 4000);
    m_user.inputs = {"T", "20", "2", "0"};
    command(key::mnutensionressort);
    m_user.inputs = {"Ff"};
    whileFrictionFrameShows([this] { typeCoefficient("0,5"); });
    command(key::mnufrottfluide);
    ASSERT_EQ(state().motionKind, 3);
    const double k = 20, m = 1, h = 0.5;
    const double tau = 2 * m / h;
    const double omega = std::sqrt(k / m - 1 / (tau * tau));
    state().dt = kTwoPi / omega / 200;
    state().N = 2400;
    run();
    ASSERT_GE(table().pointCount(), 2000);
    const fitting::FitResult r = fit(FittedQuantity::X, fitting::ModelKind::DampedSine);
    EXPECT_NEAR(r.values[1] / tau, 1, 1e-3);
    EXPECT_NEAR(r.values[2] / omega, 1, 1e-3);
    // The spring's centre, 2 m from G, is where the oscillation settles.
    EXPECT_NEAR(r.values[4], 2, 1e-3);
}

// The complete elliptic integral of the first kind, by the arithmetic-geometric mean.
double ellipticK(double modulus) {
    double a = 1, b = std::sqrt(1 - modulus * modulus);
    for (int i = 0; i < 30; ++i) {
        const double next = (a + b) / 2;
        b = std::sqrt(a * b);
        a = next;
    }
    return kTwoPi / 4 / a;
}

// A pendulum let go at 40°: its period is 4·√(L/g)·K(sin(θ0/2)), 3 % longer than 2π·√(L/g); the
// sinusoid fitted to θ(t) has that period.
TEST_F(GraphFitTest, PendulumAtFortyDegreesHasTheLargeAnglePeriod) {
    m_user.inputs = {"1", "40"};
    command(key::mnupendule);
    ASSERT_EQ(state().motionKind, 7);
    state().dt = 0.002;
    state().N = 8000;
    run();
    ASSERT_GE(table().pointCount(), 5000);
    const double theta0 = document().pendulum.initialAngle;
    const double expected = 4 * std::sqrt(1 / state().g) * ellipticK(std::sin(theta0 / 2));
    const fitting::FitResult r = fit(FittedQuantity::Theta, fitting::ModelKind::Sine);
    EXPECT_NEAR(kTwoPi / r.values[1] / expected, 1, 2e-3);
    EXPECT_NEAR(r.values[0], 40, 1);  // degrees
    EXPECT_GT(expected / (kTwoPi * std::sqrt(1 / state().g)), 1.03);
}

// The y(t) window of a fall, fitted by a quadratic on a range dragged across it: g and the
// range in its result, and the fit follows the next run by itself.
TEST_F(GraphFitTest, QuadraticOfYShowsGAndFollowsTheTable) {
    placeOrigin(6000, 1500);
    command(key::mnug);
    state().dt = 0.01;
    state().N = 100;
    run();
    command(key::mnuy);
    ASSERT_EQ(document().analysis.graphs.assigned[0], graph::kY);
    m_controller.graphFitCommand(plot_window::kFirst, fitting::ModelKind::Quadratic);
    const GraphFit& fit = m_controller.graphFit(plot_window::kFirst);
    ASSERT_TRUE(fit.fitted) << fit.error;
    EXPECT_NEAR(fit.result.values[0], -9.81 / 2, 1e-9);
    std::vector<std::string> lines = m_controller.graphFitLines(plot_window::kFirst);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "y = a·t² + b·t + c");
    EXPECT_EQ(lines[1], "g = −2a = 9,810000 ± 0,000000 m/s²");

    // A range in graph units: the window's time axis reads t = a·timePerUnit.
    const GraphAxes axes = m_controller.graphAxes(plot_window::kFirst);
    ASSERT_TRUE(axes.scaled);
    EXPECT_EQ(axes.unit, "m");
    m_controller.graphFitRange(plot_window::kFirst, 0.2 / axes.timePerUnit, 0.6 / axes.timePerUnit);
    EXPECT_EQ(m_controller.graphFit(plot_window::kFirst).result.points, 41);
    lines = m_controller.graphFitLines(plot_window::kFirst);
    EXPECT_EQ(lines.back(), "sur t de 0,2 s à 0,6 s");

    // A stronger field and a new run: the same window's fit is made again on the new table.
    state().g = 20;
    command(key::mnug);
    run();
    EXPECT_NEAR(m_controller.graphFit(plot_window::kFirst).result.values[0], -10, 1e-6);
    m_controller.graphFitRemove(plot_window::kFirst);
    EXPECT_TRUE(m_controller.graphFitLines(plot_window::kFirst).empty());
}

// A recording whose images are not evenly spaced is fitted at their own times.
TEST_F(GraphFitTest, SeriesTakeEachRowsOwnTime) {
    placeOrigin(6000, 1500);
    state().dt = 0.04;
    state().N = 20;
    TrajectoryTable& t = table();
    t.redimension(20);
    std::vector<double> times(21);
    for (int i = 0; i <= 20; ++i)
        times[static_cast<std::size_t>(i)] = 0.04 * i + (i > 10 ? 0.04 : 0);
    for (long i = 1; i <= 20; ++i) {
        const double ti = times[static_cast<std::size_t>(i)];
        t.x(i) = state().frame.originXm;
        t.y(i) = state().frame.originYm + 4.905 * ti * ti;  // screen metres, y downward
    }
    t.setOwnTimes(times);
    t.setPointCount(20);
    const fitting::FitResult r = fit(FittedQuantity::Y, fitting::ModelKind::Quadratic);
    EXPECT_NEAR(r.values[0], -4.905, 1e-9);
    EXPECT_NEAR(r.values[1], 0, 1e-9);
    // A range keeps only the rows whose own time is inside it.
    EXPECT_EQ(quantitySeries(ctx(), FittedQuantity::Y, TimeRange{false, 0.5, 0.9}).t.size(), 9u);
}

// The energy window of a projectile in the field g: the mechanical energy keeps its value
// ½·m·v0², a straight line of slope 0, on the window's time axis from the first point to the last.
TEST_F(GraphFitTest, TheEnergyWindowFitsTheMechanicalEnergy) {
    placeOrigin(3000, 5000);
    command(key::mnug);
    state().vx0 = 3;
    state().vy0 = 4;
    state().m = 2;
    state().dt = 0.01;
    state().N = 80;
    run();
    command(key::mnufenetreenergie);
    ASSERT_TRUE(view()[key::énergie].visible);
    const GraphAxes axes = m_controller.graphAxes(plot_window::kEnergy);
    ASSERT_TRUE(axes.scaled);
    EXPECT_DOUBLE_EQ(axes.timeAtZero, 0.01);
    EXPECT_DOUBLE_EQ(axes.timePerUnit, 0.079);
    EXPECT_EQ(axes.unit, "J");
    m_controller.graphFitCommand(plot_window::kEnergy, fitting::ModelKind::Linear);
    const GraphFit& fit = m_controller.graphFit(plot_window::kEnergy);
    ASSERT_TRUE(fit.fitted) << fit.error;
    EXPECT_NEAR(fit.result.values[0], 0, 1e-6);
    EXPECT_NEAR(fit.result.values[1], 0.5 * 2 * 25, 1e-6);
}

TEST_F(GraphFitTest, AFitWithoutACurveIsToldAndKeptAsItsText) {
    command(key::mnuy);
    m_user.messages.clear();
    m_controller.graphFitCommand(plot_window::kFirst, fitting::ModelKind::Linear);
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].title, "Modélisation");
    EXPECT_EQ(m_controller.graphFitLines(plot_window::kFirst),
              std::vector<std::string>{"Modélisation impossible en l'absence de courbe"});
    EXPECT_EQ(fittedQuantityNamed("theta"), FittedQuantity::Theta);
    EXPECT_EQ(fittedQuantityNamed("z"), FittedQuantity::None);
}

}  // namespace
}  // namespace velmora::test
