/*
 * Exercises the run loop through the run fixture: pausing at x and y stop limits, Stopper, Fin and
 * Esc, the slowed-down pacing by timer ticks, a nested trace attempt, errors raised by the motion
 * during a run, the input boxes for stop limits, and reinitialisation. The fixture's user stub
 * stands in for the event loop. Its everyCall hook runs on each event-processing call, and at(n,
 * f) runs f on call n, which is how clicks and keys are injected while a run is in progress. Point
 * primitives on the recording surface are compared with the table's count to check that stored and
 * drawn points agree.
 */
#include "session/run_control.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/control_keys.h"
#include "core/motion_equations.h"
#include "run_fixture.h"

namespace velmora {
namespace {

using Kind = RecordingSurface::Kind;
using test::RunFixture;

// A body moving right at 1 m/s with no force, one point per 0.1 s, drawn as single pixels so that
// the points drawn can be counted.
class RunControl : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        placeOrigin(3000, 4000);
        s.plotStyle = 1;
        s.dt = 0.1;
        // With dt 0.1 and vx0 1, point n lies 0.1·n m to the right of G, which the edge test
        // checks exactly.
        s.vx0 = 1;
    }
    long pointsDrawn() const { return static_cast<long>(count(Kind::Point)); }
};

// A limit of 2 with direction 0 must pause exactly once, at the first point whose X reaches 2
// while the point before stays under it. Each pause is resumed through the Relancer button.
TEST_F(RunControl, StopAtXPausesAtTheFirstPointPastTheLimitOnce) {
    user.inputs = {"2"};
    controller.command(key::mnuarretx);
    ASSERT_EQ(s.stopX, 2);
    ASSERT_EQ(s.stopXDirection, 0);

    int pauses = 0;
    long pausedAt = -1;
    user.everyCall = [&] {
        if (!s.paused) return;
        ++pauses;
        pausedAt = table.pointCount();
        // At the pause, every stored point has already been drawn.
        EXPECT_EQ(pointsDrawn(), pausedAt);
        EXPECT_TRUE(view[key::cmdrelancer].visible);
        controller.relancerClick();
    };
    run();

    EXPECT_EQ(pauses, 1);
    ASSERT_GT(pausedAt, 1);
    EXPECT_GE(X(pausedAt), 2.0);
    EXPECT_LT(X(pausedAt - 1), 2.0);
    // Resumed from there to the right edge of the area.
    EXPECT_GT(table.pointCount(), pausedAt + 50);
    EXPECT_EQ(pointsDrawn(), table.pointCount());
}

// A limit of -1 below the start sets direction 1, so the run pauses at the first point that falls
// under -1.
TEST_F(RunControl, StopAtYBelowTheStartFiresWhenTheBodyFallsUnderIt) {
    s.vx0 = 0;
    s.motionKind = motion::kUniformField;
    forces.fields.gy = -9.81;
    user.inputs = {"-1"};
    controller.command(key::mnuarrety);
    ASSERT_EQ(s.stopYDirection, 1);

    long pausedAt = -1;
    user.everyCall = [&] {
        if (!s.paused) return;
        pausedAt = table.pointCount();
        controller.relancerClick();
    };
    run();
    ASSERT_GT(pausedAt, 1);
    EXPECT_LT(Y(pausedAt), -1.0);
    EXPECT_GE(Y(pausedAt - 1), -1.0);
    // Moved to the bottom edge so that it does not fire again.
    EXPECT_DOUBLE_EQ(s.stopY, s.frame.originYm - s.frame.lengthScale * s.frame.drawBottom);
}

TEST_F(RunControl, StopperThenFinKeepsExactlyThePointsDrawn) {
    long atStop = -1;
    // Stopper on event call 40 pauses the run. The check on call 45 confirms nothing was drawn
    // during the pause, and then Fin ends the run keeping exactly the points drawn.
    user.at(40, [&] {
        controller.stopperClick();
        atStop = s.stepIndex;
    });
    user.at(45, [&] {
        EXPECT_TRUE(s.paused);
        EXPECT_EQ(pointsDrawn(), atStop);  // nothing drawn while paused
        controller.finClick();
    });
    run();

    ASSERT_GT(atStop, 5);
    EXPECT_EQ(table.pointCount(), atStop);
    EXPECT_EQ(pointsDrawn(), atStop);
    EXPECT_FALSE(view[key::cmdstopper].visible);
    EXPECT_TRUE(view[key::mnutracé].enabled);
    EXPECT_FALSE(s.running);
}

TEST_F(RunControl, EscEndsTheRunWithoutStoringTheNextStep) {
    long atEsc = -1;
    user.at(30, [&] {
        // Key code 27 is Esc. The table keeps only the steps completed when the key arrived.
        controller.keyDown(27);
        atEsc = s.stepIndex;
    });
    run();
    ASSERT_GT(atEsc, 5);
    EXPECT_EQ(table.pointCount(), atEsc);
    EXPECT_EQ(pointsDrawn(), atEsc);
}

TEST_F(RunControl, AfterEscOrFinTheTimeReadoutIsTheLastPointsTime) {
    for (bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "Fin");
        // The trigger is set relative to the running call counter because the counter carries over
        // from the first loop's run.
        user.at(user.processEventsCalls + 30, [&] {
            if (esc) {
                controller.keyDown(27);
            } else {
                controller.finClick();
            }
        });
        run();
        const long n = table.pointCount();
        ASSERT_GT(n, 5);
        // The time readout must show n·dt for the points kept, not the end time of a full run.
        EXPECT_EQ(view[key::lblvalvy2].caption,
                  controller.context().format(static_cast<double>(n) * s.dt, "0.00E-0"));
        EXPECT_NE(view[key::lblvalvy2].caption,
                  controller.context().format(s.endTime(), "0.00E-0"));
    }
}

TEST_F(RunControl, ABodyAtRestStoresSixPoints) {
    s.vx0 = 0;
    run();
    EXPECT_EQ(table.pointCount(), 6);
    EXPECT_EQ(pointsDrawn(), 6);
    for (ControlKey menu : {key::mnufenetres, key::mnuoutils, key::mnutracé}) {
        EXPECT_TRUE(view[menu].enabled) << menu;
    }
    // After the run the menus are enabled again and the hint is restored.
    EXPECT_EQ(view.panel(1).text, interaction.statusHint);
}

TEST_F(RunControl, TheFirstPointOutsideIsComputedButNeitherDrawnNorCounted) {
    placeOrigin(11000, 4000);  // 700 drawing units from the right edge
    run();
    const long n = table.pointCount();
    const double rightEdge = s.frame.lengthScale * s.frame.drawRight;
    ASSERT_GT(n, 5);
    EXPECT_LT(table.x(n), rightEdge);
    // The point one step past the edge is present in the table beyond pointCount, at 0.1·(n + 1) m
    // from G, but it is neither counted nor drawn.
    EXPECT_GE(table.x(n + 1), rightEdge);  // computed and stored beyond the count
    EXPECT_NEAR(X(n + 1), 0.1 * static_cast<double>(n + 1), 1e-9);
    EXPECT_EQ(pointsDrawn(), n);
}

TEST_F(RunControl, AFullTableEndsWithNPointsWhenTheSummedTimeStaysBelowTheEnd) {
    s.N = 10;  // ten additions of 0.1 give 0.9999999999999999, just below dt·N
    run();
    // The summed time never reaches the end time, so the run stops here only because the table
    // holds N points.
    EXPECT_LT(s.runTime, s.endTime());
    EXPECT_EQ(table.pointCount(), 10);
    EXPECT_TRUE(view[key::mnutracé].enabled);
    EXPECT_TRUE(view[key::mnufenetres].enabled);
}

TEST_F(RunControl, TheRunShowsItsReadoutsAndButtonsThenHidesTheButtons) {
    s.N = 20;
    // During the run, on event call 10, the Stopper, Relancer and Fin buttons are shown, the trace
    // menu is disabled, and the readout shows x(m) and t(s) captions.
    user.at(10, [&] {
        for (ControlKey b : {key::cmdstopper, key::cmdrelancer, key::cmdfin}) {
            EXPECT_TRUE(view[b].visible) << b;
        }
        EXPECT_FALSE(view[key::mnutracé].enabled);
        EXPECT_EQ(view[key::lblv].caption, "x(m)");
        EXPECT_EQ(view[key::lblvy2].caption, "t(s)");
        EXPECT_TRUE(view[key::lblvalvy2].visible);
        EXPECT_FALSE(view[key::lblvx2].visible);
    });
    interaction.commandNumber = 0;
    run();
    EXPECT_EQ(interaction.commandNumber, 70);
    // After 20 steps of 0.1 s at 1 m/s, x is 2 m, vx is 1 m/s and t is 2 s.
    EXPECT_EQ(view[key::lblvalv].caption, "2.00E0");  // x after 20 steps of 0.1 m
    EXPECT_EQ(view[key::lblvalvx].caption, "1.00E0");
    EXPECT_EQ(view[key::lblvalvy2].caption, "2.00E0");
    for (ControlKey b : {key::cmdstopper, key::cmdrelancer, key::cmdfin, key::cadreB}) {
        EXPECT_FALSE(view[b].visible) << b;
    }
}

TEST_F(RunControl, SlowedDownRunDrawsOnePointPerTimerTick) {
    s.N = 30;
    s.slowDown = true;
    long calls = 0, ticks = 0;
    // A tick must reset timerTick to -1. Thirty points need 30 or 31 ticks, and no more points are
    // drawn than there were ticks.
    user.everyCall = [&] {
        // The window's timer: one tick every fifth time events are processed.
        if (++calls % 5 == 0) {
            ++ticks;
            controller.timerTick();
            EXPECT_EQ(interaction.timerTick, -1);
        }
    };
    run();
    EXPECT_EQ(table.pointCount(), 30);
    EXPECT_LE(pointsDrawn(), ticks);
    EXPECT_GE(ticks, 30);
    EXPECT_LE(ticks, 31);
}

TEST_F(RunControl, ASecondTraceDuringTheRunDoesNotStartANestedRun) {
    int inside = 0;
    // On call 20, a second trace command and iconClick(16) must leave stepIndex unchanged and the
    // run still going.
    user.at(20, [&] {
        const long before = s.stepIndex;
        controller.command(key::mnutracé);
        controller.iconClick(16);
        EXPECT_EQ(s.stepIndex, before);
        EXPECT_TRUE(s.running);
        ++inside;
    });
    run();
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(pointsDrawn(), table.pointCount());  // one run's points, drawn once
    EXPECT_FALSE(s.running);
    // And a new run can start afterwards.
    surface.forget();
    run();
    EXPECT_EQ(pointsDrawn(), table.pointCount());
}

TEST_F(RunControl, AnUnsolvedUnknownForceProblemBlocksTheRun) {
    // A problem with one unknown force blocks the run until its resultant is given.
    forces.resultant.oneUnknown = true;
    run();
    EXPECT_EQ(table.pointCount(), 0);
    EXPECT_EQ(pointsDrawn(), 0);
    forces.resultant.resultantGiven = true;
    run();
    EXPECT_GT(table.pointCount(), 0);
}

TEST_F(RunControl, APendingColourBecomesTheTrajectoryColour) {
    const Colour red = paletteColour(12);
    // The pending colour becomes the trajectory colour and is then cleared to kNoColour; all 5
    // points are drawn in it.
    s.pendingColour = red;
    s.N = 5;
    run();
    EXPECT_EQ(s.ini.trajectoryColour, red);
    EXPECT_EQ(s.pendingColour, kNoColour);
    const auto points = surface.ofKind(Kind::Point);
    ASSERT_EQ(points.size(), 5u);
    for (const auto& p : points) EXPECT_EQ(p.colour, red);
}

// A Coulomb body with no charge going straight through O: G at x = 4 m, O 1 m to its right,
// 0.25 m per step, all exact in binary. The last stage of step 4 (at x + v·dt) lands exactly on O
// and divides by zero, so three points are stored.
class DivisionDuringRun : public RunControl {
protected:
    void SetUp() override {
        RunControl::SetUp();
        // With dt 0.25 and vx0 1, each step covers 0.25 m, so the stages of step 4 reach x = 1 m
        // from G, where O lies (centreX = 1).
        s.frame.originXm = 4;
        s.frame.originYm = s.frame.lengthScale * 4000;
        s.motionKind = motion::kCoulomb;
        s.q = 0;
        forces.frameRegisters.centreX = 1;
        s.dt = 0.25;
    }
};

TEST_F(DivisionDuringRun, RetryRedrawsAndRunsAgainCancelLeaves) {
    // Retry reruns after a redraw and hits the same division again, and Cancel then ends the run.
    // Each time the same warning box with Retry and Cancel buttons is shown.
    user.answers = {Answer::Retry, Answer::Cancel};
    run();
    ASSERT_EQ(user.messages.size(), 2u);
    for (const auto& m : user.messages) {
        EXPECT_EQ(m.text, "Division par zéro");
        EXPECT_EQ(m.title, "Gestion des erreurs");
        EXPECT_EQ(m.icon, MessageIcon::Warning);
        EXPECT_EQ(m.buttons, MessageButtons::RetryCancel);
    }
    // Three points before the failure, twice, with one redraw (a clear) between the runs.
    EXPECT_EQ(pointsDrawn(), 6);
    const auto& all = surface.primitives();
    long clearsBetween = 0, seen = 0;
    for (const auto& p : all) {
        if (p.kind == Kind::Point) ++seen;
        // A clear is counted only while exactly three points have been seen, that is, between the
        // first run's points and the second's.
        if (p.kind == Kind::Clear && seen == 3) ++clearsBetween;
    }
    EXPECT_EQ(clearsBetween, 1);
    for (ControlKey b : {key::cmdstopper, key::cmdrelancer, key::cmdfin})
        EXPECT_FALSE(view[b].visible);
    EXPECT_TRUE(view[key::mnutracé].enabled);
    EXPECT_FALSE(s.running);
}

TEST_F(DivisionDuringRun, IgnoreRedrawsAndKeepsThePointsComputed) {
    user.answers = {Answer::Ignore};
    run();
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(table.pointCount(), 3);
    // 3 × 0.25 = 0.75 m, one step short of O. A single clear shows that Ignore redraws once and
    // does not rerun.
    EXPECT_EQ(X(3), 0.75);  // the last point stored, a step before O
    EXPECT_EQ(count(Kind::Clear), 1u);
    EXPECT_FALSE(view[key::cmdfin].visible);
    EXPECT_TRUE(view[key::mnutracé].enabled);
}

TEST_F(RunControl, KindFiveStartingInsideTheBodyStoresNothing) {
    s.motionKind = motion::kNewton;
    // The law constant is the gravitational constant times the Earth's mass. Placing G 1000 m from
    // the centre must raise the information box and store nothing.
    s.lawConstant = 6.67e-11 * 5.98e24;
    forces.frameRegisters.centreX = 1000;  // G 1 km from the centre of the Earth
    run();
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.messages[0].text, "Distance inférieure au rayon de l'Astre");
    EXPECT_EQ(user.messages[0].title, "Tracé impossible");
    EXPECT_EQ(user.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(table.pointCount(), 0);
    EXPECT_EQ(pointsDrawn(), 0);
    EXPECT_TRUE(view[key::mnutracé].enabled);
}

// ---------------------------------------------------------------------------------------------
// "&Arrêt pour ..." input boxes.

struct StopAskCase {
    const char* name;
    ControlKey menu;
    bool commaDecimal;
    std::vector<std::string> inputs;
    const char* refusal;  // "" when none
    double limit;
    // In the cases, a limit of zero or below expects direction 1 and a positive limit expects 0.
    int direction;
};

class StopAtInput : public RunFixture, public ::testing::WithParamInterface<StopAskCase> {};

TEST_P(StopAtInput, AsksAgainAfterARefusalAndStoresTheLimit) {
    const StopAskCase& c = GetParam();
    const bool isX = ControlName(c.menu) == key::mnuarretx;
    s.commaDecimal = c.commaDecimal;
    // A known limit of 12.5 is what the prompt offers as its default text, and what an empty
    // answer must leave in place.
    s.stopX = s.stopY = 12.5;
    s.stopXDirection = s.stopYDirection = 0;
    user.inputs.assign(c.inputs.begin(), c.inputs.end());
    controller.command(c.menu);

    // One prompt is expected per answer, so a refused answer is asked again. The default text
    // follows the decimal setting: 1,25E1 with a comma, 1.25E1 with a point.
    ASSERT_EQ(user.prompts.size(), c.inputs.size());
    for (const auto& p : user.prompts) {
        EXPECT_EQ(p.prompt, isX ? "valeur limite de x (en m)" : "valeur limite de y (en m)");
        EXPECT_EQ(p.title, "Arrêt");
        EXPECT_EQ(p.defaultText, c.commaDecimal ? "1,25E1" : "1.25E1");
    }
    if (*c.refusal != '\0') {
        ASSERT_EQ(user.messages.size(), 1u);
        EXPECT_EQ(user.messages[0].text, c.refusal);
        EXPECT_EQ(user.messages[0].title, "Paramètres régionaux");
    } else {
        EXPECT_TRUE(user.messages.empty());
    }
    EXPECT_EQ(isX ? s.stopX : s.stopY, c.limit);
    EXPECT_EQ(isX ? s.stopXDirection : s.stopYDirection, c.direction);
    EXPECT_EQ(interaction.commandNumber, 72);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StopAtInput,
    ::testing::Values(StopAskCase{"PointWanted",
                                  key::mnuarretx,
                                  false,
                                  {"2,5", "2.5"},
                                  "Utiliser le point au lieu de la virgule",
                                  2.5,
                                  0},
                      StopAskCase{"CommaWanted",
                                  key::mnuarretx,
                                  true,
                                  {"-1.5", "-1,5"},
                                  "Utiliser la virgule au lieu du point",
                                  -1.5,
                                  1},
                      StopAskCase{"EmptyChangesNothing", key::mnuarrety, false, {""}, "", 12.5, 0},
                      StopAskCase{"ZeroStopsBelow", key::mnuarrety, false, {"0"}, "", 0, 1},
                      StopAskCase{"PositiveY", key::mnuarrety, true, {"3,25"}, "", 3.25, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunControl, ReinitialiseForgetsTheTrajectory) {
    s.N = 20;
    run();
    ASSERT_EQ(table.pointCount(), 20);
    // Reinitialising empties the table, disables the windows menu and redraws the empty area once,
    // which shows the L(m) caption again.
    controller.command(key::mnureinit);
    EXPECT_EQ(interaction.commandNumber, 73);
    EXPECT_EQ(table.pointCount(), 0);
    EXPECT_FALSE(view[key::mnufenetres].enabled);
    EXPECT_EQ(view[key::lblv].caption, "L(m)");  // the redraw shows the area again
    EXPECT_EQ(count(Kind::Clear), 1u);
}

}  // namespace
}  // namespace velmora
