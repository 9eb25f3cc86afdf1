#include "analysis/measuring_tools.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/control_keys.h"
#include "session/run_fixture.h"

namespace velmora {
namespace {

using Kind = RecordingSurface::Kind;
using test::RunFixture;

constexpr double kG = 9.81;

class MeasuringTools : public RunFixture {
protected:
    Document& document() { return controller.document(); }
    void click(double x, double y, int shift = 0) {
        controller.pointerPress(1, shift, x, y);
        controller.pointerRelease(1, shift, x, y);
    }
    void drag(double x1, double y1, double x2, double y2) {
        controller.pointerPress(1, 0, x1, y1);
        controller.pointerMove(1, 0, (x1 + x2) / 2, (y1 + y2) / 2);
        controller.pointerMove(1, 0, x2, y2);
        controller.pointerRelease(1, 0, x2, y2);
    }
    // Point i of the table in drawing units.
    double px(long i) const { return table.x(i) / s.frame.lengthScale; }
    double py(long i) const { return table.y(i) / s.frame.lengthScale; }

    // A table of `n` points written by hand, G at (3000, 4000).
    void handTable(long n) {
        placeOrigin(3000, 4000);
        table.redimension(n);
        table.setPointCount(n);
        for (long i = 0; i <= n; ++i) {
            table.x(i) = s.frame.originXm + 0.1 * static_cast<double>(i);
            table.y(i) = s.frame.originYm;
            table.vx(i) = table.vy(i) = table.ax(i) = table.ay(i) = 0;
        }
    }
    // The lines drawn in `colour` that start at (x, y).
    std::vector<RecordingSurface::Primitive> linesFrom(double x, double y, Colour colour) const {
        std::vector<RecordingSurface::Primitive> found;
        for (const auto& p : surface.ofKind(Kind::Line)) {
            if (p.colour == colour && std::fabs(p.x1 - x) < 1e-9 && std::fabs(p.y1 - y) < 1e-9) {
                found.push_back(p);
            }
        }
        return found;
    }
    long clears() const { return static_cast<long>(count(Kind::Clear)); }
};

// ---------------------------------------------------------------------------------------------
// Arming the vector tools.

struct ScaleFitCase {
    const char* name;
    double largest;  // the largest velocity component of the table
    double before;   // the velocity scale before arming
    double after;    // the scale the fit settles on
    bool redrawn;
};

class VelocityScaleFit : public MeasuringTools,
                         public ::testing::WithParamInterface<ScaleFitCase> {};

TEST_P(VelocityScaleFit, FitsBetweenOneAndFiveBoxesAndRedrawsOnChange) {
    const ScaleFitCase& c = GetParam();
    handTable(4);
    table.vy(3) = -c.largest;
    s.frame.velocityScale = c.before;
    surface.forget();
    controller.command(key::mnuvite);
    EXPECT_DOUBLE_EQ(s.frame.velocityScale, c.after);
    EXPECT_EQ(clears() > 0, c.redrawn);
    EXPECT_TRUE(interaction.armedWith(ToolKind::VelocityVector));
    EXPECT_TRUE(view[key::mnuvite].checked);
    EXPECT_TRUE(view[iconControlName(20)].border);
    EXPECT_EQ(view[key::lblunite].caption, "m/s");
    EXPECT_EQ(view[key::lblv].caption, "v(m/s)");
    EXPECT_EQ(view[key::lblvy].caption, "vy(m/s)");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VelocityScaleFit,
    ::testing::Values(
        // 10 m/s is neither above 5·390·0.01 = 19.5 nor below 390·0.01 = 3.9.
        ScaleFitCase{"TenKeeps", 10, 0.01, 0.01, false},
        // Doubled three times: 5·390·0.008 = 15.6 is the first bound not exceeded.
        ScaleFitCase{"TenDoubles", 10, 0.001, 0.008, true},
        // 1 m/s is below 390·0.01: halved to 0.0025 (390·0.0025 = 0.975).
        ScaleFitCase{"OneHalves", 1, 0.01, 0.0025, true},
        // A body at rest has nothing to fit: the scale stays as it is.
        ScaleFitCase{"RestKeeps", 0, 0.01, 0.01, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoTrajectoryCase {
    ControlKey menu;
    const char* title;
    int icon;
};

class VectorToolWithoutTrajectory : public MeasuringTools,
                                    public ::testing::WithParamInterface<NoTrajectoryCase> {};

TEST_P(VectorToolWithoutTrajectory, SaysSoAndStaysOff) {
    const NoTrajectoryCase& c = GetParam();
    controller.command(c.menu);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.messages[0].text, "Représentation impossible en l'absence de trajectoire");
    EXPECT_EQ(user.messages[0].title, c.title);
    EXPECT_EQ(user.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(interaction.armed(), nullptr);
    EXPECT_FALSE(view[c.menu].checked);
    EXPECT_FALSE(view[iconControlName(c.icon)].border);
}

INSTANTIATE_TEST_SUITE_P(Tools, VectorToolWithoutTrajectory,
                         ::testing::Values(NoTrajectoryCase{key::mnuvite, "Outil vitesse", 20},
                                           NoTrajectoryCase{key::mnuaccélération,
                                                            "Outil accélération", 21}));

TEST_F(MeasuringTools, ArmingOneToolTakesTheOthersMenusAndIconsOff) {
    handTable(5);
    table.vx(2) = 1;
    controller.iconClick(20);  // "Outil vitesse"
    EXPECT_TRUE(view[key::mnuvite].checked);
    controller.iconClick(18);  // "Règle"
    EXPECT_TRUE(interaction.armedWith(ToolKind::Distance));
    EXPECT_FALSE(view[key::mnuvite].checked);
    EXPECT_FALSE(view[iconControlName(20)].border);
    EXPECT_TRUE(view[key::mnudistance].checked);
    EXPECT_TRUE(view[iconControlName(18)].border);
    // Chosen again, the distance goes off with its marks of being armed.
    controller.command(key::mnudistance);
    EXPECT_EQ(interaction.armed(), nullptr);
    EXPECT_FALSE(view[key::mnudistance].checked);
    EXPECT_FALSE(view[iconControlName(18)].border);
    EXPECT_EQ(view.panel(1).text, kDefaultStatusHint);
}

// ---------------------------------------------------------------------------------------------
// Choosing the point and drawing the vectors.

TEST_F(MeasuringTools, NearestPointTieGoesToTheLaterPointAndNeverToTheStart) {
    handTable(4);  // points 0.1 m = 39 units apart along x
    const double midway = (px(1) + px(2)) / 2;
    EXPECT_EQ(nearestComputedPoint(controller.context(), midway, py(1)), 2);
    // Right on the initial state, point 1 is still the nearest that may be chosen.
    EXPECT_EQ(nearestComputedPoint(controller.context(), px(0), py(0)), 1);
    EXPECT_EQ(nearestComputedPoint(controller.context(), px(3) + 5, py(3)), 3);

    // The velocity tool draws from the later of two equidistant points.
    table.vx(1) = 2;
    table.vx(2) = 3;
    controller.command(key::mnuvite);
    surface.forget();
    click(midway, py(1) + 500);  // straight below the middle: equally far from both
    const auto from2 = linesFrom(px(2), py(2), s.ini.velocityColour);
    ASSERT_EQ(from2.size(), 1u);
    EXPECT_NEAR(from2[0].x2 - from2[0].x1, 3 / s.frame.velocityScale, 1e-9);
    EXPECT_TRUE(linesFrom(px(1), py(1), s.ini.velocityColour).empty());
    EXPECT_EQ(document().analysis.marks.velocity, std::vector<long>{2});
    // Ready for another point.
    EXPECT_TRUE(interaction.armedWith(ToolKind::VelocityVector));
}

struct AccelerationCase {
    const char* name;
    double vx, ax;
    bool refused;
};

class AccelerationRule : public MeasuringTools,
                         public ::testing::WithParamInterface<AccelerationCase> {};

TEST_P(AccelerationRule, NegligibleAccelerationOfAMovingBodyIsRefused) {
    const AccelerationCase& c = GetParam();
    handTable(3);
    for (long i = 0; i <= 3; ++i) {
        table.vx(i) = c.vx;
        table.ax(i) = c.ax;
    }
    controller.command(key::mnuaccélération);
    ASSERT_TRUE(interaction.armedWith(ToolKind::AccelerationVector));
    user.messages.clear();
    surface.forget();
    click(px(2), py(2));
    const auto drawn = linesFrom(px(2), py(2), s.ini.fieldColour);
    if (c.refused) {
        ASSERT_EQ(user.messages.size(), 1u);
        EXPECT_EQ(user.messages[0].text, "Tracé impossible : accélération nulle");
        EXPECT_EQ(user.messages[0].title, "Outil accélération");
        EXPECT_TRUE(drawn.empty());
        EXPECT_EQ(interaction.armed(), nullptr);
        EXPECT_FALSE(view[key::mnuaccélération].checked);
        EXPECT_TRUE(document().analysis.marks.acceleration.empty());
    } else {
        EXPECT_TRUE(user.messages.empty());
        // At rest with no acceleration the shaft has no length (the arrow head's legs start
        // from the same point).
        long zeroLength = 0;
        for (const auto& p : drawn) zeroLength += p.x2 == p.x1 && p.y2 == p.y1 ? 1 : 0;
        EXPECT_EQ(zeroLength, 1);
        EXPECT_TRUE(interaction.armedWith(ToolKind::AccelerationVector));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AccelerationRule,
                         ::testing::Values(AccelerationCase{"UniformMotion", 2, 0, true},
                                           AccelerationCase{"AtRest", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeasuringTools, ZoomedVectorsAreBandsOfParallelStrokes) {
    handTable(3);
    table.vx(2) = 1;
    controller.command(key::mnuvite);
    s.frame.zoomFactor = 8;
    surface.forget();
    click(px(2), py(2));
    long parallel = 0;
    for (const auto& p : surface.ofKind(Kind::Line)) {
        // A horizontal vector: strokes offset vertically by up to 5·8/2 units.
        if (p.colour == s.ini.velocityColour && p.y1 == p.y2 && std::fabs(p.y1 - py(2)) <= 20 &&
            std::fabs(p.x1 - px(2)) < 1e-9) {
            ++parallel;
        }
    }
    EXPECT_EQ(parallel, 41);
}

// ---------------------------------------------------------------------------------------------
// Physics read through the tools.

// A projectile from G with v0 = (3, 6) m/s under g: the tools read vx = 3, vy = 6 − g·t and
// a = (0, −g).
TEST_F(MeasuringTools, ProjectileVelocityAndAccelerationMatchTheClosedForm) {
    placeOrigin(2000, 6000);
    s.motionKind = motion::kUniformField;
    forces.fields.gy = -kG;
    s.vx0 = 3;
    s.vy0 = 6;
    s.dt = 0.01;
    run();
    ASSERT_GT(table.pointCount(), 100);

    controller.command(key::mnuvite);
    const double sv = s.frame.velocityScale;
    for (long i : {20L, 60L, 100L}) {
        surface.forget();
        click(px(i), py(i));
        const double t = s.dt * static_cast<double>(i);
        const auto v = linesFrom(px(i), py(i), s.ini.velocityColour);
        ASSERT_EQ(v.size(), 1u) << i;
        EXPECT_NEAR((v[0].x2 - v[0].x1) * sv, 3, 1e-9) << i;
        EXPECT_NEAR(-(v[0].y2 - v[0].y1) * sv, 6 - kG * t, 1e-9) << i;
        EXPECT_EQ(view[key::lblvalv].caption,
                  controller.context().format(std::hypot(3, 6 - kG * t), "0.00E-0"));
    }

    controller.command(key::mnuaccélération);
    const double sa = s.frame.accelerationScale;
    surface.forget();
    click(px(50), py(50));
    const auto a = linesFrom(px(50), py(50), s.ini.fieldColour);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_NEAR((a[0].x2 - a[0].x1) * sa, 0, 1e-3 * kG);
    EXPECT_NEAR(-(a[0].y2 - a[0].y1) * sa, -kG, 1e-3 * kG);
    EXPECT_EQ(view[key::lblvalalpha].caption, "-90.0");
}

// A charge in B turns on a circle of radius m·v/(|q|·B): the acceleration the tool draws points
// to its centre, with the magnitude v²/r. The table keeps each step's mean acceleration, which
// points to the centre from the middle of the step: half a step, ω·dt/2, behind the point.
TEST_F(MeasuringTools, CircularOrbitAccelerationPointsToTheCentre) {
    placeOrigin(6000, 4500);
    s.motionKind = motion::kMagneticField;
    s.q = 1;
    s.m = 1;
    s.dt = 0.01;
    s.N = 1000;
    forces.fields.b = -1;  // turning anticlockwise: the centre is straight above G
    s.vx0 = 2;
    s.vy0 = 0;
    run();
    ASSERT_EQ(table.pointCount(), 1000);
    const double radius = 2;  // m·v / (|q|·B)
    const double cx = s.frame.originX;
    const double cy = s.frame.originY - radius / s.frame.lengthScale;

    controller.command(key::mnuaccélération);
    const double sa = s.frame.accelerationScale;
    for (long i : {100L, 250L, 400L, 550L}) {
        surface.forget();
        click(px(i), py(i));
        const auto a = linesFrom(px(i), py(i), s.ini.fieldColour);
        ASSERT_EQ(a.size(), 1u) << i;
        const double ax = a[0].x2 - a[0].x1, ay = a[0].y2 - a[0].y1;
        const double tx = cx - px(i), ty = cy - py(i);
        const double angle = std::atan2(ax * ty - ay * tx, ax * tx + ay * ty);
        EXPECT_NEAR(std::fabs(angle), 1.0 * s.dt / 2, 1e-5) << i;
        EXPECT_NEAR(std::hypot(ax, ay) * sa, 2.0 * 2.0 / radius, 1e-3 * 2) << i;
    }
}

// ---------------------------------------------------------------------------------------------
// Distance, angle and position.

TEST_F(MeasuringTools, DistanceClickSurvivesARedrawButADragDoesNot) {
    placeOrigin(3000, 4000);
    controller.command(key::mnudistance);
    const Colour pen = document().analysis.pointerColour;
    drag(4000, 3000, 4000 + 390 * 3, 3000 + 390 * 4);
    // 5 cm at 1/390 m per unit… of the default 1 cm per 390 units: 5 × 390 units.
    EXPECT_EQ(view[key::lblvalv].caption,
              controller.context().format(5 * 390 * s.frame.lengthScale, "0.00E-0"));
    click(7000, 5000);
    EXPECT_TRUE(interaction.armedWith(ToolKind::Distance));  // ready for the next measure
    ASSERT_EQ(document().analysis.marks.crosses.size(), 1u);

    surface.forget();
    controller.command(key::mnuredessine);
    int crossesAtClick = 0, anyAtDrag = 0;
    for (const auto& p : surface.ofKind(Kind::Line)) {
        if (p.colour != pen) continue;
        if ((p.x1 == 6850 && p.x2 == 7150 && p.y1 == 5000) ||
            (p.y1 == 4850 && p.y2 == 5150 && p.x1 == 7000)) {
            ++crossesAtClick;
        }
        if (std::fabs(p.x1 - 5170) < 200 && std::fabs(p.y1 - 4560) < 200) ++anyAtDrag;
    }
    EXPECT_EQ(crossesAtClick, 2);
    EXPECT_EQ(anyAtDrag, 0);
    EXPECT_EQ(count(Kind::Point), 0u);  // no dotted line survives

    // "E&ffacer outils" forgets the mark, and the redraw it makes shows none.
    surface.forget();
    controller.command(key::mnueffaceoutils);
    EXPECT_TRUE(document().analysis.marks.crosses.empty());
    EXPECT_GT(clears(), 0);
    for (const auto& p : surface.ofKind(Kind::Line)) EXPECT_NE(p.colour, pen);
    EXPECT_EQ(interaction.armed(), nullptr);
    EXPECT_FALSE(view[key::mnudistance].checked);
}

TEST_F(MeasuringTools, DownwardAngleIsNegativeWithItsArcFromBelowTheHorizontal) {
    placeOrigin(3000, 4000);
    controller.command(key::MnuAngle);
    EXPECT_EQ(view[key::lblv].caption, "alpha(°)");
    EXPECT_EQ(view[key::lblvalv].caption, "0.0");
    surface.forget();
    drag(5000, 3000, 6000, 4000);  // down and to the right at 45°
    EXPECT_EQ(view[key::lblvalv].caption, "-45.0");
    const auto arcs = surface.ofKind(Kind::Circle);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].x1, 5000);
    EXPECT_EQ(arcs[0].y1, 3000);
    EXPECT_EQ(arcs[0].x2, 500);
    // 360° − 45° with the program's π for the full turn.
    EXPECT_NEAR(arcs[0].startAngle, 2 * 3.14159 - std::atan(1.0), 1e-9);
    EXPECT_EQ(arcs[0].endAngle, 0);
    // One measure per arming.
    EXPECT_EQ(interaction.armed(), nullptr);

    // Upward: from 0 to the angle.
    controller.command(key::MnuAngle);
    surface.forget();
    drag(5000, 3000, 6000, 2000);
    ASSERT_EQ(surface.ofKind(Kind::Circle).size(), 1u);
    EXPECT_EQ(surface.ofKind(Kind::Circle)[0].startAngle, 0);
    EXPECT_NEAR(surface.ofKind(Kind::Circle)[0].endAngle, std::atan(1.0), 1e-9);
}

TEST_F(MeasuringTools, PositionFollowsThePointerInTheFrameOfGAndEndsOnAClick) {
    placeOrigin(3000, 4000);
    controller.command(key::mnuposi);
    EXPECT_TRUE(interaction.armedWith(ToolKind::Position));
    EXPECT_FALSE(view[key::lblvx].visible);
    surface.forget();
    controller.pointerMove(0, 0, 3000 + 390, 4000 - 780);
    const double s390 = 390 * s.frame.lengthScale;
    EXPECT_EQ(view[key::lblvalv].caption, controller.context().format(s390, "0.00E-0"));
    EXPECT_EQ(view[key::lblvalalpha].caption, controller.context().format(2 * s390, "0.00E-0"));
    EXPECT_GT(count(Kind::Point), 100u);  // the dotted crosshair
    // Too near the edge: nothing moves.
    const std::string before = view[key::lblvalv].caption;
    controller.pointerMove(0, 0, s.frame.drawLeft + 20, 4000);
    EXPECT_EQ(view[key::lblvalv].caption, before);
    click(5000, 5000);
    EXPECT_EQ(interaction.armed(), nullptr);

    // Not on a trajectory measured in a video or pictures.
    s.measuredData = true;
    controller.command(key::mnuposi);
    EXPECT_EQ(interaction.armed(), nullptr);
}

TEST_F(MeasuringTools, VectorsKeptFollowTheTrajectoryThroughRedrawsAndARunSwitchesToolsOff) {
    placeOrigin(2000, 6000);
    s.motionKind = motion::kUniformField;
    forces.fields.gy = -kG;
    s.vx0 = 3;
    s.vy0 = 6;
    run();
    controller.command(key::mnuvite);
    click(px(30), py(30));
    click(px(70), py(70));
    EXPECT_EQ(document().analysis.marks.velocity, (std::vector<long>{30, 70}));

    surface.forget();
    controller.command(key::mnuredessine);
    EXPECT_EQ(linesFrom(px(30), py(30), s.ini.velocityColour).size(), 1u);
    EXPECT_EQ(linesFrom(px(70), py(70), s.ini.velocityColour).size(), 1u);

    run();
    EXPECT_EQ(interaction.armed(), nullptr);
    EXPECT_FALSE(view[key::mnuvite].checked);
    EXPECT_FALSE(view[iconControlName(20)].border);
}

// The status bar follows the tool: a vector tool ready for its next point keeps its prompt, and
// a tool switched off by another command takes its prompt with it.
struct PromptCase {
    ControlKey menu;
    const char* prompt;
};

class ToolPrompt : public MeasuringTools, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(ToolPrompt, StaysWhileArmedAndEndsWithTheTool) {
    const PromptCase& c = GetParam();
    placeOrigin(2000, 6000);
    s.motionKind = motion::kUniformField;
    forces.fields.gy = -kG;
    s.vx0 = 3;
    s.vy0 = 6;
    run();
    controller.command(c.menu);
    EXPECT_EQ(view.panel(1).text, c.prompt);
    click(px(30), py(30));
    ASSERT_NE(interaction.armed(), nullptr);
    EXPECT_EQ(view.panel(1).text, c.prompt);
    // Opening the Energies submenu switches the tools off.
    controller.command(key::mnuenergies);
    EXPECT_EQ(interaction.armed(), nullptr);
    EXPECT_EQ(view.panel(1).text, interaction.statusHint);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolPrompt,
    ::testing::Values(
        PromptCase{key::mnuvite,
                   "Click gauche pour sélectioner le point où représenter le vecteur vitesse"},
        PromptCase{key::mnuaccélération,
                   "Click gauche pour sélectioner le point où représenter le vecteur accélération"},
        PromptCase{key::mnudistance,
                   "Click gauche pour sélectioner le 1er point, puis tirer sans relâcher jusqu'au "
                   "2ème point"}));

// Erasing a rubber line or the crosshair draws over it in the background colour: the axes it
// crossed are drawn again after each erasure, whole.
TEST_F(MeasuringTools, RubberLinesAndTheCrosshairLeaveTheAxesWhole) {
    placeOrigin(3000, 4000);
    controller.command(key::mnuaxes);
    ASSERT_TRUE(forces.frameRegisters.axesDrawn);
    const Colour axes = forces.frameRegisters.axesColour;
    for (ControlKey tool : {key::mnudistance, key::MnuAngle, key::mnuposi}) {
        SCOPED_TRACE(tool);
        controller.command(tool);
        surface.forget();
        // Across the x axis, then back above it: the first rubber line is erased.
        controller.pointerPress(1, 0, 2000, 3000);
        controller.pointerMove(1, 0, 6000, 5000);
        controller.pointerMove(1, 0, 6000, 3500);
        const auto& drawn = surface.primitives();
        std::size_t lastErased = 0;
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            if (drawn[k].colour == surface.backColour()) lastErased = k;
        }
        ASSERT_GT(lastErased, 0u);
        bool xAxis = false, yAxis = false;
        for (std::size_t k = lastErased + 1; k < drawn.size(); ++k) {
            const auto& p = drawn[k];
            if (p.kind != Kind::Line || p.colour != axes) continue;
            xAxis = xAxis || (p.x1 == 3000 && p.y1 == 4000 && p.x2 == s.frame.drawRight);
            yAxis = yAxis || (p.x1 == 3000 && p.y1 == 4000 && p.y2 == s.frame.drawTop);
        }
        EXPECT_TRUE(xAxis);
        EXPECT_TRUE(yAxis);
        controller.pointerRelease(1, 0, 6000, 3500);
    }
}

// Zoomed, the drawing is kept inside the enlarged area; back at normal size it is not.
TEST_F(MeasuringTools, TheZoomedDrawingIsClippedToItsArea) {
    placeOrigin(3000, 4000);
    controller.command(key::mnuzoom);
    controller.pointerPress(1, 0, 2500, 2000);
    controller.pointerMove(1, 0, 6000, 5000);
    controller.pointerRelease(1, 0, 6000, 5000);
    ASSERT_EQ(s.frame.zoomFactor, 8);
    ASSERT_TRUE(surface.clip.has_value());
    EXPECT_EQ(*surface.clip, (std::array<double, 4>{2500, 2000, 6000, 5000}));
    controller.command(key::mnutailllenormale);
    EXPECT_FALSE(surface.clip.has_value());
}

}  // namespace
}  // namespace velmora
