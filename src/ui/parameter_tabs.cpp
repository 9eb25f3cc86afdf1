#include "ui/parameter_tabs.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <memory>

#include "core/control_keys.h"
#include "session/parameter_dialog.h"
#include "ui/main_window.h"
#include "ui/widget_units.h"

namespace velmora::ui {

namespace {

constexpr int kEnterKey = 13;
constexpr int kSpaceKey = 32;

// The text box of one tab: Enter is the tab's OK; Space is typed, then moves to the next tab.
class ParameterBox : public QLineEdit {
public:
    ParameterBox(MainWindow& window, int tab, QWidget* parent)
        : QLineEdit(parent), m_window(window), m_tab(tab) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            m_window.controller().parameterKey(m_tab, kEnterKey);
            m_window.sync();
            return;
        }
        QLineEdit::keyPressEvent(event);
        if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
            m_window.controller().parameterKey(m_tab, kSpaceKey);
            m_window.sync();
        }
    }

private:
    MainWindow& m_window;
    int m_tab;
};

// Sends the focus to the current tab's box whenever the tab control itself would take it, and
// when the dialog appears.
class FocusToCurrentBox : public QObject {
public:
    FocusToCurrentBox(MainWindow& window, QTabWidget& tabs) : QObject(&tabs), m_window(window) {}

    void focusBox() {
        const ControlName name = parameterFocusBox(m_window.controller().view());
        if (QWidget* box = m_window.control(name); box != nullptr && box->isVisible()) {
            box->setFocus(Qt::OtherFocusReason);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) focusBox();
        return QObject::eventFilter(watched, event);
    }

private:
    MainWindow& m_window;
};

}  // namespace

void installParameterDialog(MainWindow& window) {
    auto* tabs = qobject_cast<QTabWidget*>(window.control(key::SSTab));
    // Installed once: the pages already hold their controls after the first time.
    if (tabs == nullptr || tabs->findChild<QLineEdit*>(qs(key::txtparam(0))) != nullptr) return;
    auto* focus = new FocusToCurrentBox(window, *tabs);

    // Each page holds its caption, box and buttons where the model places them.
    for (int i = 0; i < kParameterTabCount && i < tabs->count(); ++i) {
        QWidget* page = tabs->widget(i);
        auto* label = new QLabel(page);
        label->setObjectName(qs(key::lblparam(i)));
        auto* box = new ParameterBox(window, i, page);
        box->setObjectName(qs(key::txtparam(i)));
        label->setBuddy(box);
        auto* ok = new QPushButton(page);
        ok->setObjectName(qs(key::Cmdparamok(i)));
        ok->setAutoDefault(false);
        auto* cancel = new QPushButton(page);
        cancel->setObjectName(qs(key::Cmdparamannuler(i)));
        cancel->setAutoDefault(false);

        window.registerControl(key::lblparam(i), label);
        window.registerControl(key::txtparam(i), box);
        window.registerControl(key::Cmdparamok(i), ok);
        window.registerControl(key::Cmdparamannuler(i), cancel);

        QObject::connect(ok, &QPushButton::clicked, &window, [&window, i] {
            window.controller().parameterOk(i);
            window.sync();
        });
        QObject::connect(cancel, &QPushButton::clicked, &window, [&window, i] {
            window.controller().parameterCancel(i);
            window.sync();
        });
    }

    tabs->setFocusPolicy(Qt::StrongFocus);
    tabs->installEventFilter(focus);
    tabs->tabBar()->installEventFilter(focus);
    // The main window writes a tab change into the model; the box follows once that is done.
    QObject::connect(tabs, &QTabWidget::currentChanged, focus, [focus, tabs] {
        if (tabs->isVisible()) focus->focusBox();
    });
    auto wasShown = std::make_shared<bool>(false);
    window.addSyncHook([focus, tabs, wasShown] {
        const bool shown = tabs->isVisible();
        if (shown && !*wasShown) focus->focusBox();
        *wasShown = shown;
    });
}

}  // namespace velmora::ui
