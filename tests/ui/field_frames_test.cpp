// The B frame's buttons and the friction frame's widgets reach the field and law commands.
#include "ui/field_frames.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "core/control_keys.h"
#include "ui/main_window.h"

namespace key = velmora::key;
using velmora::ControlKey;

using velmora::ui::MainWindow;

// Drives the real main window with field frames installed and checks that each button, scroll bar
// and text field reaches the controller's state.
class FieldFramesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test with a fresh settings folder and window, so no test sees another's
    // saved settings.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_window =
            std::make_unique<MainWindow>(velmora::iniLocationIn(m_dir->path().toStdString()));
        velmora::ui::installFieldFrames(*m_window);
        m_window->load();
        m_window->resize(1200, 800);
        m_window->show();
        // Clicks and visibility checks need the window actually shown on screen, so the test waits
        // for it.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // The window is destroyed first, while the folder its settings point into still exists.
    void cleanup() {
        m_window.reset();
        m_dir.reset();
    }

    void bButtonsChangeAndApplyB() {
        m_window->menuAction(key::mnub)->trigger();
        QWidget* frame = m_window->control(key::cadreB);
        QVERIFY(frame && frame->isVisible());
        auto* plus = qobject_cast<QPushButton*>(m_window->control(key::CmdB1));
        auto* sense = qobject_cast<QPushButton*>(m_window->control(key::cmdB3));
        auto* ok = qobject_cast<QPushButton*>(m_window->control(key::cmdokB));
        QVERIFY(plus && sense && ok);
        QCOMPARE(plus->text(), QString("+"));
        QCOMPARE(sense->text(), QString("<"));
        QTest::mouseClick(plus, Qt::LeftButton);
        // One click on "+" leaves bValue at 0.002. QCOMPARE on doubles uses a fuzzy comparison, so
        // rounding in the step does not fail the check.
        QCOMPARE(m_window->controller().forces().fields.bValue, 0.002);
        QTest::mouseClick(sense, Qt::LeftButton);
        QCOMPARE(sense->text(), QString(">"));
        QTest::mouseClick(ok, Qt::LeftButton);
        // OK copies bValue into the applied field b and hides the frame.
        QCOMPARE(m_window->controller().forces().fields.b, 0.002);
        QVERIFY(!frame->isVisible());
    }

    void frictionFrameWidgetsFeedTheAnswer() {
        velmora::Presentation& view = m_window->controller().view();
        // These flags are set in the presentation model only. The sync() below carries them to the
        // widgets, which would stay hidden without it.
        for (ControlKey name :
             {key::Shpfrotte, key::Lblh, key::Txth, key::HScrollfrotte, key::Cmdokfrotte}) {
            view[name].visible = true;
        }
        m_window->sync();
        auto* scroll = qobject_cast<QScrollBar*>(m_window->control(key::HScrollfrotte));
        auto* text = qobject_cast<QLineEdit*>(m_window->control(key::Txth));
        auto* ok = qobject_cast<QPushButton*>(m_window->control(key::Cmdokfrotte));
        QVERIFY(scroll && text && ok);
        QCOMPARE(ok->text(), QString("OK"));
        // A scroll value of 40 gives the answer "0.40", two decimals of value/100. Typed "1.5"
        // goes the other way, to a scroll value of 150.
        scroll->setValue(40);
        QCOMPARE(m_window->controller().state().frictionAnswer, std::string("0.40"));
        QCOMPARE(text->text(), QString("0.40"));
        text->setFocus();
        text->clear();
        QTest::keyClicks(text, "1.5");
        // Return commits the typed text. Without it, neither the scroll bar nor the answer would
        // change.
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(scroll->value(), 150);
        QCOMPARE(m_window->controller().state().frictionAnswer, std::string("1.50"));
        QTest::mouseClick(ok, Qt::LeftButton);
        // OK hides both the frame in the model and the text field on screen.
        QVERIFY(!view[key::Shpfrotte].visible);
        QVERIFY(!text->isVisible());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

// Builds the application object the widgets need and runs each private slot, with init and cleanup
// around each.
QTEST_MAIN(FieldFramesTest)
#include "field_frames_test.moc"
