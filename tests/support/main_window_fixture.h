#pragma once

#include <QApplication>
#include <QInputDialog>
#include <QMouseEvent>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ui/main_window.h"
#include "ui/pointing_view.h"
#include "video/media_control.h"

namespace velmora::test {

// The main window as the program opens it, its settings file in `dir`, loaded and shown at
// `size`; the caller waits for it to be exposed.
inline std::unique_ptr<ui::MainWindow> shownMainWindow(const QTemporaryDir& dir,
                                                       QSize size = QSize(1200, 800)) {
    auto window = std::make_unique<ui::MainWindow>(iniLocationIn(dir.path().toStdString()));
    window->load();
    window->resize(size);
    window->show();
    return window;
}

// Answers the next input box with `text`, as a user typing it and pressing OK.
inline void answerNextInputBox(const QString& text) {
    QTimer::singleShot(0, [text] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setTextValue(text);
        dialog->accept();
    });
}

// The pointer moved to `at` over `widget`, no button held, as the window system tells it.
inline void hover(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Enter pressed with the pointer at `pointer` over `view`: the first mark of `image` goes where
// the pointer is, read through the view's zoom.
inline void enterAtPointer(ui::MainWindow& window, ui::PointingView* view, QPoint pointer,
                           long image) {
    hover(view, pointer);
    QTest::keyClick(view, Qt::Key_Return);
    const auto& marks = window.controller().document().measures;
    const double s = window.controller().state().frame.lengthScale;
    const QPointF expected = *view->toTwips(pointer);
    const auto row = static_cast<std::size_t>(image);
    QCOMPARE(marks.x1[row], s * expected.x());
    QCOMPARE(marks.y1[row], s * expected.y());
}

}  // namespace velmora::test
