// The drawing commands of the Dessin menu driven by the mouse: lines, rectangles, circles, arcs
// and pie arcs with their angle questions and the margin of the area, free curves and the
// eraser, texts, colours, the background, the font and the capacity of the lists.
#include "annotations/drawing_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "annotations/annotations_fixture.h"
#include "annotations/text_commands.h"
#include "core/control_keys.h"
#include "forces/vector_drawing.h"
#include "session/scene_redraw.h"

namespace velmora::test {
namespace {

// Colours queued as dialog answers; none is black or the background, so drawn() can pick out the
// primitives made in one of them.
constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kGreen = rgb(0, 160, 0);
constexpr Colour kBlue = rgb(0, 0, 255);

// The area after start-up, and the margin circles keep from its edges.
constexpr double kLeft = 1000, kRight = 11700, kTop = 900, kBottom = 7200;
// A circle's radius is cut so that its edge stays this many units inside each side of the area.
constexpr double kMargin = 50;

// ---- Circles: the margin and the horizontal radius ---------------------------------------------

struct CircleCase {
    const char* name;
    double cx, cy;  // the press: the centre
    double px, py;  // where the drag ends
    double radius;  // drawing units, from the geometry of the area
    // Whether a beep is expected; in the cases below it goes with a radius cut short by an edge.
    bool beeps;
};

class CircleRadius : public AnnotationsTest, public ::testing::WithParamInterface<CircleCase> {};

// Only the drag's horizontal distance sets the radius, then the radius is limited by the nearest
// edge less the margin.
TEST_P(CircleRadius, StaysFiftyUnitsInsideTheAreaAndDependsOnTheHorizontalDistanceOnly) {
    const CircleCase& c = GetParam();
    command(key::mnucerclecomplet);
    drag(c.cx, c.cy, c.px, c.py);
    ASSERT_EQ(annotations().circleCount, 1);
    const AnnotationCircle& stored = annotations().circles[0];
    EXPECT_EQ(stored.x, c.cx);
    EXPECT_EQ(stored.y, c.cy);
    // The stored radius is in metres: the radius in drawing units times the length scale.
    EXPECT_NEAR(stored.radius, c.radius * lengthScale(), 1e-7);
    EXPECT_EQ(stored.kind, 0);
    EXPECT_EQ(m_user.beeps > 0, c.beeps);
    // The figure drawn for good is the full circle of that radius around the centre.
    const Primitive last = m_surface.ofKind(Kind::Circle).back();
    // The recorded circle carries its radius in drawing units in x2.
    EXPECT_NEAR(last.x2, c.radius, 1e-3);
    // Equal start and end angles are what this test expects for a whole circle.
    EXPECT_EQ(last.startAngle, last.endAngle);
    // However far the drag went, the circle stays inside the area with its margin.
    EXPECT_LE(c.cx + c.radius, kRight - kMargin + 1e-6);
    EXPECT_GE(c.cx - c.radius, kLeft + kMargin - 1e-6);
    EXPECT_LE(c.cy + c.radius, kBottom - kMargin + 1e-6);
    EXPECT_GE(c.cy - c.radius, kTop + kMargin - 1e-6);
    // One circle disarms the command; the next needs the menu again.
    EXPECT_EQ(interaction().armed(), nullptr);
}

// Traced limits: right edge 11700 − 50 − 11000 = 650 though the drag went 1500; left 1500 − 1000 −
// 50 = 450; bottom 7200 − 50 − 6800 = 350; top 1200 − 900 − 50 = 250.
INSTANTIATE_TEST_SUITE_P(
    Drags, CircleRadius,
    ::testing::Values(
        CircleCase{"free", 5000, 4000, 6000, 4000, 1000, false},
        // Only the horizontal distance counts: far below or above, the same radius.
        CircleCase{"pointer below", 5000, 4000, 6000, 6900, 1000, false},
        CircleCase{"pointer above", 5000, 4000, 4000, 1000, 1000, false},
        CircleCase{"right edge", 11000, 4000, 12500, 4000, kRight - kMargin - 11000, true},
        CircleCase{"left edge", 1500, 4000, 3000, 4000, 1500 - kLeft - kMargin, true},
        CircleCase{"bottom edge", 5000, 6800, 5600, 1000, kBottom - kMargin - 6800, true},
        CircleCase{"top edge", 5000, 1200, 4000, 7000, 1200 - kTop - kMargin, true}),
    [](const auto& info) {
        // Test parameter names may hold only letters, digits and underscores, so spaces become
        // underscores.
        std::string name = info.param.name;
        for (char& ch : name) {
            if (ch == ' ') ch = '_';
        }
        return name;
    });

TEST_F(AnnotationsTest, TheRubberCircleIsErasedAtEachMoveAndTheCandidateCentreIsShownBefore) {
    command(key::mnucerclecomplet);
    EXPECT_EQ(view().panel(1).text,
              "Click gauche pour sélectionner le centre du cercle, puis étirer le cercle avec la "
              "souris");
    // While a circle is drawn, the readout labels name the centre's coordinates and the radius.
    EXPECT_EQ(view()[key::lblv].caption, "xc(m)");
    EXPECT_EQ(view()[key::lblalpha].caption, "yc(m)");
    EXPECT_EQ(view()[key::lblvx].caption, "R(m)");
    EXPECT_FALSE(view()[key::txtechelle].enabled);
    // Before the press the readout follows the pointer: metres from G, y upward (G not placed).
    moveTo(3900, 3120);
    EXPECT_EQ(view()[key::lblvalv].caption, ctx().format(3900 * lengthScale(), "0.00E-0"));
    EXPECT_EQ(view()[key::lblvalalpha].caption, ctx().format(-3120 * lengthScale(), "0.00E-0"));
    press(5000, 4000);
    moveTo(5500, 4000);
    moveTo(5800, 4000);
    // A rubber circle is erased by drawing it again in the background colour.
    const Colour back = m_surface.backColour();
    const auto erased = drawn(Kind::Circle, back);
    // At the move to 5800 only the previous circle, radius 500, has been erased.
    ASSERT_EQ(erased.size(), 1u);
    EXPECT_NEAR(erased[0].x2, 500, 1e-9);
    release(5800, 4000);
    // The release erases the last rubber circle, radius 800, before the kept one is drawn.
    ASSERT_EQ(drawn(Kind::Circle, back).size(), 2u);
    EXPECT_NEAR(drawn(Kind::Circle, back)[1].x2, 800, 1e-9);
    // The radius readout shows the 800 units in metres.
    EXPECT_EQ(view()[key::lblvalvx].caption, ctx().format(800 * lengthScale(), "0.00E-0"));
}

// ---- Arcs and pie arcs ------------------------------------------------------------------------

struct ArcCase {
    const char* name;
    // Either the plain arc or the connected arc menu command.
    ControlKey menu;
    const char* start;
    const char* end;
    // Stored circle kind: 1 for the plain arc, -1 for the connected one.
    int kind;
    double startAngle, endAngle;  // stored, radians
    int radii;                    // radius lines drawn with the figure
};

class Arcs : public AnnotationsTest, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(Arcs, AskTheirAnglesAndDrawTheirFigure) {
    const ArcCase& c = GetParam();
    // One answer for each of the two angle prompts, taken in order.
    m_user.inputs = {c.start, c.end};
    command(c.menu);
    ASSERT_EQ(m_user.prompts.size(), 2u);
    EXPECT_EQ(m_user.prompts[0].prompt, "angle du premier sommet (entre 0 et 360°)");
    EXPECT_EQ(m_user.prompts[0].title, "Arc");
    EXPECT_EQ(m_user.prompts[0].defaultText, "0");
    EXPECT_EQ(m_user.prompts[1].prompt, "angle du deuxième sommet (entre 0 et 360°)");
    // The prompts propose 0 and 360, a full turn.
    EXPECT_EQ(m_user.prompts[1].defaultText, "360");
    const double cx = 5000, cy = 4000, r = 1000;
    m_surface.forget();
    // The drag goes 1000 units to the right of the centre, which gives the radius.
    drag(cx, cy, cx + r, cy);
    ASSERT_EQ(annotations().circleCount, 1);
    const AnnotationCircle& stored = annotations().circles[0];
    EXPECT_EQ(stored.kind, c.kind);
    // Angles are stored in radians: 90° becomes π/2.
    EXPECT_NEAR(stored.startAngle, c.startAngle, 1e-6);
    EXPECT_NEAR(stored.endAngle, c.endAngle, 1e-6);

    // The figure as the redraw draws it: the centre point, the arc, and for a pie arc a radius to
    // each end of the arc.
    m_surface.forget();
    // The redraw, not the drag, is checked, since it is what a reopened scene shows.
    redessinetout(ctx());
    const auto arcs = drawn(Kind::Circle, kBlack);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].startAngle, c.startAngle, 1e-6);
    EXPECT_NEAR(arcs[0].endAngle, c.endAngle, 1e-6);
    EXPECT_EQ(drawn(Kind::Point, kBlack).size(), 1u);
    std::vector<Primitive> radii;
    for (const Primitive& p : drawn(Kind::Line, kBlack)) {
        // Radius lines are told apart from other lines by starting at the centre.
        if (p.x1 == cx && p.y1 == cy) radii.push_back(p);
    }
    ASSERT_EQ(static_cast<int>(radii.size()), c.radii);
    for (std::size_t i = 0; i < radii.size(); ++i) {
        const double a = i == 0 ? c.startAngle : c.endAngle;
        EXPECT_NEAR(radii[i].x2, cx + r * std::cos(a), 1e-3);
        // y is subtracted because drawing y grows downward: at 90° the radius ends at (5000,
        // 3000).
        EXPECT_NEAR(radii[i].y2, cy - r * std::sin(a), 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Angles, Arcs,
    ::testing::Values(ArcCase{"arc", key::mnuarc, "90", "180", 1, 90 * kPi / 180, 180 * kPi / 180,
                              0},
                      // A connected arc from 0 to 360 is the full circle with its radius at angle 0
                      // (0 is taken as 0.001 so that the radius is drawn).
                      ArcCase{"connected_full_turn", key::mnuarcconnecté, "0", "360", -1, 0.001,
                              360 * kPi / 180, 2},
                      ArcCase{"connected_quarter", key::mnuarcconnecté, "90", "180", -1,
                              90 * kPi / 180, 180 * kPi / 180, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnnotationsTest, TheConnectedArcFromZeroToAFullTurnHasItsRadiusAtAngleZero) {
    m_user.inputs = {"0", "360"};
    command(key::mnuarcconnecté);
    // The connected arc arms without a prompt of its own.
    EXPECT_EQ(view().panel(1).text, interaction().statusHint);
    drag(5000, 4000, 6000, 4000);
    m_surface.forget();
    redessinetout(ctx());
    int atAngleZero = 0;
    for (const Primitive& p : drawn(Kind::Line, kBlack)) {
        // Both radii end near (6000, 4000): the start angle of 0.001 rad puts one end about 1000 ×
        // 0.001 = 1 unit above, hence the 1.1 tolerance.
        if (p.x1 == 5000 && p.y1 == 4000 && std::abs(p.x2 - 6000) < 0.01 &&
            std::abs(p.y2 - 4000) < 1.1) {
            ++atAngleZero;
        }
    }
    EXPECT_EQ(atAngleZero, 2);
    // The arc itself runs all the way round, from 0.001 rad to the full turn.
    const Primitive arc = drawn(Kind::Circle, kBlack).at(0);
    // From 0.001 to 2π the arc spans about 6.282 rad, above 2π − 0.01.
    EXPECT_GT(arc.endAngle - arc.startAngle, 2 * kPi - 0.01);
}

struct AngleAnswerCase {
    const char* name;
    // Answers to the angle prompts in the order they are asked; an empty answer cancels.
    std::vector<std::string> inputs;
    bool comma;                         // the regional separator is the comma
    std::vector<std::string> messages;  // shown, in order
    bool armed;
    double startAngle;  // stored when armed
};

// Start-up is given a sample number in the comma or point form, which sets the regional separator
// for the case.
class ArcAnswers : public AnnotationsTest, public ::testing::WithParamInterface<AngleAnswerCase> {
protected:
    void SetUp() override {
        start(GetParam().comma ? "9,81" : "9.81");
        m_user.messages.clear();
    }
};

TEST_P(ArcAnswers, RefusedAnswersAskAgainFromTheFirstAngleAndCancelGivesTheCommandUp) {
    const AngleAnswerCase& c = GetParam();
    m_user.inputs.assign(c.inputs.begin(), c.inputs.end());
    command(key::mnuarc);
    EXPECT_EQ(m_user.texts(), c.messages);
    EXPECT_EQ(interaction().armedWith(ToolKind::Circle), c.armed);
    // Every queued answer is used up: a refused answer restarts from the first angle, so the last
    // two answers are always a first and a second angle.
    EXPECT_TRUE(m_user.inputs.empty());
    if (c.armed) {
        // The first angle is stored in the circle's slot as soon as the command arms.
        EXPECT_NEAR(annotations().circles[0].startAngle, c.startAngle, 1e-9);
        EXPECT_EQ(view().panel(1).text,
                  "Click gauche pour sélectionner le centre du cercle, puis étirer le cercle avec "
                  "la souris");
    } else {
        EXPECT_EQ(view().panel(1).text, interaction().statusHint);
    }
}

// Traces: "4,5" is refused then "10","20" give 10°; "10" is taken, "4.5" refused, then "10,5","20"
// give 10.5°; "400" and "-10" are refused and "30","60" give 30°; an empty answer arms nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, ArcAnswers,
    ::testing::Values(AngleAnswerCase{"comma_where_the_point_is_regional",
                                      {"4,5", "10", "20"},
                                      false,
                                      {"Utiliser le point au lieu de la virgule"},
                                      true,
                                      10 * kPi / 180},
                      AngleAnswerCase{"point_where_the_comma_is_regional",
                                      {"10", "4.5", "10,5", "20"},
                                      true,
                                      {"Utiliser la virgule au lieu du point"},
                                      true,
                                      10.5 * kPi / 180},
                      AngleAnswerCase{"beyond_a_full_turn",
                                      {"30", "400", "30", "60"},
                                      false,
                                      {"L'angle doit être compris entre 0 et 360°"},
                                      true,
                                      30 * kPi / 180},
                      AngleAnswerCase{"below_zero",
                                      {"-10", "30", "60"},
                                      false,
                                      {"L'angle doit être compris entre 0 et 360°"},
                                      true,
                                      30 * kPi / 180},
                      AngleAnswerCase{"first_cancelled", {""}, false, {}, false, 0},
                      AngleAnswerCase{"second_cancelled", {"30", ""}, false, {}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnnotationsTest, AnAngleThatIsNoNumberIsReportedAndRetryAsksAgain) {
    m_user.inputs = {"abc", "15", "45"};
    // Retry answers the error message, so the two angles are asked again and 15 and 45 are used.
    m_user.answers = {Answer::Retry};
    command(key::mnuarc);
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text, "Type incompatible");
    EXPECT_TRUE(interaction().armedWith(ToolKind::Circle));
    EXPECT_NEAR(annotations().circles[0].startAngle, 15 * kPi / 180, 1e-9);
}

// ---- Lines and rectangles ---------------------------------------------------------------------

TEST_F(AnnotationsTest, ALineIsARubberBandUntilTheReleaseStoresIt) {
    command(key::mnulignes);
    EXPECT_EQ(view().panel(1).text,
              "Click gauche pour sélectionner une extrémité du segment puis l'étirer à la souris");
    EXPECT_EQ(view()[key::lblv].caption, "L(m)");
    EXPECT_EQ(view()[key::lblalpha].caption, "alpha(°)");
    // The angle readout starts at "0" before any segment.
    EXPECT_EQ(view()[key::lblvalalpha].caption, "0");
    press(2000, 5000);
    moveTo(2500, 4500);
    moveTo(2300, 4600);
    // The previous rubber segment goes in the background colour before the next one.
    const auto erased = drawn(Kind::Line, m_surface.backColour());
    // The last erased segment is the one drawn at the first move, to (2500, 4500).
    ASSERT_GE(erased.size(), 2u);
    EXPECT_EQ(erased.back().x2, 2500);
    EXPECT_EQ(erased.back().y2, 4500);
    release(2300, 4600);
    ASSERT_EQ(annotations().lineCount, 1);
    const AnnotationLine& l = annotations().lines[0];
    EXPECT_EQ(l.x1, 2000);
    EXPECT_EQ(l.y1, 5000);
    EXPECT_EQ(l.x2, 2300);
    EXPECT_EQ(l.y2, 4600);
    // 300 units right and 400 up: 500 units long at atan(4/3).
    const double s = lengthScale();
    EXPECT_EQ(view()[key::lblvalv].caption, ctx().format(500 * s, "0.00E-0"));
    EXPECT_EQ(view()[key::lblvalalpha].caption,
              ctx().format(std::atan(4.0 / 3.0) * 180 / kPi, "#0.0"));
    EXPECT_EQ(interaction().armed(), nullptr);
    // The release disarms the command and brings back the general hint.
    EXPECT_EQ(view().panel(1).text, interaction().statusHint);
}

TEST_F(AnnotationsTest, ARectangleShowsItsSidesAndIsStoredFromThePressToTheRelease) {
    command(key::mnurec);
    EXPECT_EQ(view()[key::lblv].caption, "L(m)");
    EXPECT_EQ(view()[key::lblalpha].caption, "h(m)");
    drag(6000, 3000, 7000, 3500);
    ASSERT_EQ(annotations().rectangleCount, 1);
    const AnnotationRectangle& r = annotations().rectangles[0];
    EXPECT_EQ(r.x1, 6000);
    EXPECT_EQ(r.y1, 3000);
    EXPECT_EQ(r.x2, 7000);
    EXPECT_EQ(r.y2, 3500);
    // The readouts give the width 1000 and height 500 in metres.
    EXPECT_EQ(view()[key::lblvalv].caption, ctx().format(1000 * lengthScale(), "0.00E-0"));
    EXPECT_EQ(view()[key::lblvalalpha].caption, ctx().format(500 * lengthScale(), "0.00E-0"));
    const auto boxes = drawn(Kind::Box, kBlack);
    ASSERT_FALSE(boxes.empty());
    // The last box drawn ends at the release point.
    EXPECT_EQ(boxes.back().x2, 7000);
}

TEST_F(AnnotationsTest, AColourChosenOnceColoursTwoLinesInARowAndTheLinesAfterThem) {
    m_user.colours.push_back(kRed);
    command(key::mnucouleur);
    EXPECT_EQ(state().pendingColour, kRed);
    command(key::mnulignes);
    // The first line command takes the chosen colour, so nothing is left pending.
    EXPECT_EQ(state().pendingColour, kNoColour);
    drag(2000, 2000, 3000, 2000);
    command(key::mnulignes);
    drag(2000, 2500, 3000, 2500);
    ASSERT_EQ(annotations().lineCount, 2);
    EXPECT_EQ(annotations().lines[0].colour, kRed);
    EXPECT_EQ(annotations().lines[1].colour, kRed);
    // The colour waits in the next slot for the line after them.
    EXPECT_EQ(annotations().lines[2].colour, kRed);
    m_surface.forget();
    redessinetout(ctx());
    // The redraw draws only the two stored lines; the colour waiting in the next slot draws
    // nothing.
    EXPECT_EQ(drawn(Kind::Line, kRed).size(), 2u);
    // The other lists keep their own colour.
    command(key::mnurec);
    drag(5000, 5000, 5500, 5500);
    // The rectangles' first slot never received the red, so it stays black.
    EXPECT_EQ(annotations().rectangles[0].colour, kBlack);
}

TEST_F(AnnotationsTest, ARightClickLeavesADrawingCommandArmedAndOpensNoMenu) {
    command(key::mnulignes);
    // A right click neither starts a segment nor opens the drawing's menu.
    click(3000, 3000, kRightButton);
    EXPECT_TRUE(interaction().armedWith(ToolKind::Line));
    EXPECT_TRUE(view().popupMenu.empty());
    EXPECT_EQ(annotations().lineCount, 0);
}

// ---- Capacities -------------------------------------------------------------------------------

struct CapacityCase {
    const char* name;
    AnnotationKind kind;
    int capacity;
};

class Capacity : public AnnotationsTest, public ::testing::WithParamInterface<CapacityCase> {
protected:
    void add(AnnotationKind kind, int i) {
        // Items are laid 100 units apart, 40 to a row, so any count stays inside the area.
        const double x = 2000 + 100 * (i % 40);
        const double y = 2000 + 100 * (i / 40);
        switch (kind) {
            case AnnotationKind::Line:
                command(key::mnulignes);
                drag(x, y, x + 50, y + 50);
                break;
            case AnnotationKind::Rectangle:
                command(key::mnurec);
                drag(x, y, x + 50, y + 50);
                break;
            case AnnotationKind::Circle:
                command(key::mnucerclecomplet);
                // A circle of radius 50, the horizontal distance of the drag.
                drag(x, y, x + 50, y);
                break;
            case AnnotationKind::Text:
                write("T" + std::to_string(i), x, y);
                break;
        }
    }
};

TEST_P(Capacity, TheItemAfterAFullListIsRefusedWithTheSubscriptMessage) {
    const CapacityCase& c = GetParam();
    for (int i = 0; i < c.capacity; ++i) add(c.kind, i);
    ASSERT_EQ(annotations().count(c.kind), c.capacity);
    EXPECT_TRUE(m_user.messages.empty());
    // One item past the capacity is refused and the count stays the same.
    add(c.kind, c.capacity);
    EXPECT_EQ(annotations().count(c.kind), c.capacity);
    ASSERT_EQ(m_user.messages.size(), 1u);
    // Refusal shows the subscript message; its default answer is taken as cancel.
    EXPECT_EQ(m_user.messages[0].text, "Indice en dehors des limites");
    // Cancel gives the command up.
    EXPECT_EQ(interaction().armed(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, Capacity,
    ::testing::Values(CapacityCase{"the_52nd_line", AnnotationKind::Line, 51},
                      CapacityCase{"the_22nd_rectangle", AnnotationKind::Rectangle, 21},
                      CapacityCase{"the_12th_circle", AnnotationKind::Circle, 11},
                      CapacityCase{"the_22nd_text", AnnotationKind::Text, 21}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Free curves and the eraser ---------------------------------------------------------------

TEST_F(AnnotationsTest, FreeCurvesAndEraserStrokesAreDrawnButNotStored) {
    m_user.colours.push_back(kGreen);
    command(key::mnucouleur);
    command(key::mnucourbes);
    // The free curve takes the pending colour as the curve colour.
    EXPECT_EQ(annotations().curveColour, kGreen);
    EXPECT_EQ(view().panel(1).text,
              "Click gauche pour dessiner point par point la courbe avec la souris");
    press(3000, 3000);
    moveTo(3100, 3050);
    moveTo(3200, 3200);
    release(3200, 3200);
    const auto strokes = drawn(Kind::Line, kGreen);
    // Three points give two segments, each from the previous point to the new one.
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].x1, 3000);
    EXPECT_EQ(strokes[1].x1, 3100);
    EXPECT_EQ(strokes[1].y2, 3200);
    // The curve stays armed for the next stroke.
    EXPECT_TRUE(interaction().armedWith(ToolKind::Curve));

    command(key::mnugomme);
    EXPECT_EQ(view().panel(1).text, "Click gauche puis déplacer le pointeur sur la zone à effacer");
    press(3100, 3100);
    moveTo(3150, 3100);
    // An outline square of 200 units in the curves' colour, a tenth of a second, then the square
    // painted in the background colour, its outline included.
    const auto outline = drawn(Kind::Box, kGreen);
    ASSERT_EQ(outline.size(), 1u);
    // The square is centred on the pointer: 3150 ± 100 across, 3100 ± 100 down.
    EXPECT_EQ(outline[0].x1, 3050);
    EXPECT_EQ(outline[0].x2, 3250);
    // The outline shows for a tenth of a second, through the user's pause, before the painting.
    EXPECT_DOUBLE_EQ(m_user.pausedSeconds, 0.1);
    const auto painted = drawn(Kind::FilledBox, m_surface.backColour());
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0].y1, 3000);
    EXPECT_EQ(painted[0].y2, 3200);
    const auto outlineErased = drawn(Kind::Box, m_surface.backColour());
    ASSERT_EQ(outlineErased.size(), 1u);
    EXPECT_EQ(outlineErased[0].x1, 3050);
    EXPECT_EQ(outlineErased[0].y2, 3200);
    release(3150, 3100);

    const Annotations& a = annotations();
    // Neither curves nor eraser strokes enter any list.
    EXPECT_EQ(a.lineCount + a.rectangleCount + a.circleCount + a.textCount, 0);
    m_surface.forget();
    redessinetout(ctx());
    EXPECT_TRUE(drawn(Kind::Line, kGreen).empty());
    // So a redraw brings back neither the curve nor the erased patch.
    EXPECT_TRUE(drawn(Kind::FilledBox, m_surface.backColour()).empty());
}

TEST_F(AnnotationsTest, MovesDuringTheErasersWaitAreNotErasedAgainAndAnotherCommandMayEndIt) {
    command(key::mnugomme);
    press(3000, 3000);
    // During the wait the pointer moves on, and the user chooses "Ligne", whose tool takes the
    // eraser's place while the eraser still waits.
    during(1, [&] {
        moveTo(3300, 3000);
        command(key::mnulignes);
        moveTo(3400, 3000);
    });
    moveTo(3100, 3000);
    // Moves made during the pause draw no further squares, so only the first outline exists, in
    // the default curve colour black.
    EXPECT_EQ(drawn(Kind::Box, kBlack).size(), 1u);
    const auto painted = drawn(Kind::FilledBox, m_surface.backColour());
    ASSERT_EQ(painted.size(), 1u);
    // The painted square is the one around the move to 3100: 3100 − 100 = 3000.
    EXPECT_EQ(painted[0].x1, 3000);
    // The line command chosen during the wait stays armed once the eraser ends.
    EXPECT_TRUE(interaction().armedWith(ToolKind::Line));
}

// ---- Texts, the font, the background ----------------------------------------------------------

TEST_F(AnnotationsTest, ATextIsPlacedWhereTheClickIsInTheWindowFontAndTheLastTextIsProposed) {
    m_user.inputs.push_back("Plan incliné");
    command(key::mnuecrire);
    ASSERT_EQ(m_user.prompts.size(), 1u);
    EXPECT_EQ(m_user.prompts[0].prompt, "Texte à afficher");
    EXPECT_EQ(m_user.prompts[0].title, "Texte");
    // The first proposal is the program's default text.
    EXPECT_EQ(m_user.prompts[0].defaultText, "Mouvement d'une particule dans E");
    EXPECT_EQ(view().panel(1).text, "Clicker à la position souhaitée");
    // The numeric readouts are hidden while a text is placed.
    EXPECT_FALSE(view()[key::lblv].visible);
    click(4000, 3000);
    ASSERT_EQ(annotations().textCount, 1);
    const AnnotationText& t = annotations().texts[0];
    EXPECT_EQ(t.text, "Plan incliné");
    EXPECT_EQ(t.x, 4000);
    EXPECT_EQ(t.y, 3000);
    // With no font chosen, the text keeps the default font.
    EXPECT_EQ(t.font, FontSpec{});
    EXPECT_EQ(t.foreColour, kBlack);
    const auto shown = textsDrawn("Plan incliné");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].x1, 4000);
    EXPECT_EQ(shown[0].y1, 3000);
    EXPECT_EQ(interaction().armed(), nullptr);
    EXPECT_EQ(view().panel(1).text, interaction().statusHint);

    // The next "Ecrire" proposes the text just written; cancelling arms nothing.
    command(key::mnuecrire);
    EXPECT_EQ(m_user.prompts.back().defaultText, "Plan incliné");
    // No queued input is left, so the prompt is cancelled and nothing is armed.
    EXPECT_EQ(interaction().armed(), nullptr);
    click(5000, 5000);
    // The click after a cancel stores no text.
    EXPECT_EQ(annotations().textCount, 1);
}

TEST_F(AnnotationsTest, TheFontAndColourChosenGoToTheNextTextAndStayForTheOnesAfter) {
    FontSpec times;
    times.name = "Times New Roman";
    times.size = 14;
    times.italic = true;
    m_user.fonts.push_back(times);
    command(key::mnupolice);
    EXPECT_EQ(state().windowFont, times);
    // The chosen font is written into the next text's slot at once.
    EXPECT_EQ(annotations().texts[0].font, times);
    m_user.colours.push_back(kBlue);
    command(key::mnucouleur);
    write("Premier", 3000, 3000);
    write("Second", 3000, 4000);
    ASSERT_EQ(annotations().textCount, 2);
    for (int i = 0; i < 2; ++i) {
        const AnnotationText& t = annotations().texts[i];
        EXPECT_EQ(t.font, times);
        EXPECT_EQ(t.colour, kBlue);
        // The colour is kept both as the item colour and as the text's fore colour.
        EXPECT_EQ(t.foreColour, kBlue);
    }
    // The redraw writes each text in its font and colour, then goes back to black.
    m_surface.forget();
    redessinetout(ctx());
    const auto second = textsDrawn("Second");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].font, times);
    EXPECT_EQ(second[0].colour, kBlue);
    // After writing coloured texts the redraw sets the fore colour back to black.
    EXPECT_EQ(m_surface.foreColour(), kBlack);
    // A cancelled font dialog changes nothing.
    command(key::mnupolice);
    EXPECT_EQ(state().windowFont, times);
}

// "Police" chooses the text's colour with its font: the next texts are written in it.
TEST_F(AnnotationsTest, TheFontDialogsColourWritesTheNextTexts) {
    FontSpec bold;
    bold.bold = true;
    m_user.fonts.push_back(bold);
    // The font dialog's own colour is queued apart from the colour dialog's.
    m_user.fontColours.push_back(kRed);
    command(key::mnupolice);
    write("Premier", 3000, 3000);
    write("Second", 3000, 4000);
    ASSERT_EQ(annotations().textCount, 2);
    for (const char* text : {"Premier", "Second"}) {
        const auto drawn = textsDrawn(text);
        ASSERT_EQ(drawn.size(), 1u) << text;
        EXPECT_EQ(drawn[0].colour, kRed) << text;
        EXPECT_EQ(drawn[0].font, bold) << text;
    }
    EXPECT_EQ(annotations().texts[1].foreColour, kRed);
}

TEST_F(AnnotationsTest, TheBackgroundColourGoesToTheDrawingAndItsFramesAndTheSceneIsRedrawn) {
    const Colour pale = rgb(255, 255, 200);
    m_user.colours.push_back(pale);
    command(key::mnufond);
    EXPECT_EQ(m_surface.backColour(), pale);
    // Every control listed as part of the drawing's background takes the new colour too.
    for (ControlKey control : kBackgroundControls) EXPECT_EQ(view()[control].backColour, pale);
    const auto clears = m_surface.ofKind(Kind::Clear);
    ASSERT_EQ(clears.size(), 1u);
    // The scene is cleared once, in the new colour, and redrawn.
    EXPECT_EQ(clears[0].colour, pale);
    // The number recorded for the background command; the cancelled dialog below leaves it as it
    // is.
    EXPECT_EQ(interaction().commandNumber, 27);
    // The colour dialog opens on the last colour; cancelled, it leaves the background as it is.
    m_surface.forget();
    command(key::mnufond);
    EXPECT_EQ(m_surface.backColour(), pale);
    EXPECT_TRUE(m_surface.ofKind(Kind::Clear).empty());
    // The dialog's starting colour is the one last chosen.
    EXPECT_EQ(annotations().dialogColour, pale);
    EXPECT_EQ(interaction().commandNumber, 27);
}

TEST_F(AnnotationsTest, NewForgetsEveryItemAndColourButKeepsTheProposedText) {
    m_user.colours.push_back(kRed);
    command(key::mnucouleur);
    command(key::mnulignes);
    drag(2000, 2000, 3000, 3000);
    write("Bille", 4000, 4000);
    command(key::mnunouveau);
    const Annotations& a = annotations();
    EXPECT_EQ(a.lineCount + a.rectangleCount + a.circleCount + a.textCount, 0);
    // "Nouveau" resets the slot colours to black and the next text's font to the default.
    EXPECT_EQ(a.lines[0].colour, kBlack);
    EXPECT_EQ(a.texts[0].font, FontSpec{});
    // The text to propose survives "Nouveau".
    EXPECT_EQ(a.textDefault, "Bille");
}

}  // namespace
}  // namespace velmora::test
