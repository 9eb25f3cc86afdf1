#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/values_table.h"
#include "analysis/zoom.h"
#include "core/control_keys.h"
#include "session/run_fixture.h"

namespace velmora {
namespace {

using test::RunFixture;

class ValuesTable : public RunFixture {
protected:
    // A uniform motion of `n` points along x at 1 m/s, one point per 0.01 s.
    void motion(long n, int style) {
        placeOrigin(2000, 4000);
        s.vx0 = 1;
        s.dt = 0.01;
        s.N = static_cast<double>(n);
        s.plotStyle = style;
        run();
        ASSERT_EQ(table.pointCount(), n);
    }
};

struct TableCase {
    const char* name;
    long points;
    int style;
    int rows;  // 0: no table
    bool verticalBar;
    long lastNumber;  // column N of the last row
    long lastPoint;   // the point that row shows
};

class ValuesTableRows : public ValuesTable, public ::testing::WithParamInterface<TableCase> {};

TEST_P(ValuesTableRows, OneRowPerPointOrPerTenPoints) {
    const TableCase& c = GetParam();
    motion(c.points, c.style);
    view.grid.resize(0, 0);
    controller.command(key::mnuvaleurs);
    if (c.rows == 0) {
        EXPECT_FALSE(view[key::MSFlexGrid].visible);
        EXPECT_EQ(view.grid.rows, 0);
        return;
    }
    ASSERT_TRUE(view[key::MSFlexGrid].visible);
    const GridModel& g = view.grid;
    ASSERT_EQ(g.rows, c.rows);
    ASSERT_EQ(g.cols, 8);
    EXPECT_EQ(g.text(0, 0), "N");
    EXPECT_EQ(g.text(0, 1), "t(s)");
    EXPECT_EQ(g.text(0, 7), "ay(m/s2)");
    EXPECT_EQ(g.verticalScrollBar, c.verticalBar);
    const int lastRow = c.rows - 1;
    const auto last = [&](int column) { return g.text(lastRow, column); };
    EXPECT_EQ(last(0), std::to_string(c.lastNumber));
    // The point's time and x (0.01 s and 0.01 m per point), to four significant figures.
    const std::string expected =
        controller.context().format(0.01 * static_cast<double>(c.lastPoint), "0.000E-0");
    EXPECT_EQ(last(1), expected);
    EXPECT_EQ(last(2), expected);
    EXPECT_EQ(last(4), "1.000E0");
    EXPECT_EQ(view.panel(1).text, "Click droit sur le tableau pour l'effacer");
    // The grid's right edge on the drawing's right bound.
    const Geometry& geo = view[key::MSFlexGrid].geometry;
    EXPECT_NEAR(geo.left + geo.width, controller.context().unitsToTwipsX(s.frame.drawRight), 1e-6);
    // Eleven rows show at once with the scroll bar; all of them without.
    const double shown = c.verticalBar ? 11 : c.rows;
    EXPECT_NEAR(g.rowHeights[0] * shown, geo.height, shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValuesTableRows,
    ::testing::Values(TableCase{"ThousandPlain", 1000, 0, 1001, true, 1000, 1000},
                      TableCase{"ThousandSpacedCrosses", 1000, 4, 101, true, 100, 1000},
                      TableCase{"NineSpacedSquares", 9, 5, 0, false, 0, 0},
                      TableCase{"FivePlain", 5, 1, 6, false, 5, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// The figures chosen in the table's menu refill a table on show; the copy holds every row with
// the header line, tab-separated, in the regional decimal convention.
TEST_F(ValuesTable, DigitsChoiceAndCopyAsTabSeparatedText) {
    motion(3, 0);
    controller.command(key::mnuvaleurs);
    controller.command(key::mnuchiffres6);
    EXPECT_TRUE(view[key::mnuchiffres6].checked);
    EXPECT_FALSE(view[key::mnuchiffres4].checked);
    EXPECT_EQ(view.grid.text(2, 1), "2.00000E-2");
    controller.command(key::mnuchiffres3);
    EXPECT_EQ(view.grid.text(2, 4), "1.00E0");
    s.commaDecimal = true;
    controller.command(key::mnucopietableau);
    EXPECT_EQ(view.textToCopy,
              "N\tt(s)\tx(m)\ty(m)\tvx(m/s)\tvy(m/s)\tax(m/s2)\tay(m/s2)\n"
              "1\t1,00E-2\t1,00E-2\t0,00E0\t1,00E0\t0,00E0\t0,00E0\t0,00E0\n"
              "2\t2,00E-2\t2,00E-2\t0,00E0\t1,00E0\t0,00E0\t0,00E0\t0,00E0\n"
              "3\t3,00E-2\t3,00E-2\t0,00E0\t1,00E0\t0,00E0\t0,00E0\t0,00E0\n");
    // A selection: rows 2 and 3, columns t and x, under their headers.
    EXPECT_EQ(gridText(view.grid, 2, 3, 1, 2), "t(s)\tx(m)\n2.00E-2\t2.00E-2\n3.00E-2\t3.00E-2\n");
}

// The rows' texts are made only when read, yet each is the point's values formatted as they were
// when the table was asked for: the first, a middle and the last row, every column, in both the
// every-point and the one-in-ten styles; the whole-table copy writes the same texts; and neither a
// later change of the decimal separator nor a new run changes a table on show.
TEST_F(ValuesTable, RowsMadeOnDemandHoldThePointsValues) {
    for (const int style : {0, 4}) {
        SCOPED_TRACE(style);
        placeOrigin(2000, 6000);
        s.vx0 = 3;
        s.vy0 = 5;
        s.dt = 0.001;
        s.N = 200;
        s.plotStyle = style;
        forces.fields.gy = -9.81;
        s.motionKind = motion::kUniformField;
        run();
        ASSERT_EQ(table.pointCount(), 200);
        controller.command(key::mnuvaleurs);
        const GridModel& g = view.grid;
        const long every = style == 4 ? 10 : 1;
        ASSERT_EQ(g.rows, 200 / every + 1);
        // Only the headings are stored.
        EXPECT_EQ(g.cells.size(), 1u);

        const std::string pattern = "0.000E-0";
        const auto eager = [&](long i) {
            const Context& c = controller.context();
            return std::vector<std::string>{
                std::to_string(i / every),      c.format(table.time(i, s.dt), pattern),
                c.format(X(i), pattern),        c.format(Y(i), pattern),
                c.format(table.vx(i), pattern), c.format(table.vy(i), pattern),
                c.format(table.ax(i), pattern), c.format(table.ay(i), pattern)};
        };
        const auto shown = [&](int row) {
            std::vector<std::string> texts;
            for (int c = 0; c < g.cols; ++c) texts.push_back(g.text(row, c));
            return texts;
        };
        const int lastRow = g.rows - 1;
        std::vector<std::vector<std::string>> expected;
        for (const int row : {1, lastRow / 2, lastRow}) {
            expected.push_back(eager(row * every));
            EXPECT_EQ(shown(row), expected.back()) << "row " << row;
        }
        // The closed form of the last point: t = 0.2 s, x = vx0·t = 0.6 m and
        // y = vy0·t − g·t²/2 = 0.8038 m.
        EXPECT_EQ(shown(lastRow)[1], "2.000E-1");
        EXPECT_EQ(shown(lastRow)[2], "6.000E-1");
        EXPECT_EQ(shown(lastRow)[3], "8.038E-1");

        controller.command(key::mnucopietableau);
        std::string firstLine;
        for (const std::string& text : expected.front()) firstLine += text + '\t';
        firstLine.back() = '\n';
        EXPECT_NE(view.textToCopy.find("ay(m/s2)\n" + firstLine), std::string::npos);

        s.commaDecimal = true;
        s.vx0 = 1;
        run();
        EXPECT_EQ(shown(1), expected.front());
        EXPECT_EQ(shown(lastRow), expected.back());
        s.commaDecimal = false;
    }
}

TEST_F(ValuesTable, NothingToCopyWithoutATrajectory) {
    user.messages.clear();
    controller.command(key::mnucopietableau);
    EXPECT_TRUE(view.textToCopy.empty());
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.messages[0].text, "Aucune valeur à copier en l'absence de trajectoire");
}

TEST_F(ValuesTable, GridEventsHideMoveAndAnswerThePrintWait) {
    motion(20, 0);
    controller.command(key::mnuvaleurs);
    const Geometry before = view[key::MSFlexGrid].geometry;
    controller.gridShiftDrag(150, -30);
    EXPECT_EQ(view[key::MSFlexGrid].geometry.left, before.left + 150);
    EXPECT_EQ(view[key::MSFlexGrid].geometry.top, before.top - 30);

    interaction.printWait = 1;
    controller.gridKeyDown(27);
    EXPECT_EQ(interaction.printWait, 0);
    controller.gridKeyDown(27);  // Esc cancels only a wait
    EXPECT_EQ(interaction.printWait, 0);
    controller.gridKeyDown(73);  // I goes whatever the wait
    EXPECT_EQ(interaction.printWait, 2);

    surface.forget();
    controller.gridRightClick();
    EXPECT_FALSE(view[key::MSFlexGrid].visible);
    EXPECT_GT(surface.ofKind(RecordingSurface::Kind::Clear).size(), 0u);
    EXPECT_EQ(view.panel(1).text, kDefaultStatusHint);
}

// ---------------------------------------------------------------------------------------------
// Zoom.

struct ZoomCase {
    const char* name;
    double x1, y1, x2, y2;
    ScaleWindow expected;
};

class ZoomRectangle : public RunFixture, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomRectangle, TheOutlinedRectangleFillsTheWindow) {
    const ZoomCase& c = GetParam();
    placeOrigin(2000, 4000);
    controller.command(key::mnuzoom);
    EXPECT_TRUE(interaction.armedWith(ToolKind::Zoom));
    EXPECT_TRUE(view[key::mnutailllenormale].enabled);
    EXPECT_EQ(s.frame.zoomFactor, 8);
    controller.pointerPress(1, 0, c.x1, c.y1);
    controller.pointerMove(1, 0, c.x2, c.y2);
    controller.pointerRelease(1, 0, c.x2, c.y2);
    const ScaleWindow& w = s.frame.scaleWindow;
    EXPECT_EQ(w.left, c.expected.left);
    EXPECT_EQ(w.top, c.expected.top);
    EXPECT_EQ(w.right, c.expected.right);
    EXPECT_EQ(w.bottom, c.expected.bottom);
    EXPECT_EQ(surface.scaleLeft(), c.expected.left);
    EXPECT_EQ(surface.scaleBottom(), c.expected.bottom);
    EXPECT_EQ(interaction.armed(), nullptr);

    controller.command(key::mnutailllenormale);
    EXPECT_TRUE(s.frame.scaleWindow.isNormal());
    EXPECT_EQ(s.frame.zoomFactor, 1);
    EXPECT_EQ(s.frame.drawLeft, 1000);
    EXPECT_EQ(s.frame.drawBottom, 7200);
    EXPECT_FALSE(view[key::mnutailllenormale].enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZoomRectangle,
    ::testing::Values(ZoomCase{"Plain", 3000, 2000, 6000, 4000, {1800, 800, 6800, 5200}},
                      // Within 1200 units of the top: the view starts at the drawing's top.
                      ZoomCase{"NearTheTop", 3000, 1000, 6000, 4000, {1800, 0, 6800, 5200}},
                      // Dragged up and to the left: the same rectangle as outlined.
                      ZoomCase{"Backwards", 6000, 4000, 3000, 2000, {1800, 800, 6800, 5200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ValuesTable, ShowingTheTableWhileZoomedReturnsToNormalSizeFirst) {
    motion(50, 0);
    controller.command(key::mnuzoom);
    controller.pointerPress(1, 0, 3000, 2000);
    controller.pointerRelease(1, 0, 6000, 4000);
    ASSERT_FALSE(s.frame.scaleWindow.isNormal());
    controller.command(key::mnuvaleurs);
    EXPECT_TRUE(s.frame.scaleWindow.isNormal());
    EXPECT_EQ(s.frame.zoomFactor, 1);
    EXPECT_TRUE(view[key::MSFlexGrid].visible);
    EXPECT_EQ(view.grid.rows, 51);
}

}  // namespace
}  // namespace velmora
