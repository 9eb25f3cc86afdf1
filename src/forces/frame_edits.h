#pragma once

#include "core/armed_tool.h"
#include "core/edit_log.h"
#include "core/model.h"
#include "forces/forces_context.h"
#include "forces/forces_state.h"

namespace velmora {

// The one way the frame changes: the origin G, the scales, the axes and the rotated axes. Each
// change names itself in the edit log ("placer l'origine", "modifier l'échelle", "modifier les
// axes"); a scale that another change adjusts to fit its vector goes under that change's name.
class FrameEdits {
public:
    FrameEdits(WorldFrame& frame, FrameRegisters& registers, EditLog* log)
        : m_frame(frame), m_registers(&registers), m_log(log) {}
    // For the windows that see the frame without the forces' registers (the pointing windows):
    // the origin and the scales only.
    FrameEdits(WorldFrame& frame, EditLog* log) : m_frame(frame), m_log(log) {}

    // G at (x, y) drawing units, in metres at the current length scale.
    void placeOrigin(double x, double y);
    // G's position in metres alone, where the drawing's position follows from elsewhere (a
    // measured motion returned from a pointing window starts at G = 0).
    void setOriginMetres(double xm, double ym);
    // The scale of one quantity (its unit per drawing unit); `typed` says the user typed it, so
    // that the commands that would choose it leave it alone.
    void setScale(ScaleQuantity quantity, double value);
    void setTyped(ScaleQuantity quantity, bool typed);
    void setAccelerationScale(double value);
    // The axes from G drawn, in `colour`.
    void drawAxes(Colour colour);
    // The rotated axes' angle from Ox, degrees.
    void rotateAxes(double degrees);

    // A new simulation: no G, no axes, no rotated axes, no scale typed; the scales back to their
    // defaults (`length` and `velocity` as the reset keeps or resets them). Not named.
    void reset(double length, double velocity, double field, double force, double acceleration);

private:
    void named(const char* what) {
        if (m_log != nullptr) m_log->name(what);
    }

    // The registers of the axes and of the typed scales; without them (see the constructors)
    // the methods that change them must not be called.
    FrameRegisters& registers();

    WorldFrame& m_frame;
    FrameRegisters* m_registers = nullptr;
    EditLog* m_log;
};

inline FrameEdits frameEdits(ForcesContext& ctx) {
    return FrameEdits(ctx.state.frame, ctx.forces.frameRegisters, ctx.editLog);
}
inline FrameEdits originAndScaleEdits(Context& ctx) {
    return FrameEdits(ctx.state.frame, ctx.editLog);
}

}  // namespace velmora
