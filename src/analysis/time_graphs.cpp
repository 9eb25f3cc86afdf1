#include "analysis/time_graphs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/command_numbers.h"
#include "core/control_keys.h"

namespace velmora {

namespace {

constexpr ControlKey kWindowNames[graph::kWindows] = {key::fenetre1, key::fenetre2};

// What names a quantity: its menu, the caption of its window, the name on its value axis, the
// caption of its scale label and the message when it cannot be drawn.
struct QuantityNames {
    ControlKey menu;
    const char* caption;
    const char* axisName;
    const char* scaleCaption;
    const char* impossible;
};

// Indexed by quantity; index 0 (no quantity) is never read. A velocity's axis is named with its
// own unit, m/s, as its scale label is.
const QuantityNames kQuantities[] = {
    {key::menuBar, "", "", "", ""},
    {key::mnux, "x(t)", "x(m)", "x(m) :", "Tracé de x(t) impossible"},
    {key::mnuy, "y(t)", "y(m)", "y(m) :", "Tracé de y(t) impossible"},
    {key::mnuvx, "vx(t)", "vx(m/s)", "vx(m/s) :", "Tracé de vx(t) impossible"},
    {key::mnuvy, "vy(t)", "vy(m/s)", "vy(m/s) :", "Tracé de vy(t) impossible"},
};

// The title of the message shown when a quantity cannot be drawn.
const char* const kImpossibleTitle = "Fenêtre";
constexpr ControlKey kThetaMenu = key::mnutéta;

// The window's coordinate system: time from 0 to 10 units across, values from −10 to 10 down,
// with a margin on each side.
constexpr double kScaleLeft = -1, kScaleTop = 12, kScaleRight = 12, kScaleBottom = -12;
constexpr double kValueLimit = 10;
constexpr double kRightEdge = kScaleRight;
// A point exactly on a limit must not count as beyond it because of the rounding of the scale's
// factor.
constexpr double kEdgeTolerance = 1e-9;

constexpr Colour kAxesColour = paletteColour(15);
// The windows' grey background, &H00C0C0C0.
constexpr Colour kWindowBackground = kLightGrey;

bool validQuantity(int q) { return q >= graph::kX && q <= graph::kVy; }
bool validWindow(int w) { return w >= 0 && w < graph::kWindows; }

const QuantityNames& names(int q) { return kQuantities[q]; }

ControlName control(int w, const ControlName& suffix) {
    return ControlName::member(kWindowNames[w], suffix);
}

FontSpec graphFont() {
    FontSpec f;
    f.name = "MS Sans Serif";
    f.size = 8.25;
    f.bold = true;
    return f;
}

// Graph units per second, metre or m/s: 10^(e+1)/m.
double unitsPer(const GraphScale& s) { return std::pow(10.0, s.exponent + 1) / s.mantissa; }
// Seconds, metres or m/s per graph unit, as the scale labels show it.
double perUnit(const GraphScale& s) { return s.mantissa / std::pow(10.0, s.exponent + 1); }

// The next scale that shows more: 2 → 5 → 10 → 20 (the next decade's 2) and so on.
GraphScale coarser(GraphScale s) {
    if (s.mantissa < 5) {
        s.mantissa = 5;
    } else if (s.mantissa < 10) {
        s.mantissa = 10;
    } else {
        s.mantissa = 2;
        --s.exponent;
    }
    return s;
}

bool beyond(double units, double limit) { return units > limit * (1 + kEdgeTolerance); }

// The time of a run of `count` steps as the time scale takes it: positive and finite, or there
// is no time scale to compute.
bool timeScaleExists(double dt, long count) {
    const float t = static_cast<float>(dt * static_cast<double>(count));
    return t > 0 && std::isfinite(t);
}

// How many points the scene redraw replays: the table's, never beyond N nor the arrays.
long replayCount(const Context& ctx) {
    long n = ctx.table.pointCount();
    const double N = ctx.state.N;
    if (N >= 0 && static_cast<double>(n) > N) n = static_cast<long>(N);
    return std::min(n, ctx.table.lastIndex());
}

// The value of quantity q at point i: positions relative to G with y upward, velocities as
// stored.
double quantityValue(const Context& ctx, int q, long i) {
    const WorldFrame& f = ctx.state.frame;
    switch (q) {
        case graph::kX:
            return ctx.table.x(i) - f.originXm;
        case graph::kY:
            return f.originYm - ctx.table.y(i);
        case graph::kVx:
            return ctx.table.vx(i);
        case graph::kVy:
            return ctx.table.vy(i);
        default:
            return 0;
    }
}

// The largest magnitude of quantity q over points 1..n; an infinite value makes it infinite,
// values that are no number are passed over.
double largestMagnitude(const Context& ctx, int q, long n) {
    double largest = 0;
    for (long i = 1; i <= n; ++i) {
        const double v = std::fabs(quantityValue(ctx, q, i));
        if (v > largest) largest = v;
    }
    return largest;
}

bool drawable(double largest) { return largest > 0 && std::isfinite(largest); }

// Frees window w; the quantity it showed is no longer shown, and its menu loses its check mark.
void releaseWindow(GraphContext& ctx, int w) {
    const int q = ctx.graphs.assigned[w];
    ctx.graphs.assigned[w] = graph::kNone;
    ctx.graphs.scaled[w] = false;
    ctx.graphs.hasLast[w] = false;
    if (!validQuantity(q)) return;
    ctx.graphs.shown[q] = false;
    ctx.view[names(q).menu].checked = false;
}

void closeWindow(GraphContext& ctx, int w) { ctx.view[kWindowNames[w]].visible = false; }

// Quantity q has nothing to draw: both windows are freed (so that the redraw asked for here
// prepares neither again) and the user told, then the scene is drawn again.
void cannotDraw(GraphContext& ctx, int q) {
    for (int w = 0; w < graph::kWindows; ++w) releaseWindow(ctx, w);
    ctx.graphs.shown[q] = false;
    ctx.view[names(q).menu].checked = false;
    ctx.user.message(names(q).impossible, kImpossibleTitle, MessageIcon::Warning,
                     MessageButtons::Ok);
    ctx.scene.redessinetout();
}

// Window w shown with its axes, the name of quantity q and the scale labels; a scale not known
// yet leaves its label blank.
void showWindow(GraphContext& ctx, int w, int q, bool timeKnown, bool valueKnown) {
    TimeGraphs& g = ctx.graphs;
    ctx.view[kWindowNames[w]].visible = true;
    ctx.view[kWindowNames[w]].caption = names(q).caption;
    axesfenetre(*ctx.surfaces[w], names(q).axisName);
    g.hasLast[w] = false;
    const std::string& pattern = ctx.state.formats.formatShort;
    ctx.view[control(w, key::lblx)].caption = names(q).scaleCaption;
    ctx.view[control(w, key::Etiquette1)].caption =
        timeKnown ? ctx.format(perUnit(g.time), pattern) : std::string();
    ctx.view[control(w, key::Etiquette2)].caption =
        valueKnown ? ctx.format(perUnit(g.scales[q]), pattern) : std::string();
}

// preparefenetre: window w set up from the current table. False when its quantity cannot be
// drawn: the windows were then freed and the scene drawn again, and nothing more may be
// prepared.
bool prepareWindow(GraphContext& ctx, int w) {
    const int q = ctx.graphs.assigned[w];
    if (!validQuantity(q)) return true;
    const long n = replayCount(ctx);
    // The time of the last point, which a measured motion may carry itself (images not evenly
    // spaced); as one step of that length, the time scale is the one of the whole run.
    const double duration = n > 0 ? ctx.table.time(n, ctx.state.dt) : 0;
    // No trajectory (or a time that gives no scale): the axes alone.
    const bool trajectory = n > 0 && timeScaleExists(duration, 1);
    if (trajectory) {
        ctx.graphs.time = echelletemps(duration, 1);
        const double largest = largestMagnitude(ctx, q, n);
        if (!drawable(largest)) {
            cannotDraw(ctx, q);
            return false;
        }
        ctx.graphs.scales[q] = echellegrandeur(largest);
    }
    ctx.graphs.scaled[w] = trajectory;
    showWindow(ctx, w, q, trajectory, trajectory);
    return true;
}

// Point i of quantity q into window w, at the scales of the window's last preparation.
void plotInWindow(GraphContext& ctx, int w, int q, long i) {
    if (!ctx.table.holds(i)) return;
    TimeGraphs& g = ctx.graphs;
    const double a = ctx.table.time(i, ctx.state.dt) * unitsPer(g.time);
    const double b = quantityValue(ctx, q, i) * unitsPer(g.scales[q]);
    if (!std::isfinite(a) || !std::isfinite(b)) return;
    modetracefenetre(*ctx.surfaces[w], ctx.state.plotStyle, ctx.state.ini.trajectoryColour, i, a, b,
                     g.hasLast[w], g.lastA[w], g.lastB[w]);
}

}  // namespace

void defineGraphWindowControls(Presentation& view) {
    // Design place and size of each window, in twips from the main window's client area.
    const Geometry design[graph::kWindows] = {{2295, 4050, 2655, 2730}, {4950, 4350, 2610, 2715}};
    for (int w = 0; w < graph::kWindows; ++w) {
        ControlState window;
        window.visible = false;
        const Geometry& d = design[w];
        window.place(d.left, d.top, d.width, d.height);
        view.define(kWindowNames[w], window);
        auto label = [&](ControlKey suffix, const char* caption) {
            ControlState c;
            c.caption = caption;
            c.parent = kWindowNames[w];
            view.define(control(w, suffix), c);
        };
        label(key::lblechelle, "Echelles :");
        label(key::lblt, "t(s) :");
        label(key::Etiquette1, "");
        label(key::lblx, "");
        label(key::Etiquette2, "");
    }
}

void toggleGraphQuantity(GraphContext& ctx, int quantity) {
    if (!validQuantity(quantity)) return;
    TimeGraphs& g = ctx.graphs;
    const ControlKey menu = names(quantity).menu;
    if (!g.shown[quantity]) {
        int w = 0;
        while (w < graph::kWindows && g.assigned[w] != graph::kNone) ++w;
        // Both windows busy: nothing is assigned and the menu stays unchecked.
        if (w == graph::kWindows) return;
        g.assigned[w] = quantity;
        g.scaled[w] = false;
        ctx.view[kWindowNames[w]].caption = names(quantity).caption;
        g.shown[quantity] = true;
        ctx.view[menu].checked = true;
        ctx.scene.redessinetout();
        return;
    }
    g.shown[quantity] = false;
    ctx.view[menu].checked = false;
    // A freed window stays open with its last picture; the redraw no longer touches it.
    for (int w = 0; w < graph::kWindows; ++w) {
        if (g.assigned[w] != quantity) continue;
        g.assigned[w] = graph::kNone;
        g.scaled[w] = false;
        g.hasLast[w] = false;
        ctx.scene.redessinetout();
    }
}

void removeGraphWindows(GraphContext& ctx) {
    for (int w = 0; w < graph::kWindows; ++w) releaseWindow(ctx, w);
    ctx.scene.redessinetout();
    for (int q = graph::kX; q <= graph::kVy; ++q) {
        ctx.graphs.shown[q] = false;
        ctx.view[names(q).menu].checked = false;
    }
    // The θ(t) window is the pendulum's: its menu loses its check mark here; its flag and its
    // window are the pendulum's own to clear and close.
    ctx.view[kThetaMenu].checked = false;
    for (int w = 0; w < graph::kWindows; ++w) closeWindow(ctx, w);
}

void closeGraphWindow(GraphContext& ctx, int window) {
    if (!validWindow(window)) return;
    // The quantity the window showed goes off with it; a free window takes none with it.
    releaseWindow(ctx, window);
    closeWindow(ctx, window);
}

void unloadGraphWindows(GraphContext& ctx) {
    for (int w = 0; w < graph::kWindows; ++w) {
        releaseWindow(ctx, w);
        closeWindow(ctx, w);
    }
    for (int q = graph::kX; q <= graph::kVy; ++q) {
        ctx.graphs.shown[q] = false;
        ctx.view[names(q).menu].checked = false;
    }
    // The θ(t) window's flag and window are the pendulum's own to clear and close.
    ctx.view[kThetaMenu].checked = false;
}

void prepareGraphWindows(GraphContext& ctx) {
    // The energies command keeps the windows as they are.
    if (ctx.interaction.commandNumber == command::kEnergies) return;
    for (int w = 0; w < graph::kWindows; ++w) {
        if (!prepareWindow(ctx, w)) return;
    }
    // The θ(t) window of the pendulum is set up after these two, by the pendulum's own steps.
}

void plotGraphPoint(GraphContext& ctx, long i) {
    for (int w = 0; w < graph::kWindows; ++w) {
        const int q = ctx.graphs.assigned[w];
        if (validQuantity(q) && ctx.graphs.scaled[w]) plotInWindow(ctx, w, q, i);
    }
}

void replotGraphWindow(GraphContext& ctx, int window) {
    if (!validWindow(window)) return;
    const int q = ctx.graphs.assigned[window];
    if (!validQuantity(q)) {
        // A free window keeps no picture: what it showed is lost with the resize.
        Surface& surface = *ctx.surfaces[window];
        surface.setScale(kScaleLeft, kScaleTop, kScaleRight, kScaleBottom);
        surface.setBackColour(kWindowBackground);
        surface.clear();
        return;
    }
    if (!prepareWindow(ctx, window) || !ctx.graphs.scaled[window]) return;
    const long n = replayCount(ctx);
    for (long i = 1; i <= n; ++i) plotInWindow(ctx, window, q, i);
}

GraphScale echelletemps(double dt, long pointCount) {
    GraphScale scale;
    // The run's duration in single precision; its integer part is brought between 1 and 10.
    float t = static_cast<float>(dt * static_cast<double>(pointCount));
    if (!(t > 0) || !std::isfinite(t)) return scale;
    int e = 0;
    for (;;) {
        const float whole = std::floor(t);
        if (whole < 1) {
            t *= 10;
            ++e;
        } else if (whole > 10) {
            t /= 10;
            --e;
        } else {
            break;
        }
    }
    const float whole = std::floor(t);
    scale.exponent = e;
    scale.mantissa = whole <= 2 ? 2 : whole <= 5 ? 5 : 10;
    return scale;
}

GraphScale echellegrandeur(double largestMagnitude) {
    GraphScale scale;
    double m = largestMagnitude;
    if (!drawable(m)) return scale;
    int e = 0;
    while (m < 1 || m > 10) {
        if (m < 1) {
            m *= 10;
            ++e;
        } else {
            m /= 10;
            --e;
        }
    }
    scale.exponent = e;
    scale.mantissa = m <= 2 ? 2 : m <= 5 ? 5 : 10;
    return scale;
}

void axesfenetre(Surface& surface, const char* name) {
    surface.setScale(kScaleLeft, kScaleTop, kScaleRight, kScaleBottom);
    surface.setBackColour(kWindowBackground);
    surface.clear();
    const Colour c = kAxesColour;
    // The value axis and its ticks, one per unit.
    surface.line(0, -10, 0, 10, c);
    for (int k = -10; k <= 10; ++k) surface.line(-0.1, k, 0.1, k, c);
    // The time axis and its ticks.
    surface.line(-0.5, 0, 10, 0, c);
    for (int k = 0; k <= 10; ++k) surface.line(k, -0.1, k, 0.1, c);
    // The arrow of the time axis and its name.
    surface.line(9.8, 0.2, 10, 0, c);
    surface.line(10, 0, 9.8, -0.2, c);
    surface.setFont(graphFont());
    surface.setForeColour(c);
    surface.setCurrentPosition(9, -1);
    surface.text("t(s)");
    // The arrow of the value axis.
    surface.line(-0.2, 9.8, 0, 10, c);
    surface.line(0, 10, 0.2, 9.8, c);
    // The unit marks, longer than the ticks.
    surface.line(1, -0.5, 1, 0.5, c);
    surface.line(-0.3, 1, 0.3, 1, c);
    surface.setCurrentPosition(0, 11);
    surface.text(name);
}

void modetracefenetre(Surface& surface, int style, Colour colour, long i, double a, double b,
                      bool& hasLast, double& lastA, double& lastB) {
    const bool tenth = i % 10 == 0;
    switch (style) {
        case 0:  // croix rapprochées
            surface.line(a - 0.05, b, a + 0.05, b, colour);
            surface.line(a, b - 0.05, a, b + 0.05, colour);
            break;
        case 1:  // points rapprochés
            surface.point(a, b, colour);
            break;
        case 2:  // tracé continu: from the window's previous point, a point to begin with
            if (i == 1 || !hasLast) {
                surface.point(a, b, colour);
            } else {
                surface.line(lastA, lastB, a, b, colour);
            }
            break;
        case 3:  // carrés rapprochés
            surface.box(a - 0.05, b - 0.05, a + 0.05, b + 0.05, colour);
            break;
        case 4:  // croix espacées
            if (!tenth) return;
            surface.line(a - 0.1, b, a + 0.1, b, colour);
            surface.line(a, b - 0.2, a, b + 0.2, colour);
            break;
        case 5:  // carrés espacés
        case 7:  // pavés espacés
            if (!tenth) return;
            surface.box(a - 0.1, b - 0.2, a + 0.1, b + 0.2, colour);
            break;
        case 6:  // grandes croix
            surface.line(a - 0.15, b, a + 0.15, b, colour);
            surface.line(a, b - 0.15, a, b + 0.15, colour);
            break;
        default:
            return;
    }
    hasLast = true;
    lastA = a;
    lastB = b;
}

void GraphRunFollower::runStarted() {
    GraphContext& ctx = m_ctx;
    TimeGraphs& g = ctx.graphs;
    const Model& s = ctx.state;
    // The time scale of the whole run, to its end time; it widens only if a point would leave it.
    const long steps = s.N > 0 ? static_cast<long>(s.N) : 0;
    m_following = true;
    m_lastPoint = 0;
    m_timeKnown = timeScaleExists(s.dt, steps);
    if (m_timeKnown) g.time = echelletemps(s.dt, steps);
    for (int w = 0; w < graph::kWindows; ++w) {
        Followed& f = m_followed[w];
        f = Followed{};
        const int q = g.assigned[w];
        f.quantity = q;
        if (!validQuantity(q)) continue;
        // Of the quantities, only a velocity is known before the first step: the initial one.
        const double initial = q == graph::kVx   ? std::fabs(s.vx0)
                               : q == graph::kVy ? std::fabs(s.vy0)
                                                 : 0;
        if (drawable(initial)) {
            g.scales[q] = echellegrandeur(initial);
            f.scaleKnown = true;
        }
        g.scaled[w] = m_timeKnown && f.scaleKnown;
        showWindow(ctx, w, q, m_timeKnown, f.scaleKnown);
    }
}

void GraphRunFollower::redrawWindow(int window, long i) {
    const int q = m_ctx.graphs.assigned[window];
    const bool scaleKnown = m_followed[window].scaleKnown;
    m_ctx.graphs.scaled[window] = m_timeKnown && scaleKnown;
    showWindow(m_ctx, window, q, m_timeKnown, scaleKnown);
    for (long k = 1; k <= i; ++k) plotInWindow(m_ctx, window, q, k);
}

void GraphRunFollower::pointComputed(long i) {
    GraphContext& ctx = m_ctx;
    TimeGraphs& g = ctx.graphs;
    if (i < 1 || !ctx.table.holds(i)) return;
    m_lastPoint = i;
    bool anyAssigned = false;
    for (int q : g.assigned) anyAssigned = anyAssigned || validQuantity(q);
    if (!anyAssigned) return;

    // The time scale: the run's from its start, else this point's; widened when the point would
    // pass the right edge, each time to a scale that shows at least twice as much.
    const double dt = ctx.state.dt;
    const double t = ctx.table.time(i, dt);
    bool timeChanged = false;
    if (!m_timeKnown) {
        if (timeScaleExists(dt, i)) {
            g.time = echelletemps(dt, i);
            m_timeKnown = true;
            timeChanged = true;
        }
    }
    if (m_timeKnown && beyond(t * unitsPer(g.time), kRightEdge)) {
        const GraphScale current = g.time;
        GraphScale next = echelletemps(dt, i);
        if (unitsPer(next) >= unitsPer(current)) next = coarser(current);
        while (beyond(t * unitsPer(next), kRightEdge)) next = coarser(next);
        g.time = next;
        timeChanged = true;
    }

    for (int w = 0; w < graph::kWindows; ++w) {
        const int q = g.assigned[w];
        if (!validQuantity(q)) continue;
        Followed& f = m_followed[w];
        bool redraw = timeChanged;
        if (f.quantity != q) {
            // The window changed hands during the run: it follows its new quantity from here,
            // knowing the points computed so far.
            f = Followed{};
            f.quantity = q;
            f.largest = largestMagnitude(ctx, q, i - 1);
            redraw = true;
        }
        const double v = quantityValue(ctx, q, i);
        if (std::isfinite(v)) f.largest = std::max(f.largest, std::fabs(v));
        if (!f.scaleKnown) {
            if (drawable(f.largest)) {
                g.scales[q] = echellegrandeur(f.largest);
                f.scaleKnown = true;
                redraw = true;
            }
        } else if (std::isfinite(v) && beyond(std::fabs(v) * unitsPer(g.scales[q]), kValueLimit)) {
            // The scale of the points computed so far, at least twice as wide as the last one.
            const GraphScale current = g.scales[q];
            GraphScale next = echellegrandeur(f.largest);
            if (unitsPer(next) >= unitsPer(current)) next = coarser(current);
            while (beyond(std::fabs(v) * unitsPer(next), kValueLimit)) next = coarser(next);
            g.scales[q] = next;
            redraw = true;
        }
        if (redraw) {
            redrawWindow(w, i);
        } else {
            plotInWindow(ctx, w, q, i);
        }
    }
}

bool GraphRunFollower::replotWindow(int window) {
    if (!m_following || !validWindow(window)) return false;
    if (validQuantity(m_ctx.graphs.assigned[window])) {
        if (m_followed[window].quantity == m_ctx.graphs.assigned[window]) {
            redrawWindow(window, m_lastPoint);
        } else {
            // Chosen during the run and not reached by a point yet: the next point draws it all.
            m_ctx.graphs.scaled[window] = false;
            showWindow(m_ctx, window, m_ctx.graphs.assigned[window], m_timeKnown, false);
        }
    } else {
        replotGraphWindow(m_ctx, window);
    }
    return true;
}

void GraphRunFollower::runEnded() {
    m_following = false;
    // What a scene redraw would show of the final table.
    prepareGraphWindows(m_ctx);
    const long n = replayCount(m_ctx);
    for (long i = 1; i <= n; ++i) plotGraphPoint(m_ctx, i);
}

}  // namespace velmora
