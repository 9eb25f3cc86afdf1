// "&Pendule simple": its boxes, their limits and messages, what it selects, where it puts G0, and
// the picture it draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/control_keys.h"
#include "pendulum/pendulum_commands.h"
#include "pendulum/pendulum_fixture.h"
#include "pendulum/pendulum_state.h"
#include "support/recording_surface.h"

namespace velmora::test {
namespace {

using Kind = RecordingSurface::Kind;
using Primitive = RecordingSurface::Primitive;

const double kTruePi = std::acos(-1.0);

class PendulumSetupTest : public PendulumTest {
protected:
    bool hasLine(double x1, double y1, double x2, double y2, Colour colour) const {
        for (const Primitive& p : m_surface.ofKind(Kind::Line)) {
            if (p.colour == colour && std::fabs(p.x1 - x1) < 1e-6 && std::fabs(p.y1 - y1) < 1e-6 &&
                std::fabs(p.x2 - x2) < 1e-6 && std::fabs(p.y2 - y2) < 1e-6) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const Primitive& p : m_surface.ofKind(Kind::Text)) all.push_back(p.text);
        return all;
    }
};

TEST_F(PendulumSetupTest, LengthAndAngleLimits) {
    struct Case {
        const char* length;
        const char* degrees;
        const char* refusal;  // "" when both answers are taken
    };
    const Case cases[] = {
        {"1.2", "10", ""},
        {"0.2", "10", ""},
        {"1.25", "10", "Longueur du fil trop grande"},
        {"0.15", "10", "Longueur du fil trop petite"},
        {"1", "40", ""},
        {"1", "-40", ""},
        {"1", "41", "Angle initial trop grand"},
        {"1", "2", "Angle initial trop petit"},
        {"1", "-2", "Angle initial trop petit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.length) + " m, " + c.degrees + "°");
        PendulumState& p = document().pendulum;
        p.threadLength = 0.5;
        p.initialAngle = 0.3;
        m_user.messages.clear();
        m_user.prompts.clear();
        // A refusal starts the command again, which an empty answer then ends.
        const bool refused = *c.refusal != '\0';
        const bool lengthRefused = std::string(c.refusal).rfind("Longueur", 0) == 0;
        m_user.inputs = {c.length};
        if (!lengthRefused) m_user.inputs.push_back(c.degrees);
        m_controller.command(key::mnupendule);
        if (refused) {
            ASSERT_EQ(m_user.texts(), std::vector<std::string>{c.refusal});
            EXPECT_EQ(m_user.messages[0].title, "Pendule simple");
            EXPECT_EQ(m_user.prompts.back().prompt, "Longueur du fil en m : ");
            EXPECT_DOUBLE_EQ(p.initialAngle, 0.3);
        } else {
            EXPECT_TRUE(m_user.messages.empty());
            EXPECT_DOUBLE_EQ(p.threadLength, std::stod(c.length));
            EXPECT_DOUBLE_EQ(p.initialAngle, std::stod(c.degrees) * 3.14159 / 180);
        }
        EXPECT_DOUBLE_EQ(p.threadLength, lengthRefused ? 0.5 : std::stod(c.length));
    }
}

TEST_F(PendulumSetupTest, BoxesOfferTheCurrentValuesAndTheWrongSeparatorAsksAgain) {
    m_user.inputs = {"1,1", "0.9", "12.5"};
    m_controller.command(key::mnupendule);
    ASSERT_EQ(m_user.prompts.size(), 3u);
    // A first set-up starts from a thread of 1 m at 10°.
    EXPECT_EQ(m_user.prompts[0].title, "Pendule simple");
    EXPECT_EQ(m_user.prompts[0].defaultText, "1.0");
    EXPECT_EQ(m_user.prompts[1].prompt, "Longueur du fil en m : ");
    EXPECT_EQ(m_user.prompts[2].prompt, "Angle initial du fil par rapport à la verticale en ° : ");
    EXPECT_EQ(m_user.prompts[2].defaultText, "10.0");
    ASSERT_EQ(m_user.texts(), std::vector<std::string>{"Utiliser le point au lieu de la virgule"});
    EXPECT_EQ(m_user.messages[0].title, "Paramètres régionaux");
    EXPECT_DOUBLE_EQ(document().pendulum.threadLength, 0.9);

    // The next set-up offers what this one chose.
    m_user.prompts.clear();
    setUpPendulum("", "");
    ASSERT_EQ(m_user.prompts.size(), 1u);
    EXPECT_EQ(m_user.prompts[0].defaultText, "0.9");
}

TEST_F(PendulumSetupTest, SetUpSelectsThePendulumAndItsScale) {
    state().frame.lengthScale = 0.05;
    setUpPendulum("1", "10");
    const Model& s = state();
    EXPECT_EQ(s.motionKind, motion::kPendulum);
    EXPECT_DOUBLE_EQ(s.frame.lengthScale * 390, 0.1);
    EXPECT_EQ(view()[key::lblunite].caption, "m");
    EXPECT_FALSE(view()[key::txtechelle].enabled);
    EXPECT_DOUBLE_EQ(forces().fields.gy, -s.g);
    for (ControlKey menu :
         {key::mnux, key::mnuy, key::mnuvx, key::mnuvy, key::mnufrottsolide, key::mnuarret}) {
        EXPECT_FALSE(view()[menu].enabled) << menu;
    }
    EXPECT_TRUE(view()[key::mnutéta].enabled);
    EXPECT_TRUE(s.frame.originSet());
    EXPECT_DOUBLE_EQ(s.frame.originXm, s.frame.originX * s.frame.lengthScale);

    // The pendulum stays until a law changes the kind; its thread and angle survive a new
    // simulation, whose reset gives the menus back.
    m_controller.command(key::mnug);
    EXPECT_EQ(state().motionKind, motion::kPendulum);
    m_controller.command(key::mnunouveau);
    EXPECT_EQ(state().motionKind, motion::kConstantForces);
    EXPECT_DOUBLE_EQ(document().pendulum.threadLength, 1);
    EXPECT_DOUBLE_EQ(document().pendulum.initialAngle, kDefaultInitialAngle);
    EXPECT_TRUE(view()[key::mnux].enabled);
    EXPECT_FALSE(view()[key::mnutéta].enabled);
}

TEST_F(PendulumSetupTest, OriginFollowsTheWindowAndKeepsThePendulumInTheArea) {
    WorldFrame frame;  // the area 1000..11700 × 900..7200
    // The longest thread at the largest angle, with the bob's circle, the hatching and a margin.
    const double s = 0.1 / 390;
    const double reach = 1.2 * std::sin(0.7) / s + 150;
    const double left = 1000 + reach;
    const double top = 900 + 1.2 / s + 150;
    struct Case {
        double width, height;
        bool maximised;
        double x, y;
    };
    const Case cases[] = {
        {28800, 15000, true, 28800 * 2.9 / 16, 15000 * 6.5 / 16},
        {17500, 12000, true, 17500 * 3.9 / 16, 12000 * 8.5 / 16},
        {9600, 7200, true, left, 7200 * 13.9 / 16},  // 3720 would put the bob out on the left
        {16000, 10000, false, 16000 * 5 / 16, 10000 * 11 / 16},
        {9225, 6510, false, left, top},  // the thread would pass the top of the area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " × " + std::to_string(c.height));
        WindowMetrics w;
        w.clientWidthTwips = c.width;
        w.clientHeightTwips = c.height;
        w.maximised = c.maximised;
        const UnitPoint g0 = pendulumOrigin(w, frame);
        EXPECT_NEAR(g0.x, c.x, 1e-6);
        EXPECT_NEAR(g0.y, c.y, 1e-6);
    }
}

TEST_F(PendulumSetupTest, PictureOfThePendulumAtRest) {
    m_surface.forget();
    setUpPendulum("1", "20");
    const Model& s = state();
    const double x0 = s.frame.originXm / s.frame.lengthScale;
    const double y0 = s.frame.originYm / s.frame.lengthScale;
    const double length = 1 / s.frame.lengthScale;  // 3900 drawing units
    const double theta = 20 * 3.14159 / 180;
    const double sy = y0 - length;
    const double bx = x0 + length * std::sin(theta);
    const double by = sy + length * std::cos(theta);

    // The support and its hatching, the thread, G0 and the bob.
    const Colour force = s.defaultForceColour;
    EXPECT_TRUE(hasLine(x0 - 400, sy, x0 + 400, sy, force));
    for (int i = 0; i <= 5; ++i) {
        EXPECT_TRUE(hasLine(x0 - 400 + 160 * i, sy, x0 - 300 + 160 * i, sy - 100, force)) << i;
    }
    EXPECT_TRUE(hasLine(x0, sy, bx, by, s.ini.velocityColour));
    EXPECT_TRUE(hasLine(x0 - 100, y0, x0 + 100, y0, kBlack));
    EXPECT_TRUE(hasLine(bx - 100, by, bx + 100, by, s.ini.trajectoryColour));
    const std::vector<std::string> written = texts();
    for (const char* text : {"Go", "G", "20.0 °"}) {
        EXPECT_NE(std::find(written.begin(), written.end(), text), written.end()) << text;
    }

    // The vertical: twenty dashes from G0 up to S, each stopping 20 units short of the next
    // twentieth of L.
    int dashes = 0;
    double covered = 0;
    for (const Primitive& p : m_surface.ofKind(Kind::Line)) {
        if (p.colour != force || p.x1 != x0 || p.x2 != x0) continue;
        ++dashes;
        covered += p.y1 - p.y2;
    }
    EXPECT_EQ(dashes, 20);
    EXPECT_NEAR(covered, length - 20 * 20, 1e-6);

    // The bob's circle, and the arc from the downward vertical to the thread around S.
    std::vector<Primitive> circles = m_surface.ofKind(Kind::Circle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[0].x1, bx, 1e-6);
    EXPECT_NEAR(circles[0].x2, 100, 1e-9);
    EXPECT_EQ(circles[0].colour, s.ini.velocityColour);
    EXPECT_NEAR(circles[1].y1, sy, 1e-6);
    EXPECT_NEAR(circles[1].x2, length / 4, 1e-6);
    EXPECT_NEAR(circles[1].startAngle, 1.5 * kTruePi, 1e-12);
    EXPECT_NEAR(circles[1].endAngle, 1.5 * kTruePi + theta, 1e-12);
}

TEST_F(PendulumSetupTest, RedrawShowsThePendulumAndG0InPlaceOfG) {
    setUpPendulum("0.5", "-15");
    m_surface.forget();
    m_controller.command(key::mnuredessine);
    std::vector<std::string> written = texts();
    EXPECT_NE(std::find(written.begin(), written.end(), "-15.0 °"), written.end());
    // G is the bob; the origin's mark is G0's: before the items, in the picture, and on top.
    EXPECT_EQ(std::count(written.begin(), written.end(), "Go"), 3);
    EXPECT_EQ(std::count(written.begin(), written.end(), "G"), 1);
}

// A new set-up starts from a cleared drawing: nothing of the previous pendulum (its angle, its
// thread) is drawn after the drawing was cleared.
TEST_F(PendulumSetupTest, ANewSetUpLeavesNothingOfThePreviousOne) {
    setUpPendulum("1", "20");
    m_surface.forget();
    setUpPendulum("1", "30");
    const auto& drawn = m_surface.primitives();
    std::size_t cleared = drawn.size();
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        if (drawn[k].kind == Kind::Clear) cleared = k;
    }
    ASSERT_LT(cleared, drawn.size());
    bool newAngle = false;
    for (std::size_t k = cleared; k < drawn.size(); ++k) {
        EXPECT_NE(drawn[k].text, "20.0 °");
        newAngle = newAngle || drawn[k].text == "30.0 °";
    }
    EXPECT_TRUE(newAngle);
}

}  // namespace
}  // namespace velmora::test
