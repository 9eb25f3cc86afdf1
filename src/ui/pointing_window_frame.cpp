#include "ui/pointing_window_frame.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>
#include <utility>

#include "core/control_keys.h"
#include "core/key_codes.h"
#include "pointing/mark_following.h"
#include "ui/main_window.h"
#include "ui/mark_table_window.h"
#include "ui/pointing_view.h"
#include "ui/widget_units.h"
#include "ui/window_placement.h"

namespace velmora::ui {

PointingWindowFrame::PointingWindowFrame(MainWindow& main, PointingWindow which, ControlKey name,
                                         const char* caption)
    : QWidget(&main, Qt::Window), m_main(main), m_which(which) {
    setObjectName(qs(name));
    setWindowTitle(QString::fromUtf8(caption));
}

void PointingWindowFrame::run(const std::function<void(SessionContext&)>& command) {
    command(m_main.controller().context());
    m_main.sync();
    mirrorMarkTable();
    if (m_followTimer && following() && !m_followTimer->isActive()) m_followTimer->start();
}

bool PointingWindowFrame::following() const {
    const PointingState& state =
        m_which == PointingWindow::Picture
            ? static_cast<const PointingState&>(m_main.controller().image().state)
            : m_main.controller().video().state;
    return state.following.phase == FollowPhase::Running;
}

void PointingWindowFrame::installFollowing() {
    if (QAction* follow = action(key::mnusuivre)) {
        follow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
        follow->setShortcutContext(Qt::WindowShortcut);
    }
    // A single shot at each turn: the step runs once the events waiting (a key, a click, a
    // repaint) are handled, so that Esc and a click reach the window between two images.
    m_followTimer = new QTimer(this);
    m_followTimer->setSingleShot(true);
    m_followTimer->setInterval(0);
    connect(m_followTimer, &QTimer::timeout, this, [this] { followStep(); });

    m_markTable = new MarkTableWindow(this);
    const PointingWindow which = m_which;
    m_markTable->onChosen = [this, which](long image) {
        run([which, image](SessionContext& c) { pointingMarkRowChosen(c, which, image); });
    };
    m_markTable->onDeleted = [this, which](long image) {
        run([which, image](SessionContext& c) { pointingMarkDeleted(c, which, image); });
    };
    m_markTable->onClosed = [this, which] {
        if (m_mirroring) return;
        run([which](SessionContext& c) { pointingMarkTableClosed(c, which); });
    };
}

void PointingWindowFrame::followStep() {
    const PointingWindow which = m_which;
    run([which](SessionContext& c) { pointingFollowStep(c, which); });
}

void PointingWindowFrame::mirrorMarkTable() {
    if (!m_markTable) return;
    SessionContext& ctx = m_main.controller().context();
    const bool shown = pointingMarkTableShown(ctx, m_which);
    if (shown) m_markTable->setRows(pointingMarkRows(ctx, m_which));
    if (shown == m_markTable->isVisible()) return;
    m_mirroring = true;
    if (shown) {
        // Beside the window, on its right when the screen has room there, else where it covers
        // the window least; never off the screen.
        const QRect frame = frameGeometry();
        const QSize size = m_markTable->size() + frameExtra(m_main);
        m_markTable->move(
            freePlace(screenArea(*this), size, {frame}, QPoint(frame.right() + 4, frame.top())));
        m_markTable->show();
    } else {
        m_markTable->hide();
    }
    m_mirroring = false;
}

void PointingWindowFrame::pointerPressed(int button, QPointF twips) {
    const PointingWindow which = m_which;
    run([which, button, twips](SessionContext& c) {
        pointingPress(c, which, button, twips.x(), twips.y());
    });
}

void PointingWindowFrame::pointerMoved(bool held, QPointF twips) {
    const PointingWindow which = m_which;
    run([which, held, twips](SessionContext& c) {
        pointingMove(c, which, held, twips.x(), twips.y());
    });
}

void PointingWindowFrame::pointerReleased(int button, QPointF twips) {
    const PointingWindow which = m_which;
    run([which, button, twips](SessionContext& c) {
        pointingRelease(c, which, button, twips.x(), twips.y());
    });
}

void PointingWindowFrame::closeEvent(QCloseEvent* event) {
    // Closed from its title bar: as "&Fermer".
    const PointingWindow which = m_which;
    run([which](SessionContext& c) { pointingClosed(c, which); });
    event->accept();
}

namespace {

// The keys the session handles, by their codes.
constexpr std::pair<int, int> kSessionKeys[] = {
    {Qt::Key_F1, key::kF1},     {Qt::Key_Escape, key::kEscape},     {Qt::Key_Right, key::kRight},
    {Qt::Key_Left, key::kLeft}, {Qt::Key_PageDown, key::kPageDown}, {Qt::Key_PageUp, key::kPageUp},
    {Qt::Key_Home, key::kHome}, {Qt::Key_End, key::kEnd},
};

// The session's code of a Qt key, or 0 for a key the window handles itself.
int sessionKey(int qtKey) {
    for (const auto& [qt, code] : kSessionKeys) {
        if (qt == qtKey) return code;
    }
    return 0;
}

}  // namespace

void PointingWindowFrame::keyPressEvent(QKeyEvent* event) {
    if (const int code = sessionKey(event->key())) {
        const PointingWindow which = m_which;
        run([which, code](SessionContext& c) { pointingKey(c, which, code); });
        return;
    }
    if (m_view == nullptr) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A click at the pointer: the mark goes where the pointer is, to the fraction of a
            // pixel the zoom allows, without the hand moving on the mouse.
            if (const auto at = m_view->pointerTwips()) {
                pointerPressed(1, *at);
                pointerReleased(1, *at);
            }
            return;
        case Qt::Key_L:
            m_view->showLoupe(!m_view->loupeShown());
            return;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            m_view->setLoupeFactor(m_view->loupeFactor() + 1);
            return;
        case Qt::Key_Minus:
            m_view->setLoupeFactor(m_view->loupeFactor() - 1);
            return;
        case Qt::Key_0:
            m_view->zoomAbout(1, m_view->rect().center());
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void PointingWindowFrame::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The image has the keys first, so that the arrows step through the images rather than move
    // the caret of a text box.
    if (m_view != nullptr) m_view->setFocus(Qt::ActiveWindowFocusReason);
}

void PointingWindowFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double widthTwips = pixelsToTwips(this, width());
    const PointingWindow which = m_which;
    run([which, widthTwips](SessionContext& c) { pointingResized(c, which, widthTwips); });
}

}  // namespace velmora::ui
