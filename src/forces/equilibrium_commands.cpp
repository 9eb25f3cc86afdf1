#include "forces/equilibrium_commands.h"

#include <cmath>
#include <string>

#include "core/control_keys.h"
#include "core/guarded_steps.h"
#include "core/number_format.h"
#include "core/pending_colour.h"
#include "core/vb_error.h"
#include "forces/vector_drawing.h"

namespace velmora {

namespace {

// A result vector from the drawn point of application of force 1; its arrowhead points along
// `headAngle`. Nothing for a zero vector.
void drawResult(ForcesContext& ctx, const char* name, double rx, double ry, double headAngle) {
    if (rx == 0 && ry == 0) return;
    const Model& s = ctx.state;
    const double sF = s.frame.forceScale;
    const Force& first = ctx.forces.list.at(1);
    const double ox = first.pointX / sF;
    const double oy = first.pointY / sF;
    const double tx = ox + rx / sF;
    const double ty = oy - ry / sF;
    Colour colour = ctx.forces.resultant.colour;
    Surface& surface = ctx.surface;
    surface.line(ox, oy, tx, ty, colour);
    surface.setFont(FontSpec{});
    surface.setCurrentPosition((ox + tx) / 2, (oy + ty) / 2);
    printInline(surface, name);
    surface.setCurrentPosition(surface.currentX() - 40, surface.currentY());
    flechenom(ctx);
    flechevecteur(ctx, tx, ty, headAngle, colour);
}

// The arrowhead of X1 or X2 points along its given direction, or against it when the solution
// is negative.
double unknownHeadAngle(double theta, double x) {
    return std::cos(degreesToRadians(theta)) * x > 0 ? theta : theta + 180;
}

void drawUnknown(ForcesContext& ctx, const char* name, double x, double y, double theta) {
    drawResult(ctx, name, x, y, unknownHeadAngle(theta, x));
}

// Clears the results, redraws, then sums the list forces (the law-force slots are not summed).
void prepare(ForcesContext& ctx) {
    ResultantModes& r = ctx.forces.resultant;
    r.sx = r.sy = 0;
    r.x1x = r.x1y = r.x2x = r.x2y = 0;
    ctx.scene.redessinetout();
    for (int i = 1; i <= ctx.forces.list.count; ++i) {
        r.sx += ctx.forces.list.at(i).fx;
        r.sy += ctx.forces.list.at(i).fy;
    }
    etiquettesforce(ctx);
}

void setMarkers(ResultantModes& r, bool shown, bool one, bool two) {
    r.resultantShown = shown;
    r.oneUnknownSolved = one;
    r.twoUnknownsSolved = two;
}

// Readout of an unknown of the given direction: its components, its magnitude, its direction.
void showUnknownReadout(ForcesContext& ctx, double x, double y, double theta) {
    const std::string& pattern = ctx.state.formats.formatValue;
    const double thetaPrime = ctx.forces.frameRegisters.rotatedAxesAngle;
    const double magnitude = std::sqrt(x * x + y * y);
    ctx.view[key::lblvalvx].caption = ctx.format(x, pattern);
    ctx.view[key::lblvalvy].caption = ctx.format(y, pattern);
    ctx.view[key::lblvalv].caption = ctx.format(magnitude, pattern);
    ctx.view[key::lblvalalpha].caption = ctx.format(theta, "#0.0");
    ctx.view[key::lblvalvx2].caption =
        ctx.format(magnitude * std::cos(degreesToRadians(theta - thetaPrime)), pattern);
    ctx.view[key::lblvalvy2].caption =
        ctx.format(magnitude * std::sin(degreesToRadians(theta - thetaPrime)), pattern);
}

// The angle answers are read with the point only, up to the first character that does not
// belong to a number: "30,5" is 30.
bool askAngle(ForcesContext& ctx, const char* prompt, const char* defaultText, double& theta) {
    const std::string answer = ctx.user.inputBox(prompt, "Angle", defaultText);
    if (answer.empty()) return false;
    theta = readPointNumber(answer);
    return true;
}

// a / b, raising the division by zero that doubles would let through as an infinity.
double divide(double a, double b) {
    if (b == 0) throw VbError(err::kDivisionByZero);
    return a / b;
}

}  // namespace

void resultantCommand(ForcesContext& ctx) {
    Model& s = ctx.state;
    ResultantModes& r = ctx.forces.resultant;
    setMarkers(r, true, false, false);
    takePendingColour(ctx.state, ctx.forces.resultant.colour);
    prepare(ctx);
    showVectorReadout(ctx, r.sx, r.sy, true);
    drawResult(ctx, "S", r.sx, r.sy, anglevecteur(r.sx, r.sy));
    if (s.frame.zoomFactor != 1) ctx.scene.redessinetout();
}

void oneUnknownCommand(ForcesContext& ctx) {
    Model& s = ctx.state;
    ResultantModes& r = ctx.forces.resultant;
    setMarkers(r, false, true, false);
    // With a uniform field the weight is not in the list: the redraw shows the last sum instead.
    if (ctx.forces.fields.gy != 0) {
        r.resultantShown = true;
        return;
    }
    takePendingColour(ctx.state, ctx.forces.resultant.colour);
    prepare(ctx);
    showVectorReadout(ctx, -r.sx, -r.sy, true);
    drawResult(ctx, "X", -r.sx, -r.sy, anglevecteur(-r.sx, -r.sy));
    if (s.frame.zoomFactor != 1) ctx.scene.redessinetout();
}

void twoUnknownsCommand(ForcesContext& ctx) {
    Model& s = ctx.state;
    ResultantModes& r = ctx.forces.resultant;
    // As for one unknown, a uniform field leaves the last sum shown instead.
    setMarkers(r, false, false, true);
    if (ctx.forces.fields.gy != 0) {
        r.resultantShown = true;
        return;
    }
    GuardedSteps steps(ctx.user, RetryMeaning::RepeatStep);
    double magnitude = 0, theta = 0, x1 = 0, x2 = 0;
    // The directions of X1 and X2.
    steps.run([&] {
        return askAngle(ctx, "Angle de la 1ère force/Ox :", "30", r.theta1) ? StepFlow::Continue
                                                                            : StepFlow::End;
    });
    steps.run([&] {
        return askAngle(ctx, "Angle de la 2ème force/Ox :", "120", r.theta2) ? StepFlow::Continue
                                                                             : StepFlow::End;
    });
    // The sum of the list forces, which X1 and X2 must cancel.
    steps.runAction([&] {
        prepare(ctx);
        magnitude = std::hypot(r.sx, r.sy);
        theta = anglevecteur(-r.sx, -r.sy);
    });
    // Signed magnitudes along θ1 and θ2.
    const double t1 = r.theta1;
    const double t2 = r.theta2;
    steps.runAction([&] {
        x1 = divide(magnitude * std::sin(degreesToRadians(t2 - theta)),
                    std::sin(degreesToRadians(t2 - t1)));
    });
    steps.runAction([&] {
        x2 = divide(magnitude * std::sin(degreesToRadians(theta - t1)),
                    std::sin(degreesToRadians(t2 - t1)));
    });
    steps.runAction([&] {
        r.x1x = x1 * std::cos(degreesToRadians(t1));
        r.x1y = x1 * std::sin(degreesToRadians(t1));
        r.x2x = x2 * std::cos(degreesToRadians(t2));
        r.x2y = x2 * std::sin(degreesToRadians(t2));
    });
    // X1 in the readout and on the drawing.
    steps.runAction([&] {
        showUnknownReadout(ctx, r.x1x, r.x1y, t1);
        takePendingColour(ctx.state, ctx.forces.resultant.colour);
        if (x1 != 0) drawUnknown(ctx, "X1", r.x1x, r.x1y, t1);
    });
    // Then X2, which the readout keeps.
    steps.runAction([&] {
        showUnknownReadout(ctx, r.x2x, r.x2y, t2);
        if (x2 != 0) drawUnknown(ctx, "X2", r.x2x, r.x2y, t2);
        if (s.frame.zoomFactor != 1) ctx.scene.redessinetout();
    });
}

void drawResultant(ForcesContext& ctx) {
    const ResultantModes& r = ctx.forces.resultant;
    if (r.resultantShown) drawResult(ctx, "S", r.sx, r.sy, anglevecteur(r.sx, r.sy));
    if (r.oneUnknownSolved) drawResult(ctx, "X", -r.sx, -r.sy, anglevecteur(-r.sx, -r.sy));
    if (r.twoUnknownsSolved) {
        drawUnknown(ctx, "X1", r.x1x, r.x1y, r.theta1);
        drawUnknown(ctx, "X2", r.x2x, r.x2y, r.theta2);
    }
}

}  // namespace velmora
