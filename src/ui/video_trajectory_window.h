#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "qtgui/qt_surface.h"
#include "ui/presented_menus.h"
#include "ui/qt_printer.h"
#include "ui/video_window.h"

class QAction;
class QLabel;
class QMenu;

namespace velmora::ui {

class MainWindow;

// The drawing of the trajectory window: the surface's image, and the pointer over it in the
// window's own units (the ruler).
class TrajectoryCanvas : public SurfaceView {
    Q_OBJECT
public:
    TrajectoryCanvas(QtSurface& surface, QWidget* parent);
    std::function<void(int button, QPointF units)> onPress;
    std::function<void(bool leftHeld, QPointF units)> onMove;
    std::function<void(int button, QPointF units)> onRelease;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QtSurface& m_surface;
};

// The trajectory window `trajectoire` ("Trajectoire (vidéo)"): its menu bar, the ruler's labels
// "D(m)" and its value over the drawing, and the drawing whose coordinate system stretches with
// the window. It turns Qt events into the video module's and the session's commands and mirrors
// the module's presentation model after each of them.
class VideoTrajectoryWindow : public QWidget {
    Q_OBJECT
public:
    explicit VideoTrajectoryWindow(MainWindow& main);
    QtSurface& surface() { return m_surface; }
    TrajectoryCanvas* canvas() const { return m_canvas; }
    QAction* action(const ControlName& item) const { return m_menus.action(item); }
    QMenu* menu(const ControlName& item) const { return m_menus.menu(item); }
    QLabel* rulerLabel() const { return m_rulerCaption; }
    QLabel* rulerValue() const { return m_rulerValue; }
    void mirror();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Runs a command of the module, then mirrors every window.
    void run(const std::function<void(SessionContext&)>& command);
    void place();
    // The canvas took a new size: the window's size goes to the model, then the resize handling.
    void canvasResized();
    VideoModule& module();

    MainWindow& m_main;
    QtSurface m_surface;
    WindowClipboard m_clipboard{*this};
    TrajectoryCanvas* m_canvas = nullptr;
    QLabel* m_rulerCaption = nullptr;
    QLabel* m_rulerValue = nullptr;
    PresentedMenus m_menus;
    Geometry m_placed{-1, -1, -1, -1};
    bool m_mirroring = false;
    bool m_placing = false;
};

}  // namespace velmora::ui
