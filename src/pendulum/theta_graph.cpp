#include "pendulum/theta_graph.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/measuring_tools.h"
#include "analysis/time_graphs.h"
#include "core/control_keys.h"
#include "core/pending_colour.h"
#include "core/readout_panel.h"
#include "core/status_prompts.h"
#include "forces/vector_drawing.h"
#include "pendulum/pendulum_commands.h"
#include "pendulum/pendulum_motion.h"

namespace velmora {

namespace {

constexpr ControlKey kWindow = key::téta;
constexpr ControlKey kMenu = key::mnutéta;
const char* const kCaption = "téta = f(t)";
const char* const kAxisName = "téta(°)";
const char* const kImpossible = "Tracé de téta(t) impossible";
const char* const kImpossibleTitle = "Fenêtre";

// The help topics the window's menu records: its own first, then the position tool's once the
// pointer reads values off the window.
constexpr int kThetaTopic = 81;
constexpr int kPointerTopic = 90;

// θ0 reaches this many graph units up the value axis.
constexpr double kThetaUnits = 10;
// The pointer's cross (graph units across and up) and its dotted segment.
constexpr double kCrossHalfWidth = 0.1;
constexpr double kCrossHalfHeight = 0.25;
constexpr int kSegmentDots = 20;

// The window's design place and size, twips from the main window's client area.
constexpr double kLeft = 12300, kTop = 1500, kWidth = 5400, kHeight = 4500;

ControlName control(const ControlName& suffix) { return ControlName::member(kWindow, suffix); }

GraphScale timeScale(const PendulumState& p) {
    return GraphScale{p.graph.timeExponent, p.graph.timeMantissa};
}

// Graph units per second, and seconds per graph unit.
double unitsPerSecond(const GraphScale& s) { return std::pow(10.0, s.exponent + 1) / s.mantissa; }
double secondsPerUnit(const GraphScale& s) { return s.mantissa / std::pow(10.0, s.exponent + 1); }

double radiansToDegrees(double radians) { return radians * 180 / kPi; }

// The points a redraw replays: the table's, never beyond N nor the arrays.
long replayCount(const Context& ctx) {
    long n = ctx.table.pointCount();
    const double N = ctx.state.N;
    if (N >= 0 && static_cast<double>(n) > N) n = static_cast<long>(N);
    return std::min(n, ctx.table.lastIndex());
}

// The duration of `count` points as the time scale takes it, in single precision: positive and
// finite, or there is no time scale.
bool timeScaleExists(double dt, long count) {
    const float t = static_cast<float>(dt * static_cast<double>(count));
    return t > 0 && std::isfinite(t);
}

// The window shown with its axes and its scale labels, the time scale that of `count` points
// (none when there is no such scale: the axes alone).
void prepareWindow(PendulumContext& ctx, long count) {
    PendulumState::ThetaGraph& g = ctx.pendulum.graph;
    const Model& s = ctx.state;
    g.scaled = count > 0 && timeScaleExists(s.dt, count);
    if (g.scaled) {
        const GraphScale t = echelletemps(s.dt, count);
        g.timeExponent = t.exponent;
        g.timeMantissa = t.mantissa;
    }
    g.hasLast = false;
    g.segmentShown = false;
    ctx.view[kWindow].visible = true;
    ctx.view[kWindow].caption = kCaption;
    axesfenetre(ctx.thetaSurface, kAxisName);
    ctx.view[control(key::lblx)].caption = "téta(°) :";
    ctx.view[control(key::Etiquette1)].caption =
        g.scaled ? ctx.format(secondsPerUnit(timeScale(ctx.pendulum)), s.formats.formatShort)
                 : std::string();
    // Degrees per unit: θ0 in degrees over the 10 units it spans.
    ctx.view[control(key::Etiquette2)].caption =
        ctx.format(ctx.pendulum.initialAngle * 180 / (kPi * kThetaUnits), s.formats.formatAngle);
}

void plotPoints(PendulumContext& ctx, long last) {
    for (long i = 1; i <= last; ++i) modetraceteta(ctx, i);
}

// The time (s, never before 0) and the angle (degrees) a point of the window stands for.
double timeAt(const PendulumContext& ctx, double x) {
    return std::max(x, 0.0) * secondsPerUnit(timeScale(ctx.pendulum));
}
double degreesAt(const PendulumContext& ctx, double y) {
    return y * radiansToDegrees(ctx.pendulum.initialAngle) / kThetaUnits;
}

// The main readout: the time and the angle of (x, y), with the duration from the press point
// when `duration` is set; the other rows hidden.
void showReading(PendulumContext& ctx, double x, double y, bool duration) {
    Presentation& v = ctx.view;
    const std::string& pattern = ctx.state.formats.formatValue;
    readout::show(v, 0, "t(s)", ctx.format(timeAt(ctx, x), pattern));
    readout::show(v, 1, "téta(°)", ctx.format(degreesAt(ctx, y), "##0.0"));
    for (int row : {2, 3, 5}) readout::hide(v, row);
    if (duration) {
        const PendulumState::ThetaGraph& g = ctx.pendulum.graph;
        const double seconds = std::fabs(timeAt(ctx, x) - timeAt(ctx, g.pressX));
        readout::show(v, 4, "durée(s)", ctx.format(seconds, pattern));
    } else {
        readout::hide(v, 4);
    }
}

void pointerCross(Surface& surface, double x, double y, Colour colour) {
    surface.line(x - kCrossHalfWidth, y, x + kCrossHalfWidth, y, colour);
    surface.line(x, y - kCrossHalfHeight, x, y + kCrossHalfHeight, colour);
}

// Twenty dots from the press point to (x, y), the last one on (x, y).
void dottedSegment(PendulumContext& ctx, double x, double y, Colour colour) {
    const PendulumState::ThetaGraph& g = ctx.pendulum.graph;
    for (int k = 1; k <= kSegmentDots; ++k) {
        const double f = static_cast<double>(k) / kSegmentDots;
        ctx.thetaSurface.point(g.pressX + f * (x - g.pressX), g.pressY + f * (y - g.pressY),
                               colour);
    }
}

// The dotted segment of the last move, drawn over in the window's background colour.
void eraseSegment(PendulumContext& ctx) {
    PendulumState::ThetaGraph& g = ctx.pendulum.graph;
    if (!g.segmentShown) return;
    dottedSegment(ctx, g.segmentX, g.segmentY, ctx.thetaSurface.backColour());
    g.segmentShown = false;
}

// The bob's place on the main window when the thread makes `theta` with the vertical.
void markBobAt(PendulumContext& ctx, double theta) {
    const WorldFrame& f = ctx.state.frame;
    if (!f.originSet() || f.lengthScale <= 0) return;
    const double length = threadLengthOf(ctx.pendulum);
    const BobRow bob = bobRow(f.originXm, f.originYm, length, Swing{theta, 0}, 0);
    markCross(ctx, bob.x / f.lengthScale, bob.y / f.lengthScale);
}

}  // namespace

void defineThetaWindowControls(Presentation& view) {
    if (view.has(kWindow)) return;
    ControlState window;
    window.visible = false;
    window.caption = kCaption;
    window.place(kLeft, kTop, kWidth, kHeight);
    view.define(kWindow, window);
    auto label = [&](ControlKey suffix, const char* caption) {
        ControlState c;
        c.caption = caption;
        c.parent = kWindow;
        view.define(control(suffix), c);
    };
    label(key::lblechelle, "Echelles :");
    label(key::lblt, "t(s) :");
    label(key::Etiquette1, "");
    label(key::lblx, "téta (°) :");
    label(key::Etiquette2, "");
}

void thetaMenuCommand(PendulumContext& ctx) {
    ctx.interaction.commandNumber = kThetaTopic;
    ctx.view[kMenu].checked = true;
    ctx.pendulum.graph.on = true;
    ctx.scene.redessinetout();
    // Refused for want of an initial angle: the redraw has said so and put the flag down.
    if (!ctx.pendulum.graph.on) return;
    if (ctx.state.measuredData) return;
    ctx.interaction.commandNumber = kPointerTopic;
    Presentation& v = ctx.view;
    readout::show(v, 0, "t(s)", ctx.format(0, ctx.state.formats.formatShort));
    readout::show(v, 1, "téta(°)", ctx.format(0, ctx.state.formats.formatAngle));
    for (int row = 2; row < readout::kRows; ++row) readout::hide(v, row);
}

bool dessineteta(PendulumContext& ctx) {
    if (ctx.pendulum.initialAngle == 0) {
        ctx.user.message(kImpossible, kImpossibleTitle, MessageIcon::Warning, MessageButtons::Ok);
        ctx.pendulum.graph.on = false;
        ctx.pendulum.graph.scaled = false;
        ctx.view[kMenu].checked = false;
        ctx.scene.redessinetout();
        return false;
    }
    prepareWindow(ctx, replayCount(ctx));
    return true;
}

bool thetaWindowFollows(const PendulumContext& ctx) {
    return ctx.pendulum.graph.on && ctx.state.motionKind == motion::kPendulum &&
           ctx.pendulum.initialAngle != 0;
}

void modetraceteta(PendulumContext& ctx, long i) {
    PendulumState::ThetaGraph& g = ctx.pendulum.graph;
    if (!g.scaled || !thetaWindowFollows(ctx) || !ctx.table.holds(i)) return;
    const double a = ctx.table.time(i, ctx.state.dt) * unitsPerSecond(timeScale(ctx.pendulum));
    const double b = thetaAt(ctx, i) * kThetaUnits / ctx.pendulum.initialAngle;
    if (!std::isfinite(a) || !std::isfinite(b)) return;
    modetracefenetre(ctx.thetaSurface, ctx.state.plotStyle, ctx.state.ini.trajectoryColour, i, a, b,
                     g.hasLast, g.lastA, g.lastB);
}

void replotThetaWindow(PendulumContext& ctx) {
    if (!ctx.pendulum.graph.on) {
        // A closed window keeps no picture.
        Surface& surface = ctx.thetaSurface;
        surface.setBackColour(kLightGrey);
        surface.clear();
        return;
    }
    if (!dessineteta(ctx)) return;
    plotPoints(ctx, replayCount(ctx));
}

void closeThetaWindow(PendulumContext& ctx) {
    PendulumState::ThetaGraph& g = ctx.pendulum.graph;
    g.on = false;
    g.scaled = false;
    g.pressed = false;
    g.segmentShown = false;
    ctx.view[kMenu].checked = false;
    ctx.view[kWindow].visible = false;
}

double thetaAt(const PendulumContext& ctx, long i) {
    const PendulumState& p = ctx.pendulum;
    if (!ctx.state.measuredData && i >= 0 && static_cast<std::size_t>(i) < p.theta.size()) {
        return p.theta[static_cast<std::size_t>(i)];
    }
    const WorldFrame& f = ctx.state.frame;
    return angleOfBob(f.originXm, f.originYm, threadLengthOf(p), ctx.table.x(i), ctx.table.y(i));
}

void thetaPointerPress(PendulumContext& ctx, const PointerEvent& event) {
    if (event.button != kLeftButton) return;
    PendulumState::ThetaGraph& g = ctx.pendulum.graph;
    g.pressed = true;
    g.pressX = event.x;
    g.pressY = event.y;
    g.segmentShown = false;
}

void thetaPointerMove(PendulumContext& ctx, const PointerEvent& event) {
    PendulumState::ThetaGraph& g = ctx.pendulum.graph;
    const bool dragging = g.pressed && (event.button & kLeftButton) != 0;
    showReading(ctx, event.x, event.y, dragging);
    if (!dragging) {
        ctx.view.panel(1).text = kPointerReadPrompt;
        return;
    }
    ctx.view.panel(1).text = kTwoPointDragPrompt;
    const Colour colour = ctx.analysis.pointerColour;
    eraseSegment(ctx);
    pointerCross(ctx.thetaSurface, g.pressX, g.pressY, colour);
    dottedSegment(ctx, event.x, event.y, colour);
    g.segmentShown = true;
    g.segmentX = event.x;
    g.segmentY = event.y;
}

void thetaPointerRelease(PendulumContext& ctx, const PointerEvent& event) {
    PendulumState::ThetaGraph& g = ctx.pendulum.graph;
    if (!g.pressed || event.button != kLeftButton) return;
    Model& s = ctx.state;
    takePendingColour(s, ctx.analysis.pointerColour);
    const Colour colour = ctx.analysis.pointerColour;
    eraseSegment(ctx);
    pointerCross(ctx.thetaSurface, g.pressX, g.pressY, colour);
    pointerCross(ctx.thetaSurface, event.x, event.y, colour);
    dottedSegment(ctx, event.x, event.y, colour);
    showReading(ctx, event.x, event.y, true);
    g.pressed = false;
    // A click without a drag marks, on the main window, where the bob is at the angle pointed.
    if (event.x == g.pressX && event.y == g.pressY && ctx.pendulum.initialAngle != 0) {
        markBobAt(ctx, event.y * ctx.pendulum.initialAngle / kThetaUnits);
    }
}

void ThetaRunFollower::runStarted() {
    m_following = true;
    m_lastPoint = 0;
    m_runPoints = pendulumPointLimit(m_ctx.state.N);
    if (thetaWindowFollows(m_ctx)) prepareWindow(m_ctx, m_runPoints);
}

void ThetaRunFollower::pointComputed(long i) {
    m_lastPoint = i;
    modetraceteta(m_ctx, i);
}

void ThetaRunFollower::runEnded() {
    m_following = false;
    if (!thetaWindowFollows(m_ctx)) return;
    prepareWindow(m_ctx, replayCount(m_ctx));
    plotPoints(m_ctx, replayCount(m_ctx));
}

bool ThetaRunFollower::replotWindow() {
    if (!m_following || !thetaWindowFollows(m_ctx)) return false;
    prepareWindow(m_ctx, m_runPoints);
    plotPoints(m_ctx, m_lastPoint);
    return true;
}

}  // namespace velmora
