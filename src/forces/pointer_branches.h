#pragma once

#include <functional>

#include "core/context.h"
#include "forces/guarded_steps.h"

namespace velmora {

// One pointer event as the handlers of the main window receive it: button 1 left, 2 right,
// 4 middle; shift state 1 Shift, 2 Ctrl, 4 Alt; the position in drawing units.
struct PointerEvent {
    int button = 1;
    int shift = 0;
    double x = 0;
    double y = 0;
};

// The branches of the pointer handlers that belong to other subsystems (measuring tools, energy
// tool, zoom, annotations, the electric field, the pendulum, the measured trajectory). Each
// subsystem plugs its own step in; an empty branch means its subsystem is not there, and the
// dispatcher goes on as if the branch had done nothing. A branch returns End to end the event.
using PointerBranch = std::function<StepFlow(Context&, const PointerEvent&)>;

struct PointerBranches {
    // Press.
    PointerBranch textRightClick;   // next text of the selection, or end of the text move
    PointerBranch textSelectPress;  // left press while texts are being selected
    PointerBranch writeTextPress;   // writing a text: the branch checks that a text waits
    PointerBranch toolPress;        // velocity, acceleration and point-by-point energy tools
    // Placing G when the table holds a measured trajectory: the trajectory is moved to G in
    // place of the cross (G is already stored when the branch runs).
    PointerBranch measuredOrigin;
    // The simple-pendulum mode draws its pivot mark where the cross of G would go.
    PointerBranch pendulumPivot;

    // Move, in the handler's order.
    PointerBranch textMove;
    PointerBranch toolMove;  // takes a pending colour as the tools' colour itself
    PointerBranch lineMove;
    PointerBranch rectangleMove;
    PointerBranch circleMove;
    PointerBranch zoomMove;
    PointerBranch velocityToolMove;
    PointerBranch accelerationToolMove;
    PointerBranch electricFieldMove;
    PointerBranch curveMove;  // free curve and eraser

    // Release.
    PointerBranch toolRelease;  // position, distance and angle tools
    PointerBranch zoomRelease;
    PointerBranch electricFieldRelease;
    PointerBranch lineRelease;
    PointerBranch rectangleRelease;
    PointerBranch circleRelease;

    // An error the user cancelled: the drawing item in progress is dropped.
    std::function<void(Context&)> abandonDrawing;
};

}  // namespace velmora
