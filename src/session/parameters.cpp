#include "session/parameters.h"

#include <string>

#include "core/control_keys.h"
#include "core/parameter_edits.h"
#include "forces/frame_edits.h"
#include "session/scene_redraw.h"
#include "session/window_lifecycle.h"

namespace velmora {

namespace {

// One ready-made set of values offered after "&Nouveau".
struct ParameterPreset {
    const char* caption;
    bool changesValues;
    double dt, m;
    bool setsCharge;
    double q;
    double N;
    double lengthScale;    // metres per drawing unit
    double velocityScale;  // m/s per drawing unit
    int plotStyle;         // -1: unchanged
};

const ParameterPreset kPresets[] = {
    {"Inchangés", false, 0, 0, false, 0, 0, 0, 0, -1},
    {"Projectile", true, 0.01, 1, false, 0, 8000, 0.0025641026, 0.012820513, -1},
    {"Electron", true, 1e-11, 9.1e-31, true, -1.6e-19, 8000, 2.5641025641025643e-05,
     25641.02564102564, -1},
    // Satellites need many steps and spaced crosses to show the orbit.
    {"Satellite", true, 5, 720, false, 0, 30000, 25641.02564102564, 2.5641025641025643, 4},
    {"Par défaut", true, 0.01, 1, false, 0, 8000, 0.0025641026, 0.012820513, -1},
};

ControlName optionName(int i) { return key::Optparam(i); }

}  // namespace

void choosePreset(SessionContext& ctx, int option) {
    if (option < 0 || option > 4 || !ctx.view[key::Cmdokpar].visible) return;
    for (int i = 0; i < 5; ++i) ctx.view[optionName(i)].checked = i == option;
    const ParameterPreset& p = kPresets[option];
    if (!p.changesValues) return;
    ParameterEdits edits = parameterEdits(ctx);
    edits.setDt(p.dt);
    edits.setMass(p.m);
    if (p.setsCharge) edits.setCharge(p.q);
    edits.setSteps(p.N);
    FrameEdits frame = frameEdits(ctx);
    frame.setScale(ScaleQuantity::Length, p.lengthScale);
    frame.setScale(ScaleQuantity::Velocity, p.velocityScale);
    if (p.plotStyle >= 0) edits.setPlotStyle(p.plotStyle);
}

void confirmPreset(SessionContext& ctx) {
    Presentation& v = ctx.view;
    v[key::lbldt].caption = ctx.format(ctx.state.dt, ctx.state.formats.formatParam);
    v[key::lblm].caption = ctx.format(ctx.state.m, ctx.state.formats.formatParam);
    v[key::lblq].caption = ctx.format(ctx.state.q, ctx.state.formats.formatParam);
    v[key::frmParamètres].visible = false;
    for (int i = 0; i < 5; ++i) {
        v[optionName(i)].visible = false;
        v[optionName(i)].checked = false;
    }
    v[key::Cmdokpar].visible = false;
    v[key::txtechelle].enabled = false;
    v[key::txtechelle].caption = ctx.format(kUnitsPerCentimetre * ctx.state.frame.lengthScale,
                                            ctx.state.formats.formatValue);
    // The readout of the area was written with the scale before the preset: L(m) and h(m) follow
    // the preset's scale, as the scale box does.
    if (ctx.table.pointCount() == 0) showAreaReadout(ctx);
}

}  // namespace velmora
