#include "session/plot_options.h"

#include <algorithm>

#include "core/command_numbers.h"
#include "core/control_keys.h"
#include "core/parameter_edits.h"
#include "core/plot_style.h"

namespace velmora {

namespace {

// The marker of the current style stands out in light cyan; the others show the window's own
// background (-1 in the presentation model).
constexpr int kChosenMarkerColour = paletteColour(11);
constexpr int kWindowBackground = -1;

void highlightMarker(Presentation& view, int style) {
    for (int i = 0; i < kPlotStyleCount; ++i) {
        view[markerControlName(i)].backColour =
            i == style ? kChosenMarkerColour : kWindowBackground;
    }
}

}  // namespace

ControlName markerControlName(int style) { return key::lbltraject(style); }

ControlName markerNameControlName(int style) { return key::lbltrace(style); }

void definePlotOptionsCaptions(Presentation& view) {
    const auto& styles = plotStyles();
    for (int i = 0; i < kPlotStyleCount; ++i) {
        const PlotStyle& style = styles[static_cast<std::size_t>(i)];
        view[markerControlName(i)].caption = style.marker;
        view[markerNameControlName(i)].caption = style.name;
    }
}

void openPlotOptions(SessionContext& ctx) {
    Presentation& v = ctx.view;
    ctx.interaction.commandNumber = command::kPlotOptions;
    // Choosing the menu again while the window is open only brings it forward: nothing reloads.
    if (v[key::OPTIONT].visible) return;
    // The window is unloaded by OK, so each opening starts from its design state.
    v[key::Checkminuterie].checked = false;
    v[key::HScrolltempo].value = kMinTimerIntervalMs;
    v[key::HScrolltempo].enabled = false;
    if (ctx.state.slowDown) {
        // Ticking the box from here runs its own click rule, which enables the scroll bar.
        setSlowDown(ctx, true);
        v[key::HScrolltempo].value = ctx.state.timerIntervalMs;
    }
    highlightMarker(v, ctx.state.plotStyle);
    v[key::OPTIONT].visible = true;
}

void choosePlotStyle(SessionContext& ctx, int style) {
    if (style < 0 || style >= kPlotStyleCount) return;
    parameterEdits(ctx).setPlotStyle(style);
    highlightMarker(ctx.view, style);
}

void setSlowDown(SessionContext& ctx, bool checked) {
    ctx.view[key::Checkminuterie].checked = checked;
    ctx.view[key::HScrolltempo].enabled = checked;
    parameterEdits(ctx).setSlowDown(checked);
}

void setTimerInterval(SessionContext& ctx, int value) {
    value = std::clamp(value, kMinTimerIntervalMs, kMaxTimerIntervalMs);
    ctx.view[key::HScrolltempo].value = value;
    parameterEdits(ctx).setTimerInterval(value);
}

void closePlotOptions(SessionContext& ctx) { ctx.view[key::OPTIONT].visible = false; }

}  // namespace velmora
