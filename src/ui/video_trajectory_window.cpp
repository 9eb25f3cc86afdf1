/*
 * Builds the trajectory window, a top-level child of the main window with a menu bar, a drawing
 * canvas and two ruler labels floating over the canvas. The canvas turns mouse events into the
 * surface's units and passes them through its callbacks. The window runs the matching pointing
 * command on the controller's session context and then calls the main window's sync. mirror copies
 * the video module's presentation model onto the widgets: menus, ruler labels, visibility,
 * minimised state and geometry. place and canvasResized keep the model's geometry in twips in step
 * with the on-screen size, and the m_placing and m_mirroring flags stop each from feeding back
 * into the other.
 */
#include "ui/video_trajectory_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/control_keys.h"
#include "core/key_codes.h"
#include "pointing/trajectory_window.h"
#include "session/pointing_events.h"
#include "session/video_session.h"
#include "session/video_trajectory_print.h"
#include "ui/main_window.h"
#include "ui/presented_menus.h"
#include "ui/widget_units.h"
#include "ui/window_placement.h"

namespace velmora::ui {

namespace {

// Compares every field; mirror uses it to tell whether the model's geometry differs from the one
// last placed.
bool sameGeometry(const Geometry& a, const Geometry& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

}  // namespace

TrajectoryCanvas::TrajectoryCanvas(QtSurface& surface, QWidget* parent)
    : SurfaceView(surface, parent), m_surface(surface) {
    setObjectName("trajectoireDessin");
    // With tracking off, Qt delivers moves only while a button is held.
    setMouseTracking(false);
}

void TrajectoryCanvas::mousePressEvent(QMouseEvent* event) {
    const QPointF u = m_surface.toUnits(event->position());
    // buttonCode turns Qt's button into the 1, 2 or 4 code the pointing commands take.
    if (onPress) onPress(buttonCode(event->button()), u);
}

void TrajectoryCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPointF u = m_surface.toUnits(event->position());
    if (onMove) onMove((event->buttons() & Qt::LeftButton) != 0, u);
}

void TrajectoryCanvas::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF u = m_surface.toUnits(event->position());
    if (onRelease) onRelease(buttonCode(event->button()), u);
}

VideoTrajectoryWindow::VideoTrajectoryWindow(MainWindow& main)
    : QWidget(&main, Qt::Window), m_main(main), m_surface(QSize(260, 280)) {
    setObjectName(qs(kTrajectoryWindow));
    setWindowTitle(QString::fromUtf8(kTrajectoryCaption));
    // The drawing's coordinate system is fixed: resizing the window stretches it.
    m_surface.setSquareUnits(false);
    m_surface.setBackColour(kLightGrey);
    m_surface.clear();
    // An hourglass goes on the whole window, and a crosshair only on the canvas. Any other shape
    // clears both cursors.
    m_surface.onPointer = [this](PointerShape shape) {
        switch (shape) {
            case PointerShape::Hourglass:
                setCursor(Qt::WaitCursor);
                break;
            case PointerShape::Crosshair:
                m_canvas->setCursor(Qt::CrossCursor);
                break;
            default:
                unsetCursor();
                m_canvas->unsetCursor();
        }
    };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(this);
    // Menu commands go through trajectoryWindowCommand, which also gets the controller's printer,
    // and are then mirrored by sync like those sent through run.
    m_menus.build(this, bar, trajectoryMenu(), [this](const ControlName& name) {
        MainController& controller = m_main.controller();
        trajectoryWindowCommand(controller.context(), controller.printer(), name);
        m_main.sync();
    });
    layout->setMenuBar(bar);
    m_canvas = new TrajectoryCanvas(m_surface, this);
    layout->addWidget(m_canvas, 1);

    // The ruler's labels float over the drawing, so that showing them never resizes it.
    m_rulerCaption = new QLabel(QString("D(m)"), m_canvas);
    m_rulerCaption->setObjectName("lblD");
    m_rulerValue = new QLabel(m_canvas);
    m_rulerValue->setObjectName("lblvalD");
    m_rulerValue->setFrameShape(QFrame::Panel);
    m_rulerValue->setFrameShadow(QFrame::Sunken);
    m_rulerValue->setAlignment(Qt::AlignCenter);
    m_rulerValue->setAutoFillBackground(true);
    m_rulerValue->setMinimumWidth(70);
    m_rulerCaption->hide();
    m_rulerValue->hide();

    // This is wired after the labels exist, because canvasResized moves them.
    m_canvas->onResized = [this] { canvasResized(); };
    m_canvas->onPress = [this](int button, QPointF u) {
        run([button, u](SessionContext& c) {
            pointingPress(c, PointingWindow::Trajectory, button, u.x(), u.y());
        });
    };
    m_canvas->onMove = [this](bool held, QPointF u) {
        // Moves without the left button never reach the session, so the captured `held` is always
        // true.
        if (!held) return;
        run([held, u](SessionContext& c) {
            pointingMove(c, PointingWindow::Trajectory, held, u.x(), u.y());
        });
    };
    m_canvas->onRelease = [this](int button, QPointF u) {
        run([button, u](SessionContext& c) {
            pointingRelease(c, PointingWindow::Trajectory, button, u.x(), u.y());
        });
    };
}

VideoModule& VideoTrajectoryWindow::module() { return m_main.controller().video(); }

// sync runs the main window's sync hooks, which include the mirror of both video windows, so every
// command is followed by a full mirror.
void VideoTrajectoryWindow::run(const std::function<void(SessionContext&)>& command) {
    command(m_main.controller().context());
    m_main.sync();
}

void VideoTrajectoryWindow::place() {
    const Geometry& g = module().view[kTrajectoryWindow].geometry;
    // The resize below fires canvasResized; this flag keeps that handler from writing the placed
    // size back into the model as if the user had chosen it.
    m_placing = true;
    // Twips become pixels, with at least 80 pixels per side: at 96 dpi a width of 3000 twips gives
    // 200 pixels, and 600 twips gives 40, which is raised to 80.
    const QSize size(std::max(80, twipsToPixels(this, g.width)),
                     std::max(80, twipsToPixels(this, g.height)));
    resize(size);
    // Beside the video window, whose picture is pointed, and clear of the main window's menus.
    std::vector<QRect> keepClear;
    // The video window is found by object name among the main window's children and is kept clear
    // only while it is shown.
    const auto* video = m_main.findChild<QWidget*>(qs(kVideoWindow));
    if (video != nullptr && video->isVisible()) keepClear.push_back(video->frameGeometry());
    for (const QRect& r : mainWindowControls(m_main)) keepClear.push_back(r);
    // The preferred point is the model's offset in twips from the main window's top-left corner;
    // placeClear moves away from it only to avoid the rectangles.
    placeClear(*this, m_main, size, keepClear,
               m_main.geometry().topLeft() +
                   QPoint(twipsToPixels(this, g.left), twipsToPixels(this, g.top)));
    m_placing = false;
    // Remembering the placed geometry lets mirror skip place until the model's geometry changes.
    m_placed = g;
}

void VideoTrajectoryWindow::canvasResized() {
    // The ruler's labels in the top right corner, clear of the orientation sign.
    m_rulerValue->move(m_canvas->width() - m_rulerValue->width() - 6, 2);
    m_rulerCaption->move(m_rulerValue->x() - m_rulerCaption->sizeHint().width() - 4, 4);
    VideoModule& m = module();
    ControlState& w = m.view[kTrajectoryWindow];
    // Until the window is shown and its trajectory is loaded, only the labels move and nothing
    // reaches the model.
    if (!w.visible || !m.trajectoryWindow.loaded) return;
    // A size the user gave the window is its size from now on ("&Normal" and "&Réduit" start
    // from it); a size the model gave is already there.
    if (!m_placing && !isMinimized()) {
        // The whole window's pixel size goes to the model in twips: at 96 dpi, 300 pixels gives
        // 4500 twips.
        w.geometry.width = pixelsToTwips(this, width());
        w.geometry.height = pixelsToTwips(this, height());
        // Keeping m_placed equal to the model stops the next mirror from placing the window again
        // and undoing the user's resize.
        m_placed = w.geometry;
    }
    run([](SessionContext& c) { pointingResized(c, PointingWindow::Trajectory, 0); });
}

void VideoTrajectoryWindow::mirror() {
    // Guards against re-entry: place can resize the canvas, whose handler runs a command, syncs
    // and calls mirror again.
    if (m_mirroring) return;
    m_mirroring = true;
    VideoModule& m = module();
    const Presentation& view = m.view;
    m_menus.mirror(view, &kTrajectoryWindow);
    const ControlState& caption = view[trajectoryControl(key::lblD)];
    const ControlState& value = view[trajectoryControl(key::lblvalD)];
    // The text and position are touched only when the caption changed. After adjustSize, both
    // labels are moved with the same arithmetic as canvasResized, so the value stays right-aligned
    // as its width changes.
    if (m_rulerValue->text() != qs(value.caption)) {
        m_rulerValue->setText(qs(value.caption));
        m_rulerValue->adjustSize();
        m_rulerValue->move(m_canvas->width() - m_rulerValue->width() - 6, 2);
        m_rulerCaption->move(m_rulerValue->x() - m_rulerCaption->sizeHint().width() - 4, 4);
    }
    m_rulerCaption->setVisible(caption.visible);
    m_rulerValue->setVisible(value.visible);

    const ControlState& w = view[kTrajectoryWindow];
    if (w.visible) {
        // The window is placed again when it is about to appear or when the model's geometry
        // differs from the last placed one.
        if (!isVisible() || !sameGeometry(w.geometry, m_placed)) place();
        if (w.value == kWindowMinimised) {
            if (!isMinimized()) showMinimized();
        } else if (!isVisible() || isMinimized()) {
            showNormal();
        }
    } else if (isVisible()) {
        hide();
        // The sentinel makes the next show compare against no earlier placement.
        m_placed = Geometry{-1, -1, -1, -1};
    }
    m_mirroring = false;
}

void VideoTrajectoryWindow::closeEvent(QCloseEvent* event) {
    // Closed from its title bar: as "&Fermer fenêtre".
    run([](SessionContext& c) { pointingClosed(c, PointingWindow::Trajectory); });
    event->accept();
}

void VideoTrajectoryWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            run([](SessionContext& c) {
                pointingKey(c, PointingWindow::Trajectory, key::kEscape);
            });
            return;
        case Qt::Key_I:
            run([](SessionContext& c) { pointingKey(c, PointingWindow::Trajectory, key::kI); });
            return;
        case Qt::Key_Print:
            // Print does not go through run: it copies the drawing through this window's
            // clipboard, then syncs.
            trajectoryCopyKey(m_main.controller().context(), m_clipboard);
            m_main.sync();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace velmora::ui
