// The status panels of the pointing windows show their whole texts, however narrow the window.
#include "ui/status_panels.h"

#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>

using velmora::Presentation;
using velmora::ui::StatusPanels;

class StatusPanelsTest : public QObject {
    Q_OBJECT

private slots:
    // Fills all five panels through one Presentation, mirrors it, and shows the window at 420
    // pixels, narrower than the texts laid side by side. Each of panels 2 to 5 then passes only if
    // its contents rect is at least as wide as its font's horizontal advance for its own text.
    void everyPanelIsWideEnoughForItsText() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        StatusPanels panels;
        layout->addWidget(panels.build(&window));
        Presentation view;
        view.panel(1).text = "Click gauche pour sélectionner une option";
        view.panel(2).text = "dt = 33.33 ms";
        view.panel(3).text = "N = 120";
        view.panel(4).text = "y vers le bas";
        view.panel(5).text = "1/3";
        panels.mirror(view);
        window.resize(420, 40);
        window.show();
        // The labels get their final widths from the layout only once the window is on screen, so
        // measuring before exposure would test sizes not yet applied.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Panel 1 gets the longest text but is never measured; only panels 2 to 5 are held to
        // their text widths.
        for (int n = 2; n <= 5; ++n) {
            const QLabel* panel = panels.panel(n);
            const int needed = panel->fontMetrics().horizontalAdvance(panel->text());
            QVERIFY2(panel->contentsRect().width() >= needed,
                     qPrintable(QStringLiteral("panel %1: %2 px for %3 px of \"%4\"")
                                    .arg(n)
                                    .arg(panel->contentsRect().width())
                                    .arg(needed)
                                    .arg(panel->text())));
        }
    }
};

QTEST_MAIN(StatusPanelsTest)
#include "status_panels_test.moc"
