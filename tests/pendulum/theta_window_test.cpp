// The θ(t) window: refused before any pendulum, its scales and its curve after a run, followed
// during the run, its pointer's readings, durations and marks, and the ways it goes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/control_keys.h"
#include "pendulum/pendulum_fixture.h"
#include "pendulum/theta_graph.h"
#include "support/recording_surface.h"

namespace velmora::test {
namespace {

using Kind = RecordingSurface::Kind;
using Primitive = RecordingSurface::Primitive;

class ThetaWindowTest : public PendulumTest {
protected:
    // A pendulum of 1 m at 10°, run for 8000 points of 0.01 s, then its θ(t) window.
    void runAndShow() {
        setUpPendulum("1", "10");
        state().plotStyle = 1;  // one pixel per point: each point is one primitive
        run();
        theta.forget();
        m_user.messages.clear();
        m_controller.command(key::mnutéta);
    }
    void press(double x, double y) { m_controller.thetaPointerPress(1, 0, x, y); }
    void move(int button, double x, double y) { m_controller.thetaPointerMove(button, 0, x, y); }
    void release(double x, double y) { m_controller.thetaPointerRelease(1, 0, x, y); }
};

TEST_F(ThetaWindowTest, RefusedBeforeAnyPendulum) {
    m_controller.command(key::mnutéta);
    ASSERT_EQ(m_user.texts(), std::vector<std::string>{"Tracé de téta(t) impossible"});
    EXPECT_EQ(m_user.messages[0].title, "Fenêtre");
    EXPECT_EQ(m_user.messages[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(view()[key::mnutéta].checked);
    EXPECT_FALSE(view()[key::téta].visible);
    EXPECT_FALSE(document().pendulum.graph.on);
    // The help topic stays the window's own.
    EXPECT_EQ(interaction().commandNumber, 81);
}

TEST_F(ThetaWindowTest, WindowShowsTheRunsAngleAgainstTime) {
    runAndShow();
    EXPECT_TRUE(m_user.messages.empty());
    EXPECT_TRUE(view()[key::téta].visible);
    EXPECT_EQ(view()[key::téta].caption, "téta = f(t)");
    EXPECT_TRUE(view()[key::mnutéta].checked);
    // 80 s of run: 10 s per unit across; θ0 = 10° reaches 10 units up, 1° per unit.
    EXPECT_EQ(view()[ControlName::member(key::téta, key::Etiquette1)].caption, "1.0E1");
    EXPECT_EQ(view()[ControlName::member(key::téta, key::Etiquette2)].caption, "1.0");
    EXPECT_EQ(view()[ControlName::member(key::téta, key::lblx)].caption, "téta(°) :");
    // The axes, white, with the name of the angle on the value axis.
    bool named = false;
    for (const Primitive& p : theta.ofKind(Kind::Text)) named = named || p.text == "téta(°)";
    EXPECT_TRUE(named);

    // Every point at (t / 10 s, 10·θ/θ0), in the trajectory's colour.
    const std::vector<Primitive> points = theta.ofKind(Kind::Point);
    ASSERT_EQ(points.size(), 8000u);
    const double theta0 = document().pendulum.initialAngle;
    for (long i = 1; i <= 8000; i += 97) {
        const Primitive& p = points[static_cast<std::size_t>(i - 1)];
        EXPECT_NEAR(p.x1, 0.01 * static_cast<double>(i) / 10, 1e-9);
        EXPECT_NEAR(p.y1, 10 * angle(i) / theta0, 1e-9);
        EXPECT_EQ(p.colour, state().ini.trajectoryColour);
    }
    // The main readout waits for the pointer, under the position tool's help topic.
    EXPECT_EQ(interaction().commandNumber, 90);
    EXPECT_EQ(view()[key::lblv].caption, "t(s)");
    EXPECT_EQ(view()[key::lblalpha].caption, "téta(°)");
    EXPECT_FALSE(view()[key::lblvx].visible);
    EXPECT_FALSE(view()[key::lblvy2].visible);
}

TEST_F(ThetaWindowTest, RunIsFollowedPointByPoint) {
    runAndShow();
    theta.forget();
    // Half-way through the next run, the window already holds the points computed so far, at
    // the time scale of the whole run.
    std::size_t plottedEarly = 0;
    long computedEarly = 0;
    m_user.at(m_user.processEventsCalls + 4000, [&] {
        plottedEarly = theta.ofKind(Kind::Point).size();
        computedEarly = state().stepIndex;
    });
    run();
    EXPECT_GT(computedEarly, 100);
    EXPECT_GE(plottedEarly, static_cast<std::size_t>(computedEarly) - 1);
    EXPECT_LT(plottedEarly, 8000u);
}

TEST_F(ThetaWindowTest, PointerReadsTimeAngleAndDuration) {
    runAndShow();
    // Without a button: t and θ of the pointer, X before the axis counting as 0.
    move(0, 2, 5);
    EXPECT_EQ(view()[key::lblvalv].caption, "2.00E1");
    EXPECT_EQ(view()[key::lblvalalpha].caption, "5.0");
    EXPECT_EQ(view().panel(1).text, "Click gauche pour quitter l'option pointeur");
    EXPECT_FALSE(view()[key::lblvx2].visible);
    move(0, -0.5, -3);
    EXPECT_EQ(view()[key::lblvalv].caption, "0.00E0");
    EXPECT_EQ(view()[key::lblvalalpha].caption, "-3.0");

    // A drag shows the duration from the press point, with a cross there and a dotted segment.
    press(1, 4);
    theta.forget();
    move(1, 1.2, 4);
    EXPECT_EQ(view()[key::lblvx2].caption, "durée(s)");
    EXPECT_EQ(view()[key::lblvalvx2].caption, "2.00E0");
    EXPECT_EQ(view()[key::lblvalv].caption, "1.20E1");
    EXPECT_EQ(view().panel(1).text,
              "Click gauche pour sélectioner le 1er point, puis tirer sans relâcher jusqu'au "
              "2ème point");
    const Colour pointer = document().analysis.pointerColour;
    std::vector<Primitive> dots = theta.ofKind(Kind::Point);
    ASSERT_EQ(dots.size(), 20u);
    EXPECT_NEAR(dots.back().x1, 1.2, 1e-12);
    EXPECT_EQ(dots.back().colour, pointer);
    // The next move first draws the last segment over in the window's background.
    theta.forget();
    move(1, 1.5, 2);
    dots = theta.ofKind(Kind::Point);
    ASSERT_EQ(dots.size(), 40u);
    EXPECT_EQ(dots[19].colour, theta.backColour());
    EXPECT_NEAR(dots[19].x1, 1.2, 1e-12);
    // The release keeps the measure, in a colour chosen beforehand.
    state().pendingColour = rgb(0, 128, 255);
    release(1.5, 2);
    EXPECT_EQ(document().analysis.pointerColour, rgb(0, 128, 255));
    EXPECT_EQ(view()[key::lblvalvx2].caption, "5.00E0");
    EXPECT_TRUE(document().analysis.marks.crosses.empty());
}

TEST_F(ThetaWindowTest, ClickWithoutDragMarksTheBobAtTheAnglePointed) {
    runAndShow();
    press(3, 5);
    m_surface.forget();
    release(3, 5);
    const auto& crosses = document().analysis.marks.crosses;
    ASSERT_EQ(crosses.size(), 1u);
    // 5 units up is half of θ0: the bob on its circle at that angle.
    const WorldFrame& f = state().frame;
    const double half = document().pendulum.initialAngle / 2;
    EXPECT_NEAR(crosses[0].x, (f.originXm + std::sin(half)) / f.lengthScale, 0.01);
    EXPECT_NEAR(crosses[0].y, (f.originYm - (1 - std::cos(half))) / f.lengthScale, 0.01);
    EXPECT_EQ(m_surface.ofKind(Kind::Line).size(), 2u);
    // The redraw draws it again.
    m_surface.forget();
    m_controller.command(key::mnuredessine);
    bool redrawn = false;
    for (const Primitive& p : m_surface.ofKind(Kind::Line)) {
        redrawn = redrawn || (p.x1 == crosses[0].x - 150 && p.y1 == crosses[0].y);
    }
    EXPECT_TRUE(redrawn);
}

TEST_F(ThetaWindowTest, WindowGoesWithTheGraphWindowsAndANewSimulation) {
    runAndShow();
    m_controller.command(key::mnusupprfenetre);
    EXPECT_FALSE(view()[key::téta].visible);
    EXPECT_FALSE(view()[key::mnutéta].checked);
    EXPECT_FALSE(document().pendulum.graph.on);

    m_controller.command(key::mnutéta);
    EXPECT_TRUE(view()[key::téta].visible);
    m_controller.thetaWindowClosed();
    EXPECT_FALSE(view()[key::téta].visible);
    EXPECT_FALSE(document().pendulum.graph.on);

    m_controller.command(key::mnutéta);
    m_controller.command(key::mnunouveau);
    EXPECT_FALSE(view()[key::téta].visible);
    EXPECT_FALSE(view()[key::mnutéta].enabled);
    EXPECT_TRUE(document().pendulum.theta.empty());
}

TEST_F(ThetaWindowTest, ResizeDrawsTheCurveAgain) {
    runAndShow();
    theta.forget();
    m_controller.thetaWindowResized();
    EXPECT_EQ(theta.ofKind(Kind::Point).size(), 8000u);
}

}  // namespace
}  // namespace velmora::test
