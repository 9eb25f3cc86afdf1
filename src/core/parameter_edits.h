#pragma once

#include "core/context.h"
#include "core/edit_log.h"
#include "core/model.h"

namespace velmora {

// The one way the run's parameters change: dt, N, m, q, g and the plot options. Each change
// names itself in the edit log ("modifier les paramètres", "modifier g", "modifier les options
// du tracé").
class ParameterEdits {
public:
    ParameterEdits(Model& model, EditLog* log) : m_model(model), m_log(log) {}

    void setDt(double seconds) { set(m_model.dt, seconds, kParameters); }
    void setSteps(double n) { set(m_model.N, n, kParameters); }
    void setMass(double kilograms) { set(m_model.m, kilograms, kParameters); }
    void setCharge(double coulombs) { set(m_model.q, coulombs, kParameters); }
    void setG(double g) { set(m_model.g, g, "modifier g"); }
    void setPlotStyle(int style) { set(m_model.plotStyle, style, kPlotOptions); }
    void setSlowDown(bool on) { set(m_model.slowDown, on, kPlotOptions); }
    void setTimerInterval(int milliseconds) {
        set(m_model.timerIntervalMs, milliseconds, kPlotOptions);
    }

    // Start-up's values, and the steps a new simulation goes back to. Not named: the history
    // starts with them.
    void startup() {
        m_model.plotStyle = 0;
        m_model.dt = 0.01;
        m_model.m = 1;
        m_model.q = 1.6e-19;
        m_model.g = 9.81;
    }
    void resetSteps(double n) { m_model.N = n; }

private:
    static constexpr const char* kParameters = "modifier les paramètres";
    static constexpr const char* kPlotOptions = "modifier les options du tracé";

    // The dialog gives back every value, changed or not: only a value that changes names the
    // entry, so that a new g alone is "modifier g".
    template <class T>
    void set(T& field, T value, const char* what) {
        if (field != value && m_log != nullptr) m_log->name(what);
        field = value;
    }

    Model& m_model;
    EditLog* m_log;
};

inline ParameterEdits parameterEdits(Context& ctx) {
    return ParameterEdits(ctx.state, ctx.editLog);
}

}  // namespace velmora
