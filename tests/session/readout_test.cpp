// The readout panel after each command: every value shown stands under the caption of its own
// quantity, and nothing is left showing from an earlier command (the time of a run beside a
// force, a position under "B(T)", a number pattern in place of a value).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/control_keys.h"
#include "forces/field_commands.h"
#include "support/controller_fixture.h"

namespace velmora::test {
namespace {

// One line of the readout: a caption and its value.
struct Shown {
    std::string caption, value;
    bool operator==(const Shown& o) const { return caption == o.caption && value == o.value; }
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << s.caption << " " << s.value;
}

class ReadoutTest;

struct ReadoutCase {
    const char* name;
    // What the user does, from a started window with G placed at (3000, 5000).
    std::function<void(ReadoutTest&)> act;
    // The lines the readout then shows, in order.
    std::function<std::vector<Shown>(ReadoutTest&)> expected;
};

void PrintTo(const ReadoutCase& c, std::ostream* out) { *out << c.name; }

class ReadoutTest : public ControllerTest, public ::testing::WithParamInterface<ReadoutCase> {
public:
    ReadoutTest() : ControllerTest("velmora-readout-") {}

    // The cases of the table drive the window through these.
    using ControllerTest::ctx;
    using ControllerTest::forces;
    using ControllerTest::m_controller;
    using ControllerTest::m_user;
    using ControllerTest::state;
    using ControllerTest::table;

    void SetUp() override {
        start("9,81");
        m_user.messages.clear();
        m_controller.command(key::mnupos);
        m_controller.pointerPress(1, 0, 3000, 5000);
        m_controller.pointerRelease(1, 0, 3000, 5000);
    }

    void command(const ControlName& key) { m_controller.command(key); }
    std::string format(double value, const char* pattern) { return ctx().format(value, pattern); }
    std::string value(double v) { return format(v, "0.00E-0"); }

    // A run of 20 steps of a throw at V0 = (3, 4) m/s.
    void run() {
        state().vx0 = 3;
        state().vy0 = 4;
        state().N = 20;
        command(key::mnutracé);
        ASSERT_EQ(table().pointCount(), 20);
    }

    // The run's last point, as the readout shows it.
    std::vector<Shown> lastPoint() {
        const long n = table().pointCount();
        const WorldFrame& f = state().frame;
        return {{"x(m)", value(table().x(n) - f.originXm)},
                {"y(m)", value(f.originYm - table().y(n))},
                {"vx(m/s)", value(table().vx(n))},
                {"vy(m/s)", value(table().vy(n))},
                {"t(s)", value(static_cast<double>(n) * state().dt)}};
    }

    // The lines shown; a caption and its value are always shown or hidden together.
    std::vector<Shown> shown() {
        constexpr ControlKey captions[] = {key::lblv,  key::lblalpha, key::lblvx,
                                           key::lblvy, key::lblvx2,   key::lblvy2};
        constexpr ControlKey values[] = {key::lblvalv,  key::lblvalalpha, key::lblvalvx,
                                         key::lblvalvy, key::lblvalvx2,   key::lblvalvy2};
        std::vector<Shown> out;
        for (int i = 0; i < 6; ++i) {
            const ControlState& caption = view()[captions[i]];
            const ControlState& value = view()[values[i]];
            EXPECT_EQ(caption.visible, value.visible) << captions[i];
            if (caption.visible) out.push_back({caption.caption, value.caption});
        }
        return out;
    }
};

TEST_P(ReadoutTest, CaptionsAndValuesAgree) {
    const ReadoutCase& c = GetParam();
    c.act(*this);
    EXPECT_EQ(shown(), c.expected(*this));
}

// Newton's law with its usual values: the Earth's mass, O 30 000 km below G.
void newton(ReadoutTest& t) {
    t.m_user.inputs = {"6,38E6", "5,98E24", "0", "-3E7"};
    t.command(key::mnunewton);
}

const ReadoutCase kCases[] = {
    {"RedrawWithoutTrajectory", [](ReadoutTest& t) { t.command(key::mnuredessine); },
     [](ReadoutTest& t) -> std::vector<Shown> {
         const double s = t.state().frame.lengthScale;
         return {{"L(m)", t.value(s * 10700)}, {"h(m)", t.value(s * 6300)}};
     }},
    {"AfterARun", [](ReadoutTest& t) { t.run(); }, [](ReadoutTest& t) { return t.lastPoint(); }},
    // A run that ends at the edge of the area: the first point outside is computed but not kept,
    // and the readout ends on the last point the table holds.
    {"AfterARunLeavingTheArea",
     [](ReadoutTest& t) {
         t.state().vx0 = 40;
         t.command(key::mnutracé);
         ASSERT_GT(t.table().pointCount(), 10);
         ASSERT_LT(t.table().pointCount(), 1000);
     },
     [](ReadoutTest& t) { return t.lastPoint(); }},
    // The redraw replays the trajectory: its values stand under its captions, not under "B(T)".
    {"RedrawOfARunInTheFieldB",
     [](ReadoutTest& t) {
         t.command(key::mnub);
         bOkClick(t.ctx());
         t.run();
         t.command(key::mnuredessine);
     },
     [](ReadoutTest& t) { return t.lastPoint(); }},
    {"RedrawOfTheFieldBWithoutTrajectory",
     [](ReadoutTest& t) {
         t.command(key::mnub);
         bOkClick(t.ctx());
         t.command(key::mnuredessine);
     },
     [](ReadoutTest& t) -> std::vector<Shown> {
         return {{"B(T)", t.value(0.001)}};
     }},
    // "+" after a redraw put the run's readout back: B's value comes with its caption.
    {"BPlusAfterARedrawOfARun",
     [](ReadoutTest& t) {
         t.run();
         t.command(key::mnub);
         t.command(key::mnuredessine);
         bPlusClick(t.ctx());
     },
     [](ReadoutTest& t) -> std::vector<Shown> {
         return {{"B(T)", t.value(0.002)}};
     }},
    // V0 modified after a run: V0's own numbers, and no time of the run.
    {"VelocityModificationAfterARun",
     [](ReadoutTest& t) {
         t.run();
         t.command(key::mnuvitmodif);
     },
     [](ReadoutTest&) -> std::vector<Shown> {
         return {{"v(m/s)", "5,00E0"},
                 {"alpha(°)", "53,1"},
                 {"vx(m/s)", "3,00E0"},
                 {"vy(m/s)", "4,00E0"}};
     }},
    // A force dragged after a run: the force's numbers, and no "t(s)".
    {"ForceDraggedAfterARun",
     [](ReadoutTest& t) {
         t.run();
         t.m_user.inputs.push_back("F");
         t.command(key::mnuajout);
         t.m_controller.pointerPress(1, 0, 5000, 4000);
         t.m_controller.pointerMove(1, 0, 5390, 4000);
     },
     [](ReadoutTest& t) -> std::vector<Shown> {
         const std::string f = t.value(390 * t.state().frame.forceScale);
         return {{"F(N)", f}, {"alpha(°)", "0,0"}, {"Fx(N)", f}, {"Fy(N)", "0,00E0"}};
     }},
    // With rotated axes the force also shows its components along them.
    {"ForceNamedWithRotatedAxes",
     [](ReadoutTest& t) {
         t.forces().frameRegisters.rotatedAxesAngle = 30;
         t.m_user.inputs.push_back("F");
         t.command(key::mnuajout);
     },
     [](ReadoutTest&) -> std::vector<Shown> {
         return {{"F(N)", "0,00E0"},  {"alpha(°)", "0"},    {"Fx(N)", "0,00E0"},
                 {"Fy(N)", "0,00E0"}, {"F'x(N)", "0,00E0"}, {"F'y(N)", "0,00E0"}};
     }},
    // Newton's force at G: m·G·M/r² straight down, with the force's captions.
    {"NewtonAfterARun",
     [](ReadoutTest& t) {
         t.run();
         newton(t);
     },
     [](ReadoutTest& t) -> std::vector<Shown> {
         const double weight = 6.67e-11 * 5.98e24 / (3e7 * 3e7);
         return {{"F(N)", t.value(weight)},
                 {"alpha(°)", "-90,0"},
                 {"Fx(N)", "0,00E0"},
                 {"Fy(N)", t.value(-weight)}};
     }},
    // Cancelled at its first question: zeros, never the number pattern itself.
    {"NewtonCancelled",
     [](ReadoutTest& t) {
         t.m_user.inputs = {""};
         t.command(key::mnunewton);
     },
     [](ReadoutTest&) -> std::vector<Shown> {
         return {{"F(N)", "0,00E0"}, {"alpha(°)", "0"}, {"Fx(N)", "0,00E0"}, {"Fy(N)", "0,00E0"}};
     }},
    {"EWaitingForItsDrag", [](ReadoutTest& t) { t.command(key::mnue); },
     [](ReadoutTest&) -> std::vector<Shown> {
         return {{"E(V/m)", "0,00E0"},
                 {"alpha(°)", " 0"},
                 {"Ex(V/m)", "0,00E0"},
                 {"Ey(V/m)", "0,00E0"}};
     }},
    {"FieldG", [](ReadoutTest& t) { t.command(key::mnug); },
     [](ReadoutTest&) -> std::vector<Shown> {
         return {{"g(m/s2)", "9,81"}, {"gx(m/s2)", "0,00"}, {"gy(m/s2)", "-9,81"}};
     }},
};

INSTANTIATE_TEST_SUITE_P(Commands, ReadoutTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::test
