#pragma once

#include "core/edit_log.h"
#include "core/model.h"
#include "forces/forces_context.h"

namespace velmora {

// The one way the initial velocity V0 changes; each change names itself "modifier la vitesse
// initiale" in the edit log.
class VelocityEdits {
public:
    VelocityEdits(Model& model, EditLog* log) : m_model(model), m_log(log) {}

    // V0's components, m/s, y upward.
    void set(double vx, double vy) {
        if (m_log != nullptr) m_log->name("modifier la vitesse initiale");
        m_model.vx0 = vx;
        m_model.vy0 = vy;
    }
    // No initial velocity, as a new simulation and a measured motion start. Not named: it goes
    // with the change that starts them.
    void clear() {
        m_model.vx0 = 0;
        m_model.vy0 = 0;
    }

private:
    Model& m_model;
    EditLog* m_log;
};

inline VelocityEdits velocityEdits(Context& ctx) { return VelocityEdits(ctx.state, ctx.editLog); }

}  // namespace velmora
