/*
 * Builds, resets and lays out the main window's simulation state and controls. startup sets the
 * physical defaults, loads the ini file, then calls reinitialise, clears the surface and applies
 * the scale window. reinitialise resets the state in numbered steps, several of which read values
 * set by earlier steps. newSimulation chains reinitialise, clear and resizeWindow, so the fixed
 * bounds that resizeWindow writes replace the provisional ones. setVersion, quitProgram and
 * mainKeyDown change flags in ctx.state and ctx.view that other code acts on.
 */
#include "core/window_lifecycle.h"

#include "core/menu_table.h"
#include "core/number_format.h"
#include "core/scene_redraw.h"

namespace velmora {

namespace {

// Menus that the simplified version hides.
const char* const kSimplifiedHides[] = {
    "mnutableur", "mnuarc",     "mnuarcconnecté", "mnuchangeaxes", "mnudefinforce",
    "mnusomme",   "mnupendule", "mnuchamp",       "mnuarret",      "mnutéta",
    "mnuenergies", "mnuvaleurs", "mnusaut9",      "mnusaut10"};

// The values grid widens itself for the table of values; reset gives it back this width (twips).
constexpr double kValuesGridDesignWidth = 5160;

// The menu check marks that go with the four graph flags, cleared together with them so that menu
// and flag agree.
const char* const kGraphMenus[] = {"mnux", "mnuy", "mnuvx", "mnuvy"};

// Every caller in this file passes true, so the theta graph and its menu mark are cleared as well.
void clearGraphWindows(Context& ctx, bool includeTheta) {
    auto& t = ctx.state.tools;
    t.graphX = t.graphY = t.graphVx = t.graphVy = false;
    for (const char* menu : kGraphMenus) ctx.view[menu].checked = false;
    if (includeTheta) {
        t.graphTheta = false;
        ctx.view["mnutéta"].checked = false;
    }
}

// Sets the surface's user coordinates from frame.scaleWindow. reinitialise resets that window, so
// its callers apply it again afterwards.
void applyScaleWindow(Context& ctx) {
    const auto& w = ctx.state.frame.scaleWindow;
    ctx.surface.setScale(w.left, w.top, w.right, w.bottom);
    ctx.window.scaleApplied = true;
}

}  // namespace

// g always uses the fixed "0.00" format, while dt, m and q follow formatParam. reinitialise
// rewrites only lbldt and lblm, so startup calls this to fill lblq and lblg too.
void showParameterLabels(Context& ctx) {
    ctx.view["lbldt"].caption = ctx.format(ctx.state.dt, ctx.state.formats.formatParam);
    ctx.view["lblm"].caption = ctx.format(ctx.state.m, ctx.state.formats.formatParam);
    ctx.view["lblq"].caption = ctx.format(ctx.state.q, ctx.state.formats.formatParam);
    ctx.view["lblg"].caption = ctx.format(ctx.state.g, "0.00");
}

void startup(Context& ctx, const std::string& regionalTextOf981) {
    SimulationState& s = ctx.state;
    s.annotations.textDefault = "Mouvement d'une particule dans E";
    s.plotStyle = 0;
    s.formats = NumberFormats{};
    s.dt = 0.01;
    s.m = 1;
    s.q = 1.6e-19;
    s.lawConstant = 20;
    s.g = 9.81;
    s.fields.gx = 0;
    s.fields.gy = 0;
    s.fields.alpha = 30;
    s.fields.gSinAlpha = 0;
    // The decimal comma is decided from the sample text passed in, not from a setting.
    s.commaDecimal = commaDecimalFromSample(regionalTextOf981);
    s.commandNumber = 10;

    // Loaded before reinitialise, which copies ini.newForceColour into defaultForceColour and sets
    // ini.filterIndex back to 1.
    loadIniAtStartup(s.ini, ctx.iniLocation, ctx.user);

    // reinitialise resets the scale window and the surface font and colour, so the clear and the
    // scale come after it.
    reinitialise(ctx);
    ctx.surface.clear();
    applyScaleWindow(ctx);
    // Parameter labels of the panel that reset does not write.
    showParameterLabels(ctx);
}

void reinitialise(Context& ctx) {
    SimulationState& s = ctx.state;
    Presentation& v = ctx.view;
    WorldFrame& f = s.frame;

    // 1.
    s.untitled = true;
    s.timerTick = 0;
    v["MSFlexGrid"].visible = false;
    v["MSFlexGrid"].geometry.width = kValuesGridDesignWidth;

    // 2.
    for (const char* menu : {"mnufenetres", "mnuaxes", "mnuchangeaxes", "mnuvitesse", "mnutéta"}) {
        v[menu].enabled = false;
    }
    for (const char* menu : {"mnux", "mnuy", "mnuvx", "mnuvy", "mnufrottsolide", "mnuarret",
                             "mnutracé", "mnue"}) {
        v[menu].enabled = true;
    }
    for (const char* menu : {"mnuaccélération", "mnuvite", "mnudistance", "mnux", "mnuy", "mnuvx",
                             "mnuvy"}) {
        v[menu].checked = false;
    }
    for (int icon : {18, 20, 21}) v[iconControlName(icon)].border = false;
    for (const char* control : {"cadreB", "cmdstopper", "cmdrelancer", "cmdfin"}) {
        v[control].visible = false;
    }

    // 3. Provisional bounds until the next resize lays the area out.
    s.pointer = PointerRegisters{};
    s.pointerModes.clearAll();
    s.editing = VectorEditing{};
    // The right and bottom bounds follow the window's current scale size. resizeWindow later
    // overwrites all four with fixed values.
    f.drawRight = ctx.scaleWidth() - 300;
    f.drawLeft = 885;
    f.drawTop = 700;
    f.drawBottom = ctx.scaleHeight() - 1250;

    // 4.
    f.originX = f.originY = 0;
    f.originXm = f.originYm = 0;
    s.frameRegisters.centreX = s.frameRegisters.centreY = 0;
    s.fields.gy = 0;
    s.frameRegisters.axesDrawn = false;

    // 5. A large N chosen on purpose survives a reset; a smaller one does not.
    if (s.N < 20000) s.N = 8000;
    ctx.table.setPointCount(0);

    // 6.
    s.vx0 = s.vy0 = 0;
    s.runningVelocity = 0;
    s.frameRegisters.rotatedAxesAngle = 0;
    // A new simulation starts with no force at all: neither list forces nor law forces (a
    // spring or a friction of the previous one would otherwise still be drawn).
    s.forces = ForceList{};
    s.resultant = ResultantModes{};  // the resultant colour returns to light cyan too
    s.tableToolRow = 0;
    s.frictionCoefficient = 0;

    // 7.
    if (f.lengthScale == 0 || f.lengthScale > kMaxLengthScale || f.lengthScale < kMinLengthScale) {
        f.lengthScale = kDefaultLengthScale;
    }
    if (f.velocityScale > kVelocityScaleLimit) f.velocityScale = kDefaultVelocityScale;
    f.fieldScale = kDefaultFieldScale;
    f.forceScale = kDefaultForceScale;
    f.accelerationScale = kDefaultAccelerationScale;

    // 8.
    s.fields.ex = s.fields.ey = 0;
    s.fields.exDrawn = s.fields.eyDrawn = 0;
    s.fields.ePointX = s.fields.ePointY = 0;
    s.fields.b = 0;
    s.fields.bStep = 0.001;

    // 9. The edges of the area, so that no stop happens.
    s.stopX = f.lengthScale * f.drawRight - f.originXm;
    s.stopY = f.originYm - f.lengthScale * f.drawTop;
    s.stopXDirection = 0;
    s.stopYDirection = 0;

    // 10.
    clearGraphWindows(ctx, true);
    v["MSFlexGrid"].geometry.width = kValuesGridDesignWidth;
    s.statusHint = "Click gauche pour sélectionner une option";

    // 11.
    if (s.areaFrameColour == kBlack) s.areaFrameColour = kYellow;
    s.defaultForceColour = s.ini.newForceColour;
    Annotations& a = s.annotations;
    a.lines[0].colour = a.rectangles[0].colour = kBlack;
    a.circles[0].colour = a.texts[0].colour = kBlack;
    a.circles[0].kind = 0;
    a.circles[0].startAngle = 0;
    a.circles[0].endAngle = 0;
    a.curveColour = kBlack;
    s.pendingColour = kNoColour;
    s.windowFont = FontSpec{};
    s.windowForeColour = kBlack;
    // The surface gets the reset font and colour now, so that later text draws with them.
    ctx.surface.setFont(s.windowFont);
    ctx.surface.setForeColour(s.windowForeColour);

    // 12.
    v["txtechelle"].enabled = false;
    showAreaReadout(ctx);

    // 13.
    s.frameRegisters.lengthScaleModified = false;
    s.frameRegisters.velocityScaleModified = false;
    s.frameRegisters.forceScaleTyped = false;
    s.tools = ToolFlags{};
    s.printWait = 0;
    s.motionKind = 0;
    s.frictionMode = 0;

    // 14.
    v.panel(1).text = s.statusHint;
    v["lbldt"].caption = ctx.format(s.dt, s.formats.formatParam);
    v["lblm"].caption = ctx.format(s.m, s.formats.formatParam);

    // 15.
    f.scaleWindow = ScaleWindow{};
    s.ini.filterIndex = 1;
    // Entry 0 of each annotation list was reset in step 11; zeroing the counts leaves no
    // annotation to draw.
    a.lineCount = a.rectangleCount = a.circleCount = a.textCount = 0;
    f.zoomFactor = 1;
}

void resizeWindow(Context& ctx) {
    SimulationState& s = ctx.state;
    Presentation& v = ctx.view;
    // While minimised, only the graph windows are closed; there is no layout and no redraw.
    if (ctx.window.minimised) {
        clearGraphWindows(ctx, true);
        return;
    }
    applyScaleWindow(ctx);
    WorldFrame& f = s.frame;
    // Fixed drawing bounds that replace the provisional ones from reinitialise.
    f.drawRight = 11700;
    f.drawLeft = 1000;
    f.drawTop = 900;
    f.drawBottom = 7200;

    const double scaleFrameWidth = v["cadreechelle"].geometry.width;
    const double bFrameWidth = v["cadreB"].geometry.width;
    // The right edge of the drawing area in twips. The scale frame ends there, the B frame sits to
    // its left with a gap of 100 length units, and the values grid is aligned only when it is
    // shown.
    const double right = ctx.unitsToTwipsX(f.drawRight);
    v["cadreechelle"].geometry.left = right - scaleFrameWidth;
    v["cadreB"].geometry.left = right - scaleFrameWidth - bFrameWidth - ctx.lengthToTwipsX(100);
    if (v["MSFlexGrid"].visible) {
        v["MSFlexGrid"].geometry.left = right - v["MSFlexGrid"].geometry.width;
    }
    // Redraws once the bounds and frames are in place; the status bar is shown only after that.
    redessinetout(ctx);
    v.statusBarVisible = true;
}

void newSimulation(Context& ctx) {
    ctx.state.commandNumber = 10;
    // reinitialise first, so that the clear uses the reset back colour and resizeWindow replaces
    // the provisional bounds.
    reinitialise(ctx);
    ctx.surface.clear();
    resizeWindow(ctx);
    ctx.view["frmParamètres"].visible = true;
    // Shows the option controls Optparam(0) to Optparam(4).
    for (int i = 0; i < 5; ++i) ctx.view["Optparam(" + std::to_string(i) + ")"].visible = true;
    ctx.view["Cmdokpar"].visible = true;
}

void quitProgram(Context& ctx) {
    ctx.state.commandNumber = 16;
    // The ini file is saved before the graph windows close and the quit flag is raised.
    sauveini(ctx.state.ini, ctx.iniLocation, ctx.user);
    clearGraphWindows(ctx, true);
    ctx.view.quitRequested = true;
}

void setVersion(Context& ctx, bool simplified) {
    SimulationState& s = ctx.state;
    Presentation& v = ctx.view;
    s.commandNumber = 15;
    s.simplified = simplified;
    v["mnusimplifié"].checked = simplified;
    v["mnucomplete"].checked = !simplified;
    // Each listed control is hidden in the simplified version and shown in the complete one.
    for (const char* control : kSimplifiedHides) v[control].visible = !simplified;
    v["SSTab(2)"].visible = !simplified;
    v["SSTab(3)"].visible = !simplified;
    v.parameterTabsPerRow = simplified ? 3 : 5;
    if (simplified) {
        // The simplified version gives three formats one fixed-decimal pattern and leaves
        // formatAngle as it was. The complete version sets separate exponent patterns and sets the
        // angle format too.
        s.formats.formatShort = s.formats.formatValue = s.formats.formatParam = "###0.00";
    } else {
        s.formats.formatShort = "0.0E-0";
        s.formats.formatValue = "0.00E-0";
        s.formats.formatParam = "0.0E-00";
        s.formats.formatAngle = "#0.0";
    }
    redessinetout(ctx);
}

void mainKeyDown(Context& ctx, int keyCode) {
    SimulationState& s = ctx.state;
    // F1 is checked first, so it works even while the text selection owns the keys.
    if (keyCode == key::kF1) {
        ctx.view.helpRequested = true;
        return;
    }
    if (s.tools.textSelectMode) {
        // The blinking selection of annotations owns Enter, Tab and Esc while it waits; it reads
        // them from here.
        if (keyCode == key::kEnter) s.pendingSelectionKey = key::kEnter;
        if (keyCode == key::kTab) s.pendingSelectionKey = key::kTab;
        if (keyCode == key::kEscape) s.pendingSelectionKey = key::kEscape;
        return;
    }
    // For example, Esc with printWait = 1 only sets printWait to 0. Esc with any other printWait
    // value sets the run time to its end.
    if (keyCode == key::kI) {
        s.printWait = 2;
    } else if ((keyCode == key::kEscape || keyCode == key::kAsterisk) && s.printWait == 1) {
        s.printWait = 0;
    } else if (keyCode == key::kEscape) {
        s.runTime = s.endTime();
    }
}

}  // namespace velmora
