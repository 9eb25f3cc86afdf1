#include "core/run_control.h"

#include <cmath>
#include <string>

#include "core/error_report.h"
#include "core/main_controller.h"
#include "core/motion_equations.h"
#include "core/number_format.h"
#include "core/plot_style.h"
#include "core/scene_redraw.h"
#include "core/vb_error.h"

namespace velmora {

namespace {

const char* const kRunButtons[] = {"cmdstopper", "cmdrelancer", "cmdfin"};

// Marks the state as running for the life of one "&Tracé", whatever way it ends.
class RunningScope {
public:
    explicit RunningScope(SimulationState& state) : m_state(state) { m_state.running = true; }
    ~RunningScope() { m_state.running = false; }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

private:
    SimulationState& m_state;
};

void showRunButtons(Context& ctx, bool visible) {
    for (const char* button : kRunButtons) ctx.view[button].visible = visible;
}

// The readout panel of a run: x, y, vx, vy and t, with the length scale in the scale box.
void showRunReadout(Context& ctx) {
    Presentation& v = ctx.view;
    const char* const captions[][2] = {{"lblv", "x(m)"},
                                       {"lblalpha", "y(m)"},
                                       {"lblvx", "vx(m/s)"},
                                       {"lblvy", "vy(m/s)"},
                                       {"lblvy2", "t(s)"}};
    const char* const values[] = {"lblvalv", "lblvalalpha", "lblvalvx", "lblvalvy", "lblvalvy2"};
    for (const auto& c : captions) {
        v[c[0]].caption = c[1];
        v[c[0]].visible = true;
    }
    for (const char* value : values) v[value].visible = true;
    v["lblvx2"].visible = false;
    v["lblvalvx2"].visible = false;
    v["txtechelle"].enabled = false;
    v["txtechelle"].caption =
        ctx.format(kUnitsPerCentimetre * ctx.state.frame.lengthScale, ctx.state.formats.formatValue);
    v["lblunite"].caption = "m";
}

// The five value labels the run writes at every step, looked up once per run (the presentation
// model's entries never move).
struct RunReadout {
    ControlState& x;
    ControlState& y;
    ControlState& vx;
    ControlState& vy;
    ControlState& t;

    explicit RunReadout(Presentation& v)
        : x(v["lblvalv"]), y(v["lblvalalpha"]), vx(v["lblvalvx"]), vy(v["lblvalvy"]),
          t(v["lblvalvy2"]) {}
};

// The measuring tools would read a table being rewritten: they are switched off, the graph
// windows stay. Velocity and vector modes belong to the tools only when `toolMode` is set;
// otherwise they are the velocity and field commands' own.
void switchOffMeasuringTools(SimulationState& s) {
    ToolFlags& tools = s.tools;
    tools.position = tools.distance = tools.angle = false;
    tools.velocity = tools.acceleration = tools.energy = tools.zoom = false;
    PointerModes& modes = s.pointerModes;
    if (modes.toolMode) modes.velocityMode = modes.vectorMode = false;
    modes.toolMode = modes.distanceMode = modes.angleMode = false;
}

// The pendulum (kind 7) has its own loop, which this engine does not hold yet: a run of kind 7
// computes nothing until it is plugged in here.
void runPendulumLoop(Context&) {}

// Asks for a stop-at limit until it is empty or written with the regional separator.
void askStopLimit(Context& ctx, const char* prompt, double& limit, int& direction) {
    SimulationState& s = ctx.state;
    for (;;) {
        const std::string text =
            ctx.user.inputBox(prompt, "Arrêt", ctx.format(limit, s.formats.formatValue));
        if (refuseWrongSeparator(ctx.user, text, s.commaDecimal)) continue;
        if (text.empty()) return;
        const auto value = readRegional(text, ctx.separator());
        // A text that is no number leaves the limit as it was, like any failed conversion.
        if (!value) return;
        limit = *value;
        direction = *value > 0 ? 0 : 1;
        return;
    }
}

}  // namespace

void rungexy(Context& ctx) {
    SimulationState& s = ctx.state;
    TrajectoryTable& table = ctx.table;
    const WorldFrame& f = s.frame;

    // Preparation.
    table.redimension(static_cast<long>(s.N));
    s.paused = false;
    MotionPoint p{f.originXm, f.originYm, s.vx0, s.vy0};
    s.runTime = 0;
    s.stepIndex = 0;
    if (s.pendingColour != kNoColour) {
        s.ini.trajectoryColour = s.pendingColour;
        s.pendingColour = kNoColour;
    }
    const Acceleration c = constantAcceleration(s);
    s.constantAx = c.x;
    s.constantAy = c.y;
    if (s.bodyRadius == 0) s.bodyRadius = kDefaultBodyRadius;
    switchOffMeasuringTools(s);
    showRunReadout(ctx);
    if (s.plotStyle == 7) drawPaving(ctx.surface, f.originX, f.originY, s.ini.trajectoryColour);

    RunReadout readout(ctx.view);
    // The running values of the last point computed. Formatting them costs more than the step
    // itself, so it is done only when the window will show them, and always before a wait.
    bool readoutStale = false;
    auto showValues = [&] {
        const std::string& pattern = s.formats.formatValue;
        const char sep = ctx.separator();
        readout.x.caption = formatNumber(p.x - f.originXm, pattern, sep);
        readout.y.caption = formatNumber(f.originYm - p.y, pattern, sep);
        readout.vx.caption = formatNumber(p.vx, pattern, sep);
        readout.vy.caption = formatNumber(p.vy, pattern, sep);
        readout.t.caption = formatNumber(s.runTime, pattern, sep);
        readoutStale = false;
    };
    const long lastIndex = static_cast<long>(s.N);
    auto inside = [&f](const MotionPoint& q) {
        const double scale = f.lengthScale;
        return scale * f.drawLeft < q.x && q.x < scale * f.drawRight && scale * f.drawTop < q.y &&
               q.y < scale * f.drawBottom;
    };

    for (;;) {
        if (!(s.runTime < s.endTime() && inside(p))) break;

        // Stop-at limits; each one is moved to the edge of the area once it has fired.
        const double scale = f.lengthScale;
        const double X = p.x - f.originXm;
        const double Y = f.originYm - p.y;
        if ((s.stopXDirection == 0 && X >= s.stopX) || (s.stopXDirection == 1 && X <= s.stopX)) {
            s.paused = true;
            s.resumedFlag = true;
            table.setPointCount(s.stepIndex);
            s.stopX = s.stopXDirection == 0 ? scale * f.drawRight - f.originXm
                                            : scale * f.drawLeft - f.originXm;
        }
        if ((s.stopYDirection == 0 && Y > s.stopY) || (s.stopYDirection == 1 && Y < s.stopY)) {
            s.paused = true;
            s.resumedFlag = true;
            table.setPointCount(s.stepIndex);
            s.stopY = s.stopYDirection == 0 ? f.originYm - scale * f.drawTop
                                            : f.originYm - scale * f.drawBottom;
        }

        if (readoutStale && (s.paused || ctx.user.displayDue())) showValues();
        ctx.user.processEvents();
        // Paused: Relancer, Fin or Esc release the loop. Quitting must not leave it waiting.
        if (readoutStale && s.paused) showValues();
        while (s.paused && !ctx.view.quitRequested) ctx.user.processEvents();

        if (s.stepIndex >= lastIndex) break;  // the table is full
        if (s.stepIndex > 5 && std::fabs(p.vx) < 1e-10 && std::fabs(p.vy) < 1e-10) break;

        ++s.stepIndex;
        Acceleration mean;
        bool stepped = false;
        try {
            stepped = rk4Step(ctx, p, s.dt, c, mean);
        } catch (...) {
            // The failed step was not stored: the count stays the number of rows that hold values.
            --s.stepIndex;
            throw;
        }
        if (!stepped) {
            --s.stepIndex;  // ended from outside or by contact: the step is neither stored nor counted
            break;
        }
        const long i = s.stepIndex;
        table.x(i) = p.x;
        table.y(i) = p.y;
        table.vx(i) = p.vx;
        table.vy(i) = p.vy;
        table.ax(i) = mean.x;
        table.ay(i) = mean.y;
        s.runTime += s.dt;

        if (s.slowDown) {
            if (readoutStale) showValues();
            while (s.timerTick != -1 && !ctx.view.quitRequested) ctx.user.processEvents();
            s.timerTick = 0;
        }

        if (inside(p)) {
            tracepoint(ctx);
            // The open time-graph windows follow the run point by point.
            if (ctx.redraw != nullptr && ctx.redraw->graphPoint) ctx.redraw->graphPoint(ctx, i);
        } else {
            --s.stepIndex;  // the first point outside is computed but neither drawn nor counted
        }

        readoutStale = true;
        if (ctx.user.displayDue()) showValues();
        ctx.user.processEvents();
    }

    if (readoutStale) showValues();
    table.setPointCount(s.stepIndex);
    ctx.view.panel(1).text = s.statusHint;
    for (const char* menu : {"mnufenetres", "mnuoutils", "mnutracé"}) {
        ctx.view[menu].enabled = true;
    }
}

void runTrajectory(Context& ctx) {
    if (ctx.state.motionKind == motion::kPendulum) {
        runPendulumLoop(ctx);
    } else {
        rungexy(ctx);
    }
}

void mnutraceClick(Context& ctx) {
    SimulationState& s = ctx.state;
    Presentation& v = ctx.view;
    // The tool icon stays active during a run; a second run inside the first would rewrite the
    // table under it.
    if (s.running) return;
    const ResultantModes& r = s.resultant;
    if (!r.resultantGiven && (r.oneUnknown || r.twoUnknowns)) return;
    RunningScope running(s);

    s.commandNumber = 70;
    v["lblvy2"].visible = true;
    v["lblvalvy2"].visible = true;
    showRunButtons(ctx, true);
    v["mnutracé"].enabled = false;

    for (bool again = true; again;) {
        again = false;
        try {
            runTrajectory(ctx);
        } catch (const VbError& e) {
            switch (gestionerreurs(ctx.user, e.number())) {
                case ErrorAction::Retry:
                    redessinetout(ctx);
                    again = true;
                    break;
                case ErrorAction::Next:
                    // The points computed before the failure stay in the table.
                    ctx.table.setPointCount(s.stepIndex);
                    redessinetout(ctx);
                    break;
                case ErrorAction::Leave:
                case ErrorAction::LeaveSilently:
                    showRunButtons(ctx, false);
                    v["mnutracé"].enabled = true;
                    return;
            }
        }
    }

    v["cadreB"].visible = false;
    showRunButtons(ctx, false);
    v["mnutracé"].enabled = true;
}

void cmdstopperClick(Context& ctx) {
    SimulationState& s = ctx.state;
    s.paused = true;
    s.resumedFlag = true;
    ctx.table.setPointCount(s.stepIndex);
}

void cmdrelancerClick(Context& ctx) {
    SimulationState& s = ctx.state;
    showRunReadout(ctx);
    // Only a paused run goes back to the last counted point: a run that is going on keeps its
    // own step index.
    if (s.paused) {
        s.paused = false;
        s.stepIndex = ctx.table.pointCount();
    }
}

void cmdfinClick(Context& ctx) {
    ctx.state.paused = false;
    ctx.state.runTime = ctx.state.endTime();
}

void minuterieTimer(Context& ctx) {
    ctx.state.timerTick = -1;
    ctx.user.processEvents();
}

void mnuarretxClick(Context& ctx) {
    ctx.state.commandNumber = 72;
    askStopLimit(ctx, "valeur limite de x (en m)", ctx.state.stopX, ctx.state.stopXDirection);
}

void mnuarretyClick(Context& ctx) {
    ctx.state.commandNumber = 72;
    askStopLimit(ctx, "valeur limite de y (en m)", ctx.state.stopY, ctx.state.stopYDirection);
}

void mnureinitClick(Context& ctx) {
    ctx.state.commandNumber = 73;
    ctx.view["mnufenetres"].enabled = false;
    ctx.table.setPointCount(0);
    redessinetout(ctx);
}

void registerRunCommands(MainController& controller) {
    controller.registerCommand("mnutracé", mnutraceClick);
    controller.registerCommand("mnuarretx", mnuarretxClick);
    controller.registerCommand("mnuarrety", mnuarretyClick);
    controller.registerCommand("mnureinit", mnureinitClick);
}

}  // namespace velmora
