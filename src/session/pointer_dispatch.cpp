#include "session/pointer_dispatch.h"

#include "annotations/selection.h"
#include "forces/field_commands.h"
#include "forces/force_commands.h"
#include "forces/frame_commands.h"
#include "forces/vector_drawing.h"
#include "session/armed_tools.h"

namespace velmora {

namespace {

// An error the user cancelled gives up the armed tool; a force waiting for its new point of
// application stays armed.
void leaveEvent(SessionContext& ctx) {
    Interaction& in = ctx.interaction;
    if (ArmedTool* tool = in.armed(); tool != nullptr && tool->kind() != ToolKind::MoveForce) {
        tool->abandon();
        in.disarm();
    }
    ctx.surface.setPointer(PointerShape::Default);
    in.pointer.forgetFirstPoint();
    ctx.view.panel(1).text = in.statusHint;
}

GuardedSteps handlerSteps(SessionContext& ctx, bool restorePointer) {
    std::function<void()> beforeResuming;
    if (restorePointer) beforeResuming = [&ctx] { ctx.surface.setPointer(PointerShape::Default); };
    return GuardedSteps(
        ctx.user, RetryMeaning::RepeatStep, [&ctx] { leaveEvent(ctx); }, beforeResuming);
}

}  // namespace

void pointerPress(SessionContext& ctx, int button, int shift, double x, double y) {
    Interaction& in = ctx.interaction;
    PointerRegisters& p = in.pointer;
    PointerEvent event{button, shift, x, y};
    in.forgetRetired();
    GuardedSteps steps = handlerSteps(ctx, true);
    // Any press on the drawing closes the B frame, and the readout gets its width back.
    steps.runAction([&] { leaveBFrame(ctx); });
    // The right button never disturbs a placing tool; while a text selection blinks or a text is
    // being moved it passes to the next item or ends the move; otherwise it opens the pop-up menu.
    steps.run([&] {
        if (button != kRightButton) return StepFlow::Continue;
        if (in.armed() != nullptr && in.armed()->holdsRightButton()) return StepFlow::End;
        if (textOperationRunning(in)) {
            textOperationRightClick(in);
            return StepFlow::End;
        }
        p.buttonHeld = false;
        p.forgetFirstPoint();
        ctx.view.panel(1).text = in.statusHint;
        ctx.view.popupMenu = ctx.table.pointCount() > 0 ? "mnuoutils" : "mnufich";
        return StepFlow::End;
    });
    // A left click chooses the item a selection is blinking.
    steps.run([&] {
        if (button != kLeftButton || !in.textSelectMode) return StepFlow::Continue;
        selectionLeftClick(in);
        return StepFlow::End;
    });
    // The first point of a drag, pulled into the area; a middle press goes on as a left one.
    steps.runAction([&] {
        p.buttonHeld = true;
        limitezone(ctx, event.x, event.y);
        ctx.surface.setCurrentPosition(event.x, event.y);
        if (p.firstX == 0) {
            p.firstX = event.x;
            p.previousX = event.x;
        }
        if (p.firstY == 0) {
            p.firstY = event.y;
            p.previousY = event.y;
        }
        p.firstPoint = true;
    });
    // The armed tool's own press.
    steps.run(
        [&] { return in.armed() != nullptr ? in.armed()->press(event) : StepFlow::Continue; });
}

void pointerMove(SessionContext& ctx, int button, int shift, double x, double y) {
    Interaction& in = ctx.interaction;
    const PointerEvent event{button, shift, x, y};
    in.forgetRetired();
    GuardedSteps steps = handlerSteps(ctx, false);
    steps.run([&] {
        return in.armed() != nullptr ? in.armed()->move(event, in.pointer.buttonHeld)
                                     : StepFlow::Continue;
    });
}

void pointerRelease(SessionContext& ctx, int button, int shift, double x, double y) {
    Model& s = ctx.state;
    Interaction& in = ctx.interaction;
    const PointerEvent event{button, shift, x, y};
    if (button == kRightButton) return;
    in.forgetRetired();
    GuardedSteps steps = handlerSteps(ctx, false);
    // A moved force takes its new point of application where the button goes up, not pulled
    // into the area, before the origin's mark is drawn again over it.
    steps.run([&] {
        return in.armedWith(ToolKind::MoveForce) ? in.armed()->release(event) : StepFlow::Continue;
    });
    // Once G is placed its mark is drawn again and the stop-at limits go back to the area's edges.
    steps.run([&] {
        if (!originPlaced(s)) return StepFlow::Continue;
        drawOriginMark(ctx);
        const WorldFrame& f = s.frame;
        s.stopX = f.lengthScale * f.drawRight - f.originXm;
        s.stopY = f.originYm - f.lengthScale * f.drawTop;
        return StepFlow::Continue;
    });
    // The armed tool's own release.
    steps.run([&] {
        ArmedTool* tool = in.armed();
        if (tool == nullptr || tool->kind() == ToolKind::MoveForce) return StepFlow::Continue;
        return tool->release(event);
    });
    // The drag is over. A measuring tool still armed for its next measure keeps its prompt.
    steps.runAction([&] {
        in.pointer.buttonHeld = false;
        in.pointer.forgetFirstPoint();
        if (textOperationRunning(in)) return;
        const ArmedTool* tool = in.armed();
        const bool measuring = tool != nullptr && isMeasuringTool(tool->kind());
        ctx.view.panel(1).text = measuring ? tool->statusHint() : in.statusHint;
    });
}

}  // namespace velmora
