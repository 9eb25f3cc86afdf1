// The time-graph windows x(t), y(t), vx(t), vy(t): their scales, which window shows which
// quantity, what each window draws for a known motion, and how a run is followed point by point.
#include "analysis/time_graphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/control_keys.h"
#include "support/recording_surface.h"
#include "support/scripted_user.h"

namespace velmora {
namespace {

using Kind = RecordingSurface::Kind;
using Primitive = RecordingSurface::Primitive;

// Colour every axis line, tick, arrow and name is checked against; a window with no trajectory
// must draw nothing else after its last Clear.
constexpr Colour kWhite = paletteColour(15);
// Set as the trajectory colour in the constructor, so inColour(..., kCurve) separates the plotted
// points from the white axes and names.
constexpr Colour kCurve = rgb(200, 0, 0);
// Indexed directly by the graph quantity numbers (kMenus[q] in checkedQuantities and the
// assignment test), so its order must follow them.
const ControlKey kMenus[] = {key::menuBar, key::mnux, key::mnuy, key::mnuvx, key::mnuvy};

// A scene whose redraw does what the scene redraw does for the graphs: with N not 0, prepare
// the assigned windows, then plot every stored point into them.
class GraphScene : public Scene {
public:
    // Set by the fixture to run redraw(g), so each scene redraw that the code under test asks for
    // really prepares and plots the windows.
    std::function<void()> onRedraw;
    // Counts every redessinetout call; the tests compare it with the number of redraws that each
    // script of toggles, closes and removals should cause.
    int redraws = 0;
    void redessinetout() override {
        ++redraws;
        if (onRedraw) onRedraw();
    }
    // Left empty: the tests observe the scene only through its redraws.
    void reinitialise() override {}
    void newSimulation() override {}
};

class TimeGraphsTest : public ::testing::Test {
protected:
    TimeGraphsTest() {
        // Defines the graph window controls and every quantity menu before any test runs, so the
        // view[...] lookups made by the tests and by the code under test find them.
        defineGraphWindowControls(view);
        for (ControlKey menu : {key::mnux, key::mnuy, key::mnuvx, key::mnuvy, key::mnutéta})
            view.define(menu);
        // Captures this; g is a later member, but the lambda runs only when a test triggers a
        // redraw, after construction is complete.
        scene.onRedraw = [this] { redraw(g); };
        state.ini.trajectoryColour = kCurve;
        state.plotStyle = 1;  // one point per computed point: each point is one primitive
        // A nonzero origin G makes the tests check that x and y are plotted relative to G: the
        // closed-form test expects v0x·t on the graph, not 2 + v0x·t.
        state.frame.originXm = 2;
        state.frame.originYm = 5;
        // Sized to the default N so that tests which toggle before calling projectile still index
        // a table of the right capacity.
        table.redimension(static_cast<long>(state.N));
    }

    // Mirrors the scene redraw for any GraphContext, so freshPicture can replay it on new surfaces
    // as the reference picture.
    static void redraw(GraphContext& ctx) {
        // With N = 0 nothing is prepared, so the windows keep whatever they last showed.
        if (ctx.state.N == 0) return;
        prepareGraphWindows(ctx);
        // Plots no more than N rows even if the table reports more; for example, 120 stored points
        // with N = 250 gives 120 plotted points.
        const long n = std::min(ctx.table.pointCount(), static_cast<long>(ctx.state.N));
        // Rows are numbered from 1; row 0 is never plotted.
        for (long i = 1; i <= n; ++i) plotGraphPoint(ctx, i);
    }

    // Row i holds a projectile launched from G at (v0x, v0y) in the field g (y upward):
    // x = v0x·t, y = v0y·t − g·t²/2, in screen metres with y downward.
    void fillRow(long i, double v0x, double v0y, double gAcc) {
        // Row i lies at i·dt, so the first row is one step after launch: with dt = 0.01, row 200
        // is at 2 s.
        const double t = state.dt * static_cast<double>(i);
        table.x(i) = state.frame.originXm + v0x * t;
        // The upward displacement is subtracted because screen y grows downward; the graph has to
        // undo this to show y rising.
        table.y(i) = state.frame.originYm - (v0y * t - gAcc * t * t / 2);
        table.vx(i) = v0x;
        table.vy(i) = v0y - gAcc * t;
    }
    void projectile(long n, double v0x, double v0y, double gAcc) {
        // Resizes before filling, so a test that has just changed state.N gets a table that can
        // hold n rows.
        table.redimension(static_cast<long>(state.N));
        for (long i = 1; i <= n; ++i) fillRow(i, v0x, v0y, gAcc);
        // The point count is set only after every row is written, so readers never see a count
        // that covers unfilled rows.
        table.setPointCount(n);
    }

    // Reads back which quantity menus are checked, so each test can compare the menus with the
    // window assignments.
    std::set<int> checkedQuantities() const {
        std::set<int> out;
        for (int q = graph::kX; q <= graph::kVy; ++q) {
            if (view[kMenus[q]].checked) out.insert(q);
        }
        return out;
    }

    Model state;
    Interaction interaction;
    TrajectoryTable table;
    Presentation view;
    RecordingSurface mainSurface;
    GraphScene scene;
    test::ScriptedUser user;
    WindowMetrics window;
    TimeGraphs graphs;
    RecordingSurface w1, w2;
    // Declared after every member it references; members are built in declaration order, so all
    // the references and both surfaces already exist when g binds them.
    GraphContext g{Context{state, interaction, table, view, mainSurface, scene, user, window, {}},
                   graphs,
                   {&w1, &w2}};
};

// The primitives drawn since the surface was last cleared.
std::vector<Primitive> sinceLastClear(const RecordingSurface& s) {
    // Works on the full recorded history, which grows until forget() is called.
    const auto& all = s.primitives();
    // Searches backward for the most recent Clear; when there is none, rend().base() is begin()
    // and the whole history is returned.
    auto it = std::find_if(all.rbegin(), all.rend(),
                           [](const Primitive& p) { return p.kind == Kind::Clear; });
    // base() of a reverse iterator points one element past the found Clear in forward order, so
    // the Clear itself is left out.
    return std::vector<Primitive>(it.base(), all.end());
}

// Returns the primitives of one colour in drawing order, so the tests can check curve points one
// by one against their row.
std::vector<Primitive> inColour(const std::vector<Primitive>& ps, Colour colour) {
    std::vector<Primitive> out;
    for (const auto& p : ps) {
        // Clear entries are skipped even if their colour matches, so only drawn marks are counted.
        if (p.kind != Kind::Clear && p.colour == colour) out.push_back(p);
    }
    return out;
}

long countOf(const RecordingSurface& s, Kind kind) {
    return static_cast<long>(s.ofKind(kind).size());
}

// --- Scales ---------------------------------------------------------------------------------

struct TimeCase {
    // Step length in seconds; the run lasts dt·count.
    double dt;
    long count;
    // The scale is mantissa·10^−(exponent+1) seconds per unit: exponent 0 and mantissa 10 give 1 s
    // per unit on the 10-unit axis.
    int exponent;
    int mantissa;
};

// From the cases: the duration is moved by powers of ten into 1..10, and its integer part is
// rounded up to 2, 5 or 10; 11 s becomes 1.1 one decade down, integer part 1, so 2 s per unit.
TEST(Echelletemps, BringsTheRunsDurationToTwoFiveOrTenUnitsOfAPowerOfTen) {
    const TimeCase cases[] = {
        {0.01, 1000, 0, 10},   // 10 s: 1 s per unit
        {0.01, 250, 0, 2},     // 2.5 s: 0.2 s per unit, the last points beyond the right edge
        {0.01, 500, 0, 5},     // 5 s
        {0.001, 50, 2, 5},     // 0.05 s → 5 after two decades
        {1, 200, -2, 2},       // 200 s → 2 after two decades down: 20 s per unit
        {0.01, 109, 0, 2},     // 1.09 s: the integer part 1 → 2
        {0.01, 1099, 0, 10},   // 10.99 s: its integer part 10 is inside 1..10
        {0.01, 1100, -1, 2},   // 11 s → 1.1 one decade down: 2 s per unit
        {0.001, 8000, 0, 10},  // 8 s
    };
    for (const auto& c : cases) {
        const GraphScale s = echelletemps(c.dt, c.count);
        EXPECT_EQ(s.exponent, c.exponent) << c.dt << " × " << c.count;
        EXPECT_EQ(s.mantissa, c.mantissa) << c.dt << " × " << c.count;
    }
}

// Each case falls back to exponent 0 and mantissa 10: no points, a zero, negative or NaN step, an
// infinite step, a duration that overflows (1e300·10), and one too small to scale (1e-300).
TEST(Echelletemps, AnEmptyOrInvalidTimeEndsWithTheDefaultScale) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const TimeCase cases[] = {{0.01, 0, 0, 10},  {0, 100, 0, 10},  {-0.01, 100, 0, 10},
                              {nan, 10, 0, 10},  {inf, 10, 0, 10}, {1e300, 10, 0, 10},
                              {1e-300, 1, 0, 10}};
    for (const auto& c : cases) {
        const GraphScale s = echelletemps(c.dt, c.count);
        EXPECT_EQ(s.exponent, 0) << c.dt << " × " << c.count;
        EXPECT_EQ(s.mantissa, 10) << c.dt << " × " << c.count;
    }
}

TEST(Echellegrandeur, RoundsTheLargestMagnitudeUpToTwoFiveOrTen) {
    struct Case {
        double largest;
        int exponent;
        int mantissa;
    };
    const Case cases[] = {
        {0.37, 1, 5},  // 3.7 after one decade: 0.05 m per unit
        {10, 0, 10},   {10.5, -1, 2}, {1, 0, 2},    {2, 0, 2},    {2.01, 0, 5},
        {0.001, 3, 2}, {123, -2, 2},  {7.5, 0, 10}, {4e-7, 7, 5}, {4.2e6, -6, 5},
    };
    for (const auto& c : cases) {
        const GraphScale s = echellegrandeur(c.largest);
        EXPECT_EQ(s.exponent, c.exponent) << c.largest;
        EXPECT_EQ(s.mantissa, c.mantissa) << c.largest;
    }
}

// Steps by a factor of 1.37 across eighteen decades; for example 2.01 gives mantissa 5, exponent
// 0, so 2.01·10/5 = 4.02 units, just above the lower bound of 4.
TEST(Echellegrandeur, TheLargestValueFillsBetweenFourAndTenUnits) {
    for (double largest = 1e-9; largest < 1e9; largest *= 1.37) {
        const GraphScale s = echellegrandeur(largest);
        const double units = largest * std::pow(10.0, s.exponent + 1) / s.mantissa;
        // The 1e-12 margin absorbs rounding when the largest value lands exactly on 10 units, such
        // as 10 with mantissa 10.
        EXPECT_LE(units, 10 * (1 + 1e-12)) << largest;
        EXPECT_GT(units, 4) << largest;
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Zero, negative, NaN and infinite magnitudes must all give the default scale, as an empty
    // time does.
    for (double bad : {0.0, -3.0, nan, std::numeric_limits<double>::infinity()}) {
        const GraphScale s = echellegrandeur(bad);
        EXPECT_EQ(s.exponent, 0);
        EXPECT_EQ(s.mantissa, 10);
    }
}

// --- Which window shows which quantity -------------------------------------------------------

enum class Op { Toggle, Remove, Close };
// One action of an assignment script, replayed in order against the same GraphContext.
struct Step {
    Op op;
    int arg;  // the quantity toggled or the window closed
};
// Short builders so that each case reads as a script; R carries arg 0, which the Remove branch
// does not pass on.
Step T(int q) { return {Op::Toggle, q}; }
Step C(int w) { return {Op::Close, w}; }
const Step R{Op::Remove, 0};

// Expected end state after a script: the quantity in each window, the checked menus, and the
// redraw count.
struct AssignmentCase {
    const char* name;
    std::vector<Step> steps;
    int window1, window2;
    std::set<int> checked;
    // From the cases: each toggle that changes an assignment and each removal redraws once; a
    // toggle with both windows taken, and a close, do not.
    int redraws;
};

TEST_F(TimeGraphsTest, AssignmentAndClosingRules) {
    using namespace graph;
    const AssignmentCase cases[] = {
        {"the first chosen goes to fenetre1, the second to fenetre2",
         {T(kX), T(kVy)},
         kX,
         kVy,
         {kX, kVy},
         2},
        {"a third quantity changes nothing", {T(kX), T(kY), T(kVx)}, kX, kY, {kX, kY}, 2},
        {"toggling off frees its window", {T(kX), T(kY), T(kX)}, kNone, kY, {kY}, 3},
        {"a freed fenetre1 takes the next quantity",
         {T(kX), T(kY), T(kX), T(kVx)},
         kVx,
         kY,
         {kVx, kY},
         4},
        {"after removing, y(t) goes to fenetre1", {T(kX), T(kVx), R, T(kY)}, kY, kNone, {kY}, 4},
        {"closing fenetre1 showing x", {T(kX), T(kY), C(0)}, kNone, kY, {kY}, 2},
        {"closing fenetre2 showing y", {T(kX), T(kY), C(1)}, kX, kNone, {kX}, 2},
        // The closed window's own quantity goes, whatever the other window shows.
        {"closing fenetre1 showing y leaves x in fenetre2",
         {T(kY), T(kX), C(0)},
         kNone,
         kX,
         {kX},
         2},
        {"closing fenetre2 showing vx leaves vy in fenetre1",
         {T(kVy), T(kVx), C(1)},
         kVy,
         kNone,
         {kVy},
         2},
        {"closing a free window takes no quantity",
         {T(kX), T(kY), T(kY), C(1)},
         kX,
         kNone,
         {kX},
         3},
        {"a closed window's menu opens it again", {T(kVx), C(0), T(kVx)}, kVx, kNone, {kVx}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the assignments, the menus and the counter so that each case starts from empty
        // windows.
        graphs = TimeGraphs{};
        for (int q = kX; q <= kVy; ++q) view[kMenus[q]].checked = false;
        scene.redraws = 0;
        // A launch at (3, 10) m/s keeps all four quantities nonzero, so no case meets the
        // cannot-draw message.
        projectile(100, 3, 10, 9.81);
        for (const Step& s : c.steps) {
            switch (s.op) {
                case Op::Toggle:
                    toggleGraphQuantity(g, s.arg);
                    break;
                case Op::Remove:
                    removeGraphWindows(g);
                    break;
                case Op::Close:
                    closeGraphWindow(g, s.arg);
                    break;
            }
        }
        EXPECT_EQ(graphs.assigned[0], c.window1);
        EXPECT_EQ(graphs.assigned[1], c.window2);
        EXPECT_EQ(checkedQuantities(), c.checked);
        // shown must stay in step with the checked menus for every quantity, not only for the
        // assigned ones.
        for (int q = kX; q <= kVy; ++q) EXPECT_EQ(graphs.shown[q], c.checked.count(q) == 1);
        EXPECT_EQ(scene.redraws, c.redraws);
        // messages is not cleared between cases, so this also checks that no earlier case left a
        // message.
        EXPECT_TRUE(user.messages.empty());
    }
}

TEST_F(TimeGraphsTest, AWindowOpensWithItsQuantityAndClosesWithItsCloseBox) {
    projectile(100, 3, 10, 9.81);
    // vx is chosen first, so it goes to fenetre1 and y to fenetre2; each caption names the
    // quantity of its own window.
    toggleGraphQuantity(g, graph::kVx);
    toggleGraphQuantity(g, graph::kY);
    EXPECT_TRUE(view[key::fenetre1].visible);
    EXPECT_EQ(view[key::fenetre1].caption, "vx(t)");
    EXPECT_TRUE(view[key::fenetre2].visible);
    EXPECT_EQ(view[key::fenetre2].caption, "y(t)");

    // Index 1 is fenetre2; fenetre1 must stay visible.
    closeGraphWindow(g, 1);
    EXPECT_FALSE(view[key::fenetre2].visible);
    EXPECT_TRUE(view[key::fenetre1].visible);
}

TEST_F(TimeGraphsTest, RemovingOrUnloadingClosesEverythingAndUnchecksTheta) {
    for (bool unload : {false, true}) {
        SCOPED_TRACE(unload ? "unload" : "remove");
        graphs = TimeGraphs{};
        scene.redraws = 0;
        projectile(100, 3, 10, 9.81);
        toggleGraphQuantity(g, graph::kX);
        toggleGraphQuantity(g, graph::kVy);
        // Checked by hand so the test can see that both remove and unload uncheck it.
        view[key::mnutéta].checked = true;
        if (unload) {
            unloadGraphWindows(g);
        } else {
            removeGraphWindows(g);
        }
        EXPECT_FALSE(view[key::fenetre1].visible);
        EXPECT_FALSE(view[key::fenetre2].visible);
        EXPECT_FALSE(view[key::mnutéta].checked);
        EXPECT_TRUE(checkedQuantities().empty());
        EXPECT_EQ(graphs.assigned[0], graph::kNone);
        EXPECT_EQ(graphs.assigned[1], graph::kNone);
        // Removing redraws the scene once more; a minimised window is not redrawn.
        EXPECT_EQ(scene.redraws, unload ? 2 : 3);
    }
}

// --- Nothing to draw -------------------------------------------------------------------------

TEST_F(TimeGraphsTest, AQuantityThatStaysZeroCannotBeDrawnAndTheRedrawEnds) {
    struct Case {
        int quantity;
        double v0x, v0y, gAcc;
        const char* text;
        int other;  // a drawable quantity chosen first, into fenetre1
    };
    using namespace graph;
    // Each quantity is made identically zero relative to G: x and vx with v0x = 0, y and vy with
    // neither launch speed nor field; the other quantity in each case stays drawable.
    const Case cases[] = {
        {kX, 0, 10, 9.81, "Tracé de x(t) impossible", kY},
        {kY, 3, 0, 0, "Tracé de y(t) impossible", kX},
        {kVx, 0, 10, 9.81, "Tracé de vx(t) impossible", kVy},
        {kVy, 3, 0, 0, "Tracé de vy(t) impossible", kVx},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        graphs = TimeGraphs{};
        user.messages.clear();
        scene.redraws = 0;
        projectile(100, c.v0x, c.v0y, c.gAcc);
        // The drawable quantity is toggled first so that the failure also frees a window that was
        // working.
        toggleGraphQuantity(g, c.other);
        ASSERT_TRUE(user.messages.empty());
        // Empties fenetre2's record, so the empty check below shows that the failed quantity drew
        // nothing there.
        w2.forget();

        toggleGraphQuantity(g, c.quantity);

        ASSERT_EQ(user.messages.size(), 1u);
        EXPECT_EQ(user.messages[0].text, c.text);
        EXPECT_EQ(user.messages[0].title, "Fenêtre");
        EXPECT_EQ(user.messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(user.messages[0].buttons, MessageButtons::Ok);
        // Both windows freed, their menus unchecked; the redraw asked for after the message
        // prepared nothing and ended.
        EXPECT_EQ(graphs.assigned[0], kNone);
        EXPECT_EQ(graphs.assigned[1], kNone);
        EXPECT_TRUE(checkedQuantities().empty());
        for (int q = kX; q <= kVy; ++q) EXPECT_FALSE(graphs.shown[q]);
        EXPECT_EQ(scene.redraws, 3);
        EXPECT_TRUE(w2.primitives().empty());
        EXPECT_FALSE(view[key::fenetre2].visible);
    }
}

TEST_F(TimeGraphsTest, WithoutATrajectoryAnAssignedWindowShowsItsAxesOnly) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double dt;
        long points;
    };
    const Case cases[] = {
        {"no point computed", 0.01, 0},
        {"a zero step", 0, 50},
        {"a step that is no number", nan, 50},
        {"a step whose run time is too long for a number", 1e300, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        graphs = TimeGraphs{};
        user.messages.clear();
        // Forgets the previous case's drawing, so only this toggle's primitives are checked.
        w1.forget();
        // The rows are filled with an ordinary step; only the step the graph then reads is made
        // invalid, so the table content is not what stops the trajectory.
        state.dt = 0.01;
        projectile(c.points, 3, 10, 9.81);
        state.dt = c.dt;

        toggleGraphQuantity(g, graph::kX);

        EXPECT_TRUE(user.messages.empty());
        EXPECT_TRUE(view[key::fenetre1].visible);
        EXPECT_EQ(view[key::fenetre1].caption, "x(t)");
        EXPECT_EQ(view[ControlName::member(key::fenetre1, key::lblx)].caption, "x(m) :");
        // Both scale labels stay empty when no time scale could be derived.
        EXPECT_EQ(view[ControlName::member(key::fenetre1, key::Etiquette1)].caption, "");
        EXPECT_EQ(view[ControlName::member(key::fenetre1, key::Etiquette2)].caption, "");
        // The window coordinates run from −1 to 12 across and from −12 to 12 down, leaving margins
        // around the 0..10 and −10..10 axes.
        EXPECT_EQ(w1.scaleLeft(), -1);
        EXPECT_EQ(w1.scaleTop(), 12);
        EXPECT_EQ(w1.scaleRight(), 12);
        EXPECT_EQ(w1.scaleBottom(), -12);
        const auto drawn = sinceLastClear(w1);
        EXPECT_TRUE(inColour(drawn, kCurve).empty());
        // After the last Clear every primitive is white, so only the axes and their names were
        // drawn.
        EXPECT_EQ(drawn.size(), inColour(drawn, kWhite).size());
    }
}

TEST(Axesfenetre, DrawsTheAxesTicksArrowsAndNamesInWhite) {
    RecordingSurface s;
    // The quantity name is the only argument; the time axis name is fixed.
    axesfenetre(s, "vy(m/s)");
    ASSERT_FALSE(s.primitives().empty());
    // The first primitive clears the surface in kLightGrey, before any axis is drawn.
    EXPECT_EQ(s.primitives().front().kind, Kind::Clear);
    EXPECT_EQ(s.primitives().front().colour, kLightGrey);
    const auto lines = s.ofKind(Kind::Line);
    // Matches a line by both end points within 1e-12, so the drawing direction of each stroke
    // matters.
    auto has = [&](double x1, double y1, double x2, double y2) {
        return std::any_of(lines.begin(), lines.end(), [&](const Primitive& p) {
            return std::fabs(p.x1 - x1) < 1e-12 && std::fabs(p.y1 - y1) < 1e-12 &&
                   std::fabs(p.x2 - x2) < 1e-12 && std::fabs(p.y2 - y2) < 1e-12;
        });
    };
    EXPECT_TRUE(has(0, -10, 0, 10));
    EXPECT_TRUE(has(-0.5, 0, 10, 0));
    // 21 ticks on the value axis, one per unit from −10 to 10.
    for (int k = -10; k <= 10; ++k) EXPECT_TRUE(has(-0.1, k, 0.1, k)) << k;
    for (int k = 0; k <= 10; ++k) EXPECT_TRUE(has(k, -0.1, k, 0.1)) << k;
    // Two strokes form the arrowhead at the end of each axis.
    EXPECT_TRUE(has(9.8, 0.2, 10, 0));
    EXPECT_TRUE(has(10, 0, 9.8, -0.2));
    EXPECT_TRUE(has(-0.2, 9.8, 0, 10));
    EXPECT_TRUE(has(0, 10, 0.2, 9.8));
    // These two longer strokes mark one unit on each axis.
    EXPECT_TRUE(has(1, -0.5, 1, 0.5));
    EXPECT_TRUE(has(-0.3, 1, 0.3, 1));
    // Axes 2, value ticks 21, time ticks 11, arrow strokes 4, unit marks 2: 40 lines, with no
    // others allowed.
    EXPECT_EQ(lines.size(), 2u + 21u + 11u + 4u + 2u);
    for (const auto& p : lines) EXPECT_EQ(p.colour, kWhite);
    const auto texts = s.ofKind(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "t(s)");
    EXPECT_EQ(texts[0].x1, 9);
    EXPECT_EQ(texts[0].y1, -1);
    EXPECT_EQ(texts[1].text, "vy(m/s)");
    EXPECT_EQ(texts[1].x1, 0);
    EXPECT_EQ(texts[1].y1, 11);
    for (const auto& t : texts) {
        EXPECT_EQ(t.colour, kWhite);
        EXPECT_TRUE(t.font.bold);
        // Both names use a bold font of size 8.25.
        EXPECT_EQ(t.font.size, 8.25);
    }
}

// --- What is drawn ---------------------------------------------------------------------------

TEST(Modetracefenetre, EachStyleDrawsItsMarkerAtThePoint) {
    struct Case {
        int style;
        const char* name;
        Kind kind;
        bool everyTenth;
        double halfA, halfB;  // half-width across and half-height of the marker
    };
    // Style 2, the continuous curve, has its own test below.
    const Case cases[] = {
        {0, "croix rapprochées", Kind::Line, false, 0.05, 0.05},
        {1, "points rapprochés", Kind::Point, false, 0, 0},
        {3, "carrés rapprochés", Kind::Box, false, 0.05, 0.05},
        {4, "croix espacées", Kind::Line, true, 0.1, 0.2},
        {5, "carrés espacés", Kind::Box, true, 0.1, 0.2},
        {6, "grandes croix", Kind::Line, false, 0.15, 0.15},
        {7, "pavés espacés", Kind::Box, true, 0.1, 0.2},
    };
    // The points are spread along a straight line, so each marker's expected place follows from i
    // alone.
    auto at = [](long i) { return std::pair<double, double>{0.3 * i, 0.2 * i - 3}; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface s;
        bool hasLast = false;
        double lastA = 0, lastB = 0;
        for (long i = 1; i <= 30; ++i) {
            const auto [a, b] = at(i);
            // hasLast, lastA and lastB are passed by reference and carried from call to call, as
            // the plot keeps them for each window.
            modetracefenetre(s, c.style, kCurve, i, a, b, hasLast, lastA, lastB);
        }
        std::vector<long> marked;
        for (long i = 1; i <= 30; ++i) {
            // Spaced styles mark only indices divisible by ten: 10, 20 and 30 of the thirty calls.
            if (!c.everyTenth || i % 10 == 0) marked.push_back(i);
        }
        const auto& ps = s.primitives();
        // A cross is two lines, horizontal then vertical; boxes and points are a single primitive.
        const std::size_t perMark = c.kind == Kind::Line ? 2 : 1;
        ASSERT_EQ(ps.size(), marked.size() * perMark);
        for (std::size_t k = 0; k < marked.size(); ++k) {
            const auto [a, b] = at(marked[k]);
            const Primitive& first = ps[k * perMark];
            EXPECT_EQ(first.kind, c.kind);
            EXPECT_EQ(first.colour, kCurve);
            if (c.kind == Kind::Point) {
                EXPECT_DOUBLE_EQ(first.x1, a);
                EXPECT_DOUBLE_EQ(first.y1, b);
            } else if (c.kind == Kind::Box) {
                // A box runs from (a−halfA, b−halfB) to (a+halfA, b+halfB), for example 0.1 by 0.2
                // in each direction for the spaced styles.
                EXPECT_DOUBLE_EQ(first.x1, a - c.halfA);
                EXPECT_DOUBLE_EQ(first.y1, b - c.halfB);
                EXPECT_DOUBLE_EQ(first.x2, a + c.halfA);
                EXPECT_DOUBLE_EQ(first.y2, b + c.halfB);
            } else {
                const Primitive& second = ps[k * perMark + 1];
                EXPECT_DOUBLE_EQ(first.x1, a - c.halfA);
                EXPECT_DOUBLE_EQ(first.x2, a + c.halfA);
                EXPECT_DOUBLE_EQ(first.y1, b);
                EXPECT_DOUBLE_EQ(first.y2, b);
                EXPECT_DOUBLE_EQ(second.x1, a);
                EXPECT_DOUBLE_EQ(second.x2, a);
                EXPECT_DOUBLE_EQ(second.y1, b - c.halfB);
                EXPECT_DOUBLE_EQ(second.y2, b + c.halfB);
                EXPECT_EQ(second.colour, kCurve);
            }
        }
    }
}

// The first call draws a single point, since there is no earlier point yet; each later call draws
// a line from the stored last point.
TEST(Modetracefenetre, TheContinuousStyleJoinsEachPointToTheWindowsPreviousOne) {
    RecordingSurface s;
    bool hasLast = false;
    double lastA = 0, lastB = 0;
    const double a[] = {0.1, 0.4, 0.9, 1.3};
    const double b[] = {2, -1, 3.5, 0};
    for (long i = 1; i <= 4; ++i) {
        // Other drawing in between must not change where the curve goes on from.
        s.setCurrentPosition(7, 7);
        modetracefenetre(s, 2, kCurve, i, a[i - 1], b[i - 1], hasLast, lastA, lastB);
    }
    const auto& ps = s.primitives();
    // One starting point plus three joins: each point after the first adds exactly one line.
    ASSERT_EQ(ps.size(), 4u);
    EXPECT_EQ(ps[0].kind, Kind::Point);
    EXPECT_EQ(ps[0].x1, a[0]);
    EXPECT_EQ(ps[0].y1, b[0]);
    for (std::size_t k = 1; k < 4; ++k) {
        EXPECT_EQ(ps[k].kind, Kind::Line);
        // Each line starts at the previous computed point, not at the surface's current position
        // (7, 7).
        EXPECT_EQ(ps[k].x1, a[k - 1]);
        EXPECT_EQ(ps[k].y1, b[k - 1]);
        EXPECT_EQ(ps[k].x2, a[k]);
        EXPECT_EQ(ps[k].y2, b[k]);
    }
}

// A projectile launched from G at (3, 10) m/s under g = 9.81 N/kg, 200 steps of 0.01 s: 2 s,
// so 0.2 s per unit and t at 5·t units. The value scales by hand: x reaches 6 m (1 m per unit),
// y its top 10²/(2·9.81) = 5.1 m (1 m per unit), vx stays 3 m/s (0.5 m/s per unit), vy starts at
// 9.9 m/s (1 m/s per unit).
TEST_F(TimeGraphsTest, TheOrdinatesFollowTheClosedFormOfAProjectile) {
    const double v0x = 3, v0y = 10, gAcc = 9.81;
    // perUnit is the value for one unit of the ordinate; value is the closed form relative to G;
    // the three strings are the expected label, axis name and scale text.
    struct Case {
        int quantity;
        double perUnit;
        std::function<double(double)> value;
        const char* caption;
        const char* scale;
        const char* valuePerUnit;
    };
    // vx stays 3 m/s, its magnitude scale is 5 and exponent 1, so 0.5 m/s per unit and "5.0E-1";
    // the others round up to 1 per unit.
    const Case cases[] = {
        {graph::kX, 1, [&](double t) { return v0x * t; }, "x(m) :", "x(m)", "1.0E0"},
        {graph::kY, 1, [&](double t) { return v0y * t - gAcc * t * t / 2; }, "y(m) :", "y(m)",
         "1.0E0"},
        {graph::kVx, 0.5, [&](double) { return v0x; }, "vx(m/s) :", "vx(m/s)", "5.0E-1"},
        {graph::kVy, 1, [&](double t) { return v0y - gAcc * t; }, "vy(m/s) :", "vy(m/s)", "1.0E0"},
    };
    // Filled once: the cases differ only in the quantity they read from the same rows.
    projectile(200, v0x, v0y, gAcc);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // Reset so that each quantity is the first one chosen and lands in fenetre1.
        graphs = TimeGraphs{};
        w1.forget();
        toggleGraphQuantity(g, c.quantity);
        const auto points = inColour(sinceLastClear(w1), kCurve);
        // Plot style 1 gives exactly one curve point for each of the 200 rows.
        ASSERT_EQ(points.size(), 200u);
        for (long i = 1; i <= 200; ++i) {
            const double t = 0.01 * static_cast<double>(i);
            const Primitive& p = points[static_cast<std::size_t>(i - 1)];
            EXPECT_EQ(p.kind, Kind::Point);
            // 2 s of run gives 0.2 s per unit, so time t sits at 5·t units: t = 2 s at 10.
            EXPECT_NEAR(p.x1, 5 * t, 1e-9) << i;
            // For y at t = 1 s: 10 − 9.81/2 = 5.095 m at 1 m per unit, so 5.095 units above the
            // axis.
            EXPECT_NEAR(p.y1, c.value(t) / c.perUnit, 1e-9) << i;
        }
        EXPECT_EQ(view[ControlName::member(key::fenetre1, key::lblx)].caption, c.caption);
        // 0.2 s per unit, written with one decimal and a power of ten.
        EXPECT_EQ(view[ControlName::member(key::fenetre1, key::Etiquette1)].caption, "2.0E-1");
        EXPECT_EQ(view[ControlName::member(key::fenetre1, key::Etiquette2)].caption,
                  c.valuePerUnit);
        EXPECT_EQ(view[ControlName::member(key::fenetre1, key::lblechelle)].caption, "Echelles :");
        EXPECT_EQ(view[ControlName::member(key::fenetre1, key::lblt)].caption, "t(s) :");
        const auto texts = w1.ofKind(Kind::Text);
        ASSERT_FALSE(texts.empty());
        // The name of the quantity is the last text axesfenetre draws.
        EXPECT_EQ(texts.back().text, c.scale);
        // Toggles the quantity off again, which frees fenetre1 for the next case.
        toggleGraphQuantity(g, c.quantity);
    }
}

TEST_F(TimeGraphsTest, TenSecondsShowOneSecondPerUnit) {
    // 1000 steps of 0.01 s last 10 s, the one case where the time axis needs no power of ten.
    projectile(1000, 0.5, 20, 9.81);
    toggleGraphQuantity(g, graph::kVy);
    EXPECT_EQ(view[ControlName::member(key::fenetre1, key::Etiquette1)].caption, "1.0E0");
    // The last point, at 10 s, on the end of the time axis.
    const auto points = inColour(sinceLastClear(w1), kCurve);
    ASSERT_EQ(points.size(), 1000u);
    EXPECT_NEAR(points.back().x1, 10, 1e-9);
}

// A measured motion whose rows carry their own times (images not evenly spaced): each point at
// its own time, and the time axis ends on the last one (10 s: one second per unit).
TEST_F(TimeGraphsTest, RowsWithTheirOwnTimesArePlottedAtThoseTimes) {
    // Four rows are filled; the own times below replace their evenly spaced times of 0.01 to 0.04
    // s.
    projectile(4, 0.5, 20, 9.81);
    // Sized to the table's capacity; index i holds the time of row i, so index 0 is never plotted.
    std::vector<double> times(static_cast<std::size_t>(table.capacity()), 0.0);
    const double own[] = {0, 1, 2, 6, 10};
    std::copy(std::begin(own), std::end(own), times.begin());
    table.setOwnTimes(times);
    toggleGraphQuantity(g, graph::kVy);
    // The time scale comes from the last own time, 10 s, and not from 4·dt.
    EXPECT_EQ(view[ControlName::member(key::fenetre1, key::Etiquette1)].caption, "1.0E0");
    const auto points = inColour(sinceLastClear(w1), kCurve);
    ASSERT_EQ(points.size(), 4u);
    // Rows 1 to 4 land at 1, 2, 6 and 10 s: the uneven gaps are kept.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(points[i].x1, own[i + 1], 1e-9) << i;
}

TEST_F(TimeGraphsTest, AResizeReplotsThatWindowOnlyAndTheEnergiesKeepTheWindows) {
    projectile(120, 3, 10, 9.81);
    toggleGraphQuantity(g, graph::kX);
    toggleGraphQuantity(g, graph::kVy);
    const auto before = sinceLastClear(w1);
    w1.forget();
    w2.forget();

    // Replots fenetre1 only, as a resize of that window needs; fenetre2 must receive nothing.
    replotGraphWindow(g, 0);
    EXPECT_TRUE(w2.primitives().empty());
    ASSERT_FALSE(w1.primitives().empty());
    EXPECT_EQ(w1.primitives().front().kind, Kind::Clear);
    // Exactly one Clear: the window is set up once and then replotted, not cleared per point.
    EXPECT_EQ(countOf(w1, Kind::Clear), 1);
    EXPECT_EQ(inColour(sinceLastClear(w1), kCurve).size(), 120u);
    // Same number of primitives as the first picture: axes, names and all 120 points again.
    EXPECT_EQ(sinceLastClear(w1).size(), before.size());

    // The energies command redraws without setting the windows up again.
    w1.forget();
    // With the energies command active, redraw still calls prepareGraphWindows, but no Clear may
    // be recorded.
    interaction.commandNumber = command::kEnergies;
    scene.redessinetout();
    EXPECT_EQ(countOf(w1, Kind::Clear), 0);
}

// --- Following a run -------------------------------------------------------------------------

class RunFollowerTest : public TimeGraphsTest {
protected:
    // Runs `n` steps of a projectile through the follower, as the run loop calls it.
    void run(long n, double v0x, double v0y, double gAcc,
             const std::function<void(long)>& afterPoint = {}) {
        // Stored in the model before the run starts, so runStarted can base its first scales on
        // the launch speeds.
        state.vx0 = v0x;
        state.vy0 = v0y;
        table.redimension(static_cast<long>(state.N));
        // The point count stays 0 during the run, so the follower must go by the index passed to
        // pointComputed and not by the table's count.
        table.setPointCount(0);
        follower.runStarted();
        for (long i = 1; i <= n; ++i) {
            fillRow(i, v0x, v0y, gAcc);
            follower.pointComputed(i);
            // Called after each point is plotted, so a test can change assignments or replot
            // mid-run at a chosen point.
            if (afterPoint) afterPoint(i);
        }
        // Set only at the end, as the run loop records the finished trajectory.
        table.setPointCount(n);
    }

    // What a fresh redraw shows of the table: the same assignments on new surfaces.
    std::vector<Primitive> freshPicture(int window) {
        // A new TimeGraphs keeps no scales or last points from the run, so its picture depends
        // only on the table and the assignments.
        TimeGraphs fresh;
        fresh.assigned = graphs.assigned;
        fresh.shown = graphs.shown;
        RecordingSurface s1, s2;
        // Reuses the same model, table and view through the Context base, with only the graph
        // state and the surfaces replaced.
        GraphContext other{static_cast<Context&>(g), fresh, {&s1, &s2}};
        redraw(other);
        return sinceLastClear(window == 0 ? s1 : s2);
    }

    // Built after g, which the base class declares, so the follower binds a context that is
    // complete.
    GraphRunFollower follower{g};
};

// Compares kind, colour, text and coordinates for exact equality, so the end of a run must match a
// redraw exactly and not just closely.
bool samePicture(const std::vector<Primitive>& a, const std::vector<Primitive>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const Primitive& p = a[k];
        const Primitive& q = b[k];
        if (p.kind != q.kind || p.colour != q.colour || p.text != q.text || p.x1 != q.x1 ||
            p.y1 != q.y1 || p.x2 != q.x2 || p.y2 != q.y2) {
            return false;
        }
    }
    return true;
}

// A fall thrown up at 0.5 m/s for 2.5 s: y and vy grow far beyond what the start knows (nothing
// for y, the initial 0.5 m/s for vy), and with 0.2 s per unit the last points reach past the
// right edge. Every point is drawn inside its window as it comes; the run ends on the picture
// a redraw gives.
TEST_F(RunFollowerTest, ScalesWidenDuringTheRunAndTheEndMatchesARedraw) {
    state.N = 250;
    // Assigned directly, without toggling, so no redraw has drawn the table before the run.
    graphs.assigned = {graph::kY, graph::kVy};
    graphs.shown[graph::kY] = graphs.shown[graph::kVy] = true;
    // Launched upward at 0.5 m/s with no horizontal speed: after 2.5 s, y is about 0.5·2.5 −
    // 9.81·2.5²/2 ≈ −29.4 m and vy about −24 m/s, both far beyond the starting scales.
    run(250, 0, 0.5, 9.81);
    for (int w = 0; w < 2; ++w) {
        const RecordingSurface& s = w == 0 ? w1 : w2;
        SCOPED_TRACE(w);
        // Every point drawn during the run lay inside the plot at the scale of its time.
        long drawn = 0;
        for (const auto& p : s.ofKind(Kind::Point)) {
            // 12 is the right edge of the window's coordinates; a point past it would be drawn off
            // the plot.
            EXPECT_LE(p.x1, 12 * (1 + 1e-9));
            EXPECT_LE(std::fabs(p.y1), 10 * (1 + 1e-9));
            ++drawn;
        }
        // The last picture holds every point, once.
        EXPECT_EQ(inColour(sinceLastClear(s), kCurve).size(), 250u);
        // At least the first setup and one widening.
        EXPECT_GE(countOf(s, Kind::Clear), 2);
        // Each widening at least doubles the scale: a few replots of the points so far, far
        // from one per point.
        EXPECT_LE(drawn, 6 * 250);
    }
    EXPECT_EQ(view[ControlName::member(key::fenetre1, key::lblx)].caption, "y(m) :");

    // Ends the run, which must leave each window as a redraw from scratch would draw it.
    follower.runEnded();
    for (int w = 0; w < 2; ++w) {
        SCOPED_TRACE(w);
        const RecordingSurface& s = w == 0 ? w1 : w2;
        EXPECT_TRUE(samePicture(sinceLastClear(s), freshPicture(w)));
    }
    // The end is drawn as the redraw draws it: at 0.2 s per unit, 2.5 s is past the right edge.
    const auto points = inColour(sinceLastClear(w1), kCurve);
    // 2.5 s at 0.2 s per unit is 12.5 units, past the right edge at 12, exactly as the redraw
    // places it.
    EXPECT_NEAR(points.back().x1, 12.5, 1e-9);
    EXPECT_EQ(view[ControlName::member(key::fenetre1, key::Etiquette1)].caption, "2.0E-1");
}

// 8000 points into two windows: each point is drawn a bounded number of times, the windows are
// set up again only a few times.
TEST_F(RunFollowerTest, ALongRunPlotsEachPointABoundedNumberOfTimes) {
    state.N = 8000;
    // 8000 steps of 1 ms give 8 s, so the time scale ends at 1 s per unit.
    state.dt = 0.001;
    graphs.assigned = {graph::kX, graph::kVy};
    graphs.shown[graph::kX] = graphs.shown[graph::kVy] = true;
    run(8000, 4, 30, 9.81);
    for (const RecordingSurface* s : {&w1, &w2}) {
        // At most three plots of each point across all of the window's setups.
        EXPECT_LE(countOf(*s, Kind::Point), 3 * 8000);
        // Each Clear marks one setup of the window; at most 40 for 8000 points.
        EXPECT_LE(countOf(*s, Kind::Clear), 40);
        EXPECT_EQ(inColour(sinceLastClear(*s), kCurve).size(), 8000u);
    }
    follower.runEnded();
    EXPECT_TRUE(samePicture(sinceLastClear(w1), freshPicture(0)));
    EXPECT_TRUE(samePicture(sinceLastClear(w2), freshPicture(1)));
}

TEST_F(RunFollowerTest, AWindowAssignedDuringTheRunFollowsFromThere) {
    state.N = 300;
    graphs.assigned = {graph::kX, graph::kNone};
    graphs.shown[graph::kX] = true;
    // At point 150 fenetre2 receives vy without any redraw; the follower has to notice the change
    // itself.
    run(300, 2, 8, 9.81, [&](long i) {
        if (i == 150) {
            graphs.assigned[1] = graph::kVy;
            graphs.shown[graph::kVy] = true;
        }
    });
    // The 150 earlier points are drawn too, so the window shows all 300 and not only the ones
    // after the assignment.
    EXPECT_EQ(inColour(sinceLastClear(w2), kCurve).size(), 300u);
    EXPECT_EQ(view[ControlName::member(key::fenetre2, key::lblx)].caption, "vy(m/s) :");
    follower.runEnded();
    EXPECT_TRUE(samePicture(sinceLastClear(w2), freshPicture(1)));
}

TEST_F(RunFollowerTest, AResizeDuringTheRunRedrawsThePointsComputedSoFar) {
    state.N = 300;
    graphs.assigned = {graph::kX, graph::kVy};
    graphs.shown[graph::kX] = graphs.shown[graph::kVy] = true;
    std::vector<Primitive> before;
    run(300, 2, 8, 9.81, [&](long i) {
        if (i != 120) return;
        before = sinceLastClear(w1);
        w2.forget();
        // During the run, replotWindow redraws fenetre1 from the points computed so far and
        // reports that it did.
        EXPECT_TRUE(follower.replotWindow(0));
        // The replot must give the same picture as before it, with all 120 points.
        EXPECT_TRUE(samePicture(sinceLastClear(w1), before));
        EXPECT_EQ(inColour(sinceLastClear(w1), kCurve).size(), 120u);
        EXPECT_TRUE(w2.primitives().empty());
    });
    follower.runEnded();
    // After the run it returns false, leaving the resize to the ordinary replot.
    EXPECT_FALSE(follower.replotWindow(0));
    EXPECT_EQ(inColour(sinceLastClear(w1), kCurve).size(), 300u);
}

TEST_F(RunFollowerTest, ARunWithNothingToDrawEndsWithTheMessageOfTheRedraw) {
    // vx stays 0 with no horizontal launch speed, so nothing can be drawn in fenetre1.
    graphs.assigned = {graph::kVx, graph::kNone};
    graphs.shown[graph::kVx] = true;
    // Checked by hand, because the assignment above bypasses the toggle that would check it.
    view[key::mnuvx].checked = true;
    run(100, 0, 5, 9.81);
    // No message during the run; it comes only with the end-of-run redraw.
    EXPECT_TRUE(user.messages.empty());
    follower.runEnded();
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.messages[0].text, "Tracé de vx(t) impossible");
    // As after a failed toggle, the window is freed and its menu unchecked.
    EXPECT_EQ(graphs.assigned[0], graph::kNone);
    EXPECT_FALSE(view[key::mnuvx].checked);
}

}  // namespace
}  // namespace velmora
