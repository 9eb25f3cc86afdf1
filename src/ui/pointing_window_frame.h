#pragma once

#include <QPointF>
#include <QWidget>
#include <functional>
#include <string>

#include "core/control_keys.h"
#include "session/document.h"
#include "session/pointing_events.h"
#include "ui/presented_menus.h"
#include "ui/status_panels.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace velmora::ui {

class MainWindow;
class PointingView;
class MarkTableWindow;

// What the video window and the picture window share as widgets: a window of the main window
// with the module's menus and five status panels, which hands its events to the session and
// then mirrors every window. F1 opens the help, the width goes to the status panels, and the
// close box acts as "&Fermer". The keys step through the images (arrows, Page Up/Down, Home,
// End), record a mark at the pointer (Enter), abandon the tool's drag (Esc), and work the
// image's loupe (L, + and -) and zoom (0 shows the whole image again).
class PointingWindowFrame : public QWidget {
public:
    PointingWindowFrame(MainWindow& main, PointingWindow which, ControlKey name,
                        const char* caption);

    QAction* action(const ControlName& name) const { return m_menus.action(name); }
    QMenu* menu(const ControlName& name) const { return m_menus.menu(name); }
    QLabel* statusPanel(int number) const { return m_panels.panel(number); }
    // The pointer over the window's image, in twips of the image (button 1 left, 2 right,
    // 4 middle; `held`: the left button is down during the move).
    void pointerPressed(int button, QPointF twips);
    void pointerMoved(bool held, QPointF twips);
    void pointerReleased(int button, QPointF twips);
    // Runs an event of the session, then mirrors every window; a following of the marks set
    // off goes on one image a turn of the event loop, so that the window stays responsive.
    void run(const std::function<void(SessionContext&)>& command);
    PointingView* view() const { return m_view; }
    MarkTableWindow* markTable() const { return m_markTable; }
    bool following() const;

protected:
    // The following's key and its step, and the table of marks: once the menus are built.
    void installFollowing();
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    MainWindow& m_main;
    PointingWindow m_which;
    PresentedMenus m_menus;
    StatusPanels m_panels;
    bool m_mirroring = false;
    // The window's image, given by the window once made.
    PointingView* m_view = nullptr;

private:
    void followStep();
    void mirrorMarkTable();

    QTimer* m_followTimer = nullptr;
    MarkTableWindow* m_markTable = nullptr;
};

}  // namespace velmora::ui
