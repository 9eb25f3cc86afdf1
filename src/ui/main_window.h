#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QWindow>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/control_keys.h"
#include "qtgui/qt_surface.h"
#include "session/main_controller.h"
#include "ui/qt_user_port.h"

class QAction;
class QTimer;
class QMenu;

namespace velmora::ui {

// The drawing area: shows the persistent image of the surface.
class Canvas : public QWidget {
    Q_OBJECT
public:
    Canvas(QtSurface& surface, QWidget* parent);

    enum class PointerKind { Press, Move, Release };
    std::function<void(PointerKind, QMouseEvent*)> onPointer;
    // True when a resize is followed by a redraw of the whole drawing: the image then need not
    // keep what it showed.
    std::function<bool()> redrawnWhenResized;
    // Brings the image to the canvas's size now if a resize waits for the window to be shown.
    void applyWaitingResize();

signals:
    void resized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyResize();

    QtSurface& m_surface;
    // The resizes before the window is first on screen wait for it; see resizeEvent.
    bool m_resizeWaits = false;
    bool m_everShown = false;
    bool m_resizing = false;
    // The window handle watched for its first exposure (Qt may make it again).
    QPointer<QWindow> m_watchedWindow;
};

// The main window "Velmora": menus, tool icons, panels and the drawing. It turns Qt events into
// controller calls and mirrors the presentation model into the widgets after each of them.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(IniLocation iniLocation, QWidget* parent = nullptr);
    // The child windows hold references into the controller: they go before it does.
    ~MainWindow() override;

    MainController& controller() { return m_controller; }
    Canvas* canvas() const { return m_canvas; }
    QtSurface& surface() { return m_surface; }
    QtUserPort& userPort() { return m_user; }
    // The start-up of the window: reads the settings and resets the state.
    void load();
    // Opens a file named on the command line, as "&Ouvrir" would.
    void openFile(const std::string& path);
    // Mirrors the presentation model into the widgets.
    void sync();

    // Makes a widget mirror the control `name` of the presentation model. A text box also
    // writes what the user types back into the model.
    void registerControl(const ControlName& name, QWidget* widget);
    // Runs after every mirror of the model (for windows other than the main one).
    void addSyncHook(std::function<void()> hook) { m_syncHooks.push_back(std::move(hook)); }

    QAction* menuAction(const ControlName& key) const;
    QMenu* menu(const ControlName& key) const;
    QWidget* control(const ControlName& name) const;
    QLabel* statusPanel(int number) const {
        return m_panels.at(static_cast<std::size_t>(number - 1));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void buildPanels();
    void buildIconPanel(QWidget* parent);
    void buildReadoutPanel(QWidget* parent);
    void buildScaleBox(QWidget* parent);
    void buildValuesPanel(QWidget* parent);
    void buildHiddenFrames(QWidget* parent);
    void floatAboveChildWindows(QWidget* frame);
    void buildStatusBar();
    void chooseMenuItem(const ControlName& key);
    void updateMetrics();
    int twipsToPixels(double twips) const;
    void handleRequests();
    void pointer(Canvas::PointerKind kind, QMouseEvent* event);
    void buildModificationFrame(QWidget* frame);
    void syncGrid();
    void drawingChanged();

    QtSurface m_surface;
    QtUserPort m_user;
    MainController m_controller;
    Canvas* m_canvas = nullptr;
    std::map<ControlName, QAction*> m_actions;
    std::map<ControlName, QMenu*> m_menus;
    std::map<ControlName, QWidget*> m_widgets;
    std::array<QLabel*, 5> m_panels{};
    std::vector<std::function<void()>> m_syncHooks;
    QTimer* m_pacingTimer = nullptr;  // `Minuterie1`: paces a slowed-down run
    // Shows what was drawn into the image at most once a frame, however fast the drawing goes.
    QTimer* m_frameTimer = nullptr;
    QElapsedTimer m_sinceFrame;
    bool m_loaded = false;
    bool m_syncing = false;
};

}  // namespace velmora::ui
