#include "ui/print_frame.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/control_keys.h"
#include "printing/print_commands.h"
#include "ui/main_window.h"
#include "ui/qt_printer.h"
#include "ui/widget_units.h"

namespace velmora::ui {

namespace {

// The printer and the clipboard of the window, living as long as it does.
class WindowPrinting : public QObject {
public:
    explicit WindowPrinting(MainWindow& window) : QObject(&window), clipboard(window) {}
    SystemPrinter printer;
    WindowClipboard clipboard;
};

// The copies box takes a digit as the whole number of copies; every other character is left
// out, so that the box always shows the number that will be printed. Tab, Enter and Esc go on to
// the window (Esc gives up the print wait).
class CopiesBoxKeys : public QObject {
public:
    CopiesBoxKeys(MainWindow& window, QObject* parent) : QObject(parent), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Escape:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return false;
            default:
                break;
        }
        const QString text = key->text();
        if (text.size() == 1 && text.at(0).unicode() < 128) {
            PrintingContext ctx = m_window.controller().printingContext();
            copiesKeyPress(ctx, text.at(0).unicode());
            m_window.sync();
        }
        return true;
    }

private:
    MainWindow& m_window;
};

template <typename Widget>
Widget* control(MainWindow& window, QWidget* parent, const ControlName& name) {
    auto* widget = new Widget(parent);
    widget->setObjectName(qs(name));
    window.registerControl(name, widget);
    return widget;
}

// Runs one of the frame's handlers on the print commands' context, then mirrors the model.
template <typename Handler>
void onPrinting(MainWindow& window, Handler handler) {
    PrintingContext ctx = window.controller().printingContext();
    handler(ctx);
    window.sync();
}

}  // namespace

void installPrintFrame(MainWindow& window) {
    QWidget* frame = window.control(key::cadreoptionimprimante);
    // Installed once: the options are the frame's own children.
    if (frame == nullptr || frame->findChild<QPushButton*>("Cmdokimpression") != nullptr) return;

    auto* printing = new WindowPrinting(window);
    window.controller().attachPrinting(printing->printer, printing->clipboard);

    auto* mode = control<QGroupBox>(window, frame, key::cadremode);
    auto* layout = control<QGroupBox>(window, frame, key::cadremiseenpage);
    for (int i = 0; i < 2; ++i) {
        auto* colour = control<QRadioButton>(window, mode, key::Optimpressioncouleur(i));
        QObject::connect(colour, &QRadioButton::clicked, &window, [&window, i] {
            onPrinting(window, [i](PrintingContext& ctx) { printModeClick(ctx, i); });
        });
        auto* orientation = control<QRadioButton>(window, layout, key::Optmiseenpage(i));
        QObject::connect(orientation, &QRadioButton::clicked, &window, [&window, i] {
            onPrinting(window, [i](PrintingContext& ctx) { printOrientationClick(ctx, i); });
        });
    }
    control<QLabel>(window, frame, key::Label1);
    auto* copies = control<QLineEdit>(window, frame, key::Txtnumcopies);
    copies->installEventFilter(new CopiesBoxKeys(window, copies));
    control<QCheckBox>(window, frame, key::Chktitre);
    control<QLineEdit>(window, frame, key::txttitre);
    control<QCheckBox>(window, frame, key::Chkcommentaire);
    control<QLineEdit>(window, frame, key::txtcommentaire);

    QFont buttonFont("Arial");
    buttonFont.setPointSizeF(8.25);
    auto* ok = control<QPushButton>(window, frame, key::Cmdokimpression);
    auto* cancel = control<QPushButton>(window, frame, key::Cmdcanceliimpression);
    for (QPushButton* button : {ok, cancel}) button->setFont(buttonFont);
    QObject::connect(ok, &QPushButton::clicked, &window,
                     [&window] { onPrinting(window, printOkClick); });
    QObject::connect(cancel, &QPushButton::clicked, &window,
                     [&window] { onPrinting(window, printCancelClick); });
}

}  // namespace velmora::ui
