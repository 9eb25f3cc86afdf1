#pragma once

#include "core/guarded_steps.h"

namespace velmora {

// One pointer event as the handlers of the main window receive it: button 1 left, 2 right,
// 4 middle; shift state 1 Shift, 2 Ctrl, 4 Alt; the position in drawing units.
struct PointerEvent {
    int button = 1;
    int shift = 0;
    double x = 0;
    double y = 0;
};

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

// Which command waits for the mouse. Commands that end or replace another one name the kinds
// they put an end to.
enum class ToolKind {
    AddForce,         // a named force waits to be dragged out
    MoveForce,        // a force waits for its new point of application
    Origin,           // G waits to be placed
    InitialVelocity,  // V0 waits to be dragged from G
    ElectricField,    // E waits to be dragged out
};

// The scale that the scale box edits while a tool is armed.
enum class ScaleQuantity { None, Length, Velocity, Field, Force };

// The command waiting for the mouse: what the status bar says, what the press, the moves and the
// release of the pointer on the drawing do, and how it is given up. The pointer dispatcher calls
// these in its fixed order; a tool answers End to end the event.
class ArmedTool {
public:
    virtual ~ArmedTool() = default;

    virtual ToolKind kind() const = 0;
    virtual ScaleQuantity scaleQuantity() const = 0;
    // While a placing tool is armed the right button does nothing at all (no pop-up menu).
    virtual bool holdsRightButton() const = 0;
    // What status panel 1 says while the tool waits; "" leaves it as the command wrote it.
    virtual const char* statusHint() const = 0;

    virtual StepFlow press(const PointerEvent&) { return StepFlow::Continue; }
    // `held` says whether the left button went down on the drawing.
    virtual StepFlow move(const PointerEvent&, bool /*held*/) { return StepFlow::Continue; }
    virtual StepFlow release(const PointerEvent&) { return StepFlow::Continue; }
    // The user cancelled an error in the middle of the tool's work.
    virtual void abandon() {}
};

}  // namespace velmora
