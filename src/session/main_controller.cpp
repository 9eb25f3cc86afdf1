/*
 * Builds the main window's controller: a files context, an analysis context and the session
 * context, all over one Document, table, view and window, plus a table of menu commands, each with
 * its help number. Window events are routed into the command modules. Events that can change the
 * document run through dispatch, and the edit history is checkpointed around them, so undo takes
 * back a command or a pointer gesture as one step. The graph and θ(t) run followers are observers
 * in the session's runObservers list, made again whenever a surface is attached. The fits of the
 * four plot windows live in m_graphFits, indexed by window after a range check.
 */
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
#include "core/control_keys.h"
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
    // Any zoom factor other than 1 is reset here. The command number is saved around normalSize
    // and put back, so this command's number is the one left afterwards.
    if (ctx.state.frame.zoomFactor != 1) {
        const int number = ctx.interaction.commandNumber;
        normalSize(ctx);
        ctx.interaction.commandNumber = number;
    }
    showForceTable(ctx);
}

}  // namespace

// iniLocation is copied for the files context and moved into the analysis context. Members are
// built in declaration order, so m_files must be declared before m_analysis for the copy to see
// the value. The graph and energy surfaces start on the placeholder windows until real surfaces
// are attached.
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
    // The video and image modules are members of the controller; the session context only points
    // at them.
    m_context.video = &m_video;
    m_context.image = &m_image;
    // Every context the commands are handed names its edits in the history's log.
    m_files.editLog = &m_edits.log();
    m_analysis.editLog = &m_edits.log();
    m_context.editLog = &m_edits.log();
    // The θ(t) window draws on a placeholder until attachThetaSurface gives it a real surface.
    m_context.thetaSurface = &m_noThetaWindow;
    // Each define call adds its controls to the view; the commands are defined after the controls.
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
    // Every item the menu bar shows that acts when chosen (or, for some parents, when opened)
    // has its row in the command table; one without would do nothing for the user.
    for (const MenuEntry& e : mainMenuEntries()) {
        // Separators, and parent menus that only open, need no row. A missing row throws
        // logic_error while the controller is being built, rather than leaving a menu item that
        // silently does nothing.
        const bool acts = !e.separator && (e.actsWhenOpened || !isParentMenu(e));
        if (acts && !m_commands.has(e.key)) {
            throw std::logic_error(std::string("menu item without a command: ") + e.key.name());
        }
    }
    // The followers are created last, because each takes a context snapshot that needs the
    // surfaces and pointers set above.
    followRunsInGraphs();
    followRunsInTheta();
}

// The old follower is taken out of the observer list before its unique_ptr is replaced, so the
// list never keeps a pointer to a destroyed follower. The new one is built from the pendulum
// context as it is now, so it uses the surface attached at this moment.
void MainController::followRunsInTheta() {
    auto& observers = m_context.runObservers;
    observers.erase(std::remove(observers.begin(), observers.end(), m_thetaFollower.get()),
                    observers.end());
    m_thetaFollower = std::make_unique<ThetaRunFollower>(m_context.pendulumContext());
    observers.push_back(m_thetaFollower.get());
}

// The follower is rebuilt because it holds the context, and therefore the surface, that it was
// made with.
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
    // The follower declines (returns false) when no run is under way, and the window is then
    // replotted from the table.
    PendulumContext pendulum = m_context.pendulumContext();
    replotThetaWindow(pendulum);
}

void MainController::thetaPointerPress(int button, int shift, double x, double y) {
    PendulumContext pendulum = m_context.pendulumContext();
    // The member shares the free function's name, so the call is qualified with velmora::; a fresh
    // PendulumContext is built for each event.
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

// Same replacement as for θ(t): remove the old observer first, then add a follower made from the
// current graph context.
void MainController::followRunsInGraphs() {
    auto& observers = m_context.runObservers;
    observers.erase(std::remove(observers.begin(), observers.end(), m_graphFollower.get()),
                    observers.end());
    m_graphFollower = std::make_unique<GraphRunFollower>(m_context.graphContext());
    observers.push_back(m_graphFollower.get());
}

void MainController::attachGraphSurfaces(Surface& first, Surface& second) {
    // Both graph surfaces are replaced together, and the follower is rebuilt to draw on them.
    m_context.graphSurfaces = {&first, &second};
    followRunsInGraphs();
}

// The grid's events go straight to the analysis context, without dispatch.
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
    // printingContext dereferences m_printer, so this must be called before any print, screen copy
    // or asterisk key.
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

// Valid indices run from 0 to kCount − 1, that is 0 to 3, the plot_window numbering.
bool validPlotWindow(int window) { return window >= 0 && window < plot_window::kCount; }

}  // namespace

void MainController::graphFitCommand(int window, fitting::ModelKind model) {
    // An index outside 0..3 is ignored without a message; the same holds for every fit accessor
    // below.
    if (!validPlotWindow(window)) return;
    velmora::chooseGraphFit(m_context, m_graphFits[static_cast<std::size_t>(window)], window,
                            model);
}

void MainController::graphFitRange(int window, double fromUnits, double toUnits) {
    if (!validPlotWindow(window)) return;
    // A drag in graph units is turned into seconds with t = timeAtZero + units·timePerUnit. For
    // example, timeAtZero 0.5 and timePerUnit 0.02 turn 10 units into 0.7 s. A window with no
    // curve (not scaled) ignores the drag.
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
    // A shared empty fit is handed back for a bad index, so callers always get a reference they
    // can read.
    static const GraphFit none;
    if (!validPlotWindow(window)) return none;
    GraphFit& fit = m_graphFits[static_cast<std::size_t>(window)];
    // The fit is brought up to date before it is returned, which is why this accessor is not
    // const.
    refreshGraphFit(m_context, fit, window);
    return fit;
}

GraphAxes MainController::graphAxes(int window) { return velmora::graphAxes(m_context, window); }

std::vector<std::string> MainController::graphFitLines(int window) {
    // The lines are built through graphFit, so they reflect the refreshed fit rather than a stale
    // one.
    return velmora::graphFitLines(m_context, graphFit(window));
}

void MainController::rememberPlotWindowSize(int window, int width, int height) {
    // A zero or negative width or height is not stored; plotWindowSize reads the same sizes back
    // from m_document.model.ini.
    if (!validPlotWindow(window) || width <= 0 || height <= 0) return;
    state().ini.plotWindowSizes[static_cast<std::size_t>(window)] = {width, height};
}

std::pair<int, int> MainController::plotWindowSize(int window) const {
    if (!validPlotWindow(window)) return {0, 0};
    return m_document.model.ini.plotWindowSizes[static_cast<std::size_t>(window)];
}

void MainController::energyWindowResized() {
    // A hidden energy window is not redrawn; the energy surface pointer is dereferenced as it
    // stands.
    if (!m_view[key::énergie].visible) return;
    drawEnergyWindow(m_analysis, *m_context.energySurface);
}

void MainController::defineCommands() {
    SessionContext& c = m_context;
    ExchangeContext& files = m_files;
    // Each row holds a key, a help number and an action. A number of 0 leaves the interaction's
    // commandNumber as it was when the command runs. The actions capture c, a reference to the
    // member m_context, so they stay valid for the controller's lifetime.
    auto on = [this](ControlKey key, int number, std::function<void()> run) {
        m_commands.add({key, number, std::move(run)});
    };

    // Fichier, Dessin, Trajectoire.
    on(key::mnunouveau, 10, [this, &c] {
        velmora::newSimulation(c);
        // The history restarts, so undo cannot go back past the new simulation.
        m_edits.restart(c.document);
    });
    on(key::mnucharge, 11, [this, &c] {
        // The history restarts only when a document was actually opened.
        if (openCommand(c)) m_edits.restart(c.document);
    });
    on(key::mnusauve, 12, [this, &c] {
        // A forced checkpoint records the current state before saving; the state is marked saved
        // only when the save succeeds.
        m_edits.checkpoint(c, true);
        if (saveCommand(c)) m_edits.markSaved();
    });

    // Edition: a run going on refuses them, with the usual beep.
    on(kUndoMenu, 17, [this, &c] {
        // A failed undo beeps only when the history refuses it; with nothing to undo it fails
        // silently.
        if (!m_edits.undo(c) && EditHistory::refused(c)) c.user.beep();
    });
    on(kRedoMenu, 18, [this, &c] {
        if (!m_edits.redo(c) && EditHistory::refused(c)) c.user.beep();
    });
    on(key::mnuquitte, 16, [&c] { quitProgram(c); });
    on(key::mnusimplifié, 15, [&c] { setVersion(c, true); });
    on(key::mnucomplete, 15, [&c] { setVersion(c, false); });
    on(key::mnuredessine, 32, [&c] { velmora::redessinetout(c); });
    on(key::mnuparam, 44, [&c] { openParameterDialog(c); });
    on(key::munoptionstracé, 71, [&c] { openPlotOptions(c); });
    // The run hides the B frame; it leaves it first, so that its readouts have their full width.
    on(key::mnutracé, 70, [&c] {
        leaveBFrame(c);
        mnutraceClick(c);
    });
    on(key::mnuarretx, 72, [&c] { mnuarretxClick(c); });
    on(key::mnuarrety, 72, [&c] { mnuarretyClick(c); });
    on(key::mnureinit, 73, [&c] { mnureinitClick(c); });

    // The frame and the initial velocity.
    on(key::mnucadre, 0, [&c] { scaleCommand(c); });
    on(key::mnupos, 40, [&c] {
        originCommand(c);
        // The origin command runs first, then its tool is armed to wait for the mouse.
        armTool(c, originTool(c));
    });
    on(key::mnuaxes, 41, [&c] { axesCommand(c); });
    on(key::mnuchangeaxes, 42, [&c] { changeAxesCommand(c); });
    on(key::mnuvitdefin, 43, [&c] {
        // The tool is armed only when the command accepts.
        if (defineVelocityCommand(c)) armTool(c, initialVelocityTool(c));
    });
    on(key::mnuvitmodif, 0, [&c] { modifyVelocityCommand(c); });

    // Forces.
    on(key::mnuajout, 50, [&c] {
        // A named force comes back as an optional; its name is moved into the add-force tool, and
        // nothing is armed without one.
        if (auto named = addForceCommand(c)) armTool(c, addForceTool(c, std::move(*named)));
    });
    on(key::mnumodif, 51, [&c] { modifyForceCommand(c); });
    on(key::mnudeplaceforce, 52, [&c] {
        if (moveForceCommand(c)) armTool(c, moveForceTool(c));
    });
    on(key::mnusuppr, 53, [&c] { deleteForceCommand(c); });
    on(key::mnuaffichforce, 54, [&c] { showForceTableAtNormalSize(c); });
    on(key::mnudefinforce, 0, [&c] { openForceLawMenu(c); });
    on(key::mnusomme, 0, [&c] { openSumMenu(c); });

    // Fields.
    on(key::mnug, 60, [&c] { gFieldCommand(c); });
    on(key::mnugsinalpha, 61, [&c] { gSinAlphaCommand(c); });
    on(key::mnue, 62, [&c] {
        electricFieldCommand(c);
        armTool(c, electricFieldTool(c));
    });
    on(key::mnub, 63, [&c] { magneticFieldCommand(c); });
    on(key::mnumodifE, 64, [&c] { modifyElectricFieldCommand(c); });
    on(key::mnumodifB, 64, [&c] { modifyMagneticFieldCommand(c); });
    on(key::mnuchampsuppr, 65, [&c] { deleteFieldsCommand(c); });

    // Force laws, resultant and equilibrium.
    on(key::mnufrottfluide, 55, [&c] { fluidFrictionCommand(c); });
    on(key::mnufrottsolide, 55, [&c] { solidFrictionCommand(c); });
    on(key::mnutensionressort, 55, [&c] { springTensionCommand(c); });
    on(key::mnunewton, 55, [&c] { newtonCommand(c); });
    on(key::mnucoulomb, 55, [&c] { coulombCommand(c); });
    on(key::mnunonnulle, 57, [&c] { resultantCommand(c); });
    on(key::mnu1F, 57, [&c] { oneUnknownCommand(c); });
    on(key::mnu2F, 57, [&c] { twoUnknownsCommand(c); });

    // The simple pendulum and its θ(t) window.
    on(key::mnupendule, 58, [&c] {
        PendulumContext pendulum = c.pendulumContext();
        pendulumCommand(pendulum);
    });
    on(key::mnutéta, 81, [&c] {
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
    // The three circle items share help number 23 and differ only by the kind passed to
    // circleCommand.
    auto drawCircle = [&c](int kind) {
        return [&c, kind] {
            AnnotationContext a{static_cast<const ForcesContext&>(c), c.document.annotations};
            circleCommand(a, kind);
        };
    };
    on(key::mnulignes, 21, draw(lineCommand));
    on(key::mnurec, 22, draw(rectangleCommand));
    on(key::mnucerclecomplet, 23, drawCircle(circle_kind::kCircle));
    on(key::mnuarc, 23, drawCircle(circle_kind::kArc));
    on(key::mnuarcconnecté, 23, drawCircle(circle_kind::kPie));
    on(key::mnucourbes, 24, draw(curveCommand));
    on(key::mnuecrire, 25, draw(writeTextCommand));
    on(key::mnudéplacer, 25, draw(moveTextCommand));
    on(key::mnucouleur, 0, draw(colourCommand));
    on(key::mnufond, 27, draw(backgroundCommand));
    on(key::mnupolice, 28, draw(fontCommand));
    on(key::mnugomme, 29, draw(eraserCommand));
    on(key::mnusupprime, 31, draw(deleteItemCommand));

    // Outils: exports, the spreadsheet launcher, normal size.
    on(key::mnuexcel, 14, [&files] { exportMenu(files, ExportFormat::Excel); });
    on(key::mnuregressi, 14, [&files] { exportMenu(files, ExportFormat::RegressiDos); });
    on(key::mnuregwin, 14, [&files] { exportMenu(files, ExportFormat::RegressiWindows); });
    on(key::mnusynchron, 14, [&files] { exportMenu(files, ExportFormat::Synchronie); });
    on(key::mnutableur, 14, [&files] { tableurMenu(files); });
    on(key::mnutailllenormale, 97, [&c] { normalSize(c); });

    // The video pointing window.
    on(key::mnuvidéo, 100, [&c] { videoCommand(c); });

    // Outils: the measuring tools.
    AnalysisContext& a = m_analysis;
    on(key::mnuposi, 90, [&a] { positionCommand(a); });
    on(key::mnudistance, 91, [&a] { distanceCommand(a); });
    on(key::MnuAngle, 92, [&a] { angleCommand(a); });
    on(key::mnuvite, 93, [&a] { velocityToolCommand(a); });
    on(key::mnuaccélération, 94, [&a] { accelerationToolCommand(a); });
    on(key::mnueffaceoutils, 0, [&a] { eraseToolsCommand(a); });

    // Outils > Energies.
    on(key::mnuenergies, 95, [&a] { energiesMenuOpened(a); });
    on(key::mnuenergiepoint, 95, [&a] { energyPointCommand(a); });
    on(key::mnuenergiecourbe1, 95, [&a] { energyBarsCommand(a, true); });
    on(key::mnuenergiecourbe2, 95, [&a] { energyBarsCommand(a, false); });
    on(key::mnuenergieenveloppe, 95, [&a] { energyEnvelopesCommand(a); });
    on(key::mnufenetreenergie, 95, [&c] { energyWindowCommand(c.analysis, *c.energySurface); });
    on(key::mnudecalageEp, 95, [&a] { potentialOffsetCommand(a); });

    // Outils: the values table and the zoom.
    on(key::mnuvaleurs, 14, [&c] {
        // Unlike the force table, only a zoom factor above 1 is reset here. The help number is
        // kept the same way as in showForceTableAtNormalSize.
        if (c.state.frame.zoomFactor > 1) {
            const int number = c.interaction.commandNumber;
            normalSize(c);
            c.interaction.commandNumber = number;
        }
        showValuesTable(c.analysis);
    });
    on(key::mnuzoom, 96, [&a] { zoomCommand(a); });
    on(key::mnucopietableau, 14, [&a] { copyValuesTable(a); });
    for (const auto& [menu, digits] :
         {std::pair{key::mnuchiffres3, 3}, std::pair{key::mnuchiffres4, 4},
          std::pair{key::mnuchiffres6, 6}}) {
        // The digit count is captured by value, so each of the three items keeps its own 3, 4 or
        // 6.
        on(menu, 14, [&a, d = digits] { setValuesDigits(a, d); });
    }

    // Fenêtres: the time graphs.
    // The command numbers follow the quantities' order: 80 for x(t) to 83 for vy(t).
    const std::pair<ControlKey, int> quantities[] = {{key::mnux, graph::kX},
                                                     {key::mnuy, graph::kY},
                                                     {key::mnuvx, graph::kVx},
                                                     {key::mnuvy, graph::kVy}};
    // number++ hands out 80, 81, 82 and 83 in the array's order.
    int number = 80;
    for (const auto& [menu, quantity] : quantities) {
        on(menu, number++, [&c, q = quantity] {
            GraphContext graphs = c.graphContext();
            toggleGraphQuantity(graphs, q);
        });
    }
    on(key::mnusupprfenetre, 84, [&c] {
        // The θ(t) window goes with the graph windows, before their redraw.
        PendulumContext pendulum = c.pendulumContext();
        closeThetaWindow(pendulum);
        GraphContext graphs = c.graphContext();
        removeGraphWindows(graphs);
    });

    // Fichier: the printed page and the screen copy.
    on(key::mnuimprime, 13, [this] {
        // The printing context is built when the command runs, so the printer attached by then is
        // the one used.
        PrintingContext p = printingContext();
        printCommand(p);
    });
    on(key::mnucopieecran, 13, [this] {
        PrintingContext p = printingContext();
        screenCopyCommand(p);
    });

    // "&?" and "&A propos de ...": none of them changes the help topic.
    on(key::mnuaide, 0, [&c] { c.view.helpRequested = true; });
    on(key::mnualgorithmes, 0, [&c] { c.view[kModelPageWindow].visible = true; });
    on(key::mnuapropos, 0, [&c] { c.view[kAboutWindow].visible = true; });
    on(key::mnusommaire, 0, [this, &c] {
        // The launcher is built anew each time and dereferences m_help.shell.
        DocumentationLauncher launcher{c.state.ini, c.iniLocation, c.user, *m_help.shell,
                                       m_help.place};
        documentationCommand(launcher);
    });
}

void MainController::load(const std::string& regionalTextOf981) {
    // After startup, the history restarts from the loaded state; afterEvent then checkpoints it
    // and sets the undo and redo items.
    startup(m_context, regionalTextOf981);
    m_edits.restart(m_document);
    afterEvent();
}

void MainController::afterEvent() {
    // A checkpoint is taken only when no dispatch is under way (m_dispatching is 0). The edit
    // items are refreshed every time, with whether a run is going on.
    if (m_dispatching == 0) m_edits.checkpoint(m_context);
    m_edits.showCommands(m_view, m_document.model.running);
}

void MainController::documentOpened() {
    m_edits.restart(m_document);
    afterEvent();
}

bool MainController::closeRequested() {
    // A quit already requested closes at once. Otherwise the quit command runs, with its
    // confirmation about unsaved changes, and its outcome is reported.
    if (m_view.quitRequested) return true;
    command(key::mnuquitte);
    return m_view.quitRequested;
}

void MainController::resize(const WindowMetrics& metrics) {
    // scaleApplied belongs to the session, not to the window metrics, so it survives the new
    // metrics.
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

void MainController::command(const ControlName& menuKey) {
    const MenuEntry* entry = findMenuEntry(menuKey);
    // An unknown menu key throws invalid_argument rather than doing nothing.
    if (entry == nullptr) throw std::invalid_argument("unknown menu " + menuKey.text());
    const CommandTable<>::Row* row = m_commands.find(menuKey);
    // For example, "mnucadre" has number 0, so after it the help topic stays that of the command
    // before it.
    if (row != nullptr && row->number != 0) m_interaction.commandNumber = row->number;
    // A named force not dragged out yet is given up by any other command: it never joined the
    // list, and goes with its tool.
    m_interaction.disarm({ToolKind::AddForce});
    // What replaces the simulation shown asks first about changes not saved.
    const bool replaces =
        menuKey == key::mnunouveau || menuKey == key::mnucharge || menuKey == key::mnuquitte;
    // When discarding is declined, the command does not run, but afterEvent still updates the
    // history and the edit items.
    if (replaces && !confirmDiscard(m_context, m_edits)) {
        afterEvent();
        return;
    }
    dispatch([&] {
        // What the last command left is over: this one is a change of its own.
        m_edits.checkpoint(m_context, true);
        if (row != nullptr) row->run();
        const ArmedTool* tool = m_interaction.armed();
        // The history is told to hold while a tool other than a measuring tool waits for the
        // mouse.
        if (tool != nullptr && !isMeasuringTool(tool->kind())) m_edits.holdForTool();
    });
}

void MainController::menuOpened(const ControlName& menuKey) {
    const MenuEntry* entry = findMenuEntry(menuKey);
    // Unknown keys and menus that only open are ignored here, where command would throw for an
    // unknown key.
    if (entry == nullptr || !entry->actsWhenOpened) return;
    command(menuKey);
}

void MainController::iconClick(int index) {
    const auto& icons = toolIcons();
    // An icon index outside the tool icons is ignored.
    if (index < 0 || index >= static_cast<int>(icons.size())) return;
    command(icons[static_cast<std::size_t>(index)].menuKey);
}

void MainController::pointerPress(int button, int shift, double x, double y) {
    // The gesture begins before the press is handled. It ends inside the release's dispatch, after
    // the release handler, so the whole drag makes one step.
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

// The run buttons and the timer call the run controls directly, without dispatch.
void MainController::stopperClick() { cmdstopperClick(m_context); }

void MainController::relancerClick() { cmdrelancerClick(m_context); }

void MainController::finClick() { cmdfinClick(m_context); }

void MainController::timerTick() { minuterieTimer(m_context); }

void MainController::parameterOk(int tab) {
    dispatch([&] { velmora::parameterOk(m_context, tab); });
}

// The tab number is not used by the cancel.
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

// Each of the six field buttons has its own handler on the session context.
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
    if (m_view[key::HScrollfrotte].value == value) return;
    velmora::frictionScrollChange(m_context, value);
}

void MainController::frictionTextEnter(const std::string& typed) {
    // The typed text goes into the Txth control first; frictionTextEnter takes no text argument,
    // so the control is where it can read the text.
    m_view[key::Txth].caption = typed;
    velmora::frictionTextEnter(m_context);
}

void MainController::frictionOk() { frictionOkClick(m_context); }

// These call the modules directly: unlike the "&Nouveau" menu item, newSimulation here neither
// dispatches nor restarts the edit history.
void MainController::redessinetout() { velmora::redessinetout(m_context); }

void MainController::reinitialise() { velmora::reinitialise(m_context); }

void MainController::newSimulation() { velmora::newSimulation(m_context); }

}  // namespace velmora
