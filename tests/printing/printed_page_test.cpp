// The printed page: its coordinates, its order, the colour rule in colour and in black and white,
// the whole area whatever the zoom, and the trajectory as stored.
#include "printing/printed_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/plot_style.h"
#include "printing_fixture.h"

namespace velmora::test {
namespace {

using Kind = RecordingSurface::Kind;
using Primitive = RecordingSurface::Primitive;

constexpr Colour kBlue = paletteColour(1);

class PrintedPageTest : public PrintingTest {
protected:
    // One copy of the page, printed in colour or in black and white through the frame.
    const RecordingSurface& printOnce(bool inColour = true) {
        m_log = PrintLog{};
        printWithOk([inColour](PrintingContext& p) { printModeClick(p, inColour ? 0 : 1); });
        EXPECT_EQ(pages().size(), 1u);
        return *pages().back();
    }

    // Point i of the table in drawing units.
    double px(long i) { return table().x(i) / state().frame.lengthScale; }
    double py(long i) { return table().y(i) / state().frame.lengthScale; }
};

// Where the first primitive satisfying `match` is, or -1.
template <typename Match>
long firstIndex(const RecordingSurface& page, Match match) {
    const auto& all = page.primitives();
    const auto it = std::find_if(all.begin(), all.end(), match);
    return it == all.end() ? -1 : static_cast<long>(it - all.begin());
}

long textIndex(const RecordingSurface& page, const std::string& text, long after = -1) {
    const auto& all = page.primitives();
    for (long i = after + 1; i < static_cast<long>(all.size()); ++i) {
        if (all[static_cast<std::size_t>(i)].kind == Kind::Text &&
            all[static_cast<std::size_t>(i)].text == text) {
            return i;
        }
    }
    return -1;
}

// The two strokes of a cross of half-size `h` on (x, y).
bool isCrossStroke(const Primitive& p, double x, double y, double h) {
    if (p.kind != Kind::Line) return false;
    const bool across = p.x1 == x - h && p.x2 == x + h && p.y1 == y && p.y2 == y;
    const bool down = p.x1 == x && p.x2 == x && p.y1 == y - h && p.y2 == y + h;
    return across || down;
}

TEST_F(PrintedPageTest, ThePageKeepsTheDrawingUnitsOnTheChosenPaper) {
    for (const bool portrait : {false, true}) {
        m_log = PrintLog{};
        printWithOk([portrait](PrintingContext& p) { printOrientationClick(p, portrait ? 0 : 1); });
        ASSERT_EQ(pages().size(), 1u);
        const RecordingSurface& page = *pages()[0];
        EXPECT_EQ(page.scaleRight(), kPageWidth);
        EXPECT_EQ(page.scaleBottom(), portrait ? kPortraitPageHeight : kLandscapePageHeight);
        const auto boxes = page.ofKind(Kind::Box);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0].x1, 1000);
        EXPECT_EQ(boxes[0].y1, 900);
        EXPECT_EQ(boxes[0].x2, 11700);
        EXPECT_EQ(boxes[0].y2, 7200);
    }
}

// The title and the comment, G, the axes, V0, the fields, the forces, the resultant and the
// spring, the annotations, then the trajectory, G again on top, O and the measuring marks.
TEST_F(PrintedPageTest, TheItemsComeInThePagesOrder) {
    buildRichScene();
    const RecordingSurface& page = printOnce();
    long at = -1;
    for (const char* label :
         {"Mouvement d'un projectile", "Simulation réalisée avec Velmora", "G", "x", " y", "x'",
          " y'", "V0", "g", "E", "B", "P", "R", "F", "S", "T", "Note"}) {
        const long next = textIndex(page, label, at);
        EXPECT_GT(next, at) << label << " is out of order";
        at = std::max(at, next);
    }
    const double h = plotStyles()[0].halfSize;
    const long firstMarker =
        firstIndex(page, [&](const Primitive& p) { return isCrossStroke(p, px(1), py(1), h); });
    const long lastG = textIndex(page, "G", at);
    const long o = textIndex(page, "O", lastG);
    EXPECT_GT(firstMarker, at);
    EXPECT_GT(lastG, firstMarker);
    EXPECT_GT(o, lastG);
    // The measuring marks come last: the cross mark of half-size 150 closes the page.
    const Primitive& last = page.primitives().back();
    EXPECT_TRUE(isCrossStroke(last, 6000, 3000, 150));
    EXPECT_GT(textIndex(page, "Ec", o), o);
}

TEST_F(PrintedPageTest, InColourEachItemKeepsItsColour) {
    buildRichScene();
    const IniSettings& ini = state().ini;
    const RecordingSurface& page = printOnce(true);
    const auto& all = page.primitives();
    auto colourOfText = [&](const std::string& text) {
        return all[static_cast<std::size_t>(textIndex(page, text))].colour;
    };
    EXPECT_EQ(page.ofKind(Kind::Box)[0].colour, kBlue);
    EXPECT_EQ(colourOfText("Mouvement d'un projectile"), paletteColour(4));
    EXPECT_EQ(colourOfText("Simulation réalisée avec Velmora"), paletteColour(5));
    EXPECT_EQ(colourOfText("V0"), ini.velocityColour);
    EXPECT_EQ(colourOfText("g"), ini.fieldColour);
    EXPECT_EQ(colourOfText("x"), paletteColour(2));
    for (int i = 1; i <= 3; ++i) {
        const Force& f = forces().list.at(i);
        EXPECT_EQ(colourOfText(f.name), f.colour) << f.name;
    }
    // The first cross of G and the cross of O are blue; the trajectory and G on top of it are in
    // the trajectory colour; the tools' cross in the pointer colour.
    const double gx = 4000, gy = 4000;
    const long firstG =
        firstIndex(page, [&](const Primitive& p) { return isCrossStroke(p, gx, gy, 100); });
    EXPECT_EQ(all[static_cast<std::size_t>(firstG)].colour, kBlue);
    const long lastGStroke = static_cast<long>(
        std::find_if(all.rbegin(), all.rend(),
                     [&](const Primitive& p) { return isCrossStroke(p, gx, gy, 100); }) -
        all.rbegin());
    EXPECT_EQ(all[all.size() - 1 - static_cast<std::size_t>(lastGStroke)].colour,
              ini.trajectoryColour);
    const double s = state().frame.lengthScale;
    const double ox = (state().frame.originXm + 3) / s;
    const double oy = (state().frame.originYm - 1) / s;
    const long oStroke =
        firstIndex(page, [&](const Primitive& p) { return isCrossStroke(p, ox, oy, 100); });
    ASSERT_GE(oStroke, 0);
    EXPECT_EQ(all[static_cast<std::size_t>(oStroke)].colour, kBlue);
    const long marker = firstIndex(page, [&](const Primitive& p) {
        return isCrossStroke(p, px(7), py(7), plotStyles()[0].halfSize);
    });
    EXPECT_EQ(all[static_cast<std::size_t>(marker)].colour, ini.trajectoryColour);
    EXPECT_EQ(all.back().colour, document().analysis.pointerColour);
}

// In black and white everything is black but the blue unoutlined squares of the paving style.
TEST_F(PrintedPageTest, InBlackAndWhiteOnlyThePavingSquaresStayBlue) {
    buildRichScene();
    state().plotStyle = kPavingStyle;
    const RecordingSurface& page = printOnce(false);
    int squares = 0;
    for (const Primitive& p : page.primitives()) {
        const bool paving = p.kind == Kind::FilledBox && p.x2 - p.x1 == 2 * kPavingHalfSide &&
                            p.x1 != 4000 - kPavingHalfSide;
        if (paving) {
            ++squares;
            EXPECT_EQ(p.colour, kBlue);
            continue;
        }
        EXPECT_EQ(p.colour, kBlack) << "primitive of kind " << static_cast<int>(p.kind);
    }
    EXPECT_EQ(squares, 4);  // points 10, 20, 30 and 40
    for (long i : {10L, 20L, 30L, 40L}) {
        const bool outlined = std::any_of(
            page.primitives().begin(), page.primitives().end(), [&](const Primitive& p) {
                return p.kind == Kind::Box && p.x1 == px(i) - kPavingHalfSide;
            });
        EXPECT_FALSE(outlined) << "point " << i;
    }
}

// A zoomed window prints the whole area, every vector with single strokes: the same page as at
// normal size. Printing changes nothing of the window's state.
TEST_F(PrintedPageTest, TheZoomDoesNotReachThePage) {
    buildRichScene();
    const std::vector<Primitive> normal = printOnce().primitives();
    WorldFrame& f = state().frame;
    f.zoomFactor = 5;
    f.drawLeft = 3000;
    f.drawRight = 6000;
    f.drawTop = 3000;
    f.drawBottom = 5000;
    f.scaleWindow = ScaleWindow{2800, 2800, 6300, 5300};
    state().pendingColour = paletteColour(12);
    const Colour trajectory = state().ini.trajectoryColour;
    const std::vector<Primitive> zoomed = printOnce().primitives();
    ASSERT_EQ(zoomed.size(), normal.size());
    for (std::size_t i = 0; i < normal.size(); ++i) {
        EXPECT_EQ(zoomed[i].kind, normal[i].kind) << i;
        EXPECT_EQ(zoomed[i].x1, normal[i].x1) << i;
        EXPECT_EQ(zoomed[i].y2, normal[i].y2) << i;
        EXPECT_EQ(zoomed[i].colour, normal[i].colour) << i;
    }
    EXPECT_EQ(f.zoomFactor, 5);
    EXPECT_EQ(f.drawLeft, 3000);
    EXPECT_EQ(state().pendingColour, paletteColour(12));
    EXPECT_EQ(state().ini.trajectoryColour, trajectory);
}

// Every stored point is printed, even beyond a lowered N; N = 0 ends the page after the
// annotations, and every copy is still printed.
TEST_F(PrintedPageTest, TheTrajectoryIsPrintedAsStored) {
    buildRichScene();
    const double h = plotStyles()[0].halfSize;
    auto markers = [&](const RecordingSurface& page) {
        long n = 0;
        for (long i = 1; i <= 40; ++i) {
            n += std::count_if(
                page.primitives().begin(), page.primitives().end(),
                [&](const Primitive& p) { return isCrossStroke(p, px(i), py(i), h); });
        }
        return n;
    };
    state().N = 20;
    EXPECT_EQ(markers(printOnce()), 80);

    state().N = 0;
    m_log = PrintLog{};
    printWithOk([](PrintingContext& p) { copiesKeyPress(p, '2'); });
    ASSERT_EQ(pages().size(), 2u);
    EXPECT_EQ(m_log.ended, 2);
    for (const auto& page : pages()) {
        EXPECT_EQ(markers(*page), 0);
        EXPECT_EQ(textsOf(*page).back(), "Note");
    }
}

// The continuous style is one polyline from point 1, even across a pause.
TEST_F(PrintedPageTest, TheContinuousStyleIsOneLine) {
    buildRichScene();
    state().plotStyle = 2;
    state().resumedFlag = true;
    const RecordingSurface& page = printOnce();
    const auto& all = page.primitives();
    const long start = firstIndex(page, [&](const Primitive& p) {
        return p.kind == Kind::Point && p.x1 == px(1) && p.y1 == py(1);
    });
    ASSERT_GE(start, 0);
    for (long i = 2; i <= 40; ++i) {
        const Primitive& p = all[static_cast<std::size_t>(start + i - 1)];
        EXPECT_EQ(p.kind, Kind::Line) << i;
        EXPECT_DOUBLE_EQ(p.x1, px(i - 1));
        EXPECT_DOUBLE_EQ(p.x2, px(i));
    }
    EXPECT_TRUE(state().resumedFlag);
}

// The pendulum's picture closes the page, all of it in the field colour (black in black and
// white); the window keeps the angle text of its own last picture.
TEST_F(PrintedPageTest, ThePendulumIsPrintedInOneColour) {
    WorldFrame& f = state().frame;
    f.originX = f.originY = 6000;
    f.originXm = f.originYm = 6000 * f.lengthScale;
    state().motionKind = motion::kPendulum;
    document().pendulum.angleText = "12.0 °";
    for (const bool inColour : {true, false}) {
        const RecordingSurface& page = printOnce(inColour);
        const long support = textIndex(page, "Go");
        ASSERT_GE(support, 0);
        // Everything after the origin's "G" on top of the trajectory is the pendulum's.
        const auto& all = page.primitives();
        long first = support;
        while (first > 0 && all[static_cast<std::size_t>(first - 1)].text != "G") --first;
        ASSERT_GT(first, 0);
        const Colour ink = inColour ? state().ini.fieldColour : kBlack;
        for (std::size_t i = static_cast<std::size_t>(first); i < all.size(); ++i) {
            EXPECT_EQ(all[i].colour, ink) << "primitive " << i;
        }
        EXPECT_EQ(all.back().kind, Kind::Text);
        EXPECT_NE(all.back().text.find("°"), std::string::npos);
    }
    EXPECT_EQ(document().pendulum.angleText, "12.0 °");
}

}  // namespace
}  // namespace velmora::test
