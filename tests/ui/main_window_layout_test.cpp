// Every control of the main window has its place: in the model, each visible control lies inside
// its container (frame, tab or the drawing area), and on the screen its widget is a child of that
// container at that place, not left in a corner. Each hidden frame is shown in turn, at a roomy
// size and at the smallest size the window allows, where the panels must still keep off the
// drawing.
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "core/control_keys.h"
#include "exchange/launcher.h"
#include "help/help_module.h"
#include "session/menu_table.h"
#include "ui/main_window.h"

namespace key = velmora::key;
using velmora::ControlKey;
using velmora::ControlName;

using velmora::ControlState;
using velmora::Presentation;
using velmora::ui::MainWindow;

namespace {

// Controls that are not placed on the main window: the menus, and the controls of the windows
// of their own (the plot options, the launcher, the time-graph and energy windows lay their
// controls out themselves).
bool placedOnMainWindow(const Presentation& view, const ControlName& name) {
    if (velmora::findMenuEntry(name) != nullptr) return false;
    if (name == velmora::kLauncherWindow ||
        name.text().rfind(std::string(key::multitab.name()) + ".", 0) == 0) {
        return false;
    }
    // The θ(t) window's controls are named after it.
    if (name.text().rfind(key::téta.name(), 0) == 0) return false;
    for (ControlName n = name; !n.empty(); n = view[n].parent) {
        if (n == key::OPTIONT || n == key::fenetre1 || n == key::fenetre2 || n == key::énergie ||
            n == key::téta) {
            return false;
        }
        // The model page and the about box are windows of their own.
        if (n == velmora::kModelPageWindow || n == velmora::kAboutWindow) return false;
    }
    return true;
}

// Shown on the screen: itself and every container visible, and of the parameter dialog's pages
// only the current tab's.
bool shown(const Presentation& view, const ControlName& name) {
    for (ControlName n = name; !n.empty(); n = view[n].parent) {
        if (!view[n].visible) return false;
        if (view[n].parent == key::SSTab && n != key::SSTab(view[key::SSTab].value)) {
            return false;
        }
    }
    return true;
}

}  // namespace

class MainWindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_window =
            std::make_unique<MainWindow>(velmora::iniLocationIn(m_dir->path().toStdString()));
        m_window->load();
    }

    void cleanup() {
        m_window.reset();
        m_dir.reset();
    }

    void everyShownControlLiesInsideItsContainer_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("roomy") << QSize(1200, 800);
        // Asked far smaller than the window allows: it stops at its minimum size.
        QTest::newRow("smallest") << QSize(300, 200);
    }

    void everyShownControlLiesInsideItsContainer() {
        QFETCH(QSize, size);
        m_window->resize(size);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        Presentation& view = m_window->controller().view();

        // The frames and panels hidden at start, and the readouts of a run; each shown in turn
        // with everything it holds.
        std::vector<ControlName> frames{key::cadre3};
        for (const ControlName& name : view.names()) {
            if (placedOnMainWindow(view, name) && view[name].parent.empty() &&
                !view[name].visible) {
                frames.push_back(name);
            }
        }
        QVERIFY(frames.size() > 8);
        QStringList problems = check("at start");
        for (const ControlName& frame : frames) {
            std::map<ControlName, bool> before;
            for (const ControlName& name : view.names()) {
                if (!within(view, name, frame)) continue;
                before[name] = view[name].visible;
                view[name].visible = true;
            }
            // The parameter dialog shows one page at a time: each in turn.
            const int pages = frame == key::SSTab ? 5 : 1;
            for (int page = 0; page < pages; ++page) {
                if (frame == key::SSTab) view[key::SSTab].value = page;
                m_window->sync();
                problems += check("with " + frame.text() + " shown");
            }
            view[key::SSTab].value = 0;
            for (const auto& [name, visible] : before) view[name].visible = visible;
            m_window->sync();
        }
        if (!problems.isEmpty()) QFAIL(qPrintable(problems.join('\n')));
    }

private:
    static bool within(const Presentation& view, const ControlName& name,
                       const ControlName& frame) {
        for (ControlName n = name; !n.empty(); n = view[n].parent) {
            if (n == frame) return true;
        }
        return false;
    }

    int pixels(double twips) const {
        const double dpi = m_window->logicalDpiX() > 0 ? m_window->logicalDpiX() : 96;
        return qRound(twips * dpi / 1440.0);
    }

    // The widget a control's widget must be a child of: its container's, or the drawing area.
    QWidget* expectedParent(const Presentation& view, const ControlName& name) const {
        const ControlName& parent = view[name].parent;
        // The frames that ask the user something float above the child windows, held by the
        // main window as windows of their own.
        const QWidget* widget = m_window->control(name);
        if (parent.empty() && widget != nullptr && widget->isWindow()) return m_window.get();
        if (parent.empty()) return m_window->canvas();
        if (parent.text().rfind("SSTab(", 0) == 0) {
            auto* tabs = qobject_cast<QTabWidget*>(m_window->control(key::SSTab));
            return tabs ? tabs->widget(std::stoi(parent.text().substr(6))) : nullptr;
        }
        return m_window->control(parent);
    }

    QStringList check(const std::string& when) {
        const Presentation& view = m_window->controller().view();
        const auto& window = m_window->controller().window();
        QStringList problems;
        auto fail = [&](const ControlName& name, const QString& what) {
            problems << QString("%1: %2 %3")
                            .arg(QString::fromStdString(when), QString::fromStdString(name.text()),
                                 what);
        };
        for (const ControlName& name : view.names()) {
            if (!placedOnMainWindow(view, name) || !shown(view, name)) continue;
            const ControlState& c = view[name];
            if (!c.hasGeometry) {
                fail(name, "has no design position");
                continue;
            }
            const auto& g = c.geometry;
            double width = window.clientWidthTwips;
            double height = window.clientHeightTwips;
            if (!c.parent.empty()) {
                width = view[c.parent].geometry.width;
                height = view[c.parent].geometry.height;
            }
            // A twip of slack for the conversions between twips and drawing units.
            if (g.width <= 0 || g.height <= 0 || g.left < -1 || g.top < -1 ||
                g.left + g.width > width + 1 || g.top + g.height > height + 1) {
                fail(name, QString("at %1, %2 (%3 × %4) lies outside %5 (%6 × %7)")
                               .arg(g.left)
                               .arg(g.top)
                               .arg(g.width)
                               .arg(g.height)
                               .arg(c.parent.empty() ? QString("the drawing area")
                                                     : QString::fromStdString(c.parent.text()))
                               .arg(width)
                               .arg(height));
            }

            // The widget shows the control where the model puts it, inside its container.
            QWidget* widget = m_window->control(name);
            if (widget == nullptr) continue;
            QWidget* parent = expectedParent(view, name);
            if (parent != nullptr && widget->parentWidget() != parent) {
                fail(name,
                     "is not held by the widget of " + QString::fromStdString(c.parent.text()));
            }
            QRect wanted(pixels(g.left), pixels(g.top), pixels(g.width), pixels(g.height));
            // A floating frame stands at its place on the drawing.
            if (widget->isWindow()) wanted.translate(m_window->canvas()->mapToGlobal(QPoint(0, 0)));
            const QRect actual = widget->geometry();
            if (std::abs(actual.left() - wanted.left()) > 1 ||
                std::abs(actual.top() - wanted.top()) > 1 ||
                std::abs(actual.width() - wanted.width()) > 1 ||
                std::abs(actual.height() - wanted.height()) > 1) {
                fail(name, QString("is shown at %1, %2 (%3 × %4) instead of %5, %6 (%7 × %8)")
                               .arg(actual.left())
                               .arg(actual.top())
                               .arg(actual.width())
                               .arg(actual.height())
                               .arg(wanted.left())
                               .arg(wanted.top())
                               .arg(wanted.width())
                               .arg(wanted.height()));
            }
            if (!widget->isVisible()) fail(name, "is not visible on the screen");
        }

        // The panels beside and above the drawing keep off the drawing area.
        const auto& f = m_window->controller().state().frame;
        const QRectF area(m_window->surface().toPixels(f.drawLeft, f.drawTop),
                          m_window->surface().toPixels(f.drawRight, f.drawBottom));
        for (ControlKey panel : {key::Cadre1, key::Cadre2, key::cadre3, key::cadreechelle}) {
            const QRect rect = m_window->control(panel)->geometry();
            if (QRectF(rect).adjusted(0, 0, -1, -1).intersects(area)) {
                fail(panel, "covers the drawing area");
            }
        }
        return problems;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
