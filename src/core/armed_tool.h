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
    AddForce,            // a named force waits to be dragged out
    MoveForce,           // a force waits for its new point of application
    Origin,              // G waits to be placed
    InitialVelocity,     // V0 waits to be dragged from G
    ElectricField,       // E waits to be dragged out
    Position,            // the crosshair follows the pointer until a click
    Distance,            // each drag measures a distance
    Angle,               // one drag measures an angle
    VelocityVector,      // each click draws the velocity at the nearest computed point
    AccelerationVector,  // each click draws the acceleration at the nearest computed point
    EnergyPoint,         // one click reads the energies at the nearest computed point
    Zoom,                // a rectangle waits to be dragged, which then fills the window
    Line,                // a drawn segment waits to be dragged out
    Rectangle,           // a drawn rectangle waits to be dragged out
    Circle,              // a circle, arc or pie arc waits to be dragged out from its centre
    Curve,               // a free curve follows the pointer while the button is down
    Eraser,              // the eraser follows the pointer while the button is down
    WriteText,           // a text waits for the click that places it
    TextMove,            // a chosen text follows the pointer until a right click
};

// The measuring tools: a run, which rewrites the table they read, switches them off.
inline bool isMeasuringTool(ToolKind kind) {
    return kind == ToolKind::Position || kind == ToolKind::Distance || kind == ToolKind::Angle ||
           kind == ToolKind::VelocityVector || kind == ToolKind::AccelerationVector ||
           kind == ToolKind::EnergyPoint;
}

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
    // The tool stops waiting, whoever ended it: it takes back what shows it armed (a menu's
    // check mark, an icon's border).
    virtual void disarmed() {}
};

}  // namespace velmora
