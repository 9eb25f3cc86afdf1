/*
 * Wires the main window's field frame and friction frame to the controller. The six field buttons
 * are created inside the frame and registered as controls. The friction scroll bar, text box and
 * OK button already exist and are looked up by key, then connected. Each handler runs one
 * controller command and then calls the window's sync, so the presentation model's new state is
 * mirrored back onto the widgets.
 */
#include "ui/field_frames.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/control_keys.h"
#include "session/main_controller.h"
#include "ui/main_window.h"
#include "ui/widget_units.h"

namespace velmora::ui {

namespace {

using FieldButton = MainController::FieldButton;

// Pairs a control key with the field command that its button sends.
struct BButton {
    ControlKey name;
    FieldButton button;
};

// The six buttons of `cadreB`; the model places them inside the frame.
const BButton kBButtons[] = {
    {key::CmdB1, FieldButton::Plus},         {key::cmdB2, FieldButton::Minus},
    {key::cmdB11, FieldButton::StepTimes10}, {key::cmdB22, FieldButton::StepBy10},
    {key::cmdB3, FieldButton::Direction},    {key::cmdokB, FieldButton::Ok},
};

}  // namespace

// A repeat call finds the CmdB1 child and returns before anything is wired. That keeps both the
// buttons and the friction connections from being doubled.
void installFieldFrames(MainWindow& window) {
    QWidget* frame = window.control(key::cadreB);
    // Installed once: the buttons are the frame's own children.
    if (frame != nullptr && frame->findChild<QPushButton*>("CmdB1") != nullptr) return;
    if (frame != nullptr) {
        for (const BButton& b : kBButtons) {
            auto* button = new QPushButton(frame);
            button->setObjectName(qs(b.name));
            button->setFocusPolicy(Qt::NoFocus);
            window.registerControl(b.name, button);
            // The lambda takes the FieldButton by value, because `b` refers to an array entry.
            // Using the window as the connection's context drops the connection when the window is
            // destroyed.
            QObject::connect(button, &QPushButton::clicked, &window, [&window, button = b.button] {
                window.controller().fieldButtonClick(button);
                window.sync();
            });
        }
    }

    // qobject_cast gives nullptr when the control is missing or is another widget class, and then
    // that control is not wired.
    if (auto* scroll = qobject_cast<QScrollBar*>(window.control(key::HScrollfrotte))) {
        scroll->setRange(0, 200);
        // Each value from 0 to 200 goes straight to the controller.
        QObject::connect(scroll, &QScrollBar::valueChanged, &window, [&window](int value) {
            window.controller().frictionScrollChange(value);
            window.sync();
        });
    }
    if (auto* text = qobject_cast<QLineEdit*>(window.control(key::Txth))) {
        // Registered so that what the user types reaches the model, which the wait mirrors back.
        window.registerControl(key::Txth, text);
        QObject::connect(text, &QLineEdit::returnPressed, &window, [&window, text] {
            // Only Enter sends the typed text. Edits left without Enter never reach the model.
            window.controller().frictionTextEnter(text->text().toStdString());
            window.sync();
        });
    }
    if (auto* ok = qobject_cast<QPushButton*>(window.control(key::Cmdokfrotte))) {
        QObject::connect(ok, &QPushButton::clicked, &window, [&window] {
            window.controller().frictionOk();
            window.sync();
        });
    }
}

}  // namespace velmora::ui
