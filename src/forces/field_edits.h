#pragma once

#include "core/edit_log.h"
#include "forces/forces_context.h"
#include "forces/forces_state.h"

namespace velmora {

// The one way the fields change: g, g·sin(alpha), E and B. Each change names itself in the edit
// log ("modifier g", "modifier E"...); the commands compute, ask and draw.
class FieldEdits {
public:
    FieldEdits(FieldSet& fields, EditLog* log) : m_fields(fields), m_log(log) {}

    const FieldSet& fields() const { return m_fields; }

    // The uniform field g (m/s²) along -y, in place of g·sin(alpha).
    void useG(double g);
    // The tilted plane's angle (degrees) and its field g·sin(alpha) along -y, in place of g.
    void useGSinAlpha(double alpha, double strength);
    // E's components (V/m), with the magnitude and angle the readouts and the frame show.
    void setE(double ex, double ey);
    void showEAs(double magnitude, double angle);
    // E's point of application (metres of the field scale).
    void placeE(double x, double y);
    // B (tesla, signed: its sign is the sense), the magnitude the B frame edits, its step.
    void setB(double b);
    void setBMagnitude(double value);
    void setBStep(double step);
    // "Supprimer" of the fields: no g, no E, no B; the signed B is kept for the next "B".
    void removeAll();

    // A new simulation: no g, no g·sin(alpha), no E, no B. Not named: the history starts again.
    void reset();
    // Start-up: no g, and the tilted plane at its default angle.
    void startup();

private:
    void named(const char* what) {
        if (m_log != nullptr) m_log->name(what);
    }

    FieldSet& m_fields;
    EditLog* m_log;
};

inline FieldEdits fieldEdits(ForcesContext& ctx) {
    return FieldEdits(ctx.forces.fields, ctx.editLog);
}

}  // namespace velmora
