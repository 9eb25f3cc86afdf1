// No exception crosses the event loop: what a handler throws is told with the error table's
// message and the program goes on; and the main window's child windows go before its controller.
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <new>
#include <stdexcept>

#include "core/vb_error.h"
#include "support/main_window_fixture.h"
#include "ui/application.h"

namespace {

// A widget whose press handler throws what it is given.
class Throwing : public QWidget {
public:
    std::function<void()> onPress;

protected:
    void mousePressEvent(QMouseEvent*) override { onPress(); }
};

}  // namespace

class UncaughtErrorTest : public QObject {
    Q_OBJECT

private slots:
    void aThrowingHandlerIsToldAndTheProgramGoesOn() {
        auto* app = static_cast<velmora::ui::Application*>(QCoreApplication::instance());
        std::vector<std::string> told;
        app->report = [&told](const std::string& text) { told.push_back(text); };
        struct Case {
            std::function<void()> raise;
            std::string text;
        };
        const Case cases[] = {
            {[] { throw velmora::VbError(velmora::err::kDivisionByZero); }, "Division par zéro"},
            {[] { throw std::bad_alloc(); }, "Mémoire insuffisante"},
            {[] { throw std::runtime_error("panne"); }, "Erreur 51"},
        };
        Throwing widget;
        widget.resize(100, 100);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        for (const Case& c : cases) {
            told.clear();
            widget.onPress = c.raise;
            QTest::mouseClick(&widget, Qt::LeftButton);
            QCOMPARE(told.size(), std::size_t(1));
            QVERIFY2(told[0].rfind(c.text, 0) == 0, told[0].c_str());
        }
        // A slot called through a signal is caught the same way, and later events still come.
        told.clear();
        bool later = false;
        QTimer::singleShot(0, &widget, [] { throw velmora::VbError(velmora::err::kSubscript); });
        QTimer::singleShot(5, &widget, [&later] { later = true; });
        QTRY_VERIFY(later);
        QCOMPARE(told, std::vector<std::string>{"Indice en dehors des limites"});
    }

    // Each child window of the main window can still reach the controller while it is deleted.
    void childWindowsGoBeforeTheController() {
        QTemporaryDir dir;
        auto window = velmora::test::shownMainWindow(dir, QSize(800, 600));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        velmora::ui::MainWindow* main = window.get();
        int reached = 0;
        int windows = 0;
        for (QWidget* child : main->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow()) continue;
            ++windows;
            connect(child, &QObject::destroyed, [main, &reached] {
                // Still inside the main window's own destructor, before its members (the
                // controller among them) go: the window is still a MainWindow, and its
                // controller's model answers.
                QObject* object = main;
                if (qobject_cast<velmora::ui::MainWindow*>(object) == nullptr) return;
                if (main->controller().state().dt > 0) ++reached;
            });
        }
        QVERIFY(windows > 3);
        window.reset();
        QCOMPARE(reached, windows);
    }
};

int main(int argc, char* argv[]) {
    velmora::ui::Application app(argc, argv);
    UncaughtErrorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "uncaught_error_test.moc"
