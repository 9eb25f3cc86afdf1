/*
 * Builds one Context over the controller's own state, table, view and window, then fills a map
 * from menu keys to handlers, partly here and partly through the run, parameter and plot-options
 * subsystems. Window events reach subsystem functions through that Context. Menu choices, opened
 * menus and tool icons all funnel into command, which finds the menu entry, records its command
 * number and runs the registered handler.
 */
#include "core/main_controller.h"

#include <stdexcept>

#include "core/menu_table.h"
#include "core/parameter_dialog.h"
#include "core/parameters.h"
#include "core/plot_options.h"
#include "core/run_control.h"
#include "core/scene_redraw.h"
#include "core/window_lifecycle.h"

namespace velmora {

// m_context holds references to members declared before it in the class, so they are already built
// when it is made.
MainController::MainController(Surface& surface, UserPort& user, IniLocation iniLocation)
    : m_context{m_state, m_table, m_view, surface, user, m_window, std::move(iniLocation)} {
    // Lets subsystems run a menu command by key through the same path as a user's choice.
    m_context.runCommand = [this](const std::string& key) { command(key); };
    m_context.redraw = &m_redrawHooks;
    registerCommand("mnunouveau", newSimulation);
    registerCommand("mnuquitte", quitProgram);
    registerCommand("mnusimplifié", [](Context& c) { setVersion(c, true); });
    registerCommand("mnucomplete", [](Context& c) { setVersion(c, false); });
    registerCommand("mnuredessine", redessinetout);
    // registerCommand assigns by key, so a later registration of the same key replaces an earlier
    // one.
    registerRunCommands(*this);
    registerParameterCommands(*this);
    registerPlotOptionsCommands(*this);
}

void MainController::load(const std::string& regionalTextOf981) {
    startup(m_context, regionalTextOf981);
}

void MainController::resize(const WindowMetrics& metrics) {
    const bool scaleApplied = m_window.scaleApplied;
    // The new metrics replace the old ones, but scaleApplied keeps its previous value whatever the
    // metrics carry.
    m_window = metrics;
    m_window.scaleApplied = scaleApplied;
    resizeWindow(m_context);
}

void MainController::keyDown(int keyCode) { mainKeyDown(m_context, keyCode); }

void MainController::command(const std::string& menuKey) {
    const MenuEntry* entry = findMenuEntry(menuKey);
    // A key missing from the menu table throws. An entry whose commandNumber is 0 leaves the
    // current number, and an entry without a handler only records its number.
    if (entry == nullptr) throw std::invalid_argument("unknown menu " + menuKey);
    if (entry->commandNumber != 0) m_state.commandNumber = entry->commandNumber;
    auto it = m_handlers.find(menuKey);
    if (it != m_handlers.end()) it->second(m_context);
}

void MainController::menuOpened(const std::string& menuKey) {
    const MenuEntry* entry = findMenuEntry(menuKey);
    // Only entries flagged actsWhenOpened act when their menu is opened.
    if (entry == nullptr || !entry->actsWhenOpened) return;
    command(menuKey);
}

void MainController::iconClick(int index) {
    const auto& icons = toolIcons();
    // An index outside the icon list is ignored.
    if (index < 0 || index >= static_cast<int>(icons.size())) return;
    command(icons[static_cast<std::size_t>(index)].menuKey);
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

void MainController::registerCommand(const std::string& menuKey, Handler handler) {
    m_handlers[menuKey] = std::move(handler);
}

}  // namespace velmora
