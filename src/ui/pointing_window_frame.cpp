#include "ui/pointing_window_frame.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QResizeEvent>
#include <QTimer>

#include "core/key_codes.h"
#include "pointing/mark_following.h"
#include "ui/main_window.h"
#include "ui/mark_table_window.h"
#include "ui/widget_units.h"

namespace velmora::ui {

PointingWindowFrame::PointingWindowFrame(MainWindow& main, PointingWindow which, const char* name,
                                         const char* caption)
    : QWidget(&main, Qt::Window), m_main(main), m_which(which) {
    setObjectName(name);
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
    if (QAction* follow = action("mnusuivre")) {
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
        // Beside the window, on its right.
        const QRect frame = frameGeometry();
        m_markTable->move(frame.right() + 4, frame.top());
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

void PointingWindowFrame::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 || event->key() == Qt::Key_Escape) {
        const int code = event->key() == Qt::Key_F1 ? key::kF1 : key::kEscape;
        const PointingWindow which = m_which;
        run([which, code](SessionContext& c) { pointingKey(c, which, code); });
        return;
    }
    QWidget::keyPressEvent(event);
}

void PointingWindowFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double widthTwips = pixelsToTwips(this, width());
    const PointingWindow which = m_which;
    run([which, widthTwips](SessionContext& c) { pointingResized(c, which, widthTwips); });
}

}  // namespace velmora::ui
