#pragma once

#include "core/edit_log.h"
#include "core/model.h"
#include "forces/forces_context.h"
#include "forces/forces_state.h"

namespace velmora {

// The one way the force law changes: the motion's kind, the law's constant, the friction, the
// central body's radius and point O. A change of the law names itself "modifier la loi de
// force" in the edit log; the kind alone follows whichever command sets it (a field, a force)
// and leaves the name to that command.
class LawEdits {
public:
    LawEdits(Model& model, FrameRegisters& registers, EditLog* log)
        : m_model(model), m_registers(registers), m_log(log) {}

    void setKind(int kind) { m_model.motionKind = kind; }
    void setFrictionMode(int mode) { set(m_model.frictionMode, mode); }
    // k of the spring (N/m), G·M or k·Q of the central force.
    void setConstant(double constant) { set(m_model.lawConstant, constant); }
    void setFrictionCoefficient(double h) { set(m_model.frictionCoefficient, h); }
    // The central body's radius, metres.
    void setBodyRadius(double metres) { set(m_model.bodyRadius, metres); }
    // Point O, metres from G.
    void setCentreX(double metres) { set(m_registers.centreX, metres); }
    void setCentreY(double metres) { set(m_registers.centreY, metres); }

    // A new simulation: constant forces without friction, no point O. Not named.
    void reset() {
        m_model.motionKind = motion::kConstantForces;
        m_model.frictionMode = friction::kNone;
        m_model.frictionCoefficient = 0;
        m_registers.centreX = m_registers.centreY = 0;
    }
    // Start-up's spring constant, N/m. Not named.
    void startup(double constant) { m_model.lawConstant = constant; }

private:
    // A value given back unchanged names nothing.
    template <class T>
    void set(T& field, T value) {
        if (field != value && m_log != nullptr) m_log->name("modifier la loi de force");
        field = value;
    }

    Model& m_model;
    FrameRegisters& m_registers;
    EditLog* m_log;
};

inline LawEdits lawEdits(ForcesContext& ctx) {
    return LawEdits(ctx.state, ctx.forces.frameRegisters, ctx.editLog);
}

}  // namespace velmora
