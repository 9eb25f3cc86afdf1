#include "ui/pointing_window_frame.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>

#include "core/key_codes.h"
#include "ui/main_window.h"
#include "ui/widget_units.h"
#include "core/control_keys.h"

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
    if (event->key() == Qt::Key_F1) {
        const PointingWindow which = m_which;
        run([which](SessionContext& c) { pointingKey(c, which, key::kF1); });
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
