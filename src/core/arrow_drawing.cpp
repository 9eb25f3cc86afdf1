/*
 * Shared drawing helpers: the angle of a vector, the arrowhead at its tip and the clamp of a
 * pointer to the drawing area. drawArrowhead draws both legs, as single lines or as fans;
 * flechevecteur draws it in a colour at the window's zoom, and effaceflechevecteur draws the same
 * shape in the surface's background colour.
 */
#include "core/arrow_drawing.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double kArrowLeg = 200;    // drawing units
constexpr double kArrowSpread = 20;  // degrees each side of the vector
constexpr double kAreaMargin = 50;   // drawing units kept between a pointer and the area's edge

}  // namespace

double degreesToRadians(double degrees) { return degrees * kPi / 180; }

double anglevecteur(double x, double y) {
    if (x == 0) return y > 0 ? 90 : -90;
    const double a = std::atan(y / x) * 180 / kPi;
    if (x > 0) return a;
    // Left half-plane: (−1, 1) gives atan(−1) = −45, hence 135; (−1, −1) gives 45, hence −135.
    if (y > 0) return 180 + a;
    return a - 180;
}

void drawArrowhead(Surface& surface, double tipX, double tipY, double alpha, Colour colour,
                   int zoomFactor) {
    for (const double spread : {kArrowSpread, -kArrowSpread}) {
        const double a = degreesToRadians(alpha + spread);
        // The leg points back from the tip: alpha 0 with +20° gives about (−188, +68).
        const double legX = -kArrowLeg * std::cos(a);
        const double legY = kArrowLeg * std::sin(a);
        if (zoomFactor == 1) {
            surface.line(tipX, tipY, tipX + legX, tipY + legY, colour);
            continue;
        }
        // The fan's strokes are offset along a direction 70° off the vector; zoom 2 gives 11
        // strokes with d from −5 to 5, so the starts span 10 units and the ends, offset by 2d,
        // span 20.
        const double b = degreesToRadians(alpha + (spread > 0 ? 70 : -70));
        const double ux = std::sin(b);
        const double uy = std::cos(b);
        const int strokes = 5 * zoomFactor;
        for (int i = 0; i <= strokes; ++i) {
            const double d = i - strokes / 2.0;
            const double startX = tipX + d * ux;
            const double startY = tipY + d * uy;
            surface.line(startX, startY, startX + legX + d * ux, startY + legY + d * uy, colour);
        }
    }
}

void flechevecteur(Context& ctx, double tipX, double tipY, double alpha, Colour& colour,
                   bool singleStrokes) {
    // The caller's colour is written back before the position test, so even an undrawn arrow
    // leaves black in it.
    if (colour == kNoColour) colour = kBlack;
    if (tipX <= 0 || tipY <= 0) return;
    drawArrowhead(ctx.surface, tipX, tipY, alpha, colour,
                  singleStrokes ? 1 : ctx.state.frame.zoomFactor);
}

void effaceflechevecteur(Context& ctx, double tipX, double tipY, double alpha) {
    // Erasing uses the window's zoom fan and has no position test, so it always draws.
    drawArrowhead(ctx.surface, tipX, tipY, alpha, ctx.surface.backColour(),
                  ctx.state.frame.zoomFactor);
}

void limitezone(Context& ctx, double& x, double& y) {
    const WorldFrame& f = ctx.state.frame;
    // Each side is tested on its own: with drawLeft 0, x = 10 becomes 50 with one beep, and a
    // point past both the left and top margins beeps twice.
    if (x < f.drawLeft + kAreaMargin) {
        x = f.drawLeft + kAreaMargin;
        ctx.user.beep();
    }
    if (x > f.drawRight - kAreaMargin) {
        x = f.drawRight - kAreaMargin;
        ctx.user.beep();
    }
    if (y < f.drawTop + kAreaMargin) {
        y = f.drawTop + kAreaMargin;
        ctx.user.beep();
    }
    if (y > f.drawBottom - kAreaMargin) {
        y = f.drawBottom - kAreaMargin;
        ctx.user.beep();
    }
}

}  // namespace velmora
