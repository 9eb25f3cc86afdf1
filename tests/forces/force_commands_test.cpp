// Adding, modifying, deleting and tabulating forces, driven through the menus and the pointer.
#include "forces/force_commands.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/control_keys.h"
#include "forces/forces_fixture.h"
#include "forces/modification_frame.h"

namespace velmora::test {
namespace {

using Kind = RecordingSurface::Kind;

class ForceCommandsTest : public ForcesTest {
protected:
    void SetUp() override { start(); }

    // Opens the modification frame for `name` and presses OK with the given box texts.
    void modify(const std::string& name, const std::string& value, const std::string& angle,
                bool components = false) {
        // The name goes to the front of the queued inputs so that the mnumodif prompt takes it
        // before any answers a test queued earlier, such as the Fx and Fy values that
        // ModifyByComponentsAndUnknownName queues before calling this helper.
        m_user.inputs.push_front(name);
        command(key::mnumodif);
        view()[key::Txtmodifvaleur].caption = value;
        view()[key::Txtmodifangle].caption = angle;
        // When checked, OK asks for Fx and then Fy through two prompts instead of using the value
        // and angle boxes, as ModifyByComponentsAndUnknownName shows.
        view()[key::Checkmodifcoordonnees].checked = components;
        cmdmodifok(ctx());
    }
    const ForceList& list() { return forces().list; }
};

TEST_F(ForceCommandsTest, AddedForceKeepsItsDragAsComponentsAndPointOfApplication) {
    const double sF = state().frame.forceScale;
    // The drag goes 200 units right and 100 units up the screen, because y falls from 4000 to
    // 3900, yet fy comes out as +100 units: the drawing's y grows downward while the force's y
    // grows upward.
    addForce("F1", 5000, 4000, 5200, 3900);
    ASSERT_EQ(list().count, 1);
    const Force& f = list().at(1);
    EXPECT_EQ(f.name, "F1");
    EXPECT_DOUBLE_EQ(f.fx, sF * 200);
    EXPECT_DOUBLE_EQ(f.fy, sF * 100);
    // The point of application is kept in force units, so dividing by sF gives back the pressed
    // drawing coordinates.
    EXPECT_DOUBLE_EQ(f.pointX / sF, 5000);
    EXPECT_DOUBLE_EQ(f.pointY / sF, 4000);
    EXPECT_EQ(f.colour, 255);
    EXPECT_FALSE(interaction().armedWith(ToolKind::AddForce));
    EXPECT_EQ(m_user.prompts[0].prompt, "Nom de la force :");
    EXPECT_EQ(m_user.prompts[0].title, "Nom");
    EXPECT_EQ(m_user.prompts[0].defaultText, "P");
    // The angle is atan(100 / 200) = 26.565°, shown with one decimal and the comma separator.
    EXPECT_EQ(view()[key::lblvalalpha].caption, "26,6");
}

TEST_F(ForceCommandsTest, ADuplicateNameIsReportedOncePerMatchingForce) {
    addForce("F", 5000, 4000, 5200, 4000);
    // Two forces of one name can come from a file; each match is reported.
    forces().list.count = 2;
    forces().list.at(2) = list().at(1);
    m_user.inputs.push_back("F");
    // Asking to add a third F warns once for each of the two matches, then gives up: the count
    // stays 2 and the add tool is not left armed.
    command(key::mnuajout);
    EXPECT_EQ(m_user.texts(),
              (std::vector<std::string>{"Nom de force déjà utilisé", "Nom de force déjà utilisé"}));
    EXPECT_EQ(m_user.messages[0].title, "Ajout force");
    EXPECT_EQ(m_user.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(list().count, 2);
    EXPECT_FALSE(interaction().armedWith(ToolKind::AddForce));
}

TEST_F(ForceCommandsTest, AClickWithoutDragAddsNothing) {
    m_user.inputs.push_back("F");
    command(key::mnuajout);
    // A press and release on the same point makes a zero-length vector; the test expects no force
    // and a cleared first point, so the next drag starts afresh.
    press(5000, 4000);
    release(5000, 4000);
    EXPECT_EQ(list().count, 0);
    EXPECT_FALSE(interaction().pointer.firstPoint);
}

// A named force joins the list only once it is dragged out. Named and never dragged, it is
// given up by whatever command comes next: no 0 N force at -90° keeps its name and a slot.
TEST_F(ForceCommandsTest, ANamedForceNeverDraggedIsGivenUpByTheNextCommand) {
    struct Case {
        const char* name;
        std::function<void()> next;
    };
    // Each case is a different way of leaving a pending add: a plain command, opening a menu, or a
    // cancelled second add.
    const Case cases[] = {
        {"Redessiner", [this] { command(key::mnuredessine); }},
        {"g", [this] { command(key::mnug); }},
        {"Afficher", [this] { command(key::mnuaffichforce); }},
        {"opening of Définir", [this] { m_controller.menuOpened(key::mnudefinforce); }},
        {"Ajouter, cancelled",
         [this] {
             // An empty answer to the name prompt acts as a cancelled second add.
             m_user.inputs.push_back("");
             command(key::mnuajout);
         }},
        {"Paramètres", [this] { command(key::mnuparam); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_user.messages.clear();
        m_user.inputs.push_back("P");
        command(key::mnuajout);
        // Naming P arms the add tool but adds nothing until a drag, so the count is still 0 here.
        ASSERT_TRUE(interaction().armedWith(ToolKind::AddForce));
        EXPECT_EQ(list().count, 0);
        c.next();
        EXPECT_FALSE(interaction().armedWith(ToolKind::AddForce));
        EXPECT_EQ(list().count, 0);
        // A drag on the drawing now adds nothing.
        drag(5000, 4000, 5200, 4000);
        EXPECT_EQ(list().count, 0);
        // The name is free again.
        state().frame.forceScale = 9.81 / 100;
        addForce("P", 5000, 4000, 5000, 4100);
        EXPECT_TRUE(m_user.messages.empty());
        ASSERT_EQ(list().count, 1);
        EXPECT_EQ(list().at(1).name, "P");
        // Empties the list so that the next case starts from nothing.
        forces().list.count = 0;
    }
}

// The twentieth slot stays free for the force that is really drawn.
TEST_F(ForceCommandsTest, AGivenUpAddLeavesItsSlot) {
    ForceList& l = forces().list;
    // Nineteen slots are filled directly, leaving only slot 20 free.
    for (int i = 1; i <= 19; ++i) l.at(i) = Force{"F" + std::to_string(i), 1, 0, 0, 0, 255};
    l.count = 19;
    m_user.inputs.push_back("X");
    command(key::mnuajout);
    // Redrawing gives up X. If X still held slot 20, Y would be the twenty-first force and would
    // be refused with the full-list message, as ATwentyFirstForceIsRefused shows.
    command(key::mnuredessine);
    addForce("Y", 5000, 4000, 5100, 4000);
    ASSERT_EQ(list().count, 20);
    EXPECT_EQ(list().at(20).name, "Y");
    EXPECT_GT(list().at(20).fx, 0);
    EXPECT_TRUE(m_user.messages.empty());
}

TEST_F(ForceCommandsTest, OnlyAVectorLongerThan39UnitsGetsItsNameAndArrowhead) {
    // A's components are 39 units each, about 55 units along the diagonal, yet it gets no name;
    // B's horizontal drag of 40 units does get one.
    addForce("A", 5000, 4000, 5039, 3961);
    EXPECT_TRUE(texts("A").empty());
    EXPECT_EQ(list().count, 1);
    m_surface.forget();
    addForce("B", 5000, 5000, 5040, 5000);
    const auto name = texts("B");
    ASSERT_EQ(name.size(), 1u);
    // The name sits at the middle of the shaft: (5000 + 5040) / 2 = 5020.
    EXPECT_DOUBLE_EQ(name[0].x1, 5020);
    EXPECT_EQ(name[0].colour, document().annotations.curveColour);
    // The two strokes of the arrowhead start at the tip, in the force's colour.
    const auto lines = m_surface.ofKind(Kind::Line);
    // Counts the strokes that start at B's tip (5040, 5000) in colour 255, the colour a new force
    // gets in the first test.
    const auto head = std::count_if(lines.begin(), lines.end(), [](const auto& line) {
        return line.x1 == 5040 && line.y1 == 5000 && line.colour == 255;
    });
    EXPECT_EQ(head, 2);
}

TEST_F(ForceCommandsTest, AForceNamedPIsCheckedAgainstMgAndVerticality) {
    struct Case {
        const char* name;
        double dx, dy;  // drawing units, at 0.1 N per unit
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"P", 0, 98, {}},                  // 9,80 N against 9,81 N: within 2 %
        {"p", 0, 50, {"P = m g !"}},       // 5 N
        {"P", 2, 98, {}},                  // Px = 0,2 N
        {"P", 2.1, 98, {"P vertical !"}},  // Px = 0,21 N
        {"Q", 3, 50, {}},
    };
    for (const auto& c : cases) {
        forces().list.count = 0;
        // At 0.1 N per unit, a drag of 98 units gives 9.8 N, and a sideways drag of 2 units gives
        // Px = 0.2 N.
        state().frame.forceScale = 0.1;
        m_user.messages.clear();
        // Cancel is the answer to every warning, so a case that raises one loses its force; a case
        // with no warning keeps it.
        m_user.answers = {Answer::Cancel};
        addForce(c.name, 5000, 4000, 5000 + c.dx, 4000 + c.dy);
        std::vector<std::string> titles;
        for (const auto& m : m_user.messages) titles.push_back(m.title);
        EXPECT_EQ(titles, c.titles) << c.name << " " << c.dx;
        // Cancel takes the new force away again.
        EXPECT_EQ(list().count, c.titles.empty() ? 1 : 0) << c.name << " " << c.dx;
    }
}

TEST_F(ForceCommandsTest, WeightMessagesGiveTheValuesWithTheRegionalSeparator) {
    state().frame.forceScale = 0.1;
    m_user.answers = {Answer::Ok, Answer::Ok};
    // The drag of (3, 50) units at 0.1 N per unit gives Px = 0.3 N and |P| = √(0.09 + 25) ≈ 5.009
    // N. Both warnings come, the mg one before the vertical one, and two OKs keep the force.
    addForce("P", 5000, 4000, 5003, 4050);
    ASSERT_EQ(m_user.messages.size(), 2u);
    EXPECT_EQ(m_user.messages[0].text,
              "Attention ! Si P représente le poids de l'objet, il doit être tel que P = mg. \r"
              "Or, P = 5,01 N et le produit mg vaut 9,81 N.\r"
              "Pour redéfinir P, cliquer sur Annuler.\r"
              "Pour conserver tout de même la valeur de P, clicker sur OK");
    EXPECT_EQ(m_user.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(m_user.messages[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(m_user.messages[1].text,
              "Attention ! Si P représente le poids de l'objet, il doit être vertical. \r"
              "Or, Px = 0,30 N.\r"
              "Pour redéfinir P, cliquer sur Annuler.\r"
              "Pour conserver tout de même la valeur de P, clicker sur OK");
    EXPECT_EQ(list().count, 1);  // OK keeps it
}

TEST_F(ForceCommandsTest, ATwentyFirstForceIsRefused) {
    // Forges a full list of 20 forces; the add is refused before any name is asked.
    forces().list.count = 20;
    command(key::mnuajout);
    EXPECT_EQ(m_user.texts(), std::vector<std::string>{kForceListFullMessage});
    EXPECT_TRUE(m_user.prompts.empty());
    EXPECT_EQ(list().count, 20);
    EXPECT_FALSE(interaction().armedWith(ToolKind::AddForce));
}

TEST_F(ForceCommandsTest, ModifyingTheOnlyForceToHundredTimesRescalesByFives) {
    const double sF0 = state().frame.forceScale;
    // At the starting scale, 100 units stand for 0.256 N, so sF0 = 0.00256 N per unit.
    addForce("F", 5000, 4000, 5100, 4000);  // 0,256 N
    modify("F", "25,6", "0");
    EXPECT_FALSE(view()[key::Frmmodif].visible);
    const double sF = state().frame.forceScale;
    // 25.6 N at sF0 would be 10000 units. One factor of five gives 2000 units, still above 1950,
    // and a second gives 25.6 / 0.064 = 400 units, inside 390…1950, so the scale grows by 25.
    EXPECT_DOUBLE_EQ(sF, sF0 * 25);
    EXPECT_DOUBLE_EQ(list().at(1).fx, 25.6);
    EXPECT_LE(25.6 / sF, 1950);
    EXPECT_GE(25.6 / sF, 390);
    // The point of application stays where it was drawn.
    EXPECT_DOUBLE_EQ(list().at(1).pointX / sF, 5000);
    EXPECT_EQ(view()[key::txtechelle].caption, "2,50E1");  // 390 units now stand for 25 N
    EXPECT_EQ(m_user.prompts.back().prompt, "Nom de la force à modifier : ");
    EXPECT_EQ(m_user.prompts.back().defaultText, "F");
}

TEST_F(ForceCommandsTest, WithTwoForcesTheScaleStaysAndTooLongAVectorIsNotDrawn) {
    const double sF0 = state().frame.forceScale;
    addForce("F1", 5000, 4000, 5100, 4000);
    addForce("F2", 5000, 5000, 5100, 5000);
    m_surface.forget();
    modify("F1", "11", "0");  // 4290 units against the limit of 3900
    // With more than one force on the list the scale is not changed, so a vector that does not fit
    // is refused for drawing instead.
    EXPECT_EQ(state().frame.forceScale, sF0);
    EXPECT_EQ(m_user.texts().back(), "Tracé de la force impossible (hors échelle) ");
    EXPECT_EQ(m_user.messages.back().title, "Modification de force");
    EXPECT_DOUBLE_EQ(list().at(1).fx, 11);  // kept, though not drawn
    // Only the erasing of the old arrow was drawn.
    for (const auto& t : texts("F1")) EXPECT_EQ(t.colour, m_surface.backColour());
    for (const auto& l : m_surface.ofKind(Kind::Line)) {
        EXPECT_TRUE(l.colour == m_surface.backColour() || l.colour == kBlack) << l.colour;
    }
}

TEST_F(ForceCommandsTest, ModifyFrameAnglesAndSeparator) {
    addForce("F", 5000, 4000, 5100, 4000);
    // At 90° the x component comes out exactly 0, while fy is only near 1, to within rounding.
    modify("F", "1", "90");
    EXPECT_EQ(list().at(1).fx, 0.0);
    EXPECT_NEAR(list().at(1).fy, 1, 1e-11);

    modify("F", "1", "360");
    EXPECT_TRUE(m_user.messages.empty());
    EXPECT_FALSE(view()[key::Frmmodif].visible);

    // An angle above 360 is refused: the frame stays open, the angle box shows the current angle
    // "0,0", and the force keeps the 1 N it got at 360°.
    modify("F", "2", "360,5");
    EXPECT_EQ(m_user.texts(), std::vector<std::string>{"Réessayer"});
    EXPECT_EQ(m_user.messages[0].title, "Saisie incorrecte");
    EXPECT_TRUE(view()[key::Frmmodif].visible);
    EXPECT_EQ(view()[key::Txtmodifangle].caption, "0,0");
    EXPECT_NEAR(std::hypot(list().at(1).fx, list().at(1).fy), 1, 1e-11);

    m_user.messages.clear();
    // The frame is still open, so a second OK is pressed with a point in the value box; the box is
    // then refilled with the current magnitude, "1,00E0".
    view()[key::Txtmodifvaleur].caption = "2.5";
    cmdmodifok(ctx());
    EXPECT_EQ(m_user.texts(), std::vector<std::string>{"Utiliser la virgule au lieu du point"});
    EXPECT_EQ(view()[key::Txtmodifvaleur].caption, "1,00E0");
}

TEST_F(ForceCommandsTest, ModifyByComponentsAndUnknownName) {
    addForce("F", 5000, 4000, 5100, 4000);
    m_user.inputs = {"-0,5", "0,25"};
    // The two queued inputs answer the Fx and Fy prompts, after the name that modify() puts in
    // front of them.
    modify("F", "1", "0", true);
    EXPECT_EQ(m_user.prompts[m_user.prompts.size() - 2].prompt, "Fx : ");
    EXPECT_EQ(m_user.prompts.back().prompt, "Fy : ");
    EXPECT_EQ(m_user.prompts.back().title, "Coordonnées");
    EXPECT_DOUBLE_EQ(list().at(1).fx, -0.5);
    EXPECT_DOUBLE_EQ(list().at(1).fy, 0.25);

    m_user.inputs = {"G"};
    // G names no force, so a warning is shown and the modification frame is not opened.
    command(key::mnumodif);
    EXPECT_EQ(m_user.texts(), std::vector<std::string>{"Nom de force inconnu"});
    EXPECT_EQ(m_user.messages[0].title, "Modification");
    EXPECT_FALSE(view()[key::Frmmodif].visible);
}

TEST_F(ForceCommandsTest, DeletingTheFirstOfThreeShiftsTheOthersWithTheirColours) {
    addForce("A", 5000, 4000, 5100, 4000);
    addForce("B", 5000, 5000, 5100, 5000);
    addForce("C", 5000, 6000, 5100, 6000);
    // Distinct palette colours on B and C show that each colour moves down with its force when the
    // list closes up.
    forces().list.at(2).colour = paletteColour(2);
    forces().list.at(3).colour = paletteColour(9);
    state().lawConstant = 20;
    m_user.inputs.push_back("A");
    command(key::mnusuppr);
    ASSERT_EQ(list().count, 2);
    EXPECT_EQ(list().at(1).name, "B");
    EXPECT_EQ(list().at(1).colour, paletteColour(2));
    EXPECT_EQ(list().at(2).name, "C");
    EXPECT_EQ(list().at(2).colour, paletteColour(9));
    // Deleting A, an ordinary force, still resets lawConstant from 20 to 0.
    EXPECT_EQ(state().lawConstant, 0);
    EXPECT_EQ(m_user.prompts.back().prompt, "Nom de la force à supprimer : ");
    EXPECT_EQ(m_user.prompts.back().defaultText, "C");
}

TEST_F(ForceCommandsTest, DeletingLawForcesClearsTheirConstants) {
    struct Case {
        const char* name;
        double lawConstantAfter, frictionAfter;
        int countAfter;
    };
    const Case cases[] = {
        {"T", 0, 0.3, 1},  // the spring keeps the friction coefficient
        {"Ff", 0, 0, 1},
        {"Fs", 0, 0, 1},
        {"Fg", 0, 0.3, 0},  // Newton's force is a list force: its constant goes too
    };
    for (const auto& c : cases) {
        ForceList& list = forces().list;
        list.count = 1;
        // Each case rebuilds the state: Fg in the list, and the spring tension, fluid friction and
        // solid friction held outside it.
        list.at(1) = Force{"Fg", 0, -1, 0.01, 0.01, 255};
        list.springTension = Force{"", 1, 2};
        list.fluidFriction = Force{"", 0.5, 0};
        list.solidFriction = Force{"Fs", 0, 0.5};
        state().lawConstant = 20;
        state().frictionCoefficient = 0.3;
        state().motionKind = 5;
        m_user.inputs.push_back(c.name);
        command(key::mnusuppr);
        EXPECT_EQ(state().lawConstant, c.lawConstantAfter) << c.name;
        EXPECT_EQ(state().frictionCoefficient, c.frictionAfter) << c.name;
        EXPECT_EQ(list.count, c.countAfter) << c.name;
        // motionKind is left at 5 by every deletion, and none of them shows a message.
        EXPECT_EQ(state().motionKind, 5) << c.name;
        EXPECT_TRUE(m_user.messages.empty()) << c.name;
    }
    EXPECT_EQ(forces().list.springTension.fx, 1);  // only the last case ran on this state
}

TEST_F(ForceCommandsTest, TableOfOneForceAndASpringTensionHasThreeRows) {
    command(key::mnuaffichforce);
    // With no force yet the table would have only its header row, so the grid stays hidden.
    EXPECT_FALSE(view()[key::MSFlexGrid].visible);  // header alone: nothing shown

    addForce("F", 5000, 4000, 5100, 4000);
    forces().list.springTension = Force{"T", 0, -2};
    // The origin tool is armed before the table is shown; showing the table disarms it, as checked
    // below.
    armTool(ctx(), originTool(ctx()));
    command(key::mnuaffichforce);
    const GridModel& grid = view().grid;
    ASSERT_EQ(grid.rows, 3);
    ASSERT_EQ(grid.cols, 5);
    EXPECT_EQ(grid.cells[0], (std::vector<std::string>{"", "F(N)", "a(°)", "Fx(N)", "Fy(N)"}));
    EXPECT_EQ(grid.cells[1][0], "F");
    // The spring tension (0, -2) gives a magnitude of 2 and an angle of -90°, both formatted with
    // the comma.
    EXPECT_EQ(grid.cells[2],
              (std::vector<std::string>{"T", "2,00E0", "-90,0", "0,00E0", "-2,00E0"}));
    EXPECT_FALSE(grid.verticalScrollBar);
    EXPECT_FALSE(interaction().armedWith(ToolKind::Origin));
    EXPECT_EQ(view().panel(1).text, "Click droit sur le tableau pour l'effacer");
    // A large window narrows the grid; its right edge is the area's.
    const ControlState& control = view()[key::MSFlexGrid];
    EXPECT_TRUE(control.visible);
    // Its size is in drawing units, like the area: twips follow from the window's size.
    EXPECT_DOUBLE_EQ(control.geometry.width, ctx().lengthToTwipsX(5160 * 5.5 / 7));
    EXPECT_DOUBLE_EQ(control.geometry.height, ctx().lengthToTwipsY(1005));
    EXPECT_DOUBLE_EQ(control.geometry.left + control.geometry.width, ctx().unitsToTwipsX(11700));
    // Each row takes a third of the grid's 1005 units, divided by 8700/14000 and rounded: 1005 /
    // (3 × 0.6214) ≈ 539.1, which gives 539.
    EXPECT_EQ(grid.rowHeights[0], std::nearbyint(1005 / (3 * (8700 / 14000.0))));
}

TEST_F(ForceCommandsTest, TableWithRotatedAxesAndSolvedUnknownsScrolls) {
    addForce("F", 5000, 4000, 5100, 4000);
    forces().frameRegisters.rotatedAxesAngle = 30;
    forces().resultant.oneUnknownSolved = true;
    forces().resultant.twoUnknownsSolved = true;
    forces().resultant.x1x = 1;
    forces().resultant.theta1 = 0;
    command(key::mnuaffichforce);
    const GridModel& grid = view().grid;
    // One row is the header, one is F, and three are X, X1 and X2 from the solved unknowns. The
    // rotated axes add the two primed columns to the five, and five rows bring the scroll bar that
    // three rows did not.
    ASSERT_EQ(grid.rows, 5);
    ASSERT_EQ(grid.cols, 7);
    EXPECT_EQ(grid.cells[0][5], "F'x(N)");
    EXPECT_EQ(grid.cells[0][6], "F'y(N)");
    EXPECT_EQ(grid.cells[2][0], "X");
    // The X row lies along −x: with x1x = 1 and theta1 = 0, its angle is shown as -180,0.
    EXPECT_EQ(grid.cells[2][2], "-180,0");  // −S points back along −x
    EXPECT_EQ(grid.cells[3][0], "X1");
    EXPECT_EQ(grid.cells[4][0], "X2");
    EXPECT_TRUE(grid.verticalScrollBar);
    EXPECT_DOUBLE_EQ(view()[key::MSFlexGrid].geometry.width,
                     ctx().lengthToTwipsX(5160 * 7.0 / 5 * 41 / 40 * 5.5 / 7));
}

TEST_F(ForceCommandsTest, MovingAForceKeepsItsComponents) {
    addForce("F", 5000, 4000, 5100, 4000);
    const double fx = list().at(1).fx;
    m_user.inputs.push_back("F");
    command(key::mnudeplaceforce);
    EXPECT_TRUE(interaction().armedWith(ToolKind::MoveForce));
    EXPECT_EQ(view().panel(1).text, "Click gauche pour indiquer l'origine du vecteur force. ");
    press(300, 6000);
    release(300, 6000);  // not pulled into the area
    const double sF = state().frame.forceScale;
    // The move sets only the point of application: the click is at x = 300, which the test comment
    // marks as outside the area, and it is stored as it stands while fx is kept.
    EXPECT_DOUBLE_EQ(list().at(1).pointX / sF, 300);
    EXPECT_DOUBLE_EQ(list().at(1).pointY / sF, 6000);
    EXPECT_EQ(list().at(1).fx, fx);
    EXPECT_FALSE(interaction().armedWith(ToolKind::MoveForce));
}

}  // namespace
}  // namespace velmora::test
