/*
 * Dispatches the drawing surface's press, move and release events through a fixed chain of guarded
 * steps. Each step tests one armed mode in state.pointerModes and either handles it, calls a
 * plugged-in branch or passes on. A step returning End stops the chain for that event. Press
 * stores the first point and buttonHeld in state.pointer, move reads buttonHeld, and release
 * clears them, so the three handlers must come in that order for one drag. A cancelled error in
 * any step switches the drawing modes off through leaveEvent.
 */
#include "forces/pointer_dispatch.h"

#include "core/scene_redraw.h"
#include "forces/force_commands.h"
#include "forces/frame_commands.h"
#include "forces/guarded_steps.h"
#include "forces/vector_drawing.h"

namespace velmora {

namespace {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

StepFlow callBranch(const PointerBranch& branch, Context& ctx, const PointerEvent& event) {
    return branch ? branch(ctx, event) : StepFlow::Continue;
}

// An error the user cancelled switches off every tool and drawing mode.
void leaveEvent(Context& ctx, const PointerBranches& branches) {
    SimulationState& s = ctx.state;
    PointerModes& m = s.pointerModes;
    // The text select and text move modes are left as they are.
    m.toolMode = m.originMode = m.curveMode = m.lineMode = m.velocityMode = false;
    m.zoomMode = m.vectorMode = m.addForceMode = m.rectangleMode = m.circleMode = false;
    m.writeTextMode = m.distanceMode = m.angleMode = false;
    if (branches.abandonDrawing) branches.abandonDrawing(ctx);
    ctx.surface.setPointer(PointerShape::Default);
    forgetFirstPoint(s);
    ctx.view.panel(1).text = s.statusHint;
}

// Every handler builds its steps the same way: a retry repeats the failing step and a cancel runs
// leaveEvent. Only press also resets the pointer shape before resuming.
GuardedSteps handlerSteps(Context& ctx, const PointerBranches& branches, bool restorePointer) {
    std::function<void()> beforeResuming;
    if (restorePointer) beforeResuming = [&ctx] { ctx.surface.setPointer(PointerShape::Default); };
    return GuardedSteps(
        ctx.user, RetryMeaning::RepeatStep, [&ctx, &branches] { leaveEvent(ctx, branches); },
        beforeResuming);
}

}  // namespace

void forgetFirstPoint(SimulationState& state) {
    // Zero doubles as the unset mark: pointerPress only stores a first point over a zero
    // coordinate.
    state.pointer.firstPoint = false;
    state.pointer.firstX = 0;
    state.pointer.firstY = 0;
}

void pointerPress(Context& ctx, int button, int shift, double x, double y,
                  const PointerBranches& branches) {
    SimulationState& s = ctx.state;
    PointerModes& m = s.pointerModes;
    PointerRegisters& p = s.pointer;
    PointerEvent event{button, shift, x, y};
    GuardedSteps steps = handlerSteps(ctx, branches, true);
    // 1.
    steps.runAction([&] { ctx.view["cadreB"].visible = false; });
    // 2. The right button never disturbs an armed placing command.
    steps.run([&] {
        if (button != kRightButton) return StepFlow::Continue;
        if (m.zoomMode || m.toolMode || m.curveMode || m.lineMode || m.circleMode ||
            m.rectangleMode || m.vectorMode || m.velocityMode || m.addForceMode) {
            return StepFlow::End;
        }
        if (s.tools.textSelectMode || m.textMoveMode) {
            callBranch(branches.textRightClick, ctx, event);
            return StepFlow::End;
        }
        p.buttonHeld = false;
        forgetFirstPoint(s);
        ctx.view.panel(1).text = s.statusHint;
        // Outside those modes, a right press shows the tools menu when the table holds points, and
        // the file menu otherwise.
        ctx.view.popupMenu = ctx.table.pointCount() > 0 ? "mnuoutils" : "mnufich";
        return StepFlow::End;
    });
    // 3. A middle press goes on as a left one.
    steps.run([&] {
        if (button != kLeftButton || !s.tools.textSelectMode) return StepFlow::Continue;
        callBranch(branches.textSelectPress, ctx, event);
        return StepFlow::End;
    });
    // 4.
    steps.runAction([&] {
        p.buttonHeld = true;
        // limitezone gets the event's own coordinates, the ones stored below and passed to the
        // later branches.
        limitezone(ctx, event.x, event.y);
        ctx.surface.setCurrentPosition(event.x, event.y);
        // Each coordinate is stored only while it is zero, so the first point and the previous
        // point survive later presses until forgetFirstPoint clears them.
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
    // 5.
    steps.run(
        [&] { return m.originMode ? originPress(ctx, event, branches) : StepFlow::Continue; });
    // 6.
    steps.run([&] {
        return m.writeTextMode ? callBranch(branches.writeTextPress, ctx, event)
                               : StepFlow::Continue;
    });
    // 7. Placing commands only need the first point at this stage.
    steps.run([&] { return m.toolMode ? StepFlow::Continue : StepFlow::End; });
    // 8. The position, distance and angle tools act on move and release.
    steps.runAction([&] {
        if (!(m.velocityMode || m.vectorMode || m.rectangleMode)) return;
        callBranch(branches.toolPress, ctx, event);
        ctx.surface.setPointer(PointerShape::Default);
    });
}

void pointerMove(Context& ctx, int button, int shift, double x, double y,
                 const PointerBranches& branches) {
    SimulationState& s = ctx.state;
    const PointerModes& m = s.pointerModes;
    // This is a reference, so a section that changes buttonHeld is seen by the sections after it.
    const bool& held = s.pointer.buttonHeld;
    const PointerEvent event{button, shift, x, y};
    GuardedSteps steps = handlerSteps(ctx, branches, false);
    auto section = [&](bool condition, const PointerBranch& branch) {
        steps.run([&] { return condition ? callBranch(branch, ctx, event) : StepFlow::Continue; });
    };
    // Each condition is read when its section comes, after the sections before it have run.
    section(m.textMoveMode, branches.textMove);
    steps.run([&] {
        if (!m.toolMode) return StepFlow::Continue;
        // With measured data, the tool move ends the event without calling the branch.
        if (s.measuredData) return StepFlow::End;
        return callBranch(branches.toolMove, ctx, event);
    });
    section(held && m.lineMode, branches.lineMove);
    section(held && m.rectangleMode, branches.rectangleMove);
    section(m.circleMode, branches.circleMove);
    section(held && m.zoomMode, branches.zoomMove);
    steps.run([&] {
        if (!(held && m.velocityMode)) return StepFlow::Continue;
        // Under toolMode the velocity tool takes the move; otherwise V0 is dragged and the later
        // sections still run.
        if (m.toolMode) return callBranch(branches.velocityToolMove, ctx, event);
        velocityMove(ctx, x, y);
        return StepFlow::Continue;
    });
    steps.runAction([&] {
        if (held && m.addForceMode) addForceMove(ctx, x, y);
    });
    steps.run([&] {
        if (!(held && m.vectorMode)) return StepFlow::Continue;
        // The vector mode serves two commands: the acceleration tool under toolMode, and the drag
        // of E otherwise.
        return callBranch(m.toolMode ? branches.accelerationToolMove : branches.electricFieldMove,
                          ctx, event);
    });
    section(held && m.curveMode, branches.curveMove);
}

void pointerRelease(Context& ctx, int button, int shift, double x, double y,
                    const PointerBranches& branches) {
    SimulationState& s = ctx.state;
    PointerModes& m = s.pointerModes;
    const PointerEvent event{button, shift, x, y};
    // 1.
    if (button == kRightButton) return;
    GuardedSteps steps = handlerSteps(ctx, branches, false);
    // 2. The new point of application is where the button goes up, not pulled into the area.
    steps.runAction([&] {
        if (m.movePending) moveForceRelease(ctx, x, y);
    });
    // 3.
    steps.run([&] {
        // For kind 7 with pendulumPivot plugged in, that branch draws in place of the cross of G.
        if (!originPlaced(s)) return StepFlow::Continue;
        if (s.motionKind == 7 && branches.pendulumPivot) {
            branches.pendulumPivot(ctx, event);
        } else {
            drawOriginCross(ctx);
        }
        const WorldFrame& f = s.frame;
        // The stop limits are the drawing's right and top edges in metres from G. With lengthScale
        // 0.01, drawRight 10000 and originXm 20, stopX = 100 − 20 = 80.
        s.stopX = f.lengthScale * f.drawRight - f.originXm;
        s.stopY = f.originYm - f.lengthScale * f.drawTop;
        return StepFlow::Continue;
    });
    // 4.
    steps.run([&] {
        return m.toolMode ? callBranch(branches.toolRelease, ctx, event) : StepFlow::Continue;
    });
    // 5.
    steps.run([&] {
        if (!m.velocityMode) return StepFlow::Continue;
        // Under toolMode nothing more happens on release: End stops the chain before the reset of
        // step 10.
        if (m.toolMode) return StepFlow::End;
        velocityRelease(ctx, x, y);
        return StepFlow::Continue;
    });
    // 6.
    steps.run([&] {
        return m.zoomMode ? callBranch(branches.zoomRelease, ctx, event) : StepFlow::Continue;
    });
    // 7.
    steps.run([&] {
        if (!m.vectorMode) return StepFlow::Continue;
        if (m.toolMode) return StepFlow::End;
        return callBranch(branches.electricFieldRelease, ctx, event);
    });
    // 8.
    steps.run([&] { return m.addForceMode ? addForceRelease(ctx, x, y) : StepFlow::Continue; });
    // 9.
    steps.run([&] {
        return m.lineMode ? callBranch(branches.lineRelease, ctx, event) : StepFlow::Continue;
    });
    steps.run([&] {
        return m.rectangleMode ? callBranch(branches.rectangleRelease, ctx, event)
                               : StepFlow::Continue;
    });
    steps.run([&] {
        return m.circleMode ? callBranch(branches.circleRelease, ctx, event) : StepFlow::Continue;
    });
    // 10.
    steps.runAction([&] {
        s.pointer.buttonHeld = false;
        // Only the circle mode is disarmed on each release; the other placing modes stay armed for
        // the next drag.
        m.circleMode = false;
        forgetFirstPoint(s);
        // The text modes keep their own panel text.
        if (!s.tools.textSelectMode && !m.textMoveMode) ctx.view.panel(1).text = s.statusHint;
    });
}

}  // namespace velmora
