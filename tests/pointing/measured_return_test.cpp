// The marks handed back to the main window: positions relative to the first image, velocities
// and accelerations by finite differences, and the origin click that places the measured
// trajectory at G.
#include "pointing/measured_return.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/control_keys.h"
#include "exchange/export_formats.h"
#include "session/measured_trajectory.h"
#include "support/video_fixture.h"

namespace velmora {
namespace {

// A uniformly accelerated mark, whatever the spacing of its images: the parabola through three
// neighbouring images is the motion itself, so every velocity and every acceleration, ends
// included, is the closed form's; images not evenly spaced keep their own times.
TEST(MeasuredReturn, FiniteDifferencesOfAUniformlyAcceleratedMarkAreExact) {
    const double ax = 1.5, ay = 9.81;  // y downward in the marks
    const double vx0 = 0.7, vy0 = -2;
    struct Case {
        const char* name;
        std::vector<double> intervals;  // seconds between successive images; one: even spacing
    };
    const Case cases[] = {
        {"even", {0.04}},
        {"40/40/80 ms", {0.04, 0.04, 0.08}},
        {"alternating", {0.05, 0.03}},
        {"irregular", {0.02, 0.07, 0.033, 0.04, 0.1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool even = c.intervals.size() == 1;
        const long n = 10;
        std::vector<double> t{0};
        for (long k = 1; k <= n; ++k)
            t.push_back(t.back() + c.intervals[(k - 1) % c.intervals.size()]);
        MeasuredMotion m;
        m.dt = 0.04;
        if (!even) m.times = t;
        for (double tk : t) {
            m.x.push_back(3 + vx0 * tk + ax * tk * tk / 2);
            m.y.push_back(1 + vy0 * tk + ay * tk * tk / 2);
        }
        TrajectoryTable table;
        table.redimension(100);
        table.setOwnTimes(std::vector<double>(101, 7.0));  // a previous return's times go
        fillMeasuredTable(table, m);
        ASSERT_EQ(table.pointCount(), n);
        EXPECT_EQ(table.hasOwnTimes(), !even);
        for (long k = 0; k <= n; ++k) {
            SCOPED_TRACE(k);
            const double tk = t[static_cast<std::size_t>(k)];
            EXPECT_NEAR(table.time(k, m.dt), tk, 1e-12);
            EXPECT_NEAR(table.x(k), vx0 * tk + ax * tk * tk / 2, 1e-12);
            EXPECT_NEAR(table.y(k), vy0 * tk + ay * tk * tk / 2, 1e-12);
            // Velocities and accelerations with y counted upward.
            EXPECT_NEAR(table.vx(k), vx0 + ax * tk, 1e-9);
            EXPECT_NEAR(table.vy(k), -(vy0 + ay * tk), 1e-9);
            EXPECT_NEAR(table.ax(k), ax, 1e-6);
            EXPECT_NEAR(table.ay(k), -ay, 1e-6);
        }
    }
}

// Two images only: the chord between them.
TEST(MeasuredReturn, TwoImagesGiveTheChord) {
    MeasuredMotion m;
    m.dt = 0.5;
    m.x = {1, 2};
    m.y = {4, 3};
    TrajectoryTable table;
    table.redimension(10);
    fillMeasuredTable(table, m);
    for (long k = 0; k <= 1; ++k) {
        EXPECT_DOUBLE_EQ(table.vx(k), 2);
        EXPECT_DOUBLE_EQ(table.vy(k), 2);
        EXPECT_EQ(table.ax(k), 0);
    }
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
    menu(key::mnupremierpoint);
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
    menu(key::mnupremierpoint);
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
    menu(key::mnupremierpoint);
    EXPECT_EQ(table().pointCount(), 3);
}

// A falling mark filmed at a variable rate (40, 40, then 80 ms between frames): the main window
// gets each image's real time, and an acceleration of g at every image inside the motion; its
// time readout and its exports give those times.
TEST_F(ReturnTest, ImagesNotEvenlySpacedReachTheMainWindowWithTheirOwnTimes) {
    const double g = 9.81;
    const double gaps[] = {0.04, 0.04, 0.08};
    fake.frames = 13;
    fake.times = {0};
    for (long k = 1; k < fake.frames; ++k)
        fake.times.push_back(fake.times.back() + gaps[(k - 1) % 3]);
    openVideo();
    setScale(0, 0, 1500, 0, "1");
    for (double t : fake.times) click(600, 1500 * (0.1 + g * t * t / 2));
    menu(key::mnupremierpoint);
    const long n = fake.frames - 1;
    ASSERT_EQ(table().pointCount(), n);
    for (long k = 0; k <= n; ++k) {
        SCOPED_TRACE(k);
        const double t = fake.times[static_cast<std::size_t>(k)];
        EXPECT_NEAR(table().time(k, state().dt), t, 1e-12);
        if (k > 0 && k < n) {
            EXPECT_NEAR(table().ay(k), -g, 1e-6);
        }
        EXPECT_NEAR(table().vy(k), -g * t, 1e-6);
    }
    const ExportSource exported = mainWindowSource(table(), state().dt, 0, 0, "0.00E-0", '.');
    ASSERT_EQ(exported.rows.size(), static_cast<std::size_t>(n));
    for (long k = 1; k < n; ++k) {
        EXPECT_NEAR(exported.rows[static_cast<std::size_t>(k)][0],
                    fake.times[static_cast<std::size_t>(k)], 1e-12);
    }
    m_controller.command(key::mnuredessine);
    EXPECT_EQ(view()[key::lblvalvy2].caption, ctx().format(fake.times.back(), "0.00E-0"));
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
        if (c.yUpward) menu(key::mnuyverslehaut);
        menu(key::mnupremierpoint);
        AnalysisState& analysis = document().analysis;
        analysis.marks.velocity.push_back(2);
        analysis.potentialOffset = 5;
        state().frame.accelerationScale = 1;
        const TrajectoryTable before = table();
        m_controller.command(key::mnupos);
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
        EXPECT_TRUE(view()[key::mnufenetres].enabled);
        EXPECT_DOUBLE_EQ(forces().fields.gy, -state().g);
        EXPECT_EQ(view().panel(1).text, c.hint);
        // The velocity tool reads the measured trajectory.
        m_controller.command(key::mnuvite);
        const double x = table().x(2) / f.lengthScale;
        const double y = table().y(2) / f.lengthScale;
        m_controller.pointerPress(1, 0, x, y);
        m_controller.pointerRelease(1, 0, x, y);
        EXPECT_EQ(analysis.marks.velocity, std::vector<long>{2});
        menu(key::mnufermer);
    }
}

}  // namespace
}  // namespace velmora
