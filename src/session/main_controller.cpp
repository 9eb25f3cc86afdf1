#include "session/main_controller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "analysis/energies.h"
#include "analysis/measuring_tools.h"
#include "analysis/time_graphs.h"
#include "analysis/values_table.h"
#include "analysis/zoom.h"
#include "annotations/drawing_commands.h"
#include "annotations/selection.h"
#include "annotations/text_commands.h"
#include "core/armed_tool.h"
#include "exchange/export_commands.h"
#include "exchange/export_formats.h"
#include "exchange/launcher.h"
#include "forces/equilibrium_commands.h"
#include "forces/field_commands.h"
#include "forces/force_commands.h"
#include "forces/frame_commands.h"
#include "forces/law_commands.h"
#include "forces/modification_frame.h"
#include "help/documentation.h"
#include "help/help_module.h"
#include "pendulum/pendulum_commands.h"
#include "printing/print_commands.h"
#include "session/armed_tools.h"
#include "session/file_commands.h"
#include "session/main_window_controls.h"
#include "session/menu_table.h"
#include "session/parameter_dialog.h"
#include "session/parameters.h"
#include "session/plot_options.h"
#include "session/pointer_dispatch.h"
#include "session/run_control.h"
#include "session/scene_redraw.h"
#include "session/video_session.h"
#include "session/window_lifecycle.h"

namespace velmora {

namespace {

// "&Taille normale": the drawing's own coordinate system, the window laid out again, and
// nothing waiting for the mouse.
void normalSize(SessionContext& ctx) {
    restoreNormalScale(ctx);
    resizeWindow(ctx);
    ctx.interaction.disarm();
}

// "&Afficher" of the forces: a zoomed view goes back to normal size first, keeping this
// command's help topic.
void showForceTableAtNormalSize(SessionContext& ctx) {
    if (ctx.state.frame.zoomFactor != 1) {
        const int number = ctx.interaction.commandNumber;
        normalSize(ctx);
        ctx.interaction.commandNumber = number;
    }
    showForceTable(ctx);
}

}  // namespace

MainController::MainController(Surface& surface, UserPort& user, IniLocation iniLocation)
    : m_files{{m_document.model, m_interaction, m_table, m_view, surface, *this, user, m_window,
               iniLocation},
              m_document.files,
              m_document.forces,
              m_document.annotations},
      m_analysis{{{m_document.model, m_interaction, m_table, m_view, surface, *this, user, m_window,
                   std::move(iniLocation)},
                  m_document.forces,
                  m_document.annotations.texts[0].colour,
                  m_document.annotations.curveColour},
                 m_document.analysis},
      m_context{
          static_cast<const ForcesContext&>(m_analysis), m_document,        m_files, m_analysis,
          {&m_noGraphWindow[0], &m_noGraphWindow[1]},    &m_noEnergyWindow, {}} {
    m_context.video = &m_video;
    m_context.image = &m_image;
    // Every context the commands are handed names its edits in the history's log.
    m_files.editLog = &m_edits.log();
    m_analysis.editLog = &m_edits.log();
    m_context.editLog = &m_edits.log();
    m_context.thetaSurface = &m_noThetaWindow;
    defineMainWindowControls(m_view);
    defineParameterDialogCaptions(m_view);
    definePlotOptionsCaptions(m_view);
    defineModificationFrame(m_view);
    defineFieldControls(m_view);
    defineLauncherControls(m_view);
    defineGraphWindowControls(m_view);
    defineEnergyWindowControls(m_view);
    defineHelpControls(m_view);
    definePrintFrameControls(m_view);
    defineThetaWindowControls(m_view);
    defineCommands();
    followRunsInGraphs();
    followRunsInTheta();
}

void MainController::followRunsInTheta() {
    auto& observers = m_context.runObservers;
    observers.erase(std::remove(observers.begin(), observers.end(), m_thetaFollower.get()),
                    observers.end());
    m_thetaFollower = std::make_unique<ThetaRunFollower>(m_context.pendulumContext());
    observers.push_back(m_thetaFollower.get());
}

void MainController::attachThetaSurface(Surface& surface) {
    m_context.thetaSurface = &surface;
    followRunsInTheta();
}

void MainController::thetaWindowClosed() {
    PendulumContext pendulum = m_context.pendulumContext();
    closeThetaWindow(pendulum);
}

void MainController::thetaWindowResized() {
    // During a run the follower knows the points computed so far; otherwise the table does.
    if (m_thetaFollower && m_thetaFollower->replotWindow()) return;
    PendulumContext pendulum = m_context.pendulumContext();
    replotThetaWindow(pendulum);
}

void MainController::thetaPointerPress(int button, int shift, double x, double y) {
    PendulumContext pendulum = m_context.pendulumContext();
    velmora::thetaPointerPress(pendulum, PointerEvent{button, shift, x, y});
}

void MainController::thetaPointerMove(int button, int shift, double x, double y) {
    PendulumContext pendulum = m_context.pendulumContext();
    velmora::thetaPointerMove(pendulum, PointerEvent{button, shift, x, y});
}

void MainController::thetaPointerRelease(int button, int shift, double x, double y) {
    PendulumContext pendulum = m_context.pendulumContext();
    velmora::thetaPointerRelease(pendulum, PointerEvent{button, shift, x, y});
}

void MainController::followRunsInGraphs() {
    auto& observers = m_context.runObservers;
    observers.erase(std::remove(observers.begin(), observers.end(), m_graphFollower.get()),
                    observers.end());
    m_graphFollower = std::make_unique<GraphRunFollower>(m_context.graphContext());
    observers.push_back(m_graphFollower.get());
}

void MainController::attachGraphSurfaces(Surface& first, Surface& second) {
    m_context.graphSurfaces = {&first, &second};
    followRunsInGraphs();
}

void MainController::gridRightClick() { velmora::gridRightClick(m_analysis); }

void MainController::gridShiftDrag(double dxTwips, double dyTwips) {
    velmora::gridShiftDrag(m_analysis, dxTwips, dyTwips);
}

void MainController::gridKeyDown(int keyCode) { velmora::gridKeyDown(m_analysis, keyCode); }

void MainController::graphWindowClosed(int window) {
    GraphContext graphs = m_context.graphContext();
    closeGraphWindow(graphs, window);
}

void MainController::attachPrinting(PrinterPort& printer, ClipboardPort& clipboard) {
    m_printer = &printer;
    m_clipboard = &clipboard;
}

PrintingContext MainController::printingContext() {
    return PrintingContext{static_cast<const AnalysisContext&>(m_analysis),
                           m_document.annotations,
                           m_document.pendulum,
                           m_document.printing,
                           *m_printer,
                           m_clipboard};
}

void MainController::graphWindowResized(int window) {
    // During a run the follower knows the points computed so far; otherwise the table does.
    if (m_graphFollower && m_graphFollower->replotWindow(window)) return;
    GraphContext graphs = m_context.graphContext();
    replotGraphWindow(graphs, window);
}

namespace {

bool validPlotWindow(int window) { return window >= 0 && window < plot_window::kCount; }

}  // namespace

void MainController::graphFitCommand(int window, fitting::ModelKind model) {
    if (!validPlotWindow(window)) return;
    velmora::chooseGraphFit(m_context, m_graphFits[static_cast<std::size_t>(window)], window,
                            model);
}

void MainController::graphFitRange(int window, double fromUnits, double toUnits) {
    if (!validPlotWindow(window)) return;
    const GraphAxes axes = velmora::graphAxes(m_context, window);
    if (!axes.scaled) return;
    setGraphFitRange(m_context, m_graphFits[static_cast<std::size_t>(window)], window,
                     axes.timeAtZero + fromUnits * axes.timePerUnit,
                     axes.timeAtZero + toUnits * axes.timePerUnit);
}

void MainController::graphFitAllPoints(int window) {
    if (!validPlotWindow(window)) return;
    clearGraphFitRange(m_context, m_graphFits[static_cast<std::size_t>(window)], window);
}

void MainController::graphFitRemove(int window) {
    if (!validPlotWindow(window)) return;
    removeGraphFit(m_graphFits[static_cast<std::size_t>(window)]);
}

const GraphFit& MainController::graphFit(int window) {
    static const GraphFit none;
    if (!validPlotWindow(window)) return none;
    GraphFit& fit = m_graphFits[static_cast<std::size_t>(window)];
    refreshGraphFit(m_context, fit, window);
    return fit;
}

GraphAxes MainController::graphAxes(int window) { return velmora::graphAxes(m_context, window); }

std::vector<std::string> MainController::graphFitLines(int window) {
    return velmora::graphFitLines(m_context, graphFit(window));
}

void MainController::rememberPlotWindowSize(int window, int width, int height) {
    if (!validPlotWindow(window) || width <= 0 || height <= 0) return;
    state().ini.plotWindowSizes[static_cast<std::size_t>(window)] = {width, height};
}

std::pair<int, int> MainController::plotWindowSize(int window) const {
    if (!validPlotWindow(window)) return {0, 0};
    return m_document.model.ini.plotWindowSizes[static_cast<std::size_t>(window)];
}

void MainController::energyWindowResized() {
    if (!m_view["énergie"].visible) return;
    drawEnergyWindow(m_analysis, *m_context.energySurface);
}

void MainController::defineCommands() {
    SessionContext& c = m_context;
    ExchangeContext& files = m_files;
    auto on = [this](const char* key, std::function<void()> run) {
        m_commands[key] = std::move(run);
    };

    // Fichier, Dessin, Trajectoire.
    on("mnunouveau", [this, &c] {
        velmora::newSimulation(c);
        m_edits.restart(c.document);
    });
    on("mnucharge", [this, &c] {
        if (openCommand(c)) m_edits.restart(c.document);
    });
    on("mnusauve", [this, &c] {
        m_edits.checkpoint(c, true);
        if (saveCommand(c)) m_edits.markSaved();
    });

    // Edition: a run going on refuses them, with the usual beep.
    on(kUndoMenu, [this, &c] {
        if (!m_edits.undo(c) && EditHistory::refused(c)) c.user.beep();
    });
    on(kRedoMenu, [this, &c] {
        if (!m_edits.redo(c) && EditHistory::refused(c)) c.user.beep();
    });
    on("mnuquitte", [&c] { quitProgram(c); });
    on("mnusimplifié", [&c] { setVersion(c, true); });
    on("mnucomplete", [&c] { setVersion(c, false); });
    on("mnuredessine", [&c] { velmora::redessinetout(c); });
    on("mnuparam", [&c] { openParameterDialog(c); });
    on("munoptionstracé", [&c] { openPlotOptions(c); });
    // The run hides the B frame; it leaves it first, so that its readouts have their full width.
    on("mnutracé", [&c] {
        leaveBFrame(c);
        mnutraceClick(c);
    });
    on("mnuarretx", [&c] { mnuarretxClick(c); });
    on("mnuarrety", [&c] { mnuarretyClick(c); });
    on("mnureinit", [&c] { mnureinitClick(c); });

    // The frame and the initial velocity.
    on("mnucadre", [&c] { scaleCommand(c); });
    on("mnupos", [&c] {
        originCommand(c);
        armTool(c, originTool(c));
    });
    on("mnuaxes", [&c] { axesCommand(c); });
    on("mnuchangeaxes", [&c] { changeAxesCommand(c); });
    on("mnuvitdefin", [&c] {
        if (defineVelocityCommand(c)) armTool(c, initialVelocityTool(c));
    });
    on("mnuvitmodif", [&c] { modifyVelocityCommand(c); });

    // Forces.
    on("mnuajout", [&c] {
        if (auto named = addForceCommand(c)) armTool(c, addForceTool(c, std::move(*named)));
    });
    on("mnumodif", [&c] { modifyForceCommand(c); });
    on("mnudeplaceforce", [&c] {
        if (moveForceCommand(c)) armTool(c, moveForceTool(c));
    });
    on("mnusuppr", [&c] { deleteForceCommand(c); });
    on("mnuaffichforce", [&c] { showForceTableAtNormalSize(c); });
    on("mnudefinforce", [&c] { openForceLawMenu(c); });
    on("mnusomme", [&c] { openSumMenu(c); });

    // Fields.
    on("mnug", [&c] { gFieldCommand(c); });
    on("mnugsinalpha", [&c] { gSinAlphaCommand(c); });
    on("mnue", [&c] {
        electricFieldCommand(c);
        armTool(c, electricFieldTool(c));
    });
    on("mnub", [&c] { magneticFieldCommand(c); });
    on("mnumodifE", [&c] { modifyElectricFieldCommand(c); });
    on("mnumodifB", [&c] { modifyMagneticFieldCommand(c); });
    on("mnuchampsuppr", [&c] { deleteFieldsCommand(c); });

    // Force laws, resultant and equilibrium.
    on("mnufrottfluide", [&c] { fluidFrictionCommand(c); });
    on("mnufrottsolide", [&c] { solidFrictionCommand(c); });
    on("mnutensionressort", [&c] { springTensionCommand(c); });
    on("mnunewton", [&c] { newtonCommand(c); });
    on("mnucoulomb", [&c] { coulombCommand(c); });
    on("mnunonnulle", [&c] { resultantCommand(c); });
    on("mnu1F", [&c] { oneUnknownCommand(c); });
    on("mnu2F", [&c] { twoUnknownsCommand(c); });

    // The simple pendulum and its θ(t) window.
    on("mnupendule", [&c] {
        PendulumContext pendulum = c.pendulumContext();
        pendulumCommand(pendulum);
    });
    on("mnutéta", [&c] {
        PendulumContext pendulum = c.pendulumContext();
        thetaMenuCommand(pendulum);
    });

    // Dessin: the drawing annotations, each command on the annotations' own context.
    auto draw = [&c](void (*command)(AnnotationContext&)) {
        return [&c, command] {
            AnnotationContext a{static_cast<const ForcesContext&>(c), c.document.annotations};
            command(a);
        };
    };
    auto drawCircle = [&c](int kind) {
        return [&c, kind] {
            AnnotationContext a{static_cast<const ForcesContext&>(c), c.document.annotations};
            circleCommand(a, kind);
        };
    };
    on("mnulignes", draw(lineCommand));
    on("mnurec", draw(rectangleCommand));
    on("mnucerclecomplet", drawCircle(circle_kind::kCircle));
    on("mnuarc", drawCircle(circle_kind::kArc));
    on("mnuarcconnecté", drawCircle(circle_kind::kPie));
    on("mnucourbes", draw(curveCommand));
    on("mnuecrire", draw(writeTextCommand));
    on("mnudéplacer", draw(moveTextCommand));
    on("mnucouleur", draw(colourCommand));
    on("mnufond", draw(backgroundCommand));
    on("mnupolice", draw(fontCommand));
    on("mnugomme", draw(eraserCommand));
    on("mnusupprime", draw(deleteItemCommand));

    // Outils: exports, the spreadsheet launcher, normal size.
    on("mnuexcel", [&files] { exportMenu(files, ExportFormat::Excel); });
    on("mnuregressi", [&files] { exportMenu(files, ExportFormat::RegressiDos); });
    on("mnuregwin", [&files] { exportMenu(files, ExportFormat::RegressiWindows); });
    on("mnusynchron", [&files] { exportMenu(files, ExportFormat::Synchronie); });
    on("mnutableur", [&files] { tableurMenu(files); });
    on("mnutailllenormale", [&c] { normalSize(c); });

    // The video pointing window.
    on("mnuvidéo", [&c] { videoCommand(c); });

    // Outils: the measuring tools.
    AnalysisContext& a = m_analysis;
    on("mnuposi", [&a] { positionCommand(a); });
    on("mnudistance", [&a] { distanceCommand(a); });
    on("MnuAngle", [&a] { angleCommand(a); });
    on("mnuvite", [&a] { velocityToolCommand(a); });
    on("mnuaccélération", [&a] { accelerationToolCommand(a); });
    on("mnueffaceoutils", [&a] { eraseToolsCommand(a); });

    // Outils > Energies.
    on("mnuenergies", [&a] { energiesMenuOpened(a); });
    on("mnuenergiepoint", [&a] { energyPointCommand(a); });
    on("mnuenergiecourbe1", [&a] { energyBarsCommand(a, true); });
    on("mnuenergiecourbe2", [&a] { energyBarsCommand(a, false); });
    on("mnuenergieenveloppe", [&a] { energyEnvelopesCommand(a); });
    on("mnufenetreenergie", [&c] { energyWindowCommand(c.analysis, *c.energySurface); });
    on("mnudecalageEp", [&a] { potentialOffsetCommand(a); });

    // Outils: the values table and the zoom.
    on("mnuvaleurs", [&c] {
        if (c.state.frame.zoomFactor > 1) {
            const int number = c.interaction.commandNumber;
            normalSize(c);
            c.interaction.commandNumber = number;
        }
        showValuesTable(c.analysis);
    });
    on("mnuzoom", [&a] { zoomCommand(a); });
    on("mnucopietableau", [&a] { copyValuesTable(a); });
    for (int digits : {3, 4, 6}) {
        on(("mnuchiffres" + std::to_string(digits)).c_str(),
           [&a, digits] { setValuesDigits(a, digits); });
    }

    // Fenêtres: the time graphs.
    const std::pair<const char*, int> quantities[] = {
        {"mnux", graph::kX}, {"mnuy", graph::kY}, {"mnuvx", graph::kVx}, {"mnuvy", graph::kVy}};
    for (const auto& [menu, quantity] : quantities) {
        on(menu, [&c, q = quantity] {
            GraphContext graphs = c.graphContext();
            toggleGraphQuantity(graphs, q);
        });
    }
    on("mnusupprfenetre", [&c] {
        // The θ(t) window goes with the graph windows, before their redraw.
        PendulumContext pendulum = c.pendulumContext();
        closeThetaWindow(pendulum);
        GraphContext graphs = c.graphContext();
        removeGraphWindows(graphs);
    });

    // Fichier: the printed page and the screen copy.
    on("mnuimprime", [this] {
        PrintingContext p = printingContext();
        printCommand(p);
    });
    on("mnucopieecran", [this] {
        PrintingContext p = printingContext();
        screenCopyCommand(p);
    });

    // "&?" and "&A propos de ...": none of them changes the help topic.
    on("mnuaide", [&c] { c.view.helpRequested = true; });
    on("mnualgorithmes", [&c] { c.view[kModelPageWindow].visible = true; });
    on("mnuapropos", [&c] { c.view[kAboutWindow].visible = true; });
    on("mnusommaire", [this, &c] {
        DocumentationLauncher launcher{c.state.ini, c.iniLocation, c.user, *m_help.shell,
                                       m_help.place};
        documentationCommand(launcher);
    });
}

void MainController::load(const std::string& regionalTextOf981) {
    startup(m_context, regionalTextOf981);
    m_edits.restart(m_document);
    afterEvent();
}

void MainController::afterEvent() {
    if (m_dispatching == 0) m_edits.checkpoint(m_context);
    m_edits.showCommands(m_view, m_document.model.running);
}

void MainController::documentOpened() {
    m_edits.restart(m_document);
    afterEvent();
}

bool MainController::closeRequested() {
    if (m_view.quitRequested) return true;
    command("mnuquitte");
    return m_view.quitRequested;
}

void MainController::resize(const WindowMetrics& metrics) {
    const bool scaleApplied = m_window.scaleApplied;
    m_window = metrics;
    m_window.scaleApplied = scaleApplied;
    resizeWindow(m_context);
}

void MainController::keyDown(int keyCode) {
    // The Print key copies the window during the screen-copy wait, which its code then ends.
    if (keyCode == key::kAsterisk) {
        PrintingContext p = printingContext();
        screenCopyKey(p);
    }
    dispatch([&] { mainKeyDown(m_context, keyCode); });
}

void MainController::command(const std::string& menuKey) {
    const MenuEntry* entry = findMenuEntry(menuKey);
    if (entry == nullptr) throw std::invalid_argument("unknown menu " + menuKey);
    if (entry->commandNumber != 0) m_interaction.commandNumber = entry->commandNumber;
    // A named force not dragged out yet is given up by any other command: it never joined the
    // list, and goes with its tool.
    m_interaction.disarm({ToolKind::AddForce});
    // What replaces the simulation shown asks first about changes not saved.
    const bool replaces =
        menuKey == "mnunouveau" || menuKey == "mnucharge" || menuKey == "mnuquitte";
    if (replaces && !confirmDiscard(m_context, m_edits)) {
        afterEvent();
        return;
    }
    dispatch([&] {
        // What the last command left is over: this one is a change of its own.
        m_edits.checkpoint(m_context, true);
        auto it = m_commands.find(menuKey);
        if (it != m_commands.end()) it->second();
        const ArmedTool* tool = m_interaction.armed();
        if (tool != nullptr && !isMeasuringTool(tool->kind())) m_edits.holdForTool();
    });
}

void MainController::menuOpened(const std::string& menuKey) {
    const MenuEntry* entry = findMenuEntry(menuKey);
    if (entry == nullptr || !entry->actsWhenOpened) return;
    command(menuKey);
}

void MainController::iconClick(int index) {
    const auto& icons = toolIcons();
    if (index < 0 || index >= static_cast<int>(icons.size())) return;
    command(icons[static_cast<std::size_t>(index)].menuKey);
}

void MainController::pointerPress(int button, int shift, double x, double y) {
    m_edits.gestureBegan();
    dispatch([&] { velmora::pointerPress(m_context, button, shift, x, y); });
}

void MainController::pointerMove(int button, int shift, double x, double y) {
    dispatch([&] { velmora::pointerMove(m_context, button, shift, x, y); });
}

void MainController::pointerRelease(int button, int shift, double x, double y) {
    dispatch([&] {
        velmora::pointerRelease(m_context, button, shift, x, y);
        m_edits.gestureEnded();
    });
}

void MainController::presetOption(int index) { choosePreset(m_context, index); }

// The preset chosen after "&Nouveau" is part of the new simulation, not a change of it.
void MainController::presetOk() {
    dispatch([&] {
        confirmPreset(m_context);
        m_edits.restart(m_document);
    });
}

void MainController::stopperClick() { cmdstopperClick(m_context); }

void MainController::relancerClick() { cmdrelancerClick(m_context); }

void MainController::finClick() { cmdfinClick(m_context); }

void MainController::timerTick() { minuterieTimer(m_context); }

void MainController::parameterOk(int tab) {
    dispatch([&] { velmora::parameterOk(m_context, tab); });
}

void MainController::parameterCancel(int) { velmora::parameterCancel(m_context); }

void MainController::parameterKey(int tab, int keyCode) {
    velmora::parameterKey(m_context, tab, keyCode);
}

void MainController::plotStyleClick(int style) { choosePlotStyle(m_context, style); }

void MainController::slowDownClick(bool checked) { setSlowDown(m_context, checked); }

void MainController::delayChange(int milliseconds) { setTimerInterval(m_context, milliseconds); }

void MainController::plotOptionsOk() {
    dispatch([&] { closePlotOptions(m_context); });
}

void MainController::fieldButtonClick(FieldButton button) {
    switch (button) {
        case FieldButton::Plus:
            bPlusClick(m_context);
            break;
        case FieldButton::Minus:
            bMinusClick(m_context);
            break;
        case FieldButton::StepTimes10:
            bStepTimes10Click(m_context);
            break;
        case FieldButton::StepBy10:
            bStepBy10Click(m_context);
            break;
        case FieldButton::Direction:
            bDirectionClick(m_context);
            break;
        case FieldButton::Ok:
            bOkClick(m_context);
            break;
    }
}

void MainController::frictionScrollChange(int value) {
    // The mirror of the model moves the bar too; only a move by the user is a change.
    if (m_view["HScrollfrotte"].value == value) return;
    velmora::frictionScrollChange(m_context, value);
}

void MainController::frictionTextEnter(const std::string& typed) {
    m_view["Txth"].caption = typed;
    velmora::frictionTextEnter(m_context);
}

void MainController::frictionOk() { frictionOkClick(m_context); }

void MainController::redessinetout() { velmora::redessinetout(m_context); }

void MainController::reinitialise() { velmora::reinitialise(m_context); }

void MainController::newSimulation() { velmora::newSimulation(m_context); }

}  // namespace velmora
