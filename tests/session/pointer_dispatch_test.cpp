// The press, move and release handlers of the drawing: the right button, the clamping of a press,
// the armed tool's steps in their place, the stop limits, and the error handling of a tool.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/control_keys.h"
#include "core/vb_error.h"
#include "forces/forces_fixture.h"

namespace velmora::test {
namespace {

// A tool that writes what the dispatcher asks of it into a log, and can be told to fail once or
// to end the event.
class RecordingTool : public ArmedTool {
public:
    // The log is held by reference, so the fixture's m_log must outlive every tool that arm()
    // creates.
    RecordingTool(std::vector<std::string>& log, ToolKind kind, bool holdsRight)
        : m_log(log), m_kind(kind), m_holdsRight(holdsRight) {}

    ToolKind kind() const override { return m_kind; }
    ScaleQuantity scaleQuantity() const override { return ScaleQuantity::None; }
    bool holdsRightButton() const override { return m_holdsRight; }
    const char* statusHint() const override { return "hint"; }

    // Coordinates are logged truncated to int, so a test can read the position the tool received
    // after clamping; a press at x 200 is logged as "press 1050,...".
    StepFlow press(const PointerEvent& e) override {
        return step("press " + std::to_string(int(e.x)) + "," + std::to_string(int(e.y)));
    }
    StepFlow move(const PointerEvent&, bool held) override {
        return step(held ? "move held" : "move");
    }
    StepFlow release(const PointerEvent&) override {
        // The hook runs before the step is logged or can fail, so a test can draw from inside the
        // release and see where that drawing lands among the dispatcher's own primitives.
        if (onRelease) onRelease();
        return step("release");
    }
    void abandon() override { m_log.push_back("abandon"); }

    int failures = 0;         // the next steps that raise "Division par zéro"
    bool endsEvents = false;  // every step answers End
    std::function<void()> onRelease;

private:
    // The step is logged before the failure check, so a failing step still shows in the log. Each
    // throw uses up one failure, so with failures = 1 the first step throws and a retried step
    // succeeds.
    StepFlow step(const std::string& what) {
        m_log.push_back(what);
        if (failures > 0) {
            --failures;
            throw VbError(err::kDivisionByZero);
        }
        return endsEvents ? StepFlow::End : StepFlow::Continue;
    }

    std::vector<std::string>& m_log;
    ToolKind m_kind;
    bool m_holdsRight;
};

class PointerDispatchTest : public ForcesTest {
protected:
    // The reference is taken before the owning pointer is handed to armTool, so the test can keep
    // adjusting the tool once it is armed.
    RecordingTool& arm(ToolKind kind, bool holdsRight) {
        auto tool = std::make_unique<RecordingTool>(m_log, kind, holdsRight);
        RecordingTool& armed = *tool;
        armTool(ctx(), std::move(tool));
        return armed;
    }
    std::vector<std::string> m_log;
};

// In these cases a placing tool (add force, velocity, electric field) suppresses the menu.
// Otherwise the menu follows the point count: 0 points expects mnufich and 3 or 12 points expects
// mnuoutils. In every case the armed tool is left unchanged.
TEST_F(PointerDispatchTest, RightClickOpensAMenuOnlyWhenNoPlacingToolIsArmed) {
    struct Case {
        const char* label;
        std::function<std::unique_ptr<ArmedTool>(SessionContext&)> tool;  // empty: nothing armed
        long pointCount;
        ControlName popup;  // empty: no menu
    };
    const Case cases[] = {
        {"add force", [](SessionContext& c) { return addForceTool(c); }, 0, {}},
        {"velocity", [](SessionContext& c) { return initialVelocityTool(c); }, 3, {}},
        {"electric field", [](SessionContext& c) { return electricFieldTool(c); }, 3, {}},
        {"origin", [](SessionContext& c) { return originTool(c); }, 0, key::mnufich},
        {"move force", [](SessionContext& c) { return moveForceTool(c); }, 3, key::mnuoutils},
        {"nothing, no trajectory", nullptr, 0, key::mnufich},
        {"nothing, a trajectory", nullptr, 12, key::mnuoutils},
    };
    start();
    // Gives the table room for the point counts that the cases set.
    ctx().table.redimension(20);
    for (const auto& c : cases) {
        interaction().disarm();
        if (c.tool) armTool(ctx(), c.tool(ctx()));
        const ArmedTool* armed = interaction().armed();
        ctx().table.setPointCount(c.pointCount);
        view().popupMenu.clear();
        // A known text is put in the panel so the test can see whether opening a menu restores the
        // hint.
        view().panel(1).text = "prompt";
        // The third argument 2 makes this a right-button press.
        press(5000, 4000, 2);
        EXPECT_EQ(view().popupMenu, c.popup) << c.label;
        EXPECT_EQ(interaction().armed(), armed) << c.label << ": the tool stays armed";
        EXPECT_FALSE(interaction().pointer.buttonHeld) << c.label;
        // The hint is expected only when a menu opened; otherwise the panel keeps "prompt".
        EXPECT_EQ(view().panel(1).text, !c.popup.empty() ? interaction().statusHint : "prompt")
            << c.label;
    }
}

// Both coordinates of (200, 7900) lie outside the area and two beeps are expected. Each coordinate
// is pulled to 50 units inside its edge: x becomes 1050 and y becomes 7150.
TEST_F(PointerDispatchTest, APressOutsideTheAreaIsPulledFiftyUnitsInsideWithABeep) {
    start();
    // Answers the name that the add-force command asks for.
    m_user.inputs.push_back("F");
    command(key::mnuajout);
    press(200, 7900);
    EXPECT_EQ(m_user.beeps, 2);
    EXPECT_TRUE(interaction().pointer.buttonHeld);
    EXPECT_DOUBLE_EQ(interaction().pointer.firstX, 1050);
    EXPECT_DOUBLE_EQ(interaction().pointer.firstY, 7150);
    // Inside the margin nothing is pulled.
    release(1050, 7150);
    m_user.beeps = 0;
    // The point (11650, 950) lies exactly 50 units inside the right and top edges (11700 and 900)
    // that the stop-limit test relies on, so it is not moved.
    press(11650, 950);
    EXPECT_EQ(m_user.beeps, 0);
}

TEST_F(PointerDispatchTest, TheArmedToolGetsThePulledPressTheHeldStateAndTheRelease) {
    start();
    arm(ToolKind::AddForce, true);
    EXPECT_EQ(view().panel(1).text, "hint");
    move(5000, 4000);
    press(200, 4000);
    move(5000, 4000);
    release(5000, 4000);
    // The first move arrives unheld. The press at x 200 reaches the tool as 1050 while y 4000 is
    // kept, and the move after the press is reported as held.
    EXPECT_EQ(m_log, (std::vector<std::string>{"move", "press 1050,4000", "move held", "release"}));
    EXPECT_FALSE(interaction().pointer.buttonHeld);
}

TEST_F(PointerDispatchTest, AMovedForceIsReleasedBeforeTheMarkOfGIsDrawnAgain) {
    start();
    placeOrigin(5000, 4000);
    // Where the tool's own line and the cross of G come among the drawn primitives.
    auto order = [this] {
        std::vector<std::string> seen;
        for (const auto& p : m_surface.primitives()) {
            if (p.kind != RecordingSurface::Kind::Line) continue;
            if (p.x1 == 1 && p.y1 == 1) seen.push_back("tool");
            if (p.x1 == 4900 && p.y1 == 4000 && p.x2 == 5100) seen.push_back("G");
        }
        return seen;
    };
    for (ToolKind kind : {ToolKind::MoveForce, ToolKind::AddForce}) {
        RecordingTool& tool = arm(kind, false);
        tool.onRelease = [this] { m_surface.line(1, 1, 2, 2, kBlack); };
        press(6000, 5000);
        // Drops what the press drew, so only the release's primitives are examined.
        m_surface.forget();
        release(6000, 5000);
        // A moved force is expected to draw before G's cross is redrawn, and an added force after
        // it.
        if (kind == ToolKind::MoveForce) {
            EXPECT_EQ(order(), (std::vector<std::string>{"tool", "G"}));
        } else {
            EXPECT_EQ(order(), (std::vector<std::string>{"G", "tool"}));
        }
    }
}

TEST_F(PointerDispatchTest, AnyLeftReleaseWithGPlacedPutsTheStopLimitsBackOnTheEdges) {
    start();
    state().stopX = state().stopY = 0.5;
    release(6000, 5000);
    EXPECT_EQ(state().stopX, 0.5);  // no G yet

    placeOrigin(5000, 4000);
    const double s = state().frame.lengthScale;
    state().stopX = state().stopY = 0.5;
    release(6000, 5000);
    // With G at (5000, 4000), the limits are the distances from G to the right edge (11700) and to
    // the top edge (900), scaled to metres.
    EXPECT_DOUBLE_EQ(state().stopX, s * 11700 - s * 5000);
    EXPECT_DOUBLE_EQ(state().stopY, s * 4000 - s * 900);
    // The release also ends the drag and restores the hint.
    EXPECT_FALSE(interaction().pointer.buttonHeld);
    EXPECT_FALSE(interaction().pointer.firstPoint);
    EXPECT_EQ(view().panel(1).text, interaction().statusHint);

    state().stopX = 0.5;
    release(6000, 5000, 2);  // the right button does nothing
    EXPECT_EQ(state().stopX, 0.5);
}

TEST_F(PointerDispatchTest, AFailingToolIsRetriedOrGivenUpOnCancel) {
    start();
    RecordingTool& tool = arm(ToolKind::InitialVelocity, true);
    tool.failures = 1;
    m_user.answers.push_back(Answer::Retry);
    press(5000, 4000);
    // The retried press succeeds because its only failure has been used up.
    EXPECT_EQ(m_log, (std::vector<std::string>{"press 5000,4000", "press 5000,4000"}));
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text, "Division par zéro");
    EXPECT_TRUE(interaction().armedWith(ToolKind::InitialVelocity));

    m_log.clear();
    tool.failures = 1;
    view().panel(1).text = "prompt";
    m_user.answers.push_back(Answer::Cancel);
    press(5000, 4000);
    // On Cancel the drawing tool is abandoned and disarmed, its first point is cleared, and the
    // hint comes back.
    EXPECT_EQ(m_log, (std::vector<std::string>{"press 5000,4000", "abandon"}));
    EXPECT_EQ(interaction().armed(), nullptr);
    EXPECT_FALSE(interaction().pointer.firstPoint);
    EXPECT_EQ(view().panel(1).text, interaction().statusHint);

    // A force waiting for its new point of application is not a drawing tool: it stays armed.
    m_log.clear();
    RecordingTool& move = arm(ToolKind::MoveForce, false);
    move.failures = 1;
    m_user.answers.push_back(Answer::Cancel);
    press(5000, 4000);
    // A failing move-force press is not abandoned, even on Cancel.
    EXPECT_EQ(m_log, std::vector<std::string>{"press 5000,4000"});
    EXPECT_TRUE(interaction().armedWith(ToolKind::MoveForce));
}

TEST_F(PointerDispatchTest, AReleaseTheToolEndsLeavesTheDragAndTheToolAsTheyAre) {
    start();
    RecordingTool& tool = arm(ToolKind::ElectricField, true);
    tool.endsEvents = true;
    press(5000, 4000);
    release(5000, 4000);
    // When the tool answers End on release, the held state is not cleared and the tool stays
    // armed.
    EXPECT_TRUE(interaction().pointer.buttonHeld);
    EXPECT_TRUE(interaction().armedWith(ToolKind::ElectricField));
}

}  // namespace
}  // namespace velmora::test
