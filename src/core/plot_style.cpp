/*
 * Builds the table of the eight trajectory marker styles once and draws one trajectory point in
 * one of them. tracepoint takes any pending colour as the trajectory colour, decides whether the
 * continuous curve starts anew, and hands the point to drawTrajectoryMarker. That function looks
 * the style up, skips points an every-tenth style leaves out, turns table metres into drawing
 * units and draws the style's shape. Both check the style index against kPlotStyleCount, so a
 * style outside 0 to 7 draws nothing.
 */
#include "core/plot_style.h"

#include "core/pending_colour.h"

namespace velmora {

namespace {

// Fields not passed keep FontSpec's own defaults.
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

void drawTrajectoryMarker(Surface& surface, const TrajectoryTable& table, double lengthScale,
                          int plotStyle, long i, bool startPolyline, const MarkerColours& colours) {
    // Bounds check before indexing the std::array, whose operator[] does not check.
    if (plotStyle < 0 || plotStyle >= kPlotStyleCount) return;
    const PlotStyle& style = plotStyles()[static_cast<std::size_t>(plotStyle)];
    // Example: style 4 ("croix espacées") draws i = 30 but skips i = 23.
    if (style.everyTenth && i % 10 != 0) return;

    // Example: a point at 2 m with lengthScale 0.01 is drawn at 200 drawing units.
    const double x = table.x(i) / lengthScale;
    const double y = table.y(i) / lengthScale;
    const Colour colour = colours.marker;
    const double h = style.halfSize;
    switch (style.shape) {
        case MarkerShape::Cross:
            surface.cross(x, y, h, colour);
            break;
        case MarkerShape::Pixel:
            surface.point(x, y, colour);
            break;
        case MarkerShape::Polyline:
            if (startPolyline) {
                surface.point(x, y, colour);
            } else {
                // Joins from the surface's current position, so the curve relies on the previous
                // call having drawn the last point.
                surface.line(surface.currentX(), surface.currentY(), x, y, colour);
            }
            break;
        case MarkerShape::Square:
            surface.box(x - h, y - h, x + h, y + h, colour);
            break;
        case MarkerShape::FilledSquare:
            // Window and printed page differ only in pavingFill and pavingOutline; kNoColour
            // leaves the square unoutlined.
            surface.filledBox(x - h, y - h, x + h, y + h, colours.pavingFill);
            if (colours.pavingOutline != kNoColour) {
                surface.box(x - h, y - h, x + h, y + h, colours.pavingOutline);
            }
            break;
    }
}

void tracepoint(Context& ctx) {
    Model& s = ctx.state;
    // The pending colour is taken even when the style check below then draws nothing.
    takePendingColour(s, s.ini.trajectoryColour);
    if (s.plotStyle < 0 || s.plotStyle >= kPlotStyleCount) return;
    const long i = s.stepIndex;
    // A new polyline at the first point and after every pause, so that the curve is not joined
    // across the gap of a pause.
    const bool restart = i == 1 || s.resumedFlag;
    const PlotStyle& style = plotStyles()[static_cast<std::size_t>(s.plotStyle)];
    // The flag is cleared only by the continuous style, so a later switch to it after a pause
    // still starts a new polyline.
    if (style.shape == MarkerShape::Polyline && restart) s.resumedFlag = false;
    const Colour colour = s.ini.trajectoryColour;
    // In the window the paving fill is the trajectory colour and the outline black.
    drawTrajectoryMarker(ctx.surface, ctx.table, s.frame.lengthScale, s.plotStyle, i, restart,
                         MarkerColours{colour, colour, kBlack});
}

}  // namespace velmora
