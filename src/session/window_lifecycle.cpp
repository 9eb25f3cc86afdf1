#include "session/window_lifecycle.h"

#include "analysis/time_graphs.h"
#include "analysis/values_table.h"
#include "core/command_numbers.h"
#include "core/control_keys.h"
#include "core/number_format.h"
#include "core/parameter_edits.h"
#include "forces/field_commands.h"
#include "forces/field_edits.h"
#include "forces/force_edits.h"
#include "forces/frame_edits.h"
#include "forces/law_edits.h"
#include "forces/velocity_edits.h"
#include "pendulum/theta_graph.h"
#include "session/menu_table.h"
#include "session/scene_redraw.h"

namespace velmora {

namespace {

// Menus that the simplified version hides.
constexpr ControlKey kSimplifiedHides[] = {
    key::mnutableur,  key::mnuarc,     key::mnuarcconnecté, key::mnuchangeaxes, key::mnudefinforce,
    key::mnusomme,    key::mnupendule, key::mnuchamp,       key::mnuarret,      key::mnutéta,
    key::mnuenergies, key::mnuvaleurs, key::mnusaut9,       key::mnusaut10};

// The graph windows close, their quantities unchecked, and the pendulum's θ(t) window with them.
void clearGraphWindows(SessionContext& ctx) {
    GraphContext graphs = ctx.graphContext();
    unloadGraphWindows(graphs);
    PendulumContext pendulum = ctx.pendulumContext();
    closeThetaWindow(pendulum);
}

void applyScaleWindow(SessionContext& ctx) {
    const auto& w = ctx.state.frame.scaleWindow;
    ctx.surface.setScale(w.left, w.top, w.right, w.bottom);
    ctx.window.scaleApplied = true;
}

}  // namespace

void showParameterLabels(SessionContext& ctx) {
    ctx.view[key::lbldt].caption = ctx.format(ctx.state.dt, ctx.state.formats.formatParam);
    ctx.view[key::lblm].caption = ctx.format(ctx.state.m, ctx.state.formats.formatParam);
    ctx.view[key::lblq].caption = ctx.format(ctx.state.q, ctx.state.formats.formatParam);
    ctx.view[key::lblg].caption = ctx.format(ctx.state.g, "0.00");
}

void startup(SessionContext& ctx, const std::string& regionalTextOf981) {
    Model& s = ctx.state;
    ctx.document.annotations.textDefault = "Mouvement d'une particule dans E";
    parameterEdits(ctx).startup();
    s.formats = NumberFormats{};
    // The spring's stiffness proposed first, N/m.
    lawEdits(ctx).startup(20);
    fieldEdits(ctx).startup();
    s.commaDecimal = commaDecimalFromSample(regionalTextOf981);
    ctx.interaction.commandNumber = command::kNew;

    loadIniAtStartup(s.ini, ctx.iniLocation, ctx.user);

    reinitialise(ctx);
    ctx.surface.clear();
    applyScaleWindow(ctx);
    // Parameter labels of the panel that reset does not write.
    showParameterLabels(ctx);
}

void reinitialise(SessionContext& ctx) {
    Model& s = ctx.state;
    Presentation& v = ctx.view;
    WorldFrame& f = s.frame;
    ForcesState& forces = ctx.forces;

    // An unnamed simulation; the values grid hidden at its design width.
    s.untitled = true;
    ctx.interaction.timerTick = 0;
    v[key::MSFlexGrid].visible = false;
    v[key::MSFlexGrid].geometry.width = kValuesGridDesignWidth;

    // The menus and icons as a new simulation needs them.
    // Reset of the trajectory waits for G, as the axes and V0 do.
    for (ControlKey menu : {key::mnufenetres, key::mnuaxes, key::mnuchangeaxes, key::mnuvitesse,
                            key::mnutéta, key::mnureinit}) {
        v[menu].enabled = false;
    }
    for (ControlKey menu : {key::mnux, key::mnuy, key::mnuvx, key::mnuvy, key::mnufrottsolide,
                            key::mnuarret, key::mnutracé, key::mnue}) {
        v[menu].enabled = true;
    }
    for (ControlKey menu : {key::mnuaccélération, key::mnuvite, key::mnudistance, key::mnux,
                            key::mnuy, key::mnuvx, key::mnuvy}) {
        v[menu].checked = false;
    }
    for (int icon : {18, 20, 21}) v[iconControlName(icon)].border = false;
    for (ControlKey control : {key::cadreB, key::cmdstopper, key::cmdrelancer, key::cmdfin}) {
        v[control].visible = false;
    }
    // The readout frame at its full width, however the B frame or its modification left it.
    restoreReadoutWidth(ctx);

    // Nothing waits for the mouse. Provisional bounds until the next resize lays the area out.
    ctx.interaction.pointer = PointerRegisters{};
    ctx.interaction.disarm();
    forces.editing = VectorEditing{};
    f.drawRight = ctx.scaleWidth() - 300;
    f.drawLeft = 885;
    f.drawTop = 700;
    f.drawBottom = ctx.scaleHeight() - 1250;

    // A large N chosen on purpose survives a reset; a smaller one does not.
    if (s.N < 20000) parameterEdits(ctx).resetSteps(8000);
    ctx.table.setPointCount(0);
    // The pendulum's angles went with the table; its thread and initial angle stay.
    ctx.document.pendulum.forgetRun();

    // No initial velocity, no rotated axes. A new simulation starts with no force at all: neither
    // list forces nor law forces (a spring or a friction of the previous one would otherwise
    // still be drawn).
    velocityEdits(ctx).clear();
    forceEdits(ctx).clear();
    forces.resultant = ResultantModes{};  // the resultant colour returns to light cyan too

    // No origin, no axes, no rotated axes, no scale typed. The scales: a length scale out of
    // range goes back to its default, and so does a velocity scale too large; the others always
    // do.
    const bool lengthInRange =
        f.lengthScale != 0 && f.lengthScale <= kMaxLengthScale && f.lengthScale >= kMinLengthScale;
    frameEdits(ctx).reset(
        lengthInRange ? f.lengthScale : kDefaultLengthScale,
        f.velocityScale > kVelocityScaleLimit ? kDefaultVelocityScale : f.velocityScale,
        kDefaultFieldScale, kDefaultForceScale, kDefaultAccelerationScale);

    // No field at all: neither g nor g·sin(alpha), whose strength would otherwise label the
    // arrow of the next field g, nor E, nor B.
    fieldEdits(ctx).reset();

    // The stop-at limits at the edges of the area, so that no stop happens.
    s.stopX = f.lengthScale * f.drawRight - f.originXm;
    s.stopY = f.originYm - f.lengthScale * f.drawTop;
    s.stopXDirection = 0;
    s.stopYDirection = 0;

    // The graph windows closed, the default hint.
    clearGraphWindows(ctx);
    v[key::MSFlexGrid].geometry.width = kValuesGridDesignWidth;
    ctx.interaction.statusHint = kDefaultStatusHint;

    // The colours: the area's outline yellow unless chosen, new forces in the settings' colour,
    // no stored annotation and black for the next of each kind, no colour waiting.
    if (s.areaFrameColour == kBlack) s.areaFrameColour = kYellow;
    s.defaultForceColour = s.ini.newForceColour;
    resetAnnotations(ctx.document.annotations);
    s.pendingColour = kNoColour;
    s.windowFont = FontSpec{};
    s.windowForeColour = kBlack;
    ctx.surface.setFont(s.windowFont);
    ctx.surface.setForeColour(s.windowForeColour);

    // The readout shows the area's size; the scale box is not editable.
    v[key::txtechelle].enabled = false;
    showAreaReadout(ctx);

    // No measuring tool, no print waiting, constant forces without friction.
    ctx.document.analysis.reset();
    ctx.interaction.textSelectMode = false;
    ctx.interaction.printWait = 0;
    lawEdits(ctx).reset();

    // The status bar and the "Valeurs" panel.
    v.panel(1).text = ctx.interaction.statusHint;
    v[key::lbldt].caption = ctx.format(s.dt, s.formats.formatParam);
    v[key::lblm].caption = ctx.format(s.m, s.formats.formatParam);

    // Normal size; the file dialog back on its first filter.
    f.scaleWindow = ScaleWindow{};
    s.ini.filterIndex = 1;
    f.zoomFactor = 1;
}

void resizeWindow(SessionContext& ctx) {
    Model& s = ctx.state;
    Presentation& v = ctx.view;
    if (ctx.window.minimised) {
        clearGraphWindows(ctx);
        return;
    }
    applyScaleWindow(ctx);
    WorldFrame& f = s.frame;
    f.drawRight = 11700;
    f.drawLeft = 1000;
    f.drawTop = 900;
    f.drawBottom = 7200;

    const double scaleFrameWidth = v[key::cadreechelle].geometry.width;
    const double bFrameWidth = v[key::cadreB].geometry.width;
    const double right = ctx.unitsToTwipsX(f.drawRight);
    v[key::cadreechelle].geometry.left = right - scaleFrameWidth;
    v[key::cadreB].geometry.left = right - scaleFrameWidth - bFrameWidth - ctx.lengthToTwipsX(100);
    if (v[key::MSFlexGrid].visible) {
        v[key::MSFlexGrid].geometry.left = right - v[key::MSFlexGrid].geometry.width;
    }
    redessinetout(ctx);
    v.statusBarVisible = true;
}

void newSimulation(SessionContext& ctx) {
    ctx.interaction.commandNumber = command::kNew;
    reinitialise(ctx);
    ctx.surface.clear();
    resizeWindow(ctx);
    ctx.view[key::frmParamètres].visible = true;
    for (int i = 0; i < 5; ++i) ctx.view[key::Optparam(i)].visible = true;
    ctx.view[key::Cmdokpar].visible = true;
}

void quitProgram(SessionContext& ctx) {
    ctx.interaction.commandNumber = command::kQuit;
    sauveini(ctx.state.ini, ctx.iniLocation, ctx.user);
    clearGraphWindows(ctx);
    ctx.view.quitRequested = true;
}

void setVersion(SessionContext& ctx, bool simplified) {
    Model& s = ctx.state;
    Presentation& v = ctx.view;
    ctx.interaction.commandNumber = command::kVersion;
    s.simplified = simplified;
    v[key::mnusimplifié].checked = simplified;
    v[key::mnucomplete].checked = !simplified;
    for (ControlKey control : kSimplifiedHides) v[control].visible = !simplified;
    v[key::SSTab(2)].visible = !simplified;
    v[key::SSTab(3)].visible = !simplified;
    v.parameterTabsPerRow = simplified ? 3 : 5;
    if (simplified) {
        s.formats.formatShort = s.formats.formatValue = s.formats.formatParam = "###0.00";
    } else {
        s.formats.formatShort = "0.0E-0";
        s.formats.formatValue = "0.00E-0";
        s.formats.formatParam = "0.0E-00";
        s.formats.formatAngle = "#0.0";
    }
    redessinetout(ctx);
}

void mainKeyDown(SessionContext& ctx, int keyCode) {
    Model& s = ctx.state;
    if (keyCode == key::kF1) {
        ctx.view.helpRequested = true;
        return;
    }
    if (ctx.interaction.textSelectMode) {
        // The blinking selection of annotations owns Enter, Tab and Esc while it waits; it reads
        // them from here.
        if (keyCode == key::kEnter) ctx.interaction.pendingSelectionKey = key::kEnter;
        if (keyCode == key::kTab) ctx.interaction.pendingSelectionKey = key::kTab;
        if (keyCode == key::kEscape) ctx.interaction.pendingSelectionKey = key::kEscape;
        return;
    }
    if (keyCode == key::kI) {
        ctx.interaction.printWait = 2;
    } else if ((keyCode == key::kEscape || keyCode == key::kAsterisk) &&
               ctx.interaction.printWait == 1) {
        ctx.interaction.printWait = 0;
    } else if (keyCode == key::kEscape) {
        s.runTime = s.endTime();
    }
}

}  // namespace velmora
