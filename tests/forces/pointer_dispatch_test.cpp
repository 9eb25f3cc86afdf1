// The press, move and release handlers of the drawing: the right button, the clamping of a press,
// the order of the branches, the stop limits, and the error handling of a branch.
#include "core/vb_error.h"
#include "forces/forces_fixture.h"

namespace velmora::test {
namespace {

// Each case arms at most one mode and sets a point count, then presses the right button (2): the
// add-force, velocity and zoom modes swallow it, while origin mode and no mode open the file menu,
// or the tools menu once the table holds points.
TEST_F(ForcesTest, RightClickOpensAMenuOnlyWhenNoPlacingModeIsArmed) {
    struct Case {
        const char* label;
        // Points to one flag of PointerModes, so the loop can arm any case's flag the same way.
        bool PointerModes::*mode;  // nullptr: nothing armed
        long pointCount;
        const char* popup;
    };
    const Case cases[] = {
        {"add force", &PointerModes::addForceMode, 0, ""},
        {"velocity", &PointerModes::velocityMode, 3, ""},
        {"zoom", &PointerModes::zoomMode, 3, ""},
        {"origin", &PointerModes::originMode, 0, "mnufich"},
        {"nothing, no trajectory", nullptr, 0, "mnufich"},
        {"nothing, a trajectory", nullptr, 12, "mnuoutils"},
    };
    start();
    // The table is sized for 20 rows so the point count of 12 fits.
    ctx().table.redimension(20);
    for (const auto& c : cases) {
        // Clearing every flag first keeps one case's mode from leaking into the next.
        state().pointerModes.clearAll();
        if (c.mode != nullptr) state().pointerModes.*c.mode = true;
        ctx().table.setPointCount(c.pointCount);
        view().popupMenu.clear();
        // Seeding the panel shows whether the press replaced it: a menu case writes the status
        // hint, and the others leave "prompt".
        view().panel(1).text = "prompt";
        press(5000, 4000, 2);
        EXPECT_EQ(view().popupMenu, c.popup) << c.label;
        // The right press does not disarm the mode.
        if (c.mode != nullptr) {
            EXPECT_TRUE(state().pointerModes.*c.mode) << c.label;
        }
        EXPECT_FALSE(state().pointer.buttonHeld) << c.label;
        EXPECT_EQ(view().panel(1).text, *c.popup ? state().statusHint : "prompt") << c.label;
    }
}

// Arming the add-force mode makes the left press start a drag; the press at (200, 7900) is outside
// on both axes, lands at (1050, 7150) and counts two beeps.
TEST_F(ForcesTest, APressOutsideTheAreaIsPulledFiftyUnitsInsideWithABeep) {
    start();
    m_user.inputs.push_back("F");
    command("mnuajout");
    press(200, 7900);
    EXPECT_EQ(m_user.beeps, 2);
    EXPECT_TRUE(state().pointer.buttonHeld);
    EXPECT_DOUBLE_EQ(state().pointer.firstX, 1050);
    EXPECT_DOUBLE_EQ(state().pointer.firstY, 7150);
    // Inside the margin nothing is pulled.
    release(1050, 7150);
    m_user.beeps = 0;
    press(11650, 950);
    EXPECT_EQ(m_user.beeps, 0);
}

// After a left release with G at (5000, 4000), the stop limits become the distances in metres to
// the edges at x 11700 and y 900: stopX = s·6700 and stopY = s·3100.
TEST_F(ForcesTest, AnyLeftReleaseWithGPlacedPutsTheStopLimitsBackOnTheEdges) {
    start();
    state().stopX = state().stopY = 0.5;
    release(6000, 5000);
    EXPECT_EQ(state().stopX, 0.5);  // no G yet

    placeOrigin(5000, 4000);
    const double s = state().frame.lengthScale;
    state().stopX = state().stopY = 0.5;
    release(6000, 5000);
    EXPECT_DOUBLE_EQ(state().stopX, s * 11700 - s * 5000);
    EXPECT_DOUBLE_EQ(state().stopY, s * 4000 - s * 900);
    // The release also ends the drag and restores the hint.
    EXPECT_FALSE(state().pointer.buttonHeld);
    EXPECT_FALSE(state().pointer.firstPoint);
    EXPECT_EQ(view().panel(1).text, state().statusHint);

    state().stopX = 0.5;
    release(6000, 5000, 2);  // the right button does nothing
    EXPECT_EQ(state().stopX, 0.5);
}

// Stub branches log their names; with the tool, vector and circle modes armed and the button held,
// one move runs the tool, circle and acceleration-tool sections in that order and never the E
// section.
TEST_F(ForcesTest, MoveSectionsRunInTheirOrderAndSeveralCanRunInOneEvent) {
    start();
    std::vector<std::string> log;
    auto record = [&log](const char* name) {
        return [&log, name](Context&, const PointerEvent&) {
            log.push_back(name);
            return StepFlow::Continue;
        };
    };
    m_branches.toolMove = record("tool");
    m_branches.accelerationToolMove = record("acceleration tool");
    m_branches.electricFieldMove = record("E");
    m_branches.circleMove = record("circle");
    PointerModes& m = state().pointerModes;
    m.toolMode = m.vectorMode = m.circleMode = true;
    // A held button makes the move count as part of a drag.
    state().pointer.buttonHeld = true;
    move(5000, 4000);
    EXPECT_EQ(log, (std::vector<std::string>{"tool", "circle", "acceleration tool"}));

    // Over a measured trajectory the tools stop the event before anything else.
    log.clear();
    state().measuredData = true;
    move(5000, 4000);
    EXPECT_TRUE(log.empty());
}

// The tool branch throws a division by zero on its first call only; answering Retry reruns it once
// and keeps the modes armed.
TEST_F(ForcesTest, AFailingBranchIsRetriedOrEndsEveryModeOnCancel) {
    start();
    int calls = 0;
    m_branches.toolPress = [&calls](Context&, const PointerEvent&) {
        if (++calls == 1) throw VbError(err::kDivisionByZero);
        return StepFlow::Continue;
    };
    PointerModes& m = state().pointerModes;
    m.toolMode = m.velocityMode = true;
    // The error dialog takes its answers from this queue in order.
    m_user.answers.push_back(Answer::Retry);
    press(5000, 4000);
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text, "Division par zéro");
    EXPECT_TRUE(m.toolMode);

    // With Cancel the branch is not rerun; every tool and drawing flag is cleared, the abandon
    // hook runs and the hint returns, while movePending stays set.
    calls = 0;
    bool abandoned = false;
    m_branches.abandonDrawing = [&abandoned](Context&) { abandoned = true; };
    m.lineMode = m.movePending = true;
    view().panel(1).text = "prompt";
    m_user.answers.push_back(Answer::Cancel);
    press(5000, 4000);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(m.toolMode || m.velocityMode || m.lineMode);
    EXPECT_TRUE(m.movePending);  // not a tool or drawing mode
    EXPECT_TRUE(abandoned);
    EXPECT_FALSE(state().pointer.firstPoint);
    EXPECT_EQ(view().panel(1).text, state().statusHint);
}

// The release reaches the tool branch once and the event ends there, so the held button and the
// velocity mode outlive it.
TEST_F(ForcesTest, VelocityToolReleaseEndsTheEventBeforeTheDragIsCleared) {
    start();
    PointerModes& m = state().pointerModes;
    m.toolMode = m.velocityMode = true;
    int toolReleases = 0;
    m_branches.toolRelease = [&toolReleases](Context&, const PointerEvent&) {
        ++toolReleases;
        return StepFlow::Continue;
    };
    press(5000, 4000);
    release(5000, 4000);
    EXPECT_EQ(toolReleases, 1);
    EXPECT_TRUE(state().pointer.buttonHeld);
    EXPECT_TRUE(m.velocityMode);  // the tool stays armed for the next point
}

}  // namespace
}  // namespace velmora::test
