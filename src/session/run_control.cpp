#include "session/run_control.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "analysis/measuring_tools.h"
#include "core/command_numbers.h"
#include "core/control_keys.h"
#include "core/error_report.h"
#include "core/motion_equations.h"
#include "core/number_format.h"
#include "core/pending_colour.h"
#include "core/plot_style.h"
#include "core/readout_panel.h"
#include "core/rounding_noise.h"
#include "core/vb_error.h"
#include "forces/law_edits.h"
#include "forces/law_parameters.h"
#include "forces/vector_drawing.h"
#include "pendulum/pendulum_commands.h"
#include "pendulum/pendulum_motion.h"
#include "session/scene_redraw.h"

namespace velmora {

namespace {

constexpr ControlKey kRunButtons[] = {key::cmdstopper, key::cmdrelancer, key::cmdfin};

// Marks the state as running for the life of one "&Tracé", whatever way it ends.
class RunningScope {
public:
    explicit RunningScope(Model& state) : m_state(state) { m_state.running = true; }
    ~RunningScope() { m_state.running = false; }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

private:
    Model& m_state;
};

void showRunButtons(SessionContext& ctx, bool visible) {
    for (ControlKey button : kRunButtons) ctx.view[button].visible = visible;
}

// The readout panel of a run: x, y, vx, vy and t, with the pendulum's angle for a pendulum, and
// the length scale in the scale box.
void showRunReadout(SessionContext& ctx) {
    Presentation& v = ctx.view;
    readout::showRun(v);
    if (ctx.state.motionKind == motion::kPendulum) readout::show(v, 4, "téta (°)");
    v[key::txtechelle].enabled = false;
    v[key::txtechelle].caption = ctx.format(kUnitsPerCentimetre * ctx.state.frame.lengthScale,
                                            ctx.state.formats.formatValue);
    v[key::lblunite].caption = "m";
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
        : x(v[key::lblvalv]),
          y(v[key::lblvalalpha]),
          vx(v[key::lblvalvx]),
          vy(v[key::lblvalvy]),
          t(v[key::lblvalvy2]) {}
};

// The stop-at limits, with (X, Y) the point from G in metres, y upward: a limit reached pauses
// the run, and is moved to the edge of the area so that it does not fire again.
void applyStopLimits(SessionContext& ctx, double X, double Y) {
    Model& s = ctx.state;
    const WorldFrame& f = s.frame;
    const double scale = f.lengthScale;
    if ((s.stopXDirection == 0 && X >= s.stopX) || (s.stopXDirection == 1 && X <= s.stopX)) {
        s.paused = true;
        s.resumedFlag = true;
        ctx.table.setPointCount(s.stepIndex);
        s.stopX = s.stopXDirection == 0 ? scale * f.drawRight - f.originXm
                                        : scale * f.drawLeft - f.originXm;
    }
    if ((s.stopYDirection == 0 && Y > s.stopY) || (s.stopYDirection == 1 && Y < s.stopY)) {
        s.paused = true;
        s.resumedFlag = true;
        ctx.table.setPointCount(s.stepIndex);
        s.stopY = s.stopYDirection == 0 ? f.originYm - scale * f.drawTop
                                        : f.originYm - scale * f.drawBottom;
    }
}

// The body of the Newton law was reached: the run ends there with a word for the user.
void reportContact(SessionContext& ctx) {
    Model& s = ctx.state;
    if (s.stepIndex <= 1) {
        ctx.user.message("Distance inférieure au rayon de l'Astre", "Tracé impossible",
                         MessageIcon::Information, MessageButtons::Ok);
    } else {
        ctx.user.message("Mobile à la surface de l'Astre", "Fin du tracé de la trajectoire",
                         MessageIcon::Information, MessageButtons::Ok);
    }
    s.runTime = s.endTime();
}

// Asks for a stop-at limit until it is empty or written with the regional separator.
void askStopLimit(SessionContext& ctx, const char* prompt, double& limit, int& direction) {
    Model& s = ctx.state;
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

// What starts every run, whatever the motion: the run's counters from zero, a chosen colour
// taken for the trajectory, the measuring tools switched off (they would read a table being
// rewritten), the graph windows told to follow, the run's readout shown.
void beginRun(SessionContext& ctx) {
    Model& s = ctx.state;
    s.paused = false;
    s.runTime = 0;
    s.stepIndex = 0;
    takePendingColour(s, s.ini.trajectoryColour);
    switchOffMeasuringTools(ctx);
    for (RunObserver* observer : ctx.runObservers) observer->runStarted();
    showRunReadout(ctx);
}

// What ends every run, once the table holds its points: the observers told, the status hint
// back, the menus the run disabled enabled again.
void endRun(SessionContext& ctx) {
    clearRoundingNoise(ctx.table, 1, ctx.table.pointCount(), ctx.state.dt);
    for (RunObserver* observer : ctx.runObservers) observer->runEnded();
    ctx.view.panel(1).text = ctx.interaction.statusHint;
    for (ControlKey menu : {key::mnufenetres, key::mnuoutils, key::mnutracé}) {
        ctx.view[menu].enabled = true;
    }
}

// Whether a point (metres) lies strictly inside the drawing area.
bool insideArea(const WorldFrame& f, double x, double y) {
    const double scale = f.lengthScale;
    return scale * f.drawLeft < x && x < scale * f.drawRight && scale * f.drawTop < y &&
           y < scale * f.drawBottom;
}

// The pace of a run between its steps: the window's events, the pause, the slowed-down timer.
// Formatting the running values costs more than a step, so the readout is written only when the
// window will show it, and always before a wait.
class RunPacer {
public:
    RunPacer(SessionContext& ctx, std::function<void()> show)
        : m_ctx(ctx), m_show(std::move(show)) {}

    // Before each step: events processed; paused, the loop waits until Relancer, Fin or Esc
    // release it. Quitting must not leave it waiting.
    void beforeStep() {
        const Model& s = m_ctx.state;
        if (m_stale && (s.paused || m_ctx.user.displayDue())) showNow();
        m_ctx.user.processEvents();
        if (m_stale && s.paused) showNow();
        while (s.paused && !m_ctx.view.quitRequested) m_ctx.user.waitForEvents();
    }

    // After a point is stored: the slowed-down run waits for the timer's tick.
    void slowDownWait() {
        if (!m_ctx.state.slowDown) return;
        if (m_stale) showNow();
        while (m_ctx.interaction.timerTick != -1 && !m_ctx.view.quitRequested)
            m_ctx.user.waitForEvents();
        m_ctx.interaction.timerTick = 0;
    }

    // After a point is drawn: the new values shown when due, then the events.
    void afterStep() {
        m_stale = true;
        if (m_ctx.user.displayDue()) showNow();
        m_ctx.user.processEvents();
    }

    // At the end: the last point's values.
    void flush() {
        if (m_stale) showNow();
    }

private:
    void showNow() {
        m_show();
        m_stale = false;
    }

    SessionContext& m_ctx;
    std::function<void()> m_show;
    bool m_stale = false;
};

}  // namespace

void rungexy(SessionContext& ctx) {
    Model& s = ctx.state;
    TrajectoryTable& table = ctx.table;
    const WorldFrame& f = s.frame;

    // Preparation.
    table.redimension(static_cast<long>(s.N));
    MotionPoint p{f.originXm, f.originYm, s.vx0, s.vy0};
    // The time of the point the readout shows: Fin, Esc and a contact end the run by moving
    // runTime to the end time, which is no point's time.
    double pointTime = 0;
    const Acceleration c = constantAcceleration(s, ctx.forces);
    if (s.bodyRadius == 0) lawEdits(ctx).setBodyRadius(kDefaultBodyRadius);
    beginRun(ctx);
    if (s.plotStyle == kPavingStyle)
        drawPaving(ctx.surface, f.originX, f.originY, s.ini.trajectoryColour);

    // The readout shows the last point stored, never the first one outside the area, which is
    // computed but not kept: the readout and the table agree on the last point.
    MotionPoint shown = p;
    RunReadout readout(ctx.view);
    RunPacer pacer(ctx, [&] {
        const std::string& pattern = s.formats.formatValue;
        const char sep = ctx.separator();
        readout.x.caption = formatNumber(shown.x - f.originXm, pattern, sep);
        readout.y.caption = formatNumber(f.originYm - shown.y, pattern, sep);
        readout.vx.caption = formatNumber(shown.vx, pattern, sep);
        readout.vy.caption = formatNumber(shown.vy, pattern, sep);
        readout.t.caption = formatNumber(pointTime, pattern, sep);
    });
    const long lastIndex = static_cast<long>(s.N);
    // The law is chosen once; a command run between two steps may change the values it reads,
    // so it is prepared again whenever events have had their turn.
    Rk4Stepper stepper(lawParameters(s, ctx.forces), c);
    unsigned long eventRounds = ctx.user.eventRounds();

    for (;;) {
        if (!(s.runTime < s.endTime() && insideArea(f, p.x, p.y))) break;

        // Stop-at limits; each one is moved to the edge of the area once it has fired.
        applyStopLimits(ctx, p.x - f.originXm, f.originYm - p.y);
        pacer.beforeStep();

        if (s.stepIndex >= lastIndex) break;  // the table is full
        if (s.stepIndex > 5 && std::fabs(p.vx) < 1e-10 && std::fabs(p.vy) < 1e-10) break;

        // Fin or Esc pressed while the events were processed: nothing more is computed.
        if (s.runTime >= s.endTime()) break;

        ++s.stepIndex;
        Acceleration mean;
        StepStatus status = StepStatus::Stepped;
        try {
            if (const unsigned long rounds = ctx.user.eventRounds(); rounds != eventRounds) {
                eventRounds = rounds;
                stepper.prepare(lawParameters(s, ctx.forces), c);
            }
            status = stepper.step(p, s.dt, mean);
        } catch (...) {
            // The failed step was not stored: the count stays the number of rows that hold values.
            --s.stepIndex;
            throw;
        }
        if (status != StepStatus::Stepped) reportContact(ctx);
        if (status == StepStatus::ContactBeforeStep) {
            --s.stepIndex;  // the point was on the body already: nothing is stored nor counted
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
        pacer.slowDownWait();

        if (insideArea(f, p.x, p.y)) {
            shown = p;
            pointTime = s.runTime;
            tracepoint(ctx);
            for (RunObserver* observer : ctx.runObservers) observer->pointComputed(i);
        } else {
            --s.stepIndex;  // the first point outside is computed but neither drawn nor counted
        }
        pacer.afterStep();
    }

    pacer.flush();
    table.setPointCount(s.stepIndex);
    endRun(ctx);
}

void rungeteta(SessionContext& ctx) {
    Model& s = ctx.state;
    TrajectoryTable& table = ctx.table;
    PendulumState& pendulum = ctx.document.pendulum;
    const WorldFrame& f = s.frame;

    // Preparation: the bob at rest at the initial angle.
    table.redimension(static_cast<long>(s.N) + 1);
    const long lastIndex = pendulumPointLimit(s.N);
    const double length = threadLengthOf(pendulum);
    Swing swing{initialAngleOf(pendulum), 0};
    BobRow bob = bobRow(f.originXm, f.originYm, length, swing, 0);
    pendulum.theta.assign(1, swing.theta);
    pendulum.theta.reserve(static_cast<std::size_t>(lastIndex) + 1);
    // The bob never goes below G0, and the Arrêt menu is off for the pendulum: limits left by
    // another motion must not pause this one.
    s.stopY = 0;
    s.stopYDirection = 1;
    s.stopX = s.stopXDirection == 0 ? f.lengthScale * f.drawRight - f.originXm
                                    : f.lengthScale * f.drawLeft - f.originXm;
    double pointTime = 0;
    beginRun(ctx);

    RunReadout readout(ctx.view);
    ControlState& thetaValue = ctx.view[key::lblvalvx2];
    RunPacer pacer(ctx, [&] {
        const std::string& pattern = s.formats.formatValue;
        const char sep = ctx.separator();
        readout.x.caption = formatNumber(bob.x - f.originXm, pattern, sep);
        readout.y.caption = formatNumber(f.originYm - bob.y, pattern, sep);
        readout.vx.caption = formatNumber(bob.vx, pattern, sep);
        readout.vy.caption = formatNumber(bob.vy, pattern, sep);
        readout.t.caption = formatNumber(pointTime, pattern, sep);
        thetaValue.caption = formatNumber(swing.theta * 180 / kPi, "##0.0", sep);
    });

    for (;;) {
        if (!(s.runTime < s.endTime() && insideArea(f, bob.x, bob.y))) break;
        applyStopLimits(ctx, bob.x - f.originXm, f.originYm - bob.y);
        pacer.beforeStep();

        // The table holds N points at most, and the pendulum's arrays 8000.
        if (s.stepIndex >= lastIndex) break;
        // Fin or Esc pressed while the events were processed: nothing more is computed.
        if (s.runTime >= s.endTime()) break;

        ++s.stepIndex;
        // g and h are read afresh at every step: a command run between two steps may change them.
        const PendulumLaw law{s.g, length, s.frictionCoefficient};
        const double meanAlpha = pendulumStep(law, swing, s.dt);
        bob = bobRow(f.originXm, f.originYm, length, swing, meanAlpha);
        const long i = s.stepIndex;
        table.x(i) = bob.x;
        table.y(i) = bob.y;
        table.vx(i) = bob.vx;
        table.vy(i) = bob.vy;
        table.ax(i) = bob.ax;
        table.ay(i) = bob.ay;
        pendulum.theta.resize(static_cast<std::size_t>(i) + 1);
        pendulum.theta[static_cast<std::size_t>(i)] = swing.theta;
        s.runTime += s.dt;
        pointTime = s.runTime;
        pacer.slowDownWait();

        // The point is drawn and counted inside the area or not; the next pass ends the run
        // when it is outside.
        tracepoint(ctx);
        for (RunObserver* observer : ctx.runObservers) observer->pointComputed(i);
        pacer.afterStep();
    }

    pacer.flush();
    table.setPointCount(s.stepIndex);
    pendulum.theta.resize(static_cast<std::size_t>(table.pointCount()) + 1);
    endRun(ctx);
}

void runTrajectory(SessionContext& ctx) {
    if (ctx.state.motionKind == motion::kPendulum) {
        rungeteta(ctx);
    } else {
        rungexy(ctx);
    }
}

void mnutraceClick(SessionContext& ctx) {
    Model& s = ctx.state;
    Presentation& v = ctx.view;
    // The tool icon stays active during a run; a second run inside the first would rewrite the
    // table under it.
    if (s.running) return;
    const ResultantModes& r = ctx.forces.resultant;
    if (!r.resultantGiven && (r.oneUnknown || r.twoUnknowns)) return;
    RunningScope running(s);

    ctx.interaction.commandNumber = command::kRun;
    v[key::lblvy2].visible = true;
    v[key::lblvalvy2].visible = true;
    showRunButtons(ctx, true);
    v[key::mnutracé].enabled = false;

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
                    v[key::mnutracé].enabled = true;
                    return;
            }
        }
    }

    v[key::cadreB].visible = false;
    showRunButtons(ctx, false);
    v[key::mnutracé].enabled = true;
}

void cmdstopperClick(SessionContext& ctx) {
    Model& s = ctx.state;
    s.paused = true;
    s.resumedFlag = true;
    ctx.table.setPointCount(s.stepIndex);
}

void cmdrelancerClick(SessionContext& ctx) {
    Model& s = ctx.state;
    showRunReadout(ctx);
    // Only a paused run goes back to the last counted point: a run that is going on keeps its
    // own step index.
    if (s.paused) {
        s.paused = false;
        s.stepIndex = ctx.table.pointCount();
    }
}

void cmdfinClick(SessionContext& ctx) {
    ctx.state.paused = false;
    ctx.state.runTime = ctx.state.endTime();
}

void minuterieTimer(SessionContext& ctx) {
    ctx.interaction.timerTick = -1;
    ctx.user.processEvents();
}

void mnuarretxClick(SessionContext& ctx) {
    ctx.interaction.commandNumber = command::kStopAt;
    askStopLimit(ctx, "valeur limite de x (en m)", ctx.state.stopX, ctx.state.stopXDirection);
}

void mnuarretyClick(SessionContext& ctx) {
    ctx.interaction.commandNumber = command::kStopAt;
    askStopLimit(ctx, "valeur limite de y (en m)", ctx.state.stopY, ctx.state.stopYDirection);
}

void mnureinitClick(SessionContext& ctx) {
    ctx.interaction.commandNumber = command::kResetRun;
    ctx.view[key::mnufenetres].enabled = false;
    ctx.table.setPointCount(0);
    redessinetout(ctx);
}

}  // namespace velmora
