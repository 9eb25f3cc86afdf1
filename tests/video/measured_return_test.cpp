// The marks handed back to the main window: positions relative to the first image, velocities
// and accelerations by finite differences, and the origin click that places the measured
// trajectory at G.
#include "video/measured_return.h"

#include <gtest/gtest.h>

#include <cmath>

#include "session/measured_trajectory.h"
#include "video_fixture.h"

namespace velmora {
namespace {

// Motions whose differences are known exactly: a uniformly accelerated mark (central differences
// of a quadratic are exact inside), and one at rest.
TEST(MeasuredReturn, FiniteDifferencesOfAUniformlyAcceleratedMark) {
    const double dt = 0.04;
    const double ax = 1.5, ay = 9.81;  // y downward in the marks
    const double vx0 = 0.7, vy0 = -2;
    MeasuredMotion m;
    m.dt = dt;
    for (int i = 0; i <= 8; ++i) {
        const double t = i * dt;
        m.x.push_back(3 + vx0 * t + ax * t * t / 2);
        m.y.push_back(1 + vy0 * t + ay * t * t / 2);
    }
    TrajectoryTable table;
    table.redimension(100);
    fillMeasuredTable(table, m);
    const long n = 8;
    ASSERT_EQ(table.pointCount(), n);
    for (long k = 0; k <= n; ++k) {
        const double t = k * dt;
        EXPECT_NEAR(table.x(k), vx0 * t + ax * t * t / 2, 1e-12);
        EXPECT_NEAR(table.y(k), vy0 * t + ay * t * t / 2, 1e-12);
    }
    // Velocities at the image times inside, y counted upward.
    for (long k = 1; k < n; ++k) {
        EXPECT_NEAR(table.vx(k), vx0 + ax * k * dt, 1e-9);
        EXPECT_NEAR(table.vy(k), -(vy0 + ay * k * dt), 1e-9);
    }
    // The ends: one-sided differences, the velocity of the middle of the first and last interval.
    EXPECT_NEAR(table.vx(0), vx0 + ax * dt / 2, 1e-9);
    EXPECT_NEAR(table.vy(n), -(vy0 + ay * (n - 0.5) * dt), 1e-9);
    // Accelerations: exact where both neighbours are central differences.
    for (long k = 2; k <= n - 2; ++k) {
        EXPECT_NEAR(table.ax(k), ax, 1e-6);
        EXPECT_NEAR(table.ay(k), -ay, 1e-6);
    }
    // At the ends, the formulas of the table's edges.
    EXPECT_NEAR(table.ax(0), (table.vx(1) - table.vx(0)) / dt, 1e-9);
    EXPECT_NEAR(table.ay(n), (table.vy(n) - table.vy(n - 1)) / dt, 1e-9);
    EXPECT_NEAR(table.ay(1), (table.vy(2) - table.vy(0)) / (2 * dt), 1e-9);
}

TEST(MeasuredReturn, TimesOfImagesNotEvenlySpacedAreUsed) {
    MeasuredMotion m;
    const double g = 9.81;
    // Intervals alternating 0.05 and 0.03 s.
    for (int i = 0; i <= 10; ++i) m.times.push_back(0.04 * i + (i % 2 ? 0.01 : 0));
    for (double t : m.times) {
        m.x.push_back(0);
        m.y.push_back(g * t * t / 2);
    }
    TrajectoryTable table;
    table.redimension(20);
    fillMeasuredTable(table, m);
    for (long k = 2; k <= 8; ++k) EXPECT_NEAR(table.ay(k), -g, 1e-9) << k;
}

class ReturnTest : public test::VideoTest {
protected:
    // Points the images given (one mark each, twips), after a scale of 1 m for 1500 twips.
    void pointImages(std::initializer_list<std::pair<double, double>> points) {
        openVideo();
        setScale(0, 0, 1500, 0, "1");
        for (const auto& [x, y] : points) click(x, y);
    }
};

TEST_F(ReturnTest, TwoImagesOrFewerCloseTheWindowAndLeaveTheTable) {
    pointImages({{600, 300}, {630, 330}});
    table().x(1) = 42;
    state().frame.originXm = 1;
    menu("mnupremierpoint");
    EXPECT_FALSE(win()[kVideoWindow].visible);
    EXPECT_FALSE(win()[kTrajectoryWindow].visible);
    EXPECT_EQ(table().x(1), 42);
    EXPECT_EQ(table().pointCount(), 0);
    EXPECT_EQ(state().frame.originXm, 0);
    EXPECT_EQ(view().panel(1).text, kDefaultStatusHint);
}

TEST_F(ReturnTest, ReturningFillsTheTableAndClearsTheMainDrawing) {
    pointImages({{600, 300}, {630, 330}, {660, 390}, {690, 480}});
    m_surface.forget();
    menu("mnupremierpoint");
    EXPECT_EQ(table().pointCount(), 3);
    EXPECT_TRUE(state().measuredData);
    EXPECT_DOUBLE_EQ(table().x(3), 90.0 / 1500);
    EXPECT_DOUBLE_EQ(table().y(3), 180.0 / 1500);
    EXPECT_EQ(view().panel(1).text, kFirstPointReturnHint);
    EXPECT_EQ(win()[kVideoWindow].value, kWindowMinimised);
    EXPECT_FALSE(win()[kTrajectoryWindow].visible);
    EXPECT_EQ(state().frame.originXm, 0);
    // The drawing cleared, and only the outline of its area drawn again.
    const auto& drawn = m_surface.primitives();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, RecordingSurface::Kind::Clear);
    EXPECT_EQ(drawn[1].kind, RecordingSurface::Kind::Box);
    // A second return sees every image again.
    menu("mnupremierpoint");
    EXPECT_EQ(table().pointCount(), 3);
}

// The origin click of the main window on a returned trajectory: it starts at G, in large
// crosses, the measuring tools off, and the tools of the main window apply to it again.
TEST_F(ReturnTest, TheOriginClickPlacesTheMeasuredTrajectoryAtG) {
    struct Case {
        bool yUpward;
        const char* hint;
    };
    for (const Case& c : {Case{false, kMeasuredYUpHint}, Case{true, kDefaultStatusHint}}) {
        SCOPED_TRACE(c.yUpward);
        pointImages({{600, 300}, {630, 330}, {660, 390}, {690, 480}, {720, 600}});
        if (c.yUpward) menu("mnuyverslehaut");
        menu("mnupremierpoint");
        AnalysisState& analysis = document().analysis;
        analysis.marks.velocity.push_back(2);
        analysis.potentialOffset = 5;
        state().frame.accelerationScale = 1;
        const TrajectoryTable before = table();
        m_controller.command("mnupos");
        m_controller.pointerPress(1, 0, 3000, 2000);
        m_controller.pointerRelease(1, 0, 3000, 2000);
        const WorldFrame& f = state().frame;
        EXPECT_DOUBLE_EQ(f.originXm, f.lengthScale * 3000);
        for (long k = 1; k <= 4; ++k) {
            EXPECT_DOUBLE_EQ(table().x(k), before.x(k) + f.originXm);
            EXPECT_DOUBLE_EQ(table().y(k), before.y(k) + f.originYm);
        }
        EXPECT_EQ(state().plotStyle, 6);
        EXPECT_TRUE(analysis.marks.velocity.empty());
        EXPECT_EQ(analysis.potentialOffset, 0);
        EXPECT_EQ(f.accelerationScale, kDefaultAccelerationScale);
        EXPECT_FALSE(state().measuredData);
        EXPECT_TRUE(view()["mnufenetres"].enabled);
        EXPECT_DOUBLE_EQ(forces().fields.gy, -state().g);
        EXPECT_EQ(view().panel(1).text, c.hint);
        // The velocity tool reads the measured trajectory.
        m_controller.command("mnuvite");
        const double x = table().x(2) / f.lengthScale;
        const double y = table().y(2) / f.lengthScale;
        m_controller.pointerPress(1, 0, x, y);
        m_controller.pointerRelease(1, 0, x, y);
        EXPECT_EQ(analysis.marks.velocity, std::vector<long>{2});
        menu("mnufermer");
    }
}

}  // namespace
}  // namespace velmora
