/*
 * Draws the force subsystem's vectors, axes and mark of G on the surface, and fills the readout
 * boxes that go with them. World values become drawing units by dividing by forceScale,
 * velocityScale or lengthScale, and because drawing y grows downward, every vertical component is
 * subtracted. Each vector is a shaft, a head from flechevecteur and a name with a small arrow over
 * it. Erasing repeats those strokes in the background colour, so it must be given the same values
 * the vector was drawn with. rayEnd clips rotated axes at the drawing area's edges.
 */
#include "forces/vector_drawing.h"

#include <cmath>
#include <limits>

#include "core/control_keys.h"
#include "core/readout_panel.h"

namespace velmora {

namespace {

// The readouts of the rotated components go, with their values: what they held (the time of a
// run, another vector's components) has nothing to do with the vector now shown.
void hideRotatedPair(ForcesContext& ctx) {
    // Rows 4 and 5 hold the rotated pair in every readout layout used here.
    readout::hide(ctx.view, 4);
    readout::hide(ctx.view, 5);
}

void drawNameArrow(Surface& surface, Colour colour) {
    const double cx = surface.currentX();
    const double cy = surface.currentY();
    // The small arrow is drawn at the current position: a 120-unit shaft 20 units above it, with
    // two head strokes running back from its right end.
    surface.line(cx - 100, cy - 20, cx + 20, cy - 20, colour);
    surface.line(cx + 20, cy - 20, cx - 30, cy - 70, colour);
    surface.line(cx + 20, cy - 20, cx - 30, cy + 30, colour);
}

// Where the ray from (x0, y0) at `angle` degrees (y up) leaves the drawing area. The four
// axis-aligned directions run straight to their edge: cos 90° is not 0 with π = 3.14159.
void rayEnd(const WorldFrame& f, double x0, double y0, double angle, double& endX, double& endY) {
    // The angle is first brought into (−180, 180], so 270 becomes −90 and runs to the bottom edge.
    if (angle > 180) angle -= 360;
    if (angle <= -180) angle += 360;
    endX = x0;
    endY = y0;
    if (angle == 0) {
        endX = f.drawRight;
    } else if (angle == 90) {
        endY = f.drawTop;
    } else if (angle == -90) {
        endY = f.drawBottom;
    } else if (angle == 180) {
        endX = f.drawLeft;
    } else {
        const double dx = std::cos(degreesToRadians(angle));
        // Drawing y grows downward, so the sine is negated.
        const double dy = -std::sin(degreesToRadians(angle));
        // Each edge in the ray's direction gives a distance, and the nearest one wins. From the
        // middle at 45°, dx and −dy are equal, and whichever of the right or top edge is nearer
        // stops the ray.
        double t = std::numeric_limits<double>::infinity();
        if (dx > 0) t = std::fmin(t, (f.drawRight - x0) / dx);
        if (dx < 0) t = std::fmin(t, (f.drawLeft - x0) / dx);
        if (dy > 0) t = std::fmin(t, (f.drawBottom - y0) / dy);
        if (dy < 0) t = std::fmin(t, (f.drawTop - y0) / dy);
        endX = x0 + t * dx;
        endY = y0 + t * dy;
    }
}

void printAt(Surface& surface, double x, double y, const std::string& text) {
    surface.setCurrentPosition(x, y);
    surface.text(text);
}

// Prints a vector's name at (x, y), then moves back 40 units per character so that the small
// arrow drawn next sits over the name.

}  // namespace

void flechenom(ForcesContext& ctx) { drawNameArrow(ctx.surface, kBlack); }

// Erasing redraws the same strokes in the background colour.
void effaceflechenom(ForcesContext& ctx) { drawNameArrow(ctx.surface, ctx.surface.backColour()); }

void effaceforce(ForcesContext& ctx, int i) {
    const Force& f = ctx.forces.list.at(i);
    const double sF = ctx.state.frame.forceScale;
    // World positions are divided by forceScale to give drawing units; the tip subtracts fy
    // because y grows downward. With forceScale 0.1, pointX 200 and fx 100 give ox 2000 and tx
    // 3000.
    const double ox = f.pointX / sF;
    const double oy = f.pointY / sF;
    const double tx = (f.pointX + f.fx) / sF;
    const double ty = (f.pointY - f.fy) / sF;
    Surface& surface = ctx.surface;
    const Colour back = surface.backColour();
    surface.line(ox, oy, tx, ty, back);
    effaceflechevecteur(ctx, tx, ty, anglevecteur(f.fx, f.fy));
    surface.setFont(FontSpec{});
    // The name is erased by printing it again in the background colour, and the fore colour goes
    // back to black afterwards.
    surface.setForeColour(back);
    printVectorName(surface, (ox + tx) / 2, (oy + ty) / 2, f.name);
    effaceflechenom(ctx);
    surface.setForeColour(kBlack);
}

void etiquettesforce(ForcesContext& ctx) {
    readout::show(ctx.view, 0, "F(N)");
    readout::show(ctx.view, 1, "alpha(°)");
    readout::show(ctx.view, 2, "Fx(N)");
    readout::show(ctx.view, 3, "Fy(N)");
    // The rotated pair appears only while the axes are rotated.
    if (ctx.forces.frameRegisters.rotatedAxesAngle != 0) {
        readout::show(ctx.view, 4, "F'x(N)");
        readout::show(ctx.view, 5, "F'y(N)");
    } else {
        hideRotatedPair(ctx);
    }
    ctx.view[key::lblunite].caption = "N";
    // The scale box shows forceScale times kUnitsPerCentimetre in formatValue.
    ctx.view[key::txtechelle].caption =
        ctx.format(kUnitsPerCentimetre * ctx.state.frame.forceScale, ctx.state.formats.formatValue);
}

void etiquetteslongueur(ForcesContext& ctx) {
    // Length mode zeroes the first two value boxes and hides every component row.
    const std::string zero = ctx.format(0, ctx.state.formats.formatValue);
    readout::show(ctx.view, 0, "L(m)");
    readout::show(ctx.view, 1, "h(m)");
    ctx.view[key::lblvalv].caption = zero;
    ctx.view[key::lblvalalpha].caption = zero;
    readout::hide(ctx.view, 2);
    readout::hide(ctx.view, 3);
    hideRotatedPair(ctx);
    ctx.view[key::lblunite].caption = "m";
    ctx.view[key::txtechelle].caption = ctx.format(
        kUnitsPerCentimetre * ctx.state.frame.lengthScale, ctx.state.formats.formatValue);
}

void showVectorReadout(ForcesContext& ctx, double x, double y, bool withRotated) {
    VectorEditing& e = ctx.forces.editing;
    const double thetaPrime = ctx.forces.frameRegisters.rotatedAxesAngle;
    e.x = x;
    e.y = y;
    // The rotated components project the vector onto axes turned by thetaPrime; when the vector's
    // angle equals thetaPrime they are (magnitude, 0).
    e.magnitude = std::sqrt(x * x + y * y);
    e.angle = anglevecteur(x, y);
    e.rotatedX = e.magnitude * std::cos(degreesToRadians(e.angle - thetaPrime));
    e.rotatedY = e.magnitude * std::sin(degreesToRadians(e.angle - thetaPrime));
    const std::string& pattern = ctx.state.formats.formatValue;
    const double values[] = {e.magnitude, e.angle, x, y, e.rotatedX, e.rotatedY};
    // Without rotation only four boxes are written, and boxes 4 and 5 keep whatever they held.
    const int shown = withRotated && thetaPrime != 0 ? 6 : 4;
    for (int i = 0; i < shown; ++i) {
        // The angle, at index 1, always gets one decimal.
        ctx.view[readout::kValues[i]].caption = ctx.format(values[i], i == 1 ? "#0.0" : pattern);
    }
}

void drawListForce(ForcesContext& ctx, int i) {
    const Force& f = ctx.forces.list.at(i);
    const double sF = ctx.state.frame.forceScale;
    const double ox = f.pointX / sF;
    const double oy = f.pointY / sF;
    const double tx = (f.pointX + f.fx) / sF;
    const double ty = (f.pointY - f.fy) / sF;
    // A force with kNoColour is drawn black.
    Colour colour = f.colour == kNoColour ? kBlack : f.colour;
    ctx.surface.line(ox, oy, tx, ty, colour);
    flechevecteur(ctx, tx, ty, anglevecteur(f.fx, f.fy), colour);
    ctx.surface.setFont(FontSpec{});
    printVectorName(ctx.surface, (ox + tx) / 2, (oy + ty) / 2, f.name);
    flechenom(ctx);
}

void drawGCross(ForcesContext& ctx) {
    const double x = originUnitsX(ctx);
    const double y = originUnitsY(ctx);
    const Colour colour = ctx.state.ini.trajectoryColour;
    // The cross spans 100 units on each side of G, in the trajectory colour.
    ctx.surface.line(x - 100, y, x + 100, y, colour);
    ctx.surface.line(x, y - 100, x, y + 100, colour);
    // The letter in the labels' colour whatever the last text was written in: the mark is drawn
    // again after other commands' coloured texts.
    ctx.surface.setFont(FontSpec{});
    ctx.surface.setForeColour(ctx.labelColour);
    ctx.surface.text("G");
}

void drawAxes(ForcesContext& ctx) {
    const WorldFrame& f = ctx.state.frame;
    const double x0 = originUnitsX(ctx);
    const double y0 = originUnitsY(ctx);
    const Colour axes = ctx.forces.frameRegisters.axesColour;
    Surface& surface = ctx.surface;
    surface.setForeColour(axes);
    surface.line(x0, y0, f.drawRight, y0, axes);
    surface.text("x");
    surface.line(x0, y0, x0, f.drawTop, axes);
    printAt(surface, x0 + 50, f.drawTop, " y");
    drawGCross(ctx);
    Colour head = axes;
    flechevecteur(ctx, f.drawRight, y0, 0, head, true);
    flechevecteur(ctx, x0, f.drawTop, 90, head, true);
}

void changeaxes(ForcesContext& ctx) {
    const double thetaPrime = ctx.forces.frameRegisters.rotatedAxesAngle;
    // Unrotated axes and angles outside −180..180 draw nothing here.
    if (thetaPrime == 0 || thetaPrime < -180 || thetaPrime > 180) return;
    const WorldFrame& f = ctx.state.frame;
    const double x0 = originUnitsX(ctx);
    const double y0 = originUnitsY(ctx);
    double xEndX = 0, xEndY = 0, yEndX = 0, yEndY = 0;
    rayEnd(f, x0, y0, thetaPrime, xEndX, xEndY);
    // The y' axis is the x' angle plus 90; rayEnd wraps values above 180.
    rayEnd(f, x0, y0, thetaPrime + 90, yEndX, yEndY);
    const Colour axes = ctx.forces.frameRegisters.axesColour;
    drawGCross(ctx);
    Colour head = axes;
    flechevecteur(ctx, xEndX, xEndY, thetaPrime, head, true);
    flechevecteur(ctx, yEndX, yEndY, thetaPrime + 90, head, true);
    Surface& surface = ctx.surface;
    surface.setForeColour(axes);
    surface.line(x0, y0, xEndX, xEndY, axes);
    printAt(surface, xEndX + 100, xEndY, "x'");
    surface.line(x0, y0, yEndX, yEndY, axes);
    printAt(surface, yEndX + 100, yEndY, " y'");
}

void drawVelocityVector(ForcesContext& ctx, double vx, double vy, bool erase) {
    const WorldFrame& f = ctx.state.frame;
    const double sv = f.velocityScale;
    const double x0 = originUnitsX(ctx);
    const double y0 = originUnitsY(ctx);
    const double tipX = x0 + vx / sv;
    const double tipY = y0 - vy / sv;
    const double alpha = anglevecteur(vx, vy);
    Surface& surface = ctx.surface;
    const Colour colour = erase ? surface.backColour() : ctx.state.ini.velocityColour;
    if (f.zoomFactor == 1) {
        surface.line(x0, y0, tipX, tipY, colour);
    } else {
        // A band of parallel lines keeps the shaft as thick as the arrowhead's fan.
        const int strokes = 5 * f.zoomFactor;
        const double ux = std::sin(degreesToRadians(alpha));
        const double uy = std::cos(degreesToRadians(alpha));
        for (int i = 0; i <= strokes; ++i) {
            const double d = i - strokes / 2.0;
            surface.line(x0 + d * ux, y0 + d * uy, tipX + d * ux, tipY + d * uy, colour);
        }
    }
    // Erasing prints the name in the background colour too.
    if (erase) surface.setForeColour(colour);
    surface.setFont(FontSpec{});
    printVectorName(surface, (x0 + tipX) / 2, (y0 + tipY) / 2, "V0");
    if (erase) {
        effaceflechenom(ctx);
        effaceflechevecteur(ctx, tipX, tipY, alpha);
    } else {
        flechenom(ctx);
        Colour head = colour;
        flechevecteur(ctx, tipX, tipY, alpha, head);
    }
}

void drawInitialVelocity(ForcesContext& ctx) {
    // A zero V0 draws nothing.
    if (ctx.state.vx0 == 0 && ctx.state.vy0 == 0) return;
    drawVelocityVector(ctx, ctx.state.vx0, ctx.state.vy0, false);
}

double originUnitsX(const ForcesContext& ctx) {
    const WorldFrame& f = ctx.state.frame;
    // A nonzero originX is used as it is; otherwise the metre position is scaled, so originXm 20
    // with lengthScale 0.01 gives 2000.
    return f.originX != 0 ? f.originX : f.originXm / f.lengthScale;
}

double originUnitsY(const ForcesContext& ctx) {
    const WorldFrame& f = ctx.state.frame;
    return f.originY != 0 ? f.originY : f.originYm / f.lengthScale;
}

bool originPlaced(const Model& state) { return state.frame.originSet(); }

void printInline(Surface& surface, const std::string& text) {
    const double x = surface.currentX();
    const double y = surface.currentY();
    surface.text(text);
    // The current position moves on by the text's width, so the next text continues on the same
    // line.
    surface.setCurrentPosition(x + surface.textWidth(text), y);
}

void printVectorName(Surface& surface, double x, double y, const std::string& name) {
    surface.setCurrentPosition(x, y);
    printInline(surface, name);
    // The step back is 40 units per character, counted as characters rather than bytes, so
    // accented names step back the same amount.
    surface.setCurrentPosition(surface.currentX() - 40.0 * characterCount(name),
                               surface.currentY());
}

int characterCount(const std::string& utf8) {
    int count = 0;
    for (const char c : utf8) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so "é", which is
        // two bytes, counts as 1.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace velmora
