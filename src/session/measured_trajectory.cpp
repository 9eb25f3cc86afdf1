#include "session/measured_trajectory.h"

#include "core/control_keys.h"
#include "core/parameter_edits.h"
#include "core/rounding_noise.h"
#include "forces/field_edits.h"
#include "forces/frame_edits.h"
#include "forces/velocity_edits.h"
#include "pointing/video_module.h"
#include "session/scene_redraw.h"

namespace velmora {

namespace {

// "grandes croix": each measured point is seen as the mark it was pointed with.
constexpr int kLargeCrossesStyle = 6;

}  // namespace

void placeMeasuredTrajectory(SessionContext& ctx) {
    Model& s = ctx.state;
    const WorldFrame& f = s.frame;
    Presentation& v = ctx.view;
    AnalysisState& analysis = ctx.document.analysis;

    // Every measuring tool off: the table they read is about to move.
    const ArmedTool* armed = ctx.interaction.armed();
    if (armed != nullptr && isMeasuringTool(armed->kind())) ctx.interaction.disarm();
    for (ControlKey menu : {key::mnuvite, key::mnuaccélération, key::mnudistance})
        v[menu].checked = false;
    for (int icon : {18, 20, 21}) v[iconControlName(icon)].border = false;
    analysis.potentialOffset = 0;
    frameEdits(ctx).setAccelerationScale(kDefaultAccelerationScale);

    // The positions, relative to the first mark, start at G.
    for (long k = 1; k <= ctx.table.pointCount(); ++k) {
        ctx.table.x(k) += f.originXm;
        ctx.table.y(k) += f.originYm;
    }
    // What the differences of the pointed positions left below their rounding reads 0. The
    // positions now have the drawing's magnitude, as the pointed ones had when differenced.
    clearRoundingNoise(ctx.table, 0, ctx.table.pointCount(), s.dt);
    parameterEdits(ctx).setPlotStyle(kLargeCrossesStyle);
    analysis.marks.clear();
    velocityEdits(ctx).clear();
    fieldEdits(ctx).useG(s.g);

    redessinetout(ctx);
    s.measuredData = false;
    v[key::mnufenetres].enabled = true;
    // The reminder stays the status text until the window is reset: a release on the drawing
    // puts the status text back, which would otherwise take it away at once.
    if (ctx.video != nullptr && ctx.video->view[key::mnuyverslebas].checked) {
        ctx.interaction.statusHint = kMeasuredYUpHint;
        v.panel(1).text = kMeasuredYUpHint;
    }
}

}  // namespace velmora
