#include "session/main_controller.h"

#include <stdexcept>
#include <utility>

#include "analysis/zoom.h"
#include "exchange/export_commands.h"
#include "exchange/export_formats.h"
#include "exchange/launcher.h"
#include "forces/equilibrium_commands.h"
#include "forces/field_commands.h"
#include "forces/force_commands.h"
#include "forces/frame_commands.h"
#include "forces/law_commands.h"
#include "forces/modification_frame.h"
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
#include "session/window_lifecycle.h"

namespace velmora {

namespace {

// "&Taille normale": the drawing's own coordinate system, the window laid out again, and
// nothing waiting for the mouse.
void normalSize(SessionContext& ctx) {
    restoreNormalScale(ctx.state, ctx.document.tools, ctx.view);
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
      m_context{{{m_document.model, m_interaction, m_table, m_view, surface, *this, user, m_window,
                  std::move(iniLocation)},
                 m_document.forces,
                 m_document.annotations.texts[0].colour,
                 m_document.annotations.curveColour},
                m_document,
                m_files,
                {}} {
    defineMainWindowControls(m_view);
    defineParameterDialogCaptions(m_view);
    definePlotOptionsCaptions(m_view);
    defineModificationFrame(m_view);
    defineFieldControls(m_view);
    defineLauncherControls(m_view);
    defineCommands();
}

void MainController::defineCommands() {
    SessionContext& c = m_context;
    ExchangeContext& files = m_files;
    auto on = [this](const char* key, std::function<void()> run) {
        m_commands[key] = std::move(run);
    };

    // Fichier, Dessin, Trajectoire.
    on("mnunouveau", [&c] { velmora::newSimulation(c); });
    on("mnucharge", [&c] { openCommand(c); });
    on("mnusauve", [&c] { saveCommand(c); });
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

    // Outils: exports, the spreadsheet launcher, normal size.
    on("mnuexcel", [&files] { exportMenu(files, ExportFormat::Excel); });
    on("mnuregressi", [&files] { exportMenu(files, ExportFormat::RegressiDos); });
    on("mnuregwin", [&files] { exportMenu(files, ExportFormat::RegressiWindows); });
    on("mnusynchron", [&files] { exportMenu(files, ExportFormat::Synchronie); });
    on("mnutableur", [&files] { tableurMenu(files); });
    on("mnutailllenormale", [&c] { normalSize(c); });
}

void MainController::load(const std::string& regionalTextOf981) {
    startup(m_context, regionalTextOf981);
}

void MainController::resize(const WindowMetrics& metrics) {
    const bool scaleApplied = m_window.scaleApplied;
    m_window = metrics;
    m_window.scaleApplied = scaleApplied;
    resizeWindow(m_context);
}

void MainController::keyDown(int keyCode) { mainKeyDown(m_context, keyCode); }

void MainController::command(const std::string& menuKey) {
    const MenuEntry* entry = findMenuEntry(menuKey);
    if (entry == nullptr) throw std::invalid_argument("unknown menu " + menuKey);
    if (entry->commandNumber != 0) m_interaction.commandNumber = entry->commandNumber;
    // A named force not dragged out yet is given up by any other command: it never joined the
    // list, and goes with its tool.
    m_interaction.disarm({ToolKind::AddForce});
    auto it = m_commands.find(menuKey);
    if (it != m_commands.end()) it->second();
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
    velmora::pointerPress(m_context, button, shift, x, y);
}

void MainController::pointerMove(int button, int shift, double x, double y) {
    velmora::pointerMove(m_context, button, shift, x, y);
}

void MainController::pointerRelease(int button, int shift, double x, double y) {
    velmora::pointerRelease(m_context, button, shift, x, y);
}

void MainController::presetOption(int index) { choosePreset(m_context, index); }

void MainController::presetOk() { confirmPreset(m_context); }

void MainController::stopperClick() { cmdstopperClick(m_context); }

void MainController::relancerClick() { cmdrelancerClick(m_context); }

void MainController::finClick() { cmdfinClick(m_context); }

void MainController::timerTick() { minuterieTimer(m_context); }

void MainController::parameterOk(int tab) { velmora::parameterOk(m_context, tab); }

void MainController::parameterCancel(int) { velmora::parameterCancel(m_context); }

void MainController::parameterKey(int tab, int keyCode) {
    velmora::parameterKey(m_context, tab, keyCode);
}

void MainController::plotStyleClick(int style) { choosePlotStyle(m_context, style); }

void MainController::slowDownClick(bool checked) { setSlowDown(m_context, checked); }

void MainController::delayChange(int milliseconds) { setTimerInterval(m_context, milliseconds); }

void MainController::plotOptionsOk() { closePlotOptions(m_context); }

void MainController::redessinetout() { velmora::redessinetout(m_context); }

void MainController::reinitialise() { velmora::reinitialise(m_context); }

void MainController::newSimulation() { velmora::newSimulation(m_context); }

}  // namespace velmora
