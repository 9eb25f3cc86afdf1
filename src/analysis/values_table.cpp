#include "analysis/values_table.h"

#include <cmath>
#include <string>

#include "analysis/measuring_tools.h"
#include "core/key_codes.h"
#include "core/plot_style.h"

namespace velmora {

namespace {

constexpr int kColumns = 7;
// Height of the grid on a window 8700 twips high; it grows with the window.
constexpr double kGridHeight = 2850;
constexpr double kReferenceWindowHeight = 8700;
// With a vertical scroll bar this many rows show at once.
constexpr int kVisibleRows = 11;

// The styles that mark one point in ten list one point in ten.
bool spacedStyle(int style) {
    return style >= 0 && style < kPlotStyleCount &&
           plotStyles()[static_cast<std::size_t>(style)].everyTenth;
}

}  // namespace

void showValuesTable(AnalysisContext& ctx) {
    const Model& s = ctx.state;
    const long n = ctx.table.pointCount();
    releaseMeasuringTools(ctx);
    ctx.interaction.disarm();

    const bool spaced = spacedStyle(s.plotStyle);
    const long rows = spaced ? n / 10 + 1 : n + 1;
    if (rows <= 1) return;

    // Geometry in twips: the grid's right edge on the drawing's right bound.
    const WindowMetrics& w = ctx.window;
    double width = kValuesGridDesignWidth * kColumns / 5;
    if (rows > 11) width *= 41.0 / 40;
    if (w.clientWidthTwips > 15000 && w.clientHeightTwips > 11000) width *= 5.5 / 7;
    const double f = kReferenceWindowHeight / w.clientHeightTwips;
    double height = kGridHeight / f;
    ControlState& control = ctx.view["MSFlexGrid"];
    GridModel& grid = ctx.view.grid;
    grid.resize(static_cast<int>(rows), kColumns);
    grid.horizontalScrollBar = false;
    grid.verticalScrollBar = false;
    // A window lower than the design gets a horizontal scroll bar the first time.
    if (ctx.analysis.valuesGridFirstDisplay && f > 1) {
        grid.horizontalScrollBar = true;
        height *= 1 + 1.0 / static_cast<double>(rows);
        ctx.analysis.valuesGridFirstDisplay = false;
    }
    control.place(ctx.unitsToTwipsX(s.frame.drawRight) - width, control.geometry.top, width,
                  height);
    control.visible = true;

    // Rows share the grid's height: all of them when few, else eleven with a scroll bar for the
    // others.
    const double l = 1 + 1.0 / (2.0 * static_cast<double>(rows));
    const double barFactor = grid.horizontalScrollBar ? l : 1;
    const double shown = rows < 12 ? static_cast<double>(rows) : kVisibleRows;
    if (rows >= 12) grid.verticalScrollBar = true;
    const double rowHeight = std::nearbyint(height / (barFactor * shown));
    for (auto& h : grid.rowHeights) h = rowHeight;

    const char* const header[kColumns] = {"N",       "x(m)",     "y(m)",    "vx(m/s)",
                                          "vy(m/s)", "ax(m/s2)", "ay(m/s2)"};
    for (int c = 0; c < kColumns; ++c) grid.cell(0, c) = header[c];
    const std::string& pattern = s.formats.formatShort;
    const WorldFrame& frame = s.frame;
    auto fill = [&](int row, long i, long number) {
        grid.cell(row, 0) = std::to_string(number);
        grid.cell(row, 1) = ctx.format(ctx.table.x(i) - frame.originXm, pattern);
        grid.cell(row, 2) = ctx.format(frame.originYm - ctx.table.y(i), pattern);
        grid.cell(row, 3) = ctx.format(ctx.table.vx(i), pattern);
        grid.cell(row, 4) = ctx.format(ctx.table.vy(i), pattern);
        grid.cell(row, 5) = ctx.format(ctx.table.ax(i), pattern);
        grid.cell(row, 6) = ctx.format(ctx.table.ay(i), pattern);
    };
    if (spaced) {
        for (long i = 10; i <= n; i += 10) fill(static_cast<int>(i / 10), i, i / 10);
    } else {
        for (long i = 1; i <= n; ++i) fill(static_cast<int>(i), i, i);
    }
    ++grid.revision;
    ctx.view.panel(1).text = "Click droit sur le tableau pour l'effacer";
}

void gridRightClick(AnalysisContext& ctx) {
    ctx.view["MSFlexGrid"].visible = false;
    ctx.scene.redessinetout();
    ctx.view.panel(1).text = ctx.interaction.statusHint;
}

void gridShiftDrag(AnalysisContext& ctx, double dxTwips, double dyTwips) {
    Geometry& g = ctx.view["MSFlexGrid"].geometry;
    g.left += dxTwips;
    g.top += dyTwips;
}

void gridKeyDown(AnalysisContext& ctx, int keyCode) {
    int& wait = ctx.interaction.printWait;
    if (keyCode == key::kI) {
        wait = 2;
    } else if (keyCode == key::kEscape && wait == 1) {
        wait = 0;
    }
}

}  // namespace velmora
