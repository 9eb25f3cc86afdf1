#include "core/plot_style.h"

namespace velmora {

namespace {

FontSpec markerFont(const char* name, double size, bool bold = false) {
    FontSpec f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    return f;
}

}  // namespace

const std::array<PlotStyle, kPlotStyleCount>& plotStyles() {
    // Styles 3, 5 and 7 show characters 224 and 142 of the Symbol font (written here as the
    // same code points, à and Ž, so that the font maps them to its own glyphs).
    static const std::array<PlotStyle, kPlotStyleCount> table = {{
        {"croix rapprochées", "+", FontSpec{}, "", false, MarkerShape::Cross, 20},
        {"points rapprochés", ".", FontSpec{}, "", false, MarkerShape::Pixel, 0},
        {"tracé continu", "/", FontSpec{}, "", false, MarkerShape::Polyline, 0},
        {"carrés rapprochés", "\u00E0", markerFont("Symbol", 7.5), "", false, MarkerShape::Square,
         20},
        {"croix espacées", "+.+", FontSpec{}, kEveryTenthTooltip, true, MarkerShape::Cross, 30},
        {"carrés espacés", "\u00E0.\u00E0", markerFont("Symbol", 7.5), kEveryTenthTooltip, true,
         MarkerShape::Square, 60},
        {"grandes croix", "+", markerFont("Arial", 18, true), "", false, MarkerShape::Cross, 100},
        {"pavés espacés", "\u017D", markerFont("Symbol", 20.25), kEveryTenthTooltip, true,
         MarkerShape::FilledSquare, kPavingHalfSide},
    }};
    return table;
}

void drawPaving(Surface& surface, double x, double y, Colour colour) {
    const double h = kPavingHalfSide;
    surface.filledBox(x - h, y - h, x + h, y + h, colour);
    surface.box(x - h, y - h, x + h, y + h, kBlack);
}

void tracepoint(Context& ctx) {
    Model& s = ctx.state;
    if (s.pendingColour != kNoColour) {
        s.ini.trajectoryColour = s.pendingColour;
        s.pendingColour = kNoColour;
    }
    if (s.plotStyle < 0 || s.plotStyle >= kPlotStyleCount) return;
    const PlotStyle& style = plotStyles()[static_cast<std::size_t>(s.plotStyle)];
    const long i = s.stepIndex;
    if (style.everyTenth && i % 10 != 0) return;

    const double scale = s.frame.lengthScale;
    const double x = ctx.table.x(i) / scale;
    const double y = ctx.table.y(i) / scale;
    const Colour colour = s.ini.trajectoryColour;
    const double h = style.halfSize;
    Surface& surface = ctx.surface;
    switch (style.shape) {
        case MarkerShape::Cross:
            surface.line(x - h, y, x + h, y, colour);
            surface.line(x, y - h, x, y + h, colour);
            break;
        case MarkerShape::Pixel:
            surface.point(x, y, colour);
            break;
        case MarkerShape::Polyline:
            // A new polyline at the first point and after every pause, so that the curve is not
            // joined across the gap of a pause.
            if (i == 1 || s.resumedFlag) {
                surface.point(x, y, colour);
                s.resumedFlag = false;
            } else {
                surface.line(surface.currentX(), surface.currentY(), x, y, colour);
            }
            break;
        case MarkerShape::Square:
            surface.box(x - h, y - h, x + h, y + h, colour);
            break;
        case MarkerShape::FilledSquare:
            drawPaving(surface, x, y, colour);
            break;
    }
}

}  // namespace velmora
