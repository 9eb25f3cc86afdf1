#include "analysis/values_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "analysis/measuring_tools.h"
#include "core/key_codes.h"
#include "core/plot_style.h"

namespace velmora {

namespace {

constexpr int kColumns = 8;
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

const char* const kHeader[kColumns] = {"N",       "t(s)",    "x(m)",     "y(m)",
                                       "vx(m/s)", "vy(m/s)", "ax(m/s2)", "ay(m/s2)"};

// The number pattern of the chosen significant figures: scientific in the complete version,
// fixed decimals in the simplified one, which shows no powers of ten.
std::string digitsPattern(const Model& s, int digits) {
    const std::string decimals(static_cast<std::size_t>(std::max(1, digits - 1)), '0');
    return s.simplified ? "###0." + decimals : "0." + decimals + "E-0";
}

// Calls `row(number, cells)` for each row of the table of values, in order: every point, or
// every tenth in the spaced plot styles.
template <typename Row>
void forEachValuesRow(AnalysisContext& ctx, Row row) {
    const Model& s = ctx.state;
    const long n = ctx.table.pointCount();
    const std::string pattern = digitsPattern(s, ctx.analysis.valuesDigits);
    const WorldFrame& frame = s.frame;
    auto cells = [&](long i, long number) {
        return std::array<std::string, kColumns>{
            std::to_string(number),
            ctx.format(ctx.table.time(i, s.dt), pattern),
            ctx.format(ctx.table.x(i) - frame.originXm, pattern),
            ctx.format(frame.originYm - ctx.table.y(i), pattern),
            ctx.format(ctx.table.vx(i), pattern),
            ctx.format(ctx.table.vy(i), pattern),
            ctx.format(ctx.table.ax(i), pattern),
            ctx.format(ctx.table.ay(i), pattern)};
    };
    if (spacedStyle(s.plotStyle)) {
        for (long i = 10; i <= n; i += 10) row(i / 10, cells(i, i / 10));
    } else {
        for (long i = 1; i <= n; ++i) row(i, cells(i, i));
    }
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
    // The design width held numbers of two figures ("-2.0E-2"); each further figure widens
    // every column by one character in seven.
    double width = kValuesGridDesignWidth * kColumns / 5 * (ctx.analysis.valuesDigits + 5) / 7.0;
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

    for (int c = 0; c < kColumns; ++c) grid.cell(0, c) = kHeader[c];
    forEachValuesRow(ctx, [&](long number, const std::array<std::string, kColumns>& cells) {
        for (int c = 0; c < kColumns; ++c) grid.cell(static_cast<int>(number), c) = cells[c];
    });
    ++grid.revision;
    ctx.view.panel(1).text = "Click droit sur le tableau pour l'effacer";
}

void setValuesDigits(AnalysisContext& ctx, int digits) {
    ctx.analysis.valuesDigits = digits;
    for (int d : {3, 4, 6}) ctx.view["mnuchiffres" + std::to_string(d)].checked = d == digits;
    // A table of values on show is shown again with its new figures and widths.
    const GridModel& grid = ctx.view.grid;
    if (ctx.view["MSFlexGrid"].visible && grid.cols == kColumns && grid.rows > 0 &&
        grid.cells[0][1] == kHeader[1]) {
        showValuesTable(ctx);
    }
}

void copyValuesTable(AnalysisContext& ctx) {
    std::string text;
    for (int c = 0; c < kColumns; ++c) text += std::string(c ? "\t" : "") + kHeader[c];
    text += '\n';
    long rows = 0;
    forEachValuesRow(ctx, [&](long, const std::array<std::string, kColumns>& cells) {
        for (int c = 0; c < kColumns; ++c) text += (c ? "\t" : "") + cells[c];
        text += '\n';
        ++rows;
    });
    if (rows == 0) {
        ctx.user.message("Aucune valeur à copier en l'absence de trajectoire", "Tableau",
                         MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    ctx.view.textToCopy = text;
}

std::string gridText(const GridModel& grid, int r0, int r1, int c0, int c1) {
    r0 = std::max(r0, 1);
    r1 = std::min(r1, grid.rows - 1);
    c0 = std::max(c0, 0);
    c1 = std::min(c1, grid.cols - 1);
    std::string text;
    if (grid.rows < 1 || c0 > c1) return text;
    auto line = [&](int r) {
        for (int c = c0; c <= c1; ++c) {
            if (c > c0) text += '\t';
            text += grid.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        }
        text += '\n';
    };
    line(0);
    for (int r = r0; r <= r1; ++r) line(r);
    return text;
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
