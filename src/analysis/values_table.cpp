#include "analysis/values_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/measuring_tools.h"
#include "core/control_keys.h"
#include "core/key_codes.h"
#include "core/number_format.h"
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

// One row of the table of values as numbers: the point's number in column N, then t, x and y
// (from G, y upward), vx, vy, ax and ay.
struct ValuesRow {
    long number;
    std::array<double, kColumns - 1> values;
};

// The rows of the table of values, in order: every point, or every tenth in the spaced plot
// styles. Kept as numbers, the table shows what the trajectory was when it was asked for even if
// a later run changes the trajectory.
std::vector<ValuesRow> valuesRows(const AnalysisContext& ctx) {
    const Model& s = ctx.state;
    const long n = ctx.table.pointCount();
    const WorldFrame& frame = s.frame;
    const long step = spacedStyle(s.plotStyle) ? 10 : 1;
    std::vector<ValuesRow> rows;
    rows.reserve(static_cast<std::size_t>(n / step));
    for (long i = step; i <= n; i += step) {
        rows.push_back({i / step,
                        {ctx.table.time(i, s.dt), ctx.table.x(i) - frame.originXm,
                         frame.originYm - ctx.table.y(i), ctx.table.vx(i), ctx.table.vy(i),
                         ctx.table.ax(i), ctx.table.ay(i)}});
    }
    return rows;
}

std::string cellText(const ValuesRow& row, int column, const std::string& pattern, char separator) {
    if (column == 0) return std::to_string(row.number);
    return formatNumber(row.values[static_cast<std::size_t>(column - 1)], pattern, separator);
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
    ControlState& control = ctx.view[key::MSFlexGrid];
    GridModel& grid = ctx.view.grid;
    // The rows' texts are made when the grid shows (or copies) them, with the figures and the
    // decimal separator of now.
    auto values = std::make_shared<const std::vector<ValuesRow>>(valuesRows(ctx));
    grid.resizeOnDemand(static_cast<int>(rows), kColumns,
                        [values, pattern = digitsPattern(s, ctx.analysis.valuesDigits),
                         separator = ctx.separator()](int row, int column) {
                            return cellText((*values)[static_cast<std::size_t>(row - 1)], column,
                                            pattern, separator);
                        });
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
    ctx.view.panel(1).text = "Click droit sur le tableau pour l'effacer";
}

void setValuesDigits(AnalysisContext& ctx, int digits) {
    ctx.analysis.valuesDigits = digits;
    for (const auto& [menu, d] : {std::pair{key::mnuchiffres3, 3}, std::pair{key::mnuchiffres4, 4},
                                  std::pair{key::mnuchiffres6, 6}}) {
        ctx.view[menu].checked = d == digits;
    }
    // A table of values on show is shown again with its new figures and widths.
    const GridModel& grid = ctx.view.grid;
    if (ctx.view[key::MSFlexGrid].visible && grid.cols == kColumns && grid.rows > 0 &&
        grid.cells[0][1] == kHeader[1]) {
        showValuesTable(ctx);
    }
}

void copyValuesTable(AnalysisContext& ctx) {
    std::string text;
    for (int c = 0; c < kColumns; ++c) text += std::string(c ? "\t" : "") + kHeader[c];
    text += '\n';
    const std::vector<ValuesRow> rows = valuesRows(ctx);
    const std::string pattern = digitsPattern(ctx.state, ctx.analysis.valuesDigits);
    for (const ValuesRow& row : rows) {
        for (int c = 0; c < kColumns; ++c) {
            if (c) text += '\t';
            text += cellText(row, c, pattern, ctx.separator());
        }
        text += '\n';
    }
    if (rows.empty()) {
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
            text += grid.text(r, c);
        }
        text += '\n';
    };
    line(0);
    for (int r = r0; r <= r1; ++r) line(r);
    return text;
}

void gridRightClick(AnalysisContext& ctx) {
    ctx.view[key::MSFlexGrid].visible = false;
    ctx.scene.redessinetout();
    ctx.view.panel(1).text = ctx.interaction.statusHint;
}

void gridShiftDrag(AnalysisContext& ctx, double dxTwips, double dyTwips) {
    Geometry& g = ctx.view[key::MSFlexGrid].geometry;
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
