// Scale, origin, axes and initial velocity.
#include "forces/frame_commands.h"

#include <cmath>
#include <functional>
#include <memory>

#include "core/control_keys.h"
#include "forces/forces_fixture.h"
#include "forces/modification_frame.h"

namespace velmora::test {
namespace {

using Kind = RecordingSurface::Kind;

class FrameCommandsTest : public ForcesTest {
protected:
    void SetUp() override { start(); }

    void typeInScaleBox(const std::string& text) {
        view()[key::txtechelle].caption = text;
        // Key code 13, carriage return, confirms the box's text.
        scaleBoxKey(ctx(), 13);
    }
    // Arms the initial-velocity command and drags from (5000, 4000) by (dx, dy) drawing units.
    void defineVelocity(double dx, double dy) {
        command(key::mnuvitdefin);
        press(5000, 4000);
        move(5000 + dx, 4000 + dy);
        release(5000 + dx, 4000 + dy);
    }
};

TEST_F(FrameCommandsTest, OriginIsPlacedOnceAndEnablesTheFrameMenus) {
    command(key::mnupos);
    EXPECT_TRUE(interaction().armedWith(ToolKind::Origin));
    EXPECT_EQ(view().panel(1).text, "Click gauche pour positionner l'origine");
    EXPECT_EQ(view()[key::lblv].caption, "x(m)");
    EXPECT_FALSE(view()[key::lblvx].visible);
    EXPECT_FALSE(view()[key::mnuaxes].enabled);
    m_surface.forget();
    press(5000, 4000);
    release(5000, 4000);
    const double s = state().frame.lengthScale;
    // The origin's x is kept both in metres (originXm = lengthScale × 5000) and in drawing units,
    // and the same holds for y.
    EXPECT_DOUBLE_EQ(state().frame.originXm, s * 5000);
    EXPECT_DOUBLE_EQ(state().frame.originY, 4000);
    for (ControlKey menu : {key::mnuvitesse, key::mnureinit, key::mnuaxes, key::mnuchangeaxes}) {
        EXPECT_TRUE(view()[menu].enabled) << menu;
    }
    // The cross of G: two lines of 200 units in the trajectory colour, then "G".
    const auto lines = m_surface.ofKind(Kind::Line);
    ASSERT_GE(lines.size(), 2u);
    // The cross is centred on G: 4900–5100 across, 3900–4100 down.
    EXPECT_DOUBLE_EQ(lines[0].x1, 4900);
    EXPECT_DOUBLE_EQ(lines[0].x2, 5100);
    EXPECT_DOUBLE_EQ(lines[1].y1, 3900);
    EXPECT_DOUBLE_EQ(lines[1].y2, 4100);
    EXPECT_EQ(lines[0].colour, state().ini.trajectoryColour);
    ASSERT_FALSE(texts("G").empty());
    EXPECT_DOUBLE_EQ(texts("G")[0].x1, 5000);
    EXPECT_DOUBLE_EQ(texts("G")[0].y1, 4100);

    // A second click changes nothing; the mode stays armed.
    m_surface.forget();
    // A second press while the tool is still armed leaves both coordinates of the origin as they
    // were and draws nothing.
    press(6000, 5000);
    EXPECT_DOUBLE_EQ(state().frame.originX, 5000);
    EXPECT_DOUBLE_EQ(state().frame.originYm, s * 4000);
    EXPECT_TRUE(m_surface.primitives().empty());
    EXPECT_TRUE(interaction().armedWith(ToolKind::Origin));
}

TEST_F(FrameCommandsTest, ScaleBoxRefusesTheWrongSeparatorAndZero) {
    command(key::mnucadre);
    EXPECT_TRUE(m_user.messages.empty());  // nothing set yet: no question
    // The scale command sets commandNumber to 20.
    EXPECT_EQ(interaction().commandNumber, 20);
    EXPECT_TRUE(view()[key::txtechelle].enabled);
    EXPECT_EQ(view().panel(1).text, "Indiquer le nouveau rapport d'échelle");
    const double s0 = state().frame.lengthScale;

    typeInScaleBox("2.5");
    EXPECT_EQ(m_user.texts(), std::vector<std::string>{"Utiliser la virgule au lieu du point"});
    EXPECT_EQ(m_user.messages[0].title, "Paramètres régionaux");
    EXPECT_EQ(state().frame.lengthScale, s0);

    m_user.messages.clear();
    // Zero is refused as a scale, and the box is emptied for a new entry.
    typeInScaleBox("0");
    EXPECT_EQ(m_user.texts(), std::vector<std::string>{"Réessayer"});
    EXPECT_EQ(m_user.messages[0].title, "Saisie incorrecte");
    EXPECT_EQ(view()[key::txtechelle].caption, "");
    EXPECT_EQ(state().frame.lengthScale, s0);

    m_user.messages.clear();
    typeInScaleBox("2,5");
    EXPECT_TRUE(m_user.messages.empty());
    // The typed value is what 390 units stand for, so 2,5 gives a lengthScale of 2.5 / 390 m per
    // unit.
    EXPECT_DOUBLE_EQ(state().frame.lengthScale, 2.5 / 390);
    EXPECT_TRUE(forces().frameRegisters.lengthScaleModified);
    EXPECT_FALSE(view()[key::txtechelle].enabled);
    // 10700 units × 2.5 / 390 ≈ 68.59 m, shown as "6,86E1".
    EXPECT_EQ(view()[key::lblvalv].caption, "6,86E1");  // 10700 units of 2,5/390 m
}

TEST_F(FrameCommandsTest, ScaleBoxKeysAndTheScaleOfEachTool) {
    struct Case {
        const char* label;
        std::function<std::unique_ptr<ArmedTool>(SessionContext&)> tool;
        double WorldFrame::*scale;
    };
    // Each armed tool decides which scale of WorldFrame the box edits.
    const Case cases[] = {
        {"velocity", [](SessionContext& c) { return initialVelocityTool(c); },
         &WorldFrame::velocityScale},
        {"field", [](SessionContext& c) { return electricFieldTool(c); }, &WorldFrame::fieldScale},
        {"force", [](SessionContext& c) { return addForceTool(c); }, &WorldFrame::forceScale},
        {"length", [](SessionContext& c) { return originTool(c); }, &WorldFrame::lengthScale},
    };
    for (const auto& c : cases) {
        interaction().commandNumber = 50;
        // commandNumber is set to 50 first, then the case's tool is armed directly rather than
        // through its menu command.
        armTool(ctx(), c.tool(ctx()));
        view()[key::txtechelle].caption = "7";
        EXPECT_TRUE(scaleBoxKey(ctx(), '8')) << c.label;
        EXPECT_TRUE(scaleBoxKey(ctx(), 'E')) << c.label;
        // A refused key puts the scale of the armed quantity back in the box.
        EXPECT_FALSE(scaleBoxKey(ctx(), 'a')) << c.label;
        EXPECT_EQ(view()[key::txtechelle].caption,
                  ctx().format(390 * (state().frame.*c.scale), "0.00E-0"))
            << c.label;
        typeInScaleBox("3,9");
        // 3,9 / 390 = 0.01 per unit, for whichever scale the armed tool selects.
        EXPECT_DOUBLE_EQ(state().frame.*c.scale, 0.01) << c.label;
    }
    // These flags are checked only after the loop: the force case set forceScaleTyped and the
    // velocity case set velocityScaleModified.
    EXPECT_TRUE(forces().frameRegisters.forceScaleTyped);
    EXPECT_TRUE(forces().frameRegisters.velocityScaleModified);
}

// The keys of a number go into the box, and Backspace too, so that a typo can be corrected; any
// other key is dropped and puts the scale in force back in the box.
TEST_F(FrameCommandsTest, ScaleBoxKeepsTheKeysOfANumberAndBackspace) {
    command(key::mnucadre);
    const std::string scale = ctx().format(390 * state().frame.lengthScale, "0.00E-0");
    struct Case {
        int key;
        bool kept;
    };
    const Case cases[] = {
        {8, true},  // Backspace
        {'0', true},  {'9', true},  {',', true},  {'.', true},  {'-', true},  {'+', true},
        {'E', true},  {'e', true},  {'^', true},  {173, true},  {7, false},   {9, false},
        {12, false},  {14, false},  {' ', false}, {'*', false}, {'/', false}, {':', false},
        {'a', false}, {'D', false}, {127, false},
    };
    for (const Case& c : cases) {
        // The box is reset before each key, so a refused key shows up as the caption turning into
        // the formatted scale.
        view()[key::txtechelle].caption = "3,9x";
        EXPECT_EQ(scaleBoxKey(ctx(), c.key), c.kept) << c.key;
        EXPECT_EQ(view()[key::txtechelle].caption, c.kept ? "3,9x" : scale) << c.key;
    }
}

TEST_F(FrameCommandsTest, ScaleCommandAsksBeforeResettingWhatIsSet) {
    placeOrigin(5000, 4000);
    // Once the origin is placed, the scale command asks before resetting; No keeps the origin.
    m_user.answers.push_back(Answer::No);
    command(key::mnucadre);
    ASSERT_EQ(m_user.texts(), std::vector<std::string>{"Voulez-vous réinitialiser ?"});
    EXPECT_EQ(m_user.messages[0].title, "Echelle");
    EXPECT_EQ(m_user.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_NE(state().frame.originXm, 0);

    m_user.answers.push_back(Answer::Yes);
    command(key::mnucadre);
    // Yes clears the origin, disarms the origin tool and sets lblv back to "L(m)".
    EXPECT_EQ(state().frame.originXm, 0);
    EXPECT_FALSE(interaction().armedWith(ToolKind::Origin));
    EXPECT_EQ(view()[key::lblv].caption, "L(m)");
}

TEST_F(FrameCommandsTest, AxesAndRotatedAxes) {
    placeOrigin(5000, 4000);
    m_surface.forget();
    command(key::mnuaxes);
    EXPECT_TRUE(forces().frameRegisters.axesDrawn);
    const auto lines = m_surface.ofKind(Kind::Line);
    ASSERT_GE(lines.size(), 2u);
    // From the origin at (5000, 4000), the x axis reaches 11700 and the y axis goes up to 900.
    EXPECT_DOUBLE_EQ(lines[0].x2, 11700);
    EXPECT_DOUBLE_EQ(lines[0].y2, 4000);
    EXPECT_DOUBLE_EQ(lines[1].x2, 5000);
    EXPECT_DOUBLE_EQ(lines[1].y2, 900);
    EXPECT_EQ(texts("x").size(), 1u);
    EXPECT_EQ(texts(" y").size(), 1u);

    // Outside −180…180 nothing is drawn.
    m_surface.forget();
    // 200 is stored as the angle, but it lies outside −180…180, so nothing is drawn.
    m_user.inputs.push_back("200");
    command(key::mnuchangeaxes);
    EXPECT_EQ(forces().frameRegisters.rotatedAxesAngle, 200.0f);
    EXPECT_TRUE(m_surface.primitives().empty());

    // −90°: x′ straight down, y′ to the right.
    m_user.inputs.push_back("-90");
    command(key::mnuchangeaxes);
    EXPECT_EQ(m_user.prompts.back().prompt, "Angle Ox-Ox' (entre -180° et +180°)");
    EXPECT_EQ(m_user.prompts.back().defaultText, "30");
    bool down = false, right = false;
    for (const auto& l : m_surface.ofKind(Kind::Line)) {
        if (l.x1 != 5000 || l.y1 != 4000) continue;
        // At −90°, x′ runs from the origin down to y = 7200 and y′ runs right to x = 11700.
        down = down || (l.x2 == 5000 && l.y2 == 7200);
        right = right || (l.x2 == 11700 && l.y2 == 4000);
    }
    EXPECT_TRUE(down);
    EXPECT_TRUE(right);
    ASSERT_EQ(texts("x'").size(), 1u);
    EXPECT_DOUBLE_EQ(texts("x'")[0].x1, 5100);

    // An answer that is not a number keeps θ′.
    m_user.inputs.push_back("abc");
    command(key::mnuchangeaxes);
    // The prompt for "abc" does not change the stored angle, so θ′ stays at the -90 set before.
    EXPECT_EQ(forces().frameRegisters.rotatedAxesAngle, -90.0f);
}

TEST_F(FrameCommandsTest, AShortVelocityDragDefinesNothing) {
    placeOrigin(5000, 4000);
    // A drag of (30, −30) defines no velocity, yet the frame menus stay enabled.
    defineVelocity(30, -30);
    EXPECT_EQ(state().vx0, 0);
    EXPECT_EQ(state().vy0, 0);
    EXPECT_FALSE(interaction().armedWith(ToolKind::InitialVelocity));
    EXPECT_TRUE(view()[key::mnuaxes].enabled);

    defineVelocity(40, 0);
    const double sv = state().frame.velocityScale;
    // A 40-unit drag is accepted, and vx0 is its length in drawing units times velocityScale. The
    // V0 label sits at the middle of the arrow, x = 5020.
    EXPECT_DOUBLE_EQ(state().vx0, 40 * sv);
    EXPECT_EQ(state().vy0, 0);
    EXPECT_EQ(texts("V0").size(), 1u);
    EXPECT_DOUBLE_EQ(texts("V0")[0].x1, 5020);
}

TEST_F(FrameCommandsTest, ModifiedVelocityRescalesByPowersOfFive) {
    placeOrigin(5000, 4000);
    defineVelocity(40, 0);
    const double sv0 = state().frame.velocityScale;
    // 100 × vx0 is 4000 units at the current scale. One factor of five brings it to 800 units,
    // inside 390…1950, while two would bring it to 160, below the range, so the ratio asserted
    // below can only be 1.
    const double v = 100 * state().vx0;
    command(key::mnuvitmodif);
    EXPECT_TRUE(view()[key::Frmmodif].visible);
    EXPECT_EQ(view()[key::Frmmodif].caption, "Modification de la vitesse");
    EXPECT_EQ(view()[key::Txtmodifangle].caption, "0,0");
    view()[key::Txtmodifvaleur].caption = ctx().format(v, "0.000000000");
    view()[key::Txtmodifangle].caption = "0";
    // Enter in the angle box acts as the frame's OK.
    txtmodifangleKeyPress(ctx(), 13);
    EXPECT_FALSE(view()[key::Frmmodif].visible);
    const double sv = state().frame.velocityScale;
    const double ratio = std::log(sv / sv0) / std::log(5.0);
    EXPECT_NEAR(ratio, std::round(ratio), 1e-9);
    EXPECT_GT(ratio, 0);
    EXPECT_GE(state().vx0 / sv, 390);
    EXPECT_LE(state().vx0 / sv, 1950);
    EXPECT_NEAR(state().vx0, v, 1e-6);

    command(key::mnuvitmodif);
    // The second modification goes through the OK button; a 90° angle makes vx0 exactly 0.
    view()[key::Txtmodifvaleur].caption = "2";
    view()[key::Txtmodifangle].caption = "90";
    cmdmodifok(ctx());
    EXPECT_EQ(state().vx0, 0.0);
    EXPECT_NEAR(state().vy0, 2, 1e-9);
}

TEST_F(FrameCommandsTest, ModificationFrameButtonsAndFieldPurposes) {
    // Enter in the value box returns true; a digit returns false.
    EXPECT_TRUE(txtmodifvaleurKeyPress(ctx(), 13));
    EXPECT_FALSE(txtmodifvaleurKeyPress(ctx(), '5'));
    view()[key::Frmmodif].visible = true;
    cmdmodifannuler(ctx());
    EXPECT_FALSE(view()[key::Frmmodif].visible);

    // The frame hands OK to the field it edits, after its separator check; a refused entry puts
    // the field's own values back in the boxes.
    forces().fields.eMagnitude = 3;
    forces().fields.eAngle = 45;
    // The frame is opened for the electric field, so OK writes ex and ey rather than a force or a
    // velocity.
    openModificationFrame(ctx(), kModifyElectricField, "Modification du champ", 1, 0);
    view()[key::Txtmodifvaleur].caption = "4";
    view()[key::Txtmodifangle].caption = "0";
    cmdmodifok(ctx());
    EXPECT_NEAR(forces().fields.ex, 4, 1e-9);
    EXPECT_NEAR(forces().fields.ey, 0, 1e-9);
    forces().fields.eMagnitude = 3;
    forces().fields.eAngle = 45;
    view()[key::Txtmodifvaleur].caption = "5";
    // A point in the angle box is refused, so ex keeps 4 and the boxes are refilled from
    // eMagnitude 3 and eAngle 45.
    view()[key::Txtmodifangle].caption = "4.5";
    cmdmodifok(ctx());
    EXPECT_NEAR(forces().fields.ex, 4, 1e-9);
    EXPECT_EQ(view()[key::Txtmodifvaleur].caption, "3,00E0");
    EXPECT_EQ(view()[key::Txtmodifangle].caption, "45,0");
}

}  // namespace
}  // namespace velmora::test
