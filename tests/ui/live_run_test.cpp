// A run in the real window: every point goes into the image as it is computed, but the window
// shows the drawing at the screen's pace, answers the run buttons while the run goes on, and
// sleeps while the run waits for the user or for the pacing timer.
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/control_keys.h"
#include "support/main_window_fixture.h"
#include "ui/main_window.h"

namespace key = velmora::key;

using velmora::ui::MainWindow;

namespace {

const QString kCyclotron =
    QStringLiteral(VELMORA_SOURCE_DIR "/tests/data/scenes/field_b_cyclotron.dat");

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    long paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

class LiveRunTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_window = velmora::test::shownMainWindow(*m_dir);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // An electron turning in B: every point of any number of turns stays in the area.
        m_window->openFile(kCyclotron.toStdString());
        m_window->canvas()->installEventFilter(&m_counter);
        QCoreApplication::processEvents();
    }

    void cleanup() {
        m_window.reset();
        m_dir.reset();
    }

    // 8000 points are all computed and drawn, but the canvas is painted a few times a second
    // of the run, not once a point.
    void theDrawingIsShownAtTheScreensPace() {
        state().N = 8000;
        const long before = m_counter.paints;
        m_window->menuAction(key::mnutracé)->trigger();
        QCOMPARE(m_window->controller().table().pointCount(), 8000L);
        QTRY_VERIFY(m_counter.paints > before);
        QVERIFY2(m_counter.paints - before < 400,
                 qPrintable(QString("%1 paints").arg(m_counter.paints - before)));
    }

    // "Stopper" pauses the run while it goes on; the paused run sleeps until "Fin" ends it.
    void aPausedRunSleepsUntilTheUserActs() {
        state().N = 2000000;
        auto* dispatcher = QAbstractEventDispatcher::instance();
        long visitsWhilePaused = 0;
        auto count = [&] {
            if (state().paused) ++visitsWhilePaused;
        };
        const auto awake = connect(dispatcher, &QAbstractEventDispatcher::awake, this, count);
        const auto blocking =
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, count);
        bool pressed = false;
        bool pausedSeen = false;
        // Once the run has computed points and lets the window in, "Stopper" is clicked; once
        // the run is paused, "Fin" comes 600 ms later.
        m_window->addSyncHook([&] {
            if (!state().running || state().stepIndex == 0) return;
            if (!pressed) {
                pressed = true;
                QTimer::singleShot(0, this, [this] {
                    QTest::mouseClick(m_window->control(key::cmdstopper), Qt::LeftButton);
                });
            } else if (state().paused && !pausedSeen) {
                pausedSeen = true;
                QTimer::singleShot(600, this, [this] {
                    QTest::mouseClick(m_window->control(key::cmdfin), Qt::LeftButton);
                });
            }
        });
        m_window->menuAction(key::mnutracé)->trigger();
        disconnect(awake);
        disconnect(blocking);
        QVERIFY(pausedSeen);
        const long points = m_window->controller().table().pointCount();
        QVERIFY(points > 0 && points < 2000000);
        // Asleep: the event loop was entered for the two timers and little else. A wait that
        // polls enters it at every pass, or 40 times in 600 ms even at the screen's pace.
        QVERIFY2(visitsWhilePaused < 16, qPrintable(QString("%1 visits").arg(visitsWhilePaused)));
    }

    // A command run while the run lets the window in acts from the next step: B switched off
    // mid-run, the electron goes straight on and leaves the area, every later step without
    // acceleration.
    void aFieldChangedDuringTheRunActsFromTheNextStep() {
        state().N = 2000000;
        long switchedAt = -1;
        m_window->addSyncHook([&] {
            if (!state().running || state().stepIndex < 100 || switchedAt >= 0) return;
            switchedAt = state().stepIndex;
            m_window->controller().forces().fields.b = 0;
        });
        m_window->menuAction(key::mnutracé)->trigger();
        QVERIFY(switchedAt >= 100);
        const velmora::TrajectoryTable& table = m_window->controller().table();
        const long points = table.pointCount();
        QVERIFY2(points > switchedAt + 1 && points < 2000000, qPrintable(QString::number(points)));
        QVERIFY(table.ax(switchedAt) != 0 || table.ay(switchedAt) != 0);
        for (long i = switchedAt + 1; i <= points; ++i) {
            QCOMPARE(table.ax(i), 0.0);
            QCOMPARE(table.ay(i), 0.0);
        }
    }

    // "Temporisation": one point per tick of the pacing timer, never faster, however often the
    // timer ticks; the drawing is still painted at the screen's pace, not at every tick.
    void theSlowDownKeepsItsPace() {
        state().N = 60;
        state().slowDown = true;
        state().timerIntervalMs = 10;
        m_window->sync();
        const long before = m_counter.paints;
        QElapsedTimer clock;
        clock.start();
        m_window->menuAction(key::mnutracé)->trigger();
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(m_window->controller().table().pointCount(), 60L);
        // The first tick may come at once; each of the other 59 points waited for its own.
        QVERIFY2(elapsed >= 59 * 10 * 9 / 10, qPrintable(QString("%1 ms").arg(elapsed)));

        state().N = 300;
        state().timerIntervalMs = 1;
        m_window->sync();
        m_window->menuAction(key::mnutracé)->trigger();
        QCOMPARE(m_window->controller().table().pointCount(), 300L);
        QVERIFY2(m_counter.paints - before < 150,
                 qPrintable(QString("%1 paints").arg(m_counter.paints - before)));
    }

private:
    velmora::Model& state() { return m_window->controller().state(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    PaintCounter m_counter;
};

QTEST_MAIN(LiveRunTest)
#include "live_run_test.moc"
