#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "core/armed_tool.h"
#include "core/command_numbers.h"

namespace velmora {

// What the pointer did last on the drawing.
struct PointerRegisters {
    bool buttonHeld = false;
    bool firstPoint = false;
    double firstX = 0, firstY = 0;
    double previousX = 0, previousY = 0;

    // The registers say "no first point".
    void forgetFirstPoint() {
        firstPoint = false;
        firstX = 0;
        firstY = 0;
    }
};

inline const char* const kDefaultStatusHint = "Click gauche pour sélectionner une option";

// What the user is doing right now, kept apart from the document: the command armed for the
// mouse, the last command chosen (its help topic), the status hint, and the waits.
class Interaction {
public:
    int commandNumber = command::kNew;
    std::string statusHint = kDefaultStatusHint;
    PointerRegisters pointer;
    // The pacing timer's tick: -1 when it fired since the run last looked.
    int timerTick = 0;
    // The print wait: 2 after the key I, 1 while a print waits for it, 0 otherwise.
    int printWait = 0;
    // The blinking selection of annotations: on while it runs, and the key (Enter, Tab or Esc)
    // waiting for it.
    bool textSelectMode = false;
    int pendingSelectionKey = 0;

    // Arms `tool` in place of whatever was armed.
    void arm(std::unique_ptr<ArmedTool> tool) {
        disarm();
        m_armed = std::move(tool);
    }
    // Nothing waits for the mouse any more. The tool lives on until the next arming or event, so
    // that a tool may disarm itself from inside its own handler.
    void disarm() {
        if (!m_armed) return;
        m_retired = std::move(m_armed);
        m_retired->disarmed();
    }
    // Disarms only a tool of one of these kinds.
    void disarm(std::initializer_list<ToolKind> kinds) {
        for (ToolKind kind : kinds) {
            if (armedWith(kind)) disarm();
        }
    }
    // A new pointer event starts: tools disarmed during the last one can go.
    void forgetRetired() { m_retired.reset(); }

    ArmedTool* armed() const { return m_armed.get(); }
    bool armedWith(ToolKind kind) const { return m_armed && m_armed->kind() == kind; }

private:
    std::unique_ptr<ArmedTool> m_armed;
    std::unique_ptr<ArmedTool> m_retired;
};

}  // namespace velmora
