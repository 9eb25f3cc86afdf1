#pragma once

#include "core/edit_log.h"
#include "pendulum/pendulum_context.h"
#include "pendulum/pendulum_state.h"

namespace velmora {

// The one way the pendulum's set-up changes: its thread and its initial angle. Each change names
// itself "régler le pendule" in the edit log.
class PendulumEdits {
public:
    PendulumEdits(PendulumState& pendulum, EditLog* log) : m_pendulum(pendulum), m_log(log) {}

    // The set-up begins: a thread or an angle never set takes its default (m, radians).
    void begin(double defaultThread, double defaultAngle);
    void setThreadLength(double metres);
    void setInitialAngle(double radians);

private:
    void named() {
        if (m_log != nullptr) m_log->name("régler le pendule");
    }

    PendulumState& m_pendulum;
    EditLog* m_log;
};

inline PendulumEdits pendulumEdits(PendulumContext& ctx) {
    return PendulumEdits(ctx.pendulum, ctx.editLog);
}

}  // namespace velmora
