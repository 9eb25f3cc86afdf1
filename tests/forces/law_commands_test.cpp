// Friction, spring tension, Newton and Coulomb: what each command stores, draws and refuses.
#include "forces/law_commands.h"

#include <cmath>

#include "core/control_keys.h"
#include "forces/field_law_fixture.h"
#include "session/scene_redraw.h"

namespace velmora::test {
namespace {

using Kind = RecordingSurface::Kind;

// Each test starts with the origin placed at (5000, 4000) and the recorded drawing forgotten, so
// the checks only see primitives drawn by the test's own commands.
class LawCommandsTest : public FieldLawTest {
protected:
    void SetUp() override {
        start();
        placeOrigin(5000, 4000);
        m_surface.forget();
    }
};

// With the body at rest the stored fluid friction has no components, yet the command still records
// the name taken from the queued input "Ff", the coefficient and the motion kind.
TEST_F(LawCommandsTest, FluidFrictionAtRestStoresAZeroForceButTheLaw) {
    m_user.inputs = {"Ff"};
    whileFrictionFrameShows([this] {
        EXPECT_EQ(view()[key::Txth].caption, "0,1");  // h = 0 is offered as 0,1
        // The scroll bar holds the coefficient in hundredths: 10 matches the offered 0,1, and the
        // change to 25 below gives 0,25.
        EXPECT_EQ(view()[key::HScrollfrotte].value, 10);
        frictionScrollChange(ctx(), 25);
        EXPECT_EQ(view()[key::Txth].caption, "0,25");
        // Typed without Enter: not taken.
        view()[key::Txth].caption = "1,5";
    });
    // The lambda above runs while this command shows the friction frame, so it has to be set
    // before the command; once the command returns, the frame and its OK button are hidden.
    command(key::mnufrottfluide);
    EXPECT_FALSE(view()[key::Shpfrotte].visible);
    EXPECT_FALSE(view()[key::Cmdokfrotte].visible);
    // The 0,25 comes from the scroll position; the "1,5" typed in the box was never confirmed.
    EXPECT_DOUBLE_EQ(state().frictionCoefficient, 0.25);
    EXPECT_EQ(state().motionKind, 1);
    EXPECT_EQ(state().frictionMode, 0);
    EXPECT_EQ(forces().list.fluidFriction.name, "Ff");
    EXPECT_EQ(forces().list.fluidFriction.fx, 0);
    EXPECT_EQ(forces().list.fluidFriction.fy, 0);
    EXPECT_EQ(forces().list.count, 0);  // the drawing entry is released
}

// The start velocity of 0.5 m/s along x makes the accepted coefficient show in the force: fx =
// −h·vx = −2 × 0.5 = −1.
TEST_F(LawCommandsTest, CoefficientAboveTwoIsRefusedAndTwoAccepted) {
    state().vx0 = 0.5;
    m_user.inputs = {"Ff"};
    whileFrictionFrameShows([this] {
        typeCoefficient("2,5");
        EXPECT_EQ(m_user.texts(),
                  std::vector<std::string>{"Coefficient de frottements trop grand"});
        EXPECT_EQ(m_user.messages[0].title, "Expression numérique");
        // After the refusal the box shows the last accepted value again.
        EXPECT_EQ(view()[key::Txth].caption, "0,1");
        typeCoefficient("2.0");  // the wrong separator: refused, the text stays pending
        EXPECT_EQ(m_user.messages.back().text, "Utiliser la virgule au lieu du point");
        typeCoefficient("2");
        // Accepting 2 moves the scroll bar to 200 hundredths and rewrites the box with two
        // decimals and a comma.
        EXPECT_EQ(view()[key::HScrollfrotte].value, 200);
        EXPECT_EQ(view()[key::Txth].caption, "2,00");
    });
    command(key::mnufrottfluide);
    EXPECT_DOUBLE_EQ(state().frictionCoefficient, 2);
    EXPECT_DOUBLE_EQ(forces().list.fluidFriction.fx, -1);
    EXPECT_EQ(forces().list.fluidFriction.fy, 0);
    // The redraw shows it from G under its name.
    ASSERT_FALSE(texts("Ff").empty());
}

// The spring answers are the name, the stiffness and the x and y of the equilibrium point O; with
// O 1 m from G along x, the tension is 20 × 1 = 20 along x.
TEST_F(LawCommandsTest, SolidFrictionOnASpringKeepsTheSpring) {
    m_user.inputs = {"T", "20", "1", "0"};
    command(key::mnutensionressort);
    EXPECT_EQ(state().motionKind, 3);
    EXPECT_DOUBLE_EQ(forces().list.springTension.fx, 20);

    state().vx0 = 3;
    state().vy0 = 4;
    m_user.inputs = {"Fs"};
    whileFrictionFrameShows([this] { typeCoefficient("0,5"); });
    // The velocity (3, 4) has speed 5, so a solid friction of 0,5 against it is −0,5 × (3, 4) / 5
    // = (−0.3, −0.4); adding it keeps the spring's motion kind.
    command(key::mnufrottsolide);
    EXPECT_EQ(state().motionKind, 3);
    EXPECT_EQ(state().frictionMode, 2);
    EXPECT_DOUBLE_EQ(forces().list.solidFriction.fx, -0.3);
    EXPECT_DOUBLE_EQ(forces().list.solidFriction.fy, -0.4);
    // Forgetting first lets the counts below cover a single full redraw, in which each named force
    // appears once.
    m_surface.forget();
    redessinetout(ctx());
    EXPECT_EQ(texts("Fs").size(), 1u);
    EXPECT_EQ(texts("T").size(), 1u);
}

// O at (0, 0) lies on G, so the tension has no direction to draw: the stiffness and motion kind
// are still stored, while the tension and its drawing entry keep what the first command left.
TEST_F(LawCommandsTest, SpringAtGIsDefinedButNotDrawn) {
    m_user.inputs = {"T", "20", "0,5", "0"};
    command(key::mnutensionressort);
    ASSERT_DOUBLE_EQ(forces().list.springTension.fx, 10);
    m_user.inputs = {"T", "35", "0", "0"};
    command(key::mnutensionressort);
    EXPECT_EQ(m_user.texts(), std::vector<std::string>{"Tracé du vecteur force impossible"});
    EXPECT_EQ(m_user.messages[0].title, "Tension d'un ressort");
    EXPECT_EQ(state().motionKind, 3);
    EXPECT_DOUBLE_EQ(state().lawConstant, 35);
    EXPECT_EQ(forces().frameRegisters.centreX, 0);
    EXPECT_DOUBLE_EQ(forces().list.springTension.fx, 10);  // the previous tension stays
    EXPECT_EQ(forces().list.count, 0);
    // The stiffness is offered as the point reads it with the comma as separator.
    EXPECT_EQ(m_user.prompts[5].defaultText, "20");
    // Each command takes four answers, which fill prompts 0 to 3 on the first run, so indices 5
    // and 6 are the stiffness and abscissa questions of the second run.
    EXPECT_EQ(m_user.prompts[6].prompt, "abcisse de la position d'équilibre O en m : ");
}

// The answers are the body's radius, its mass and O's coordinates in metres; O lies 3E7 m below G,
// so the pull is 6.67e-11 × 5.98e24 / (3e7)² ≈ 0.443, with fy negative because y points up.
TEST_F(LawCommandsTest, NewtonWithTheDefaultsPullsStraightDown) {
    m_user.inputs = {"6,38E6", "5,98E24", "00E0", "-3E7"};
    command(key::mnunewton);
    ASSERT_EQ(forces().list.count, 1);
    const Force& f = forces().list.at(1);
    EXPECT_EQ(f.name, "Fg");
    EXPECT_EQ(state().motionKind, 5);
    const double expected = 6.67e-11 * 5.98e24 / (3e7 * 3e7);
    EXPECT_EQ(f.fx, 0);
    EXPECT_NEAR(f.fy, -expected, expected * 1e-12);
    EXPECT_DOUBLE_EQ(state().bodyRadius, 6.38e6);
    // The force scale brings the arrow between 390 and 1950 units, drawn down from G.
    const double sF = state().frame.forceScale;
    EXPECT_GE(expected / sF, 390);
    EXPECT_LE(expected / sF, 1950);
    bool down = false;
    for (const auto& l : m_surface.ofKind(Kind::Line)) {
        const bool fromG = std::abs(l.x1 - 5000) < 1e-9 && std::abs(l.y1 - 4000) < 1e-9;
        // The screen y axis points down, so a downward force ends below G at 4000 + F / sF.
        if (fromG && l.x2 == l.x1 && std::abs(l.y2 - 4000 - expected / sF) < 1e-6) down = true;
    }
    EXPECT_TRUE(down);
    // The body is far below the area.
    const auto circles = m_surface.ofKind(Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_GT(circles[0].y1 - circles[0].x2, state().frame.drawBottom);
    EXPECT_EQ(circles[0].colour, state().ini.velocityColour);
}

// O at (0, 0) coincides with G, where the distance is zero; the command refuses, opens the
// parameters frame and leaves no force and no motion kind.
TEST_F(LawCommandsTest, CoulombAtGAsksForAnotherScale) {
    m_user.inputs = {"1,6E-19", "00E0", "00E0"};
    command(key::mnucoulomb);
    EXPECT_EQ(m_user.texts(), std::vector<std::string>{
                                  "Echelle trop grande : modifier l'échelle puis recommencer."});
    EXPECT_EQ(m_user.messages[0].title, "Echelle incorrecte");
    EXPECT_TRUE(view()[key::frmParamètres].visible);
    EXPECT_EQ(forces().list.count, 0);
    EXPECT_EQ(state().motionKind, 0);
    // The origin placed in SetUp is no longer set after the refusal.
    EXPECT_FALSE(state().frame.originSet());
}

// With Q = q = 1E-6 and O 0,5 m to the right, k Q q / r² = 9e9 × 1e-12 / 0.25 = 0.036, pushing the
// body to the left.
TEST_F(LawCommandsTest, CoulombAwayFromGRepels) {
    state().q = 1e-6;
    m_user.inputs = {"1E-6", "0,5", "0"};
    command(key::mnucoulomb);
    ASSERT_EQ(forces().list.count, 1);
    EXPECT_EQ(forces().list.at(1).name, "Fe");
    EXPECT_EQ(state().motionKind, 6);
    // k Q q / r², away from O which is on the right.
    EXPECT_NEAR(forces().list.at(1).fx, -9e9 * 1e-6 * 1e-6 / 0.25, 1e-12);
}

// The inputs run out after the radius, which ends the Newton command without a force; in the
// Coulomb run the answer with a point is refused and asked again, and the next three answers
// complete it.
TEST_F(LawCommandsTest, CancelledCentralForceLeavesNoEntry) {
    m_user.inputs = {"6,38E6"};  // the mass is not given
    command(key::mnunewton);
    EXPECT_EQ(forces().list.count, 0);
    m_user.inputs = {"1.6E-19", "1,6E-19", "1", "0"};  // a wrong separator starts again
    command(key::mnucoulomb);
    EXPECT_EQ(m_user.messages[0].text, "Utiliser la virgule au lieu du point");
    EXPECT_EQ(forces().list.count, 1);
}

TEST_F(LawCommandsTest, ClosingTheProgramEndsTheFrictionWait) {
    m_user.inputs = {"Ff"};
    // The quit request is scheduled for the third event pump from here, while the command is
    // waiting on the friction frame.
    m_user.at(m_user.processEventsCalls + 3, [this] { view().quitRequested = true; });
    command(key::mnufrottfluide);
    // Quitting leaves the coefficient and the motion kind untouched and hides the frame.
    EXPECT_EQ(state().frictionCoefficient, 0);  // not the 0,1 the frame offered
    EXPECT_EQ(state().motionKind, 0);
    EXPECT_FALSE(view()[key::Shpfrotte].visible);
}

}  // namespace
}  // namespace velmora::test
