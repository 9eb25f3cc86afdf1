#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/command_table.h"
#include "core/control_keys.h"
#include "help/help_module.h"
#include "pendulum/theta_graph.h"
#include "pointing/image_module.h"
#include "pointing/video_module.h"
#include "printing/printing_context.h"
#include "session/document.h"
#include "session/edit_history.h"
#include "session/graph_fits.h"

namespace velmora {

// Owns the document, the table, the presentation and the interaction state for the life of the
// program, and turns window events (menu items, tool icons, keys, the pointer, size changes) into
// direct calls of the subsystems' commands. It is also the scene those commands ask for a full
// redraw or a reset.
class MainController : public Scene {
public:
    MainController(Surface& surface, UserPort& user, IniLocation iniLocation);
    MainController(const MainController&) = delete;
    MainController& operator=(const MainController&) = delete;

    Document& document() { return m_document; }
    Model& state() { return m_document.model; }
    ForcesState& forces() { return m_document.forces; }
    Interaction& interaction() { return m_interaction; }
    TrajectoryTable& table() { return m_table; }
    Presentation& view() { return m_view; }
    WindowMetrics& window() { return m_window; }
    SessionContext& context() { return m_context; }
    ExchangeContext& filesContext() { return m_files; }
    VideoModule& video() { return m_video; }
    ImageModule& image() { return m_image; }
    HelpModule& help() { return m_help; }
    EditHistory& edits() { return m_edits; }

    void load(const std::string& regionalTextOf981);
    void resize(const WindowMetrics& metrics);
    void keyDown(int keyCode);

    // A menu item was chosen: records its command number, then runs its command.
    void command(const ControlName& menuKey);
    // A parent menu was opened.
    void menuOpened(const ControlName& menuKey);
    // Tool icon i runs the command of the same action.
    void iconClick(int index);
    bool hasCommand(const ControlName& menuKey) const { return m_commands.has(menuKey); }

    // The pointer on the drawing, in drawing units.
    void pointerPress(int button, int shift, double x, double y);
    void pointerMove(int button, int shift, double x, double y);
    void pointerRelease(int button, int shift, double x, double y);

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

    // The field frames: a button of the magnetic field's frame `cadreB`; the friction frame's
    // scroll bar moved by the user, its box `Txth` entered with the text typed, its OK.
    enum class FieldButton { Plus, Minus, StepTimes10, StepBy10, Direction, Ok };
    void fieldButtonClick(FieldButton button);
    void frictionScrollChange(int value);
    void frictionTextEnter(const std::string& typed);
    void frictionOk();

    // The grid `MSFlexGrid`: a right click, a move with Shift alone (twips), a key.
    void gridRightClick();
    void gridShiftDrag(double dxTwips, double dyTwips);
    void gridKeyDown(int keyCode);

    // The time-graph windows: the surfaces they draw on (until then their drawing goes nowhere),
    // their close box, and a new size.
    void attachGraphSurfaces(Surface& first, Surface& second);
    void attachEnergySurface(Surface& window) { m_context.energySurface = &window; }
    void graphWindowClosed(int window);
    void graphWindowResized(int window);

    // The fits of the windows that plot against time (plot_window::kFirst … kEnergy): a model
    // chosen in the window's menu, a range dragged on its graph (in graph units across), all the
    // points again, the fit removed; the fit up to date with the table; how the window's axes
    // read; the result's lines.
    void graphFitCommand(int window, fitting::ModelKind model);
    void graphFitRange(int window, double fromUnits, double toUnits);
    void graphFitAllPoints(int window);
    void graphFitRemove(int window);
    const GraphFit& graphFit(int window);
    GraphAxes graphAxes(int window);
    std::vector<std::string> graphFitLines(int window);
    // A plot window's size in pixels, remembered in the settings (0 × 0: never resized).
    void rememberPlotWindowSize(int window, int width, int height);
    std::pair<int, int> plotWindowSize(int window) const;
    // The energy window was resized: drawn again at its new size while it is open.
    void energyWindowResized();

    // The pendulum's θ(t) window: its surface, its close box, a new size, and the pointer on its
    // plot in graph units.
    void attachThetaSurface(Surface& surface);
    void thetaWindowClosed();
    void thetaWindowResized();
    void thetaPointerPress(int button, int shift, double x, double y);
    void thetaPointerMove(int button, int shift, double x, double y);
    void thetaPointerRelease(int button, int shift, double x, double y);

    // Printing: the printer and the clipboard the print and screen-copy commands use (until then
    // no printer is installed and nothing can be copied), and the context of those commands.
    void attachPrinting(PrinterPort& printer, ClipboardPort& clipboard);
    PrinterPort& printer() { return *m_printer; }
    PrintingContext printingContext();

    // After every window event: a change of the simulation becomes one entry of the history, and
    // "Annuler" and "Rétablir" show what they would do.
    // Called by the window after each event; ignored while the controller is still handling one
    // (a command's redraw or wait lets the window mirror the state half changed).
    void afterEvent();
    // A simulation was opened outside "&Ouvrir" (the command line): its history starts there.
    void documentOpened();
    // Whether the window may close: the question about unsaved changes, answered. Then quits.
    bool closeRequested();
    // The window's title: the program's name, and a star while changes are not saved.
    bool modified() const { return m_edits.modified(); }

    // What the subsystems' commands ask of the whole picture.
    void redessinetout() override;
    void reinitialise() override;
    void newSimulation() override;

private:
    void defineCommands();
    // Runs one window event, then records what it changed as one entry.
    template <class Handler>
    void dispatch(Handler&& handler) {
        ++m_dispatching;
        try {
            handler();
        } catch (...) {
            --m_dispatching;
            throw;
        }
        --m_dispatching;
        afterEvent();
    }
    void followRunsInGraphs();
    void followRunsInTheta();

    Document m_document;
    Interaction m_interaction;
    TrajectoryTable m_table;
    Presentation m_view;
    WindowMetrics m_window;
    ExchangeContext m_files;
    AnalysisContext m_analysis;
    std::array<NullSurface, graph::kWindows> m_noGraphWindow;
    NullSurface m_noEnergyWindow;
    NullSurface m_noThetaWindow;
    SessionContext m_context;
    VideoModule m_video;
    ImageModule m_image;
    HelpModule m_help;
    EditHistory m_edits;
    int m_dispatching = 0;
    std::unique_ptr<GraphRunFollower> m_graphFollower;
    std::unique_ptr<ThetaRunFollower> m_thetaFollower;
    CommandTable<> m_commands;
    std::array<GraphFit, plot_window::kCount> m_graphFits{};
    NoPrinter m_noPrinter;
    PrinterPort* m_printer = &m_noPrinter;
    ClipboardPort* m_clipboard = nullptr;
};

}  // namespace velmora
