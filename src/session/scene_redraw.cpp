#include "session/scene_redraw.h"

#include <cstdio>

#include "analysis/energies.h"
#include "analysis/measuring_tools.h"
#include "analysis/time_graphs.h"
#include "annotations/annotation_drawing.h"
#include "core/command_numbers.h"
#include "core/control_keys.h"
#include "core/plot_style.h"
#include "core/readout_panel.h"
#include "forces/equilibrium_commands.h"
#include "forces/field_commands.h"
#include "forces/law_commands.h"
#include "forces/vector_drawing.h"
#include "pendulum/pendulum_commands.h"
#include "pendulum/theta_graph.h"
#include "session/armed_tools.h"
#include "session/window_lifecycle.h"

namespace velmora {

namespace {

void showScaleBox(SessionContext& ctx, const char* unit) {
    ctx.view[key::txtechelle].caption = ctx.format(
        kUnitsPerCentimetre * ctx.state.frame.lengthScale, ctx.state.formats.formatValue);
    ctx.view[key::lblunite].caption = unit;
}

// The "Valeurs" panel: a large layout with the four parameters on a big maximised window in the
// complete version, else dt and m only.
void layoutValuesPanel(SessionContext& ctx) {
    const WorldFrame& f = ctx.state.frame;
    const WindowMetrics& w = ctx.window;
    const bool complete = !ctx.state.simplified;
    const bool large =
        w.maximised && w.clientWidthTwips > 10000 && w.clientHeightTwips > 8500 && complete;
    const bool moved =
        w.maximised && w.clientWidthTwips > 15000 && w.clientHeightTwips > 11000 && complete;
    const double frameWidth = ctx.view[key::Cadre2].geometry.width;
    if (large) {
        ctx.view[key::Cadre2].place(0, ctx.unitsToTwipsY(f.drawBottom - 2250), frameWidth,
                                    ctx.lengthToTwipsY(2250));
    } else {
        ctx.view[key::Cadre2].place(0, ctx.unitsToTwipsY(f.drawBottom - 1500), frameWidth,
                                    ctx.lengthToTwipsY(1700));
    }
    // Rows inside the frame are in twips, the frame's own coordinate system.
    constexpr ControlKey rows[] = {key::lblvaleurs,  key::lbldtcaption, key::lbldt,
                                   key::lblmcaption, key::lblm,         key::lblqcaption,
                                   key::lblq,        key::lblgcaption,  key::lblg};
    const double rowHeight = large ? 240 : 250;
    const double shift = moved ? 800 : 0;
    for (int i = 0; i < 9; ++i) {
        ControlState& label = ctx.view[rows[i]];
        const double left = moved ? 50 : 0;
        label.place(left, shift + i * rowHeight, frameWidth - left, rowHeight);
        label.visible = large || i < 5;
    }
}

}  // namespace

std::string shortDate(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.day % 100, date.month % 100,
                  date.year % 10000);
    return text;
}

void showAreaReadout(SessionContext& ctx) {
    const WorldFrame& f = ctx.state.frame;
    const double s = f.lengthScale;
    const std::string& pattern = ctx.state.formats.formatValue;
    readout::show(ctx.view, 0, "L(m)", ctx.format(s * (f.drawRight - f.drawLeft), pattern));
    readout::show(ctx.view, 1, "h(m)", ctx.format(s * (f.drawBottom - f.drawTop), pattern));
    for (int i = 2; i < 6; ++i) readout::hide(ctx.view, i);
    showScaleBox(ctx, "m");
}

void redessinetout(SessionContext& ctx) {
    Model& s = ctx.state;
    WorldFrame& f = s.frame;
    Presentation& v = ctx.view;
    Surface& surface = ctx.surface;

    surface.clear();
    surface.setPointer(PointerShape::Hourglass);
    // Zoomed, the drawing stays inside the enlarged area: thick vectors and whatever crosses its
    // edges would otherwise spill over the panels around it.
    if (f.scaleWindow.isNormal()) {
        surface.noClip();
    } else {
        surface.clipTo(f.drawLeft, f.drawTop, f.drawRight, f.drawBottom);
    }

    // The status bar, the "Valeurs" panel and the run buttons follow the window's size, which is
    // only known at normal size. The stop-at limits go back to the edges of the area.
    if (f.scaleWindow.isNormal()) {
        s.stopX = f.lengthScale * f.drawRight - f.originXm;
        s.stopY = f.originYm - f.lengthScale * f.drawTop;
        v.panel(1).width = ctx.lengthToTwipsX(f.drawRight - 4800);
        v.panel(2).width = ctx.lengthToTwipsX(3000);
        v.panel(3).width = ctx.lengthToTwipsX(1000);
        v.panel(4).width = ctx.lengthToTwipsX(500);
        v.panel(5).width = ctx.lengthToTwipsX(500);
        layoutValuesPanel(ctx);
        const double buttonTop =
            f.drawBottom + 400 - ctx.twipsToLengthY(v[key::lblaid].geometry.height);
        const double third = f.drawRight / 3;
        constexpr ControlKey buttons[] = {key::cmdstopper, key::cmdrelancer, key::cmdfin};
        for (int i = 0; i < 3; ++i) {
            const double height = v[buttons[i]].geometry.height;
            v[buttons[i]].place(ctx.unitsToTwipsX(i * third), ctx.unitsToTwipsY(buttonTop),
                                ctx.lengthToTwipsX(third), height);
        }
        v.panel(1).text = ctx.interaction.statusHint;
        v.panel(2).text = s.untitled ? "Sans nom" : s.fileName;
        v.panel(3).text = shortDate(ctx.user.today());
    }

    // The outline of the simulation area, unless zoomed.
    if (f.zoomFactor == 1) {
        surface.box(f.drawLeft, f.drawTop, f.drawRight, f.drawBottom, s.areaFrameColour);
    }

    // The readout panel: the area's size with no trajectory, else the captions of a run.
    if (ctx.table.pointCount() == 0) {
        showAreaReadout(ctx);
    } else {
        readout::showRun(ctx.view);
        v[key::txtechelle].enabled = false;
        showScaleBox(ctx, "m");
    }

    // The origin G, and the menus that need it.
    const FontSpec labelFont{};
    if (f.originSet()) {
        v[key::mnuvitesse].enabled = true;
        v[key::mnuposi].enabled = true;
        // A file opened with its G can have its trajectory reset, as after a click placing G.
        v[key::mnureinit].enabled = true;
        surface.setFont(labelFont);
        surface.setForeColour(ctx.labelColour);
        drawOriginMark(ctx);
    }

    // The labels of the items below are written in the first text's colour.
    surface.setFont(labelFont);
    surface.setForeColour(ctx.labelColour);

    // The items of the forces subsystem: axes, fields, the list's forces, the resultant and the
    // unknowns of the equilibrium problems, the friction and spring tension.
    if (ctx.forces.frameRegisters.axesDrawn) drawAxes(ctx);
    changeaxes(ctx);
    drawFields(ctx);
    for (int i = 1; i <= ctx.forces.list.count; ++i) drawListForce(ctx, i);
    drawResultant(ctx);
    drawLawForces(ctx);
    surface.setForeColour(kBlack);

    // The drawing annotations, each item in its own colour and the texts in their own fonts.
    drawAnnotations(surface, ctx.document.annotations, f.lengthScale);

    // With N = 0 nothing further can be drawn.
    if (s.N == 0) {
        surface.setPointer(PointerShape::Default);
        return;
    }

    // The simple pendulum at its initial angle.
    PendulumContext pendulum = ctx.pendulumContext();
    if (s.motionKind == motion::kPendulum) drawPendulum(pendulum);

    // The graph windows are set up again from the current table, and the pendulum's θ(t) window
    // after them, except under the energies command, whose window takes their place.
    GraphContext graphs = ctx.graphContext();
    if (ctx.interaction.commandNumber != command::kEnergies) {
        prepareGraphWindows(graphs);
        if (pendulum.pendulum.graph.on) dessineteta(pendulum);
    }

    v[key::lbldt].caption = ctx.format(s.dt, s.formats.formatParam);
    v[key::lblm].caption = ctx.format(s.m, s.formats.formatParam);
    ctx.user.processEvents();

    // Replay of the stored trajectory, never beyond N, at the run's pace when it is slowed down.
    if (ctx.table.pointCount() > static_cast<long>(s.N)) {
        ctx.table.setPointCount(static_cast<long>(s.N));
    }
    // The replay writes the run's values: their captions come back over those the fields wrote
    // (the readout "B(T)" of a field B), so that the readout ends on the last point, captioned.
    if (ctx.table.pointCount() > 0) readout::showRun(ctx.view);
    const std::string& pattern = s.formats.formatValue;
    const auto showReadouts = [&](long i) {
        v[key::lblvalv].caption = ctx.format(ctx.table.x(i) - f.originXm, pattern);
        v[key::lblvalalpha].caption = ctx.format(f.originYm - ctx.table.y(i), pattern);
        v[key::lblvalvx].caption = ctx.format(ctx.table.vx(i), pattern);
        v[key::lblvalvy].caption = ctx.format(ctx.table.vy(i), pattern);
        v[key::lblvalvy2].caption = ctx.format(s.runTime, pattern);
    };
    // Without the slow-down no event is processed during the replay, so only the last point's
    // readouts can ever be seen: they alone are formatted, after the loop.
    long shown = 0;
    for (long i = 1; i <= ctx.table.pointCount(); ++i) {
        if (s.slowDown) {
            while (ctx.interaction.timerTick != -1) ctx.user.waitForEvents();
            ctx.interaction.timerTick = 0;
        }
        s.stepIndex = i;
        tracepoint(ctx);
        s.runTime = ctx.table.time(i, s.dt);
        if (s.slowDown) {
            showReadouts(i);
            shown = i;
        }
        plotGraphPoint(graphs, i);
        modetraceteta(pendulum, i);
    }
    if (ctx.table.pointCount() > 0 && shown != ctx.table.pointCount()) {
        showReadouts(ctx.table.pointCount());
    }

    // The initial velocity, on top of the trajectory.
    if (s.vx0 != 0 || s.vy0 != 0) {
        drawInitialVelocity(ctx);
        v[key::mnuaxes].enabled = true;
    }

    // The origin's marker again, on top of the trajectory (with its square in the paving style).
    if (f.originSet()) {
        if (s.plotStyle == kPavingStyle) {
            drawPaving(surface, f.originX, f.originY, s.ini.trajectoryColour);
        }
        surface.setFont(labelFont);
        drawOriginMark(ctx);
    }

    // Point O of the force laws.
    const double cx = ctx.forces.frameRegisters.centreX;
    const double cy = ctx.forces.frameRegisters.centreY;
    if (cx != 0 || cy != 0) {
        const double ox = (f.originXm + cx) / f.lengthScale;
        const double oy = (f.originYm - cy) / f.lengthScale;
        surface.line(ox - 100, oy, ox + 100, oy, s.ini.trajectoryColour);
        surface.line(ox, oy - 100, ox, oy + 100, s.ini.trajectoryColour);
        surface.setCurrentPosition(ox + 50, oy + 50);
        surface.setForeColour(ctx.labelColour);
        surface.text("O");
    }

    // What the measuring tools left: vectors, energy readouts, crosses.
    drawMeasureVectors(ctx.analysis);
    drawEnergyMarks(ctx.analysis);
    drawCrossMarks(ctx.analysis);

    surface.setPointer(PointerShape::Default);
}

}  // namespace velmora
