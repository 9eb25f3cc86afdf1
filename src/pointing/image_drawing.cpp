/*
 * Draws the image window's annotations on its picture surface, in twips. redrawPicture rebuilds
 * everything from nothing, in this order: it clears the picture, then draws the orientation sign,
 * the scale segment and every mark of the MeasureTable. Marks are stored in metres, so it divides
 * each one by the main window's length scale to turn it back into twips.
 */
#include "pointing/image_drawing.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {}  // namespace

void drawImageSign(Surface& surface, bool yDownward) {
    drawOrientationStrokes(surface, yDownward, kImageSignColour);
}

void drawMeasuredSegment(Surface& surface, double x0, double y0, double x1, double y1,
                         const std::string& text, Colour colour) {
    drawCross(surface, x0, y0, kSegmentEndHalf, colour);
    drawCross(surface, x1, y1, kSegmentEndHalf, colour);
    surface.line(x0, y0, x1, y1, colour);
    // The label starts at the segment's midpoint, which becomes the current position.
    surface.setCurrentPosition((x0 + x1) / 2, (y0 + y1) / 2);
    surface.setForeColour(colour);
    surface.text(text + " m");
}

void drawOriginLetter(ImageContext& ctx, double x, double y) {
    Surface& picture = *ctx.module.picture;
    // The letter is centred on x by half its own width and placed one mark half-length below y,
    // clear of the cross's lower stroke.
    picture.setCurrentPosition(x - picture.textWidth("G") / 2, y + kImageMarkHalf);
    picture.setForeColour(ctx.textColour);
    picture.text("G");
}

void redrawPicture(ImageContext& ctx) {
    Surface& picture = *ctx.module.picture;
    const ImageState& is = ctx.is();
    const MeasureTable& m = ctx.marks;
    const double s = ctx.state.frame.lengthScale;
    const Colour field = ctx.state.ini.fieldColour;
    const Colour velocity = ctx.state.ini.velocityColour;
    picture.clear();
    drawImageSign(picture, is.yDownward);
    if (is.scale.isSet()) {
        drawMeasuredSegment(picture, is.scale.x0, is.scale.y0, is.scale.x1, is.scale.y1,
                            is.scale.distanceText, ctx.pointerColour);
    }
    // With no length scale there is no way to turn the marks back into twips, and the division
    // below would be by zero. The sign and the scale segment are still drawn.
    if (s == 0) return;
    // Limited to the table's last row, so a count beyond the table never reads past its arrays.
    const long last = std::min<long>(is.count, MeasureTable::kRows - 1);
    // Image 0 is included, so the origin's cross is drawn here too.
    for (long i = 0; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool current = i == is.image;
        if (hasMark(m, i, false)) {
            drawCross(picture, m.x1[k] / s, m.y1[k] / s, kImageMarkHalf,
                      current ? field : ctx.textColour);
        }
        if (is.twoPoints && hasMark(m, i, true)) {
            drawCross(picture, m.x2[k] / s, m.y2[k] / s, kImageMarkHalf,
                      current ? velocity : ctx.textColour);
        }
    }
    // Drawn after the loop, so the origin's "G" ends up over any cross drawn there.
    if (hasMark(m, 0, false)) drawOriginLetter(ctx, m.x1[0] / s, m.y1[0] / s);
}

}  // namespace velmora
