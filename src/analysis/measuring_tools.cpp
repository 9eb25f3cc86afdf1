#include "analysis/measuring_tools.h"

#include <cmath>
#include <memory>

#include "core/arrow_drawing.h"
#include "core/control_keys.h"
#include "core/pending_colour.h"
#include "core/readout_panel.h"
#include "core/status_prompts.h"
#include "forces/vector_drawing.h"

namespace velmora {

namespace {

// The crosshair and the reference line are dotted with one point in this many drawing units, from
// 10 units inside the area's edges.
constexpr double kDotSpacing = 100;
constexpr double kDotInset = 10;
// Half the size of the crosses at the ends of a distance and of the kept cross marks.
constexpr double kCrossHalf = 150;
// The position tool ignores the pointer this close to the area's edges.
constexpr double kPositionMargin = 50;
// Radius of the arc that shows a measured angle.
constexpr double kArcRadius = 500;
// The scale box shows 390 units of a scale; a vector scale is fitted so that the largest
// component measures between one and five times that.
constexpr double kLargestInBoxes = 5;
// An acceleration smaller than |v| / (dt · this) is taken as none: the vector would be lost
// in the rounding of the computed velocities.
constexpr double kNegligibleAcceleration = 10000;
// A dotted line has about this many dots whatever its length.
constexpr double kDotsPerLine = 20;

// The two vector tools: velocity and acceleration, their menus, icons, texts and scales.
struct VectorToolKind {
    ToolKind kind;
    ControlKey menu;
    int icon;
    const char* captions[4];
    const char* unit;
    const char* title;
    const char* hint;
};

const VectorToolKind kVelocityKind{
    ToolKind::VelocityVector,
    key::mnuvite,
    20,
    {"v(m/s)", "alpha(°)", "vx(m/s)", "vy(m/s)"},
    "m/s",
    "Outil vitesse",
    "Click gauche pour sélectioner le point où représenter le vecteur vitesse"};

const VectorToolKind kAccelerationKind{
    ToolKind::AccelerationVector,
    key::mnuaccélération,
    21,
    {"a(m/s2)", "alpha(°)", "ax(m/s2)", "ay(m/s2)"},
    "m/s2",
    "Outil accélération",
    "Click gauche pour sélectioner le point où représenter le vecteur accélération"};

bool isVelocity(const VectorToolKind& k) { return k.kind == ToolKind::VelocityVector; }

double& vectorScale(Context& ctx, const VectorToolKind& k) {
    return isVelocity(k) ? ctx.state.frame.velocityScale : ctx.state.frame.accelerationScale;
}

Colour& vectorColour(Context& ctx, const VectorToolKind& k) {
    return isVelocity(k) ? ctx.state.ini.velocityColour : ctx.state.ini.fieldColour;
}

double componentX(const Context& ctx, const VectorToolKind& k, long i) {
    return isVelocity(k) ? ctx.table.vx(i) : ctx.table.ax(i);
}

double componentY(const Context& ctx, const VectorToolKind& k, long i) {
    return isVelocity(k) ? ctx.table.vy(i) : ctx.table.ay(i);
}

std::vector<long>& marksOf(AnalysisContext& ctx, const VectorToolKind& k) {
    return isVelocity(k) ? ctx.analysis.marks.velocity : ctx.analysis.marks.acceleration;
}

// The menus and icons that show a tool armed, all cleared.
void uncheckToolMenus(Context& ctx) {
    for (ControlKey menu : {key::mnuvite, key::mnuaccélération, key::mnudistance}) {
        ctx.view[menu].checked = false;
    }
    for (int icon : {18, 20, 21}) ctx.view[iconControlName(icon)].border = false;
}

// What every arming does first: whatever waited for the mouse is given up, the tools' menus and
// icons cleared, and a length scale typed earlier can no longer be typed over in the box that
// now shows the tool's scale.
void startArming(AnalysisContext& ctx) {
    ctx.interaction.disarm();
    uncheckToolMenus(ctx);
    if (ctx.forces.frameRegisters.lengthScaleModified) ctx.view[key::txtechelle].enabled = false;
}

void showScaleBox(Context& ctx, double scale, const char* unit) {
    ctx.view[key::txtechelle].caption =
        ctx.format(kUnitsPerCentimetre * scale, ctx.state.formats.formatValue);
    ctx.view[key::lblunite].caption = unit;
}

// The readout of the position, distance and angle tools: one or two rows.
void showPointReadout(AnalysisContext& ctx, const char* first, const char* second) {
    const std::string zero = ctx.format(0, ctx.state.formats.formatValue);
    readout::show(ctx.view, 0, first, zero);
    if (second != nullptr) {
        readout::show(ctx.view, 1, second, zero);
    } else {
        readout::hide(ctx.view, 1);
    }
    for (int row = 2; row < readout::kRows; ++row) readout::hide(ctx.view, row);
}

// A colour chosen with the colour command waits for the next tool that draws.
void cross(Surface& surface, double x, double y, double half, Colour colour) {
    surface.line(x - half, y, x + half, y, colour);
    surface.line(x, y - half, x, y + half, colour);
}

// The dotted horizontal line at height y across the area.
void dottedRow(Context& ctx, double y, Colour colour) {
    const WorldFrame& f = ctx.state.frame;
    for (double x = f.drawLeft + kDotInset; x <= f.drawRight - kDotInset; x += kDotSpacing) {
        ctx.surface.point(x, y, colour);
    }
}

void dottedColumn(Context& ctx, double x, Colour colour) {
    const WorldFrame& f = ctx.state.frame;
    for (double y = f.drawTop + kDotInset; y <= f.drawBottom - kDotInset; y += kDotSpacing) {
        ctx.surface.point(x, y, colour);
    }
}

// The axes drawn again over what erasing a rubber line or a crosshair took from them: erasing
// draws in the background colour, which would leave gaps in the axes it crossed.
void restoreAxes(AnalysisContext& ctx) {
    const FrameRegisters& r = ctx.forces.frameRegisters;
    const Colour fore = ctx.surface.foreColour();
    if (r.axesDrawn) drawAxes(ctx);
    changeaxes(ctx);
    ctx.surface.setForeColour(fore);
}

// Runs `plot` for value = from, from + step, … up to `to` included, the way a counted loop with
// a step does.
template <typename Plot>
void countedLoop(double from, double to, double step, Plot plot) {
    if (step > 0) {
        for (double v = from; v <= to; v += step) plot(v);
    } else {
        for (double v = from; v >= to; v += step) plot(v);
    }
}

// Keeps a mark unless its list is full, which the user is told once per mark.
template <typename T>
void keepMark(AnalysisContext& ctx, std::vector<T>& list, const T& mark) {
    if (list.size() >= MeasureMarks::kCapacity) {
        ctx.user.message(
            "Trop de repères : celui-ci ne sera pas redessiné. Utilisez « Effacer outils ».",
            "Outils", MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    list.push_back(mark);
}

// A velocity or acceleration vector at point i, in the tool's colour, as a band of 5z units at
// zoom z. The velocity is not drawn at a point outside the drawing. Returns the magnitude and
// angle read, or nothing when not drawn.
struct VectorReading {
    bool drawn = false;
    double x = 0, y = 0, magnitude = 0, alpha = 0;
};

VectorReading drawToolVector(AnalysisContext& ctx, const VectorToolKind& k, long i) {
    const WorldFrame& f = ctx.state.frame;
    const double s = f.lengthScale;
    const double px = ctx.table.x(i) / s;
    const double py = ctx.table.y(i) / s;
    VectorReading r;
    r.x = componentX(ctx, k, i);
    r.y = componentY(ctx, k, i);
    r.magnitude = std::hypot(r.x, r.y);
    r.alpha = anglevecteur(r.x, r.y);
    if (isVelocity(k) && (px <= 0 || py <= 0)) return r;
    const double scale = vectorScale(ctx, k);
    const double tx = px + r.x / scale;
    const double ty = py - r.y / scale;
    Colour& colour = vectorColour(ctx, k);
    const int z = f.zoomFactor;
    if (z == 1) {
        ctx.surface.line(px, py, tx, ty, colour);
    } else {
        const double a = degreesToRadians(r.alpha);
        const int strokes = 5 * z;
        for (int step = 0; step <= strokes; ++step) {
            const double d = strokes / 2.0 - step;
            const double ox = std::sin(a) * d;
            const double oy = std::cos(a) * d;
            ctx.surface.line(px + ox, py + oy, tx + ox, ty + oy, colour);
        }
    }
    flechevecteur(ctx, tx, ty, r.alpha, colour);
    r.drawn = true;
    return r;
}

// What the tools share: their context, kind, hint, and that the right button leaves them armed.
class MeasuringTool : public ArmedTool {
public:
    MeasuringTool(AnalysisContext& ctx, ToolKind kind, const char* hint)
        : m_ctx(ctx), m_kind(kind), m_hint(hint) {}

    ToolKind kind() const override { return m_kind; }
    ScaleQuantity scaleQuantity() const override { return ScaleQuantity::None; }
    bool holdsRightButton() const override { return true; }
    const char* statusHint() const override { return m_hint; }

protected:
    // The section every tool's move starts with: nothing on a measured trajectory; a colour
    // chosen meanwhile becomes the pointer colour.
    bool moveAllowed() {
        if (m_ctx.state.measuredData) return false;
        takePendingColour(m_ctx.state, m_ctx.analysis.pointerColour);
        return true;
    }
    Colour pointerColour() const { return m_ctx.analysis.pointerColour; }
    // The tool's prompt ends with the tool, whatever ended it.
    void endPrompt() {
        std::string& text = m_ctx.view.panel(1).text;
        if (text == m_hint) text = m_ctx.interaction.statusHint;
    }

    AnalysisContext& m_ctx;

private:
    ToolKind m_kind;
    const char* m_hint;
};

// Position: a dotted crosshair follows the pointer and the readout gives its coordinates in the
// frame of G; a click ends the tool.
class PositionTool : public MeasuringTool {
public:
    explicit PositionTool(AnalysisContext& ctx)
        : MeasuringTool(ctx, ToolKind::Position, kPointerReadPrompt) {}

    StepFlow move(const PointerEvent& e, bool) override {
        if (!moveAllowed()) return StepFlow::End;
        const WorldFrame& f = m_ctx.state.frame;
        if (e.x <= f.drawLeft + kPositionMargin || e.x >= f.drawRight - kPositionMargin ||
            e.y <= f.drawTop + kPositionMargin || e.y >= f.drawBottom - kPositionMargin) {
            return StepFlow::Continue;
        }
        eraseCrosshair();
        dottedRow(m_ctx, e.y, pointerColour());
        dottedColumn(m_ctx, e.x, pointerColour());
        m_shown = true;
        m_x = e.x;
        m_y = e.y;
        const double s = f.lengthScale;
        const std::string& pattern = m_ctx.state.formats.formatValue;
        m_ctx.view[key::lblvalv].caption = m_ctx.format(s * e.x - f.originXm, pattern);
        m_ctx.view[key::lblvalalpha].caption = m_ctx.format(f.originYm - s * e.y, pattern);
        m_ctx.view.panel(1).text = kPointerReadPrompt;
        return StepFlow::Continue;
    }

    StepFlow release(const PointerEvent&) override {
        m_ctx.surface.setPointer(PointerShape::Default);
        eraseCrosshair();
        m_ctx.interaction.disarm();
        return StepFlow::Continue;
    }

    void disarmed() override {
        m_ctx.view[key::mnuposi].checked = false;
        endPrompt();
    }

private:
    void eraseCrosshair() {
        if (!m_shown) return;
        const Colour background = m_ctx.surface.backColour();
        dottedRow(m_ctx, m_y, background);
        dottedColumn(m_ctx, m_x, background);
        restoreAxes(m_ctx);
        m_shown = false;
    }

    bool m_shown = false;
    double m_x = 0, m_y = 0;
};

// Distance and angle: the press gives the first point (the dispatcher keeps it), the drag draws
// a dotted rubber line from it with the value read, the release leaves the measure drawn.
class TwoPointTool : public MeasuringTool {
public:
    TwoPointTool(AnalysisContext& ctx, ToolKind kind)
        : MeasuringTool(ctx, kind, kTwoPointDragPrompt) {}

    StepFlow move(const PointerEvent& e, bool held) override {
        if (!moveAllowed()) return StepFlow::End;
        PointerRegisters& p = m_ctx.interaction.pointer;
        if (!held || !p.firstPoint) return StepFlow::Continue;
        double x = e.x;
        double y = e.y;
        limitezone(m_ctx, x, y);
        const Colour colour = pointerColour();
        dottedLine(m_ctx.surface, p.firstX, p.firstY, p.previousX, p.previousY,
                   m_ctx.surface.backColour());
        restoreAxes(m_ctx);
        cross(m_ctx.surface, p.firstX, p.firstY, kCrossHalf, colour);
        if (kind() == ToolKind::Angle) dottedRow(m_ctx, p.firstY, colour);
        dottedLine(m_ctx.surface, p.firstX, p.firstY, x, y, colour);
        p.previousX = x;
        p.previousY = y;
        const double s = m_ctx.state.frame.lengthScale;
        const double dx = x - p.firstX;
        const double dy = y - p.firstY;
        if (kind() == ToolKind::Distance) {
            m_ctx.view[key::lblvalv].caption =
                m_ctx.format(s * std::sqrt(dx * dx + dy * dy), m_ctx.state.formats.formatValue);
        } else {
            m_ctx.view[key::lblvalv].caption =
                m_ctx.format(anglevecteur(s * dx, -s * dy), m_ctx.state.formats.formatAngle);
        }
        return StepFlow::Continue;
    }

    StepFlow release(const PointerEvent& e) override {
        const PointerRegisters& p = m_ctx.interaction.pointer;
        if (!p.firstPoint) return StepFlow::Continue;
        const Colour colour = pointerColour();
        if (kind() == ToolKind::Distance) {
            cross(m_ctx.surface, e.x, e.y, kCrossHalf, colour);
            // A click without a drag marks a point, which the redraw keeps.
            if (e.x == p.firstX && e.y == p.firstY) {
                keepMark(m_ctx, m_ctx.analysis.marks.crosses,
                         CrossMark{static_cast<float>(e.x), static_cast<float>(e.y)});
            }
            dottedLine(m_ctx.surface, p.firstX, p.firstY, e.x, e.y, colour);
            return StepFlow::Continue;
        }
        // One angle per arming: the vertex, the line and its arc counter-clockwise from the
        // horizontal to the line.
        m_ctx.interaction.disarm();
        if (dottedLine(m_ctx.surface, p.firstX, p.firstY, e.x, e.y, colour)) {
            const double s = m_ctx.state.frame.lengthScale;
            const double alpha = anglevecteur(s * (e.x - p.firstX), -s * (e.y - p.firstY));
            const double start = alpha > 0 ? 0 : degreesToRadians(360 + alpha);
            const double end = alpha > 0 ? degreesToRadians(alpha) : 0;
            m_ctx.surface.circle(p.firstX, p.firstY, kArcRadius, colour, start, end);
        }
        return StepFlow::Continue;
    }

    void disarmed() override {
        if (kind() == ToolKind::Distance) {
            m_ctx.view[key::mnudistance].checked = false;
            m_ctx.view[iconControlName(18)].border = false;
        }
        endPrompt();
    }
};

bool prepareVectorTool(AnalysisContext& ctx, const VectorToolKind& k);

// Velocity and acceleration: a click draws the vector at the nearest computed point, reads it,
// keeps it for the redraw, and the tool is ready for the next point.
class VectorTool : public MeasuringTool {
public:
    VectorTool(AnalysisContext& ctx, const VectorToolKind& k)
        : MeasuringTool(ctx, k.kind, k.hint), m_k(k) {}

    StepFlow press(const PointerEvent& e) override {
        AnalysisContext& ctx = m_ctx;
        ctx.surface.setPointer(PointerShape::Hourglass);
        const long i = nearestComputedPoint(ctx, e.x, e.y);
        for (int row = 0; row < 4; ++row) readout::show(ctx.view, row, m_k.captions[row]);
        if (i == 0) {
            ctx.surface.setPointer(PointerShape::Default);
            return StepFlow::Continue;
        }
        if (!isVelocity(m_k)) {
            const double v = std::hypot(ctx.table.vx(i), ctx.table.vy(i));
            const double a = std::hypot(ctx.table.ax(i), ctx.table.ay(i));
            if (v / ctx.state.dt > a * kNegligibleAcceleration) {
                ctx.analysis.lastMagnitude = 0;
                ctx.interaction.disarm();
                ctx.surface.setPointer(PointerShape::Default);
                ctx.user.message("Tracé impossible : accélération nulle", m_k.title,
                                 MessageIcon::Information, MessageButtons::Ok);
                return StepFlow::Continue;
            }
        }
        const VectorReading r = drawToolVector(ctx, m_k, i);
        if (!r.drawn) {
            ctx.surface.setPointer(PointerShape::Default);
            return StepFlow::Continue;
        }
        const std::string& pattern = ctx.state.formats.formatValue;
        ctx.view[key::lblvalvx].caption = ctx.format(r.x, pattern);
        ctx.view[key::lblvalvy].caption = ctx.format(r.y, pattern);
        ctx.view[key::lblvalv].caption = ctx.format(r.magnitude, pattern);
        ctx.view[key::lblvalalpha].caption = ctx.format(r.alpha, ctx.state.formats.formatAngle);
        ctx.analysis.lastMagnitude = r.magnitude;
        ctx.analysis.lastAngle = r.alpha;
        keepMark(ctx, marksOf(ctx, m_k), i);
        // Ready for the next point, with the scale fitted again.
        if (!prepareVectorTool(ctx, m_k)) ctx.interaction.disarm();
        ctx.surface.setPointer(PointerShape::Default);
        return StepFlow::Continue;
    }

    StepFlow move(const PointerEvent&, bool held) override {
        if (!moveAllowed()) return StepFlow::End;
        if (held) {
            showScaleBox(m_ctx, vectorScale(m_ctx, m_k), m_k.unit);
            m_ctx.view[key::txtechelle].enabled = false;
        }
        return StepFlow::Continue;
    }

    // The release belongs to the press: nothing more.
    StepFlow release(const PointerEvent&) override { return StepFlow::Continue; }

    void disarmed() override {
        m_ctx.view[m_k.menu].checked = false;
        m_ctx.view[iconControlName(m_k.icon)].border = false;
        endPrompt();
    }

private:
    const VectorToolKind& m_k;
};

// The scale of a vector tool fitted to the trajectory: the largest component measures between
// one and five boxes of 390 units. The scene is redrawn when the scale changed, so that the
// vectors already drawn follow it.
void fitVectorScale(AnalysisContext& ctx, const VectorToolKind& k) {
    const long n = ctx.table.pointCount();
    double largest = componentX(ctx, k, 0);
    for (long i = 1; i <= n; ++i) {
        largest = std::fmax(largest, std::fabs(componentX(ctx, k, i)));
        largest = std::fmax(largest, std::fabs(componentY(ctx, k, i)));
    }
    // With no motion at all there is nothing to fit (halving would never end).
    if (!(largest > 0) || !std::isfinite(largest)) return;
    double& scale = vectorScale(ctx, k);
    const double before = scale;
    while (largest > kLargestInBoxes * kUnitsPerCentimetre * scale) scale *= 2;
    while (largest < kUnitsPerCentimetre * scale) scale /= 2;
    if (scale != before) ctx.scene.redessinetout();
}

// Arms (or re-arms after a vector) the velocity or acceleration tool's presentation: its menu
// and icon, the four readouts, the scale fitted and shown, the hint. False, with the message,
// when there is no trajectory.
bool prepareVectorTool(AnalysisContext& ctx, const VectorToolKind& k) {
    ctx.interaction.pointer.forgetFirstPoint();
    if (ctx.table.pointCount() == 0) {
        ctx.user.message("Représentation impossible en l'absence de trajectoire", k.title,
                         MessageIcon::Information, MessageButtons::Ok);
        ctx.view[k.menu].checked = false;
        ctx.view[iconControlName(k.icon)].border = false;
        return false;
    }
    // The redraw writes the run's readout: the tool's own comes after it.
    fitVectorScale(ctx, k);
    ctx.view[k.menu].checked = true;
    ctx.view[iconControlName(k.icon)].border = true;
    for (int row = 0; row < 4; ++row) readout::show(ctx.view, row, k.captions[row]);
    for (int row = 4; row < readout::kRows; ++row) readout::hide(ctx.view, row);
    ctx.view[key::lblvalv].caption =
        ctx.format(ctx.analysis.lastMagnitude, ctx.state.formats.formatValue);
    ctx.view[key::lblvalalpha].caption =
        ctx.format(ctx.analysis.lastAngle, ctx.state.formats.formatAngle);
    showScaleBox(ctx, vectorScale(ctx, k), k.unit);
    ctx.view.panel(1).text = k.hint;
    takePendingColour(ctx.state, vectorColour(ctx, k));
    return true;
}

void vectorToolCommand(AnalysisContext& ctx, const VectorToolKind& k) {
    // Chosen again, the tool goes off and the readout is the position's again.
    if (ctx.interaction.armedWith(k.kind)) {
        ctx.interaction.disarm();
        ctx.surface.setPointer(PointerShape::Default);
        showPointReadout(ctx, "x(m)", "y(m)");
        ctx.view.panel(1).text = ctx.interaction.statusHint;
        return;
    }
    startArming(ctx);
    if (!prepareVectorTool(ctx, k)) return;
    ctx.interaction.arm(std::make_unique<VectorTool>(ctx, k));
}

void armTwoPointTool(AnalysisContext& ctx, ToolKind kind, const char* caption) {
    startArming(ctx);
    showPointReadout(ctx, caption, nullptr);
    if (kind == ToolKind::Angle) {
        ctx.view[key::lblvalv].caption = ctx.format(0, ctx.state.formats.formatAngle);
    }
    showScaleBox(ctx, ctx.state.frame.lengthScale, "m");
    ctx.surface.setPointer(PointerShape::Crosshair);
    ctx.view.panel(1).text = kTwoPointDragPrompt;
    ctx.interaction.arm(std::make_unique<TwoPointTool>(ctx, kind));
}

}  // namespace

bool dottedLine(Surface& surface, double x1, double y1, double x2, double y2, Colour colour) {
    double step = std::nearbyint((x2 - x1) / kDotsPerLine);
    if (std::fabs(step) > 1) {
        const double slope = (y2 - y1) / (x2 - x1);
        countedLoop(x1, x2, step,
                    [&](double x) { surface.point(x, y1 + (x - x1) * slope, colour); });
        return true;
    }
    step = std::nearbyint((y2 - y1) / kDotsPerLine);
    if (step == 0) return false;
    const double slope = (x2 - x1) / (y2 - y1);
    countedLoop(y1, y2, step, [&](double y) { surface.point(x1 + (y - y1) * slope, y, colour); });
    return true;
}

long nearestComputedPoint(const Context& ctx, double x, double y) {
    const long n = ctx.table.pointCount();
    if (n < 1) return 0;
    const double s = ctx.state.frame.lengthScale;
    auto squared = [&](long i) {
        const double dx = x - ctx.table.x(i) / s;
        const double dy = y - ctx.table.y(i) / s;
        return dx * dx + dy * dy;
    };
    long best = 1;
    double bestDistance = squared(1);
    for (long i = 1; i <= n; ++i) {
        const double d = squared(i);
        if (d <= bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void positionCommand(AnalysisContext& ctx) {
    if (ctx.state.measuredData) return;
    startArming(ctx);
    showPointReadout(ctx, "x(m)", "y(m)");
    showScaleBox(ctx, ctx.state.frame.lengthScale, "m");
    ctx.surface.setPointer(PointerShape::Crosshair);
    ctx.view.panel(1).text = kPointerReadPrompt;
    ctx.interaction.arm(std::make_unique<PositionTool>(ctx));
}

void distanceCommand(AnalysisContext& ctx) {
    if (ctx.interaction.armedWith(ToolKind::Distance)) {
        ctx.interaction.disarm();
        ctx.surface.setPointer(PointerShape::Default);
        ctx.view.panel(1).text = ctx.interaction.statusHint;
        return;
    }
    armTwoPointTool(ctx, ToolKind::Distance, "d(m)");
    ctx.view[key::mnudistance].checked = true;
    ctx.view[iconControlName(18)].border = true;
}

void angleCommand(AnalysisContext& ctx) { armTwoPointTool(ctx, ToolKind::Angle, "alpha(°)"); }

void velocityToolCommand(AnalysisContext& ctx) { vectorToolCommand(ctx, kVelocityKind); }

void accelerationToolCommand(AnalysisContext& ctx) { vectorToolCommand(ctx, kAccelerationKind); }

void eraseToolsCommand(AnalysisContext& ctx) {
    ctx.analysis.marks.clear();
    releaseMeasuringTools(ctx);
    ctx.scene.redessinetout();
}

void releaseMeasuringTools(Context& ctx) {
    switchOffMeasuringTools(ctx);
    uncheckToolMenus(ctx);
}

void switchOffMeasuringTools(Context& ctx) {
    const ArmedTool* tool = ctx.interaction.armed();
    if (tool != nullptr && isMeasuringTool(tool->kind())) {
        ctx.interaction.disarm();
        ctx.surface.setPointer(PointerShape::Default);
    }
}

void drawMeasureVectors(AnalysisContext& ctx) {
    const long n = ctx.table.pointCount();
    // Marks on points that the table no longer holds (a shorter run, a lower N) are not drawn.
    for (long i : ctx.analysis.marks.velocity) {
        if (i < 1 || i > n) continue;
        const VectorReading r = drawToolVector(ctx, kVelocityKind, i);
        if (r.drawn) ctx.analysis.lastMagnitude = r.magnitude;
    }
    for (long i : ctx.analysis.marks.acceleration) {
        if (i >= 1 && i <= n) drawToolVector(ctx, kAccelerationKind, i);
    }
}

void markCross(AnalysisContext& ctx, double x, double y) {
    cross(ctx.surface, x, y, kCrossHalf, ctx.analysis.pointerColour);
    keepMark(ctx, ctx.analysis.marks.crosses,
             CrossMark{static_cast<float>(x), static_cast<float>(y)});
}

void drawCrossMarks(AnalysisContext& ctx) {
    for (const CrossMark& c : ctx.analysis.marks.crosses) {
        cross(ctx.surface, c.x, c.y, kCrossHalf, ctx.analysis.pointerColour);
    }
}

}  // namespace velmora
