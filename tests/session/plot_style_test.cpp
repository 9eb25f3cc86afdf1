/*
 * Checks the table of eight plot styles and tracepoint, which draws the current row of the
 * trajectory table in the shape of the chosen style, in drawing units (metres divided by
 * lengthScale). Parameterised cases fix each style's primitives around a single point; the other
 * tests check that a pending colour is taken first. Full runs through RunFixture check that the
 * spaced styles draw only every tenth point, that the continuous style links each point to the one
 * before and starts a new polyline after a pause, and that the paving style also marks the origin.
 */
#include "core/plot_style.h"

#include <gtest/gtest.h>

#include "run_fixture.h"

namespace velmora {
namespace {

using Kind = RecordingSurface::Kind;
using Primitive = RecordingSurface::Primitive;
using test::RunFixture;

// Only styles 4, 5 and 7 have everyTenth set and carry the one-in-ten tooltip; the others have an
// empty tooltip.
TEST(PlotStyles, OnlyTheSpacedStylesDrawOnePointInTenAndSaySo) {
    const auto& styles = plotStyles();
    const char* const names[] = {"croix rapprochées", "points rapprochés", "tracé continu",
                                 "carrés rapprochés", "croix espacées",    "carrés espacés",
                                 "grandes croix",     "pavés espacés"};
    for (int i = 0; i < kPlotStyleCount; ++i) {
        const PlotStyle& st = styles[static_cast<std::size_t>(i)];
        const bool spaced = i == 4 || i == 5 || i == 7;
        EXPECT_EQ(std::string(st.name), names[i]);
        EXPECT_EQ(st.everyTenth, spaced) << i;
        EXPECT_EQ(std::string(st.tooltip), spaced ? "Tracé d'1 point sur 10 calculés" : "") << i;
    }
}

// One point at (1, 2) m with a scale of 0.001 m per unit: (1000, 2000) drawing units, index 10
// so that the spaced styles draw it too.
struct MarkerCase {
    int style;
    // The primitives tracepoint must draw, in order.
    std::vector<Primitive> expected;
};

class Marker : public RunFixture, public ::testing::WithParamInterface<MarkerCase> {};

// Set as the trajectory colour, so every primitive except the black outline of style 7 must carry
// it.
constexpr Colour kTrace = rgb(0, 0, 255);

Primitive prim(Kind k, double x1, double y1, double x2, double y2, Colour c = kTrace) {
    Primitive p{};
    p.kind = k;
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    p.colour = c;
    return p;
}

// With lengthScale 0.001, the point (1, 2) m lands at (1000, 2000). resumedFlag false means no
// pause precedes the point, so style 2 links it to the current position.
TEST_P(Marker, DrawsTheStyleShapeInTheTrajectoryColour) {
    s.frame.lengthScale = 0.001;
    s.ini.trajectoryColour = kTrace;
    s.plotStyle = GetParam().style;
    table.redimension(20);
    table.x(10) = 1;
    table.y(10) = 2;
    s.stepIndex = 10;
    s.resumedFlag = false;
    surface.forget();
    surface.setCurrentPosition(900, 1900);  // where the previous point of a polyline ended
    tracepoint(controller.context());

    const auto& got = surface.primitives();
    const auto& expected = GetParam().expected;
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].kind, expected[i].kind) << i;
        EXPECT_NEAR(got[i].x1, expected[i].x1, 1e-9) << i;
        EXPECT_NEAR(got[i].y1, expected[i].y1, 1e-9) << i;
        EXPECT_NEAR(got[i].x2, expected[i].x2, 1e-9) << i;
        EXPECT_NEAR(got[i].y2, expected[i].y2, 1e-9) << i;
        EXPECT_EQ(got[i].colour, expected[i].colour) << i;
    }
}

// Half-sizes in drawing units: crosses of ±20 (style 0), ±30 (style 4) and ±100 (style 6); boxes
// of ±20 (style 3) and ±60 (style 5). Style 7 draws a ±120 filled box, then a black outline of the
// same size. Style 1 is a single point, and style 2 a line from (900, 1900).
INSTANTIATE_TEST_SUITE_P(
    Styles, Marker,
    ::testing::Values(
        MarkerCase{
            0, {prim(Kind::Line, 980, 2000, 1020, 2000), prim(Kind::Line, 1000, 1980, 1000, 2020)}},
        MarkerCase{1, {prim(Kind::Point, 1000, 2000, 1000, 2000)}},
        MarkerCase{2, {prim(Kind::Line, 900, 1900, 1000, 2000)}},
        MarkerCase{3, {prim(Kind::Box, 980, 1980, 1020, 2020)}},
        MarkerCase{
            4, {prim(Kind::Line, 970, 2000, 1030, 2000), prim(Kind::Line, 1000, 1970, 1000, 2030)}},
        MarkerCase{5, {prim(Kind::Box, 940, 1940, 1060, 2060)}},
        MarkerCase{
            6, {prim(Kind::Line, 900, 2000, 1100, 2000), prim(Kind::Line, 1000, 1900, 1000, 2100)}},
        MarkerCase{7,
                   {prim(Kind::FilledBox, 880, 1880, 1120, 2120),
                    prim(Kind::Box, 880, 1880, 1120, 2120, kBlack)}}));

// A pending colour is used for this point, becomes the trajectory colour, and is then cleared to
// kNoColour.
TEST_F(RunFixture, TracepointTakesAPendingColourFirst) {
    s.frame.lengthScale = 0.001;
    s.plotStyle = 1;
    s.pendingColour = paletteColour(4);
    table.redimension(3);
    s.stepIndex = 1;
    surface.forget();
    tracepoint(controller.context());
    ASSERT_EQ(surface.primitives().size(), 1u);
    EXPECT_EQ(surface.primitives()[0].colour, paletteColour(4));
    EXPECT_EQ(s.ini.trajectoryColour, paletteColour(4));
    EXPECT_EQ(s.pendingColour, kNoColour);
}

class StyledRun : public RunFixture {
protected:
    // G is placed at (3000, 4000). dt = 0.1 and vx0 = 1 make x grow at every step, so each point
    // has a distinct x.
    void SetUp() override {
        RunFixture::SetUp();
        placeOrigin(3000, 4000);
        s.dt = 0.1;
        s.vx0 = 1;
    }
    // Drawing-unit x of row i.
    double unitsX(long i) const { return table.x(i) / s.frame.lengthScale; }
};

TEST_F(StyledRun, SpacedCrossesMarkPointsTenAndTwentyOfTwentyFive) {
    s.plotStyle = 4;
    s.N = 25;
    run();
    ASSERT_EQ(table.pointCount(), 25);
    const auto lines = surface.ofKind(Kind::Line);
    ASSERT_EQ(lines.size(), 4u);  // two crosses
    EXPECT_NEAR((lines[0].x1 + lines[0].x2) / 2, unitsX(10), 1e-6);
    EXPECT_NEAR((lines[2].x1 + lines[2].x2) / 2, unitsX(20), 1e-6);
}

// Stopping at step 20 and resuming at 25 still gives 30 rows and one primitive per row. The first
// point after the stop is drawn as a single pixel instead of a line from the point before, and
// resumedFlag is false again after the run.
TEST_F(StyledRun, ContinuousStyleStartsANewPolylineAfterAPause) {
    s.plotStyle = 2;
    s.N = 30;
    long atStop = -1;
    user.at(20, [&] {
        controller.stopperClick();
        atStop = s.stepIndex;
    });
    user.at(25, [&] { controller.relancerClick(); });
    run();
    ASSERT_GT(atStop, 2);
    ASSERT_EQ(table.pointCount(), 30);

    // Point 1 and the first point after the pause are single pixels; every other point is a
    // segment from the point before it.
    const auto& all = surface.primitives();
    ASSERT_EQ(all.size(), 30u);
    for (long i = 1; i <= 30; ++i) {
        const Primitive& p = all[static_cast<std::size_t>(i - 1)];
        const bool newPolyline = i == 1 || i == atStop + 1;
        EXPECT_EQ(p.kind, newPolyline ? Kind::Point : Kind::Line) << i;
        EXPECT_NEAR(p.x2, unitsX(i), 1e-6) << i;
        if (!newPolyline) {
            EXPECT_NEAR(p.x1, unitsX(i - 1), 1e-6) << i;
        }
    }
    EXPECT_FALSE(s.resumedFlag);
}

// With N = 10, the paving style draws the origin's ±120 box at the start, then only row 10. Each
// filled box is followed by its black outline.
TEST_F(StyledRun, PavingStyleAlsoMarksTheOriginAtTheStart) {
    s.plotStyle = 7;
    s.N = 10;
    run();
    const auto filled = surface.ofKind(Kind::FilledBox);
    ASSERT_EQ(filled.size(), 2u);  // the origin, then point 10
    EXPECT_NEAR(filled[0].x1, s.frame.originX - 120, 1e-9);
    EXPECT_NEAR(filled[0].y2, s.frame.originY + 120, 1e-9);
    EXPECT_EQ(filled[0].colour, s.ini.trajectoryColour);
    const auto outlines = surface.ofKind(Kind::Box);
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[0].colour, kBlack);
    EXPECT_NEAR(filled[1].x1, unitsX(10) - 120, 1e-6);
}

}  // namespace
}  // namespace velmora
