#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/context.h"

namespace velmora {

// Owns the main window's state and table for the life of the program and turns window events
// (menu items, tool icons, keys, size changes) into the commands of the subsystems.
class MainController {
public:
    MainController(Surface& surface, UserPort& user, IniLocation iniLocation);

    SimulationState& state() { return m_state; }
    TrajectoryTable& table() { return m_table; }
    Presentation& view() { return m_view; }
    WindowMetrics& window() { return m_window; }
    Context& context() { return m_context; }
    RedrawHooks& redrawHooks() { return m_redrawHooks; }

    void load(const std::string& regionalTextOf981);
    void resize(const WindowMetrics& metrics);
    void keyDown(int keyCode);

    // A menu item was chosen: records its command number, then runs its command.
    void command(const std::string& menuKey);
    // A parent menu was opened.
    void menuOpened(const std::string& menuKey);
    // Tool icon i runs the command of the same action.
    void iconClick(int index);

    // The parameter-preset frame shown after "&Nouveau".
    void presetOption(int index);
    void presetOk();

    // The run buttons "Stopper", "Relancer", "Fin" and the pacing timer `Minuterie1`, which the
    // window calls every `timerIntervalMs` ms while `slowDown` is on.
    void stopperClick();
    void relancerClick();
    void finClick();
    void timerTick();

    // The parameter dialog `SSTab`: OK and "Annuler" of tab i, a key typed in the box of tab i.
    void parameterOk(int tab);
    void parameterCancel(int tab);
    void parameterKey(int tab, int keyCode);

    // The plot-options window `OPTIONT`: a marker clicked, "Temporisation " clicked (leaving the
    // box `checked`), the delay scroll bar moved, "OK".
    void plotStyleClick(int style);
    void slowDownClick(bool checked);
    void delayChange(int milliseconds);
    void plotOptionsOk();

    // Subsystems register the commands they own.
    using Handler = std::function<void(Context&)>;
    void registerCommand(const std::string& menuKey, Handler handler);
    bool hasCommand(const std::string& menuKey) const { return m_handlers.count(menuKey) != 0; }

private:
    SimulationState m_state;
    TrajectoryTable m_table;
    Presentation m_view;
    WindowMetrics m_window;
    RedrawHooks m_redrawHooks;
    Context m_context;
    std::map<std::string, Handler> m_handlers;
};

}  // namespace velmora
