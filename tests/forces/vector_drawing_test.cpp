// The shared vector drawings: the angle of a vector, the arrow of a force with its name, the
// thick arrowheads of a zoomed window, and the axes.
#include "forces/vector_drawing.h"

#include <cmath>

#include "forces/forces_fixture.h"

namespace velmora::test {
namespace {

using Kind = RecordingSurface::Kind;

double length(const RecordingSurface::Primitive& p) { return std::hypot(p.x2 - p.x1, p.y2 - p.y1); }

TEST(AngleOfVector, QuadrantsAndAxes) {
    struct Case {
        double x, y, degrees;
    };
    const Case cases[] = {
        {1, 1, 45},   {-1, 1, 135}, {-1, -1, -135}, {1, -1, -45}, {0, 2, 90},
        {0, -2, -90}, {0, 0, -90},  {-1, 0, -180},  {3, 0, 0},
    };
    for (const auto& c : cases) {
        // π = 3.14159 makes the results differ from exact degrees in the sixth digit.
        EXPECT_NEAR(anglevecteur(c.x, c.y), c.degrees, 1e-4) << c.x << ", " << c.y;
    }
}

TEST_F(ForcesTest, AListForceIsShaftArrowheadNameAndNameArrow) {
    start();
    const double sF = state().frame.forceScale;
    Force& f = forces().list.at(1);
    forces().list.count = 1;
    f.name = "F";
    f.fx = 1;
    f.fy = 1;
    f.pointX = sF * 5000;
    f.pointY = sF * 4000;
    f.colour = 255;
    m_surface.forget();

    drawListForce(ctx(), 1);

    const auto lines = m_surface.ofKind(Kind::Line);
    ASSERT_EQ(lines.size(), 6u);  // shaft, two legs, three strokes of the name arrow
    const double tipX = (f.pointX + 1) / sF;
    const double tipY = (f.pointY - 1) / sF;
    EXPECT_NEAR(lines[0].x1, 5000, 1e-6);
    EXPECT_NEAR(lines[0].y1, 4000, 1e-6);
    EXPECT_NEAR(lines[0].x2, tipX, 1e-6);
    EXPECT_NEAR(lines[0].y2, tipY, 1e-6);
    EXPECT_EQ(lines[0].colour, 255);
    // Legs of 200 units leave the tip backwards at ±20° about the 45° vector (y down).
    std::vector<double> legAngles;
    for (int i = 1; i <= 2; ++i) {
        EXPECT_NEAR(lines[i].x1, tipX, 1e-9);
        EXPECT_NEAR(lines[i].y1, tipY, 1e-9);
        EXPECT_NEAR(length(lines[i]), 200, 1e-6);
        EXPECT_EQ(lines[i].colour, 255);
        legAngles.push_back(std::atan2(-(lines[i].y2 - lines[i].y1), lines[i].x2 - lines[i].x1) *
                            180 / M_PI);
    }
    EXPECT_NEAR(legAngles[0], 45 + 20 - 180, 1e-2);
    EXPECT_NEAR(legAngles[1], 45 - 20 - 180, 1e-2);

    const auto name = texts("F");
    ASSERT_EQ(name.size(), 1u);
    EXPECT_NEAR(name[0].x1, (5000 + tipX) / 2, 1e-6);
    EXPECT_NEAR(name[0].y1, (4000 + tipY) / 2, 1e-6);
    EXPECT_EQ(name[0].font, FontSpec{});
    // The small arrow sits over the name: from the end of the text, 40 units back per character.
    const double cx = name[0].x1 + m_surface.textWidth("F") - 40;
    const double cy = name[0].y1;
    EXPECT_NEAR(lines[3].x1, cx - 100, 1e-6);
    EXPECT_NEAR(lines[3].y1, cy - 20, 1e-6);
    EXPECT_NEAR(lines[3].x2, cx + 20, 1e-6);
    EXPECT_EQ(lines[3].colour, kBlack);
    EXPECT_NEAR(lines[4].x2, cx - 30, 1e-6);
    EXPECT_NEAR(lines[4].y2, cy - 70, 1e-6);
    EXPECT_NEAR(lines[5].y2, cy + 30, 1e-6);
}

TEST_F(ForcesTest, ZoomedArrowheadLegsAreFansWideningFromFiveZToTenZ) {
    start();
    state().frame.zoomFactor = 2;
    m_surface.forget();
    Colour colour = kNoColour;
    flechevecteur(ctx(), 6000, 4000, 30, colour);
    EXPECT_EQ(colour, kBlack);  // "no colour" is drawn black and written back
    const auto lines = m_surface.ofKind(Kind::Line);
    ASSERT_EQ(lines.size(), 22u);  // 5z + 1 strokes per leg
    for (int leg = 0; leg < 2; ++leg) {
        const auto& first = lines[static_cast<std::size_t>(leg * 11)];
        const auto& last = lines[static_cast<std::size_t>(leg * 11 + 10)];
        EXPECT_NEAR(std::hypot(last.x1 - first.x1, last.y1 - first.y1), 10, 1e-9);
        EXPECT_NEAR(std::hypot(last.x2 - first.x2, last.y2 - first.y2), 20, 1e-9);
        EXPECT_EQ(first.colour, kBlack);
    }
    // The arrowhead of a tip outside the window is not drawn; its eraser has no such test.
    m_surface.forget();
    Colour red = 255;
    flechevecteur(ctx(), 0, 4000, 30, red);
    EXPECT_TRUE(m_surface.primitives().empty());
    effaceflechevecteur(ctx(), 0, 4000, 30);
    EXPECT_EQ(m_surface.ofKind(Kind::Line).size(), 22u);
    EXPECT_EQ(m_surface.ofKind(Kind::Line)[0].colour, m_surface.backColour());
}

TEST_F(ForcesTest, ErasingAForceRedrawsItInTheBackgroundColour) {
    start();
    const double sF = state().frame.forceScale;
    forces().list.count = 1;
    forces().list.at(1) = Force{"Fa", 0, -1, sF * 5000, sF * 4000, 255};
    m_surface.forget();
    effaceforce(ctx(), 1);
    for (const auto& p : m_surface.primitives()) EXPECT_EQ(p.colour, m_surface.backColour());
    EXPECT_EQ(m_surface.ofKind(Kind::Line).size(), 6u);
    ASSERT_EQ(texts("Fa").size(), 1u);
    EXPECT_EQ(m_surface.foreColour(), kBlack);
}

}  // namespace
}  // namespace velmora::test
