#include "ui/field_frames.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "forces/field_commands.h"
#include "forces/law_commands.h"
#include "ui/main_window.h"

namespace velmora::ui {

namespace {

struct BButton {
    const char* name;
    void (*click)(ForcesContext&);
};

// The six buttons of `cadreB`; the model places them inside the frame.
const BButton kBButtons[] = {
    {"CmdB1", bPlusClick},      {"cmdB2", bMinusClick},     {"cmdB11", bStepTimes10Click},
    {"cmdB22", bStepBy10Click}, {"cmdB3", bDirectionClick}, {"cmdokB", bOkClick},
};

}  // namespace

void installFieldFrames(MainWindow& window) {
    QWidget* frame = window.control("cadreB");
    // Installed once: the buttons are the frame's own children.
    if (frame != nullptr && frame->findChild<QPushButton*>("CmdB1") != nullptr) return;
    if (frame != nullptr) {
        for (const BButton& b : kBButtons) {
            auto* button = new QPushButton(frame);
            button->setObjectName(b.name);
            button->setFocusPolicy(Qt::NoFocus);
            window.registerControl(b.name, button);
            QObject::connect(button, &QPushButton::clicked, &window, [&window, click = b.click] {
                click(window.controller().context());
                window.sync();
            });
        }
    }

    if (auto* scroll = qobject_cast<QScrollBar*>(window.control("HScrollfrotte"))) {
        scroll->setRange(0, 200);
        QObject::connect(scroll, &QScrollBar::valueChanged, &window, [&window](int value) {
            // The mirror of the model moves the bar too; only a move by the user is a change.
            if (window.controller().view()["HScrollfrotte"].value == value) return;
            frictionScrollChange(window.controller().context(), value);
            window.sync();
        });
    }
    if (auto* text = qobject_cast<QLineEdit*>(window.control("Txth"))) {
        // Registered so that what the user types reaches the model, which the wait mirrors back.
        window.registerControl("Txth", text);
        QObject::connect(text, &QLineEdit::returnPressed, &window, [&window, text] {
            window.controller().view()["Txth"].caption = text->text().toStdString();
            frictionTextEnter(window.controller().context());
            window.sync();
        });
    }
    if (auto* ok = qobject_cast<QPushButton*>(window.control("Cmdokfrotte"))) {
        QObject::connect(ok, &QPushButton::clicked, &window, [&window] {
            frictionOkClick(window.controller().context());
            window.sync();
        });
    }
}

}  // namespace velmora::ui
