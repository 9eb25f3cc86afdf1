#include "analysis/zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "analysis/measuring_tools.h"
#include "core/arrow_drawing.h"
#include "core/control_keys.h"
#include "core/pending_colour.h"
#include "forces/vector_drawing.h"

namespace velmora {

namespace {

const char* const kZoomHint =
    "Click gauche pour sélectionner le coin gauche de la zone à agrandir puis l'étirer à la souris";
// The zoomed view's factor: vectors are drawn this many times thicker.
constexpr int kZoomFactor = 8;
// Room left around the enlarged rectangle for the panels: to its left and above, to its right,
// below.
constexpr double kMarginBefore = 1200, kMarginRight = 800, kMarginBelow = 1200;

// The rectangle being dragged: the area's frame and the last rubber rectangle are erased, the
// new one drawn, and its size read.
class ZoomTool : public ArmedTool {
public:
    explicit ZoomTool(AnalysisContext& ctx) : m_ctx(ctx) {}
    ToolKind kind() const override { return ToolKind::Zoom; }
    ScaleQuantity scaleQuantity() const override { return ScaleQuantity::None; }
    bool holdsRightButton() const override { return true; }
    const char* statusHint() const override { return kZoomHint; }

    StepFlow move(const PointerEvent& e, bool held) override {
        const PointerRegisters& p = m_ctx.interaction.pointer;
        if (!held || !p.firstPoint) return StepFlow::Continue;
        double x = e.x, y = e.y;
        limitezone(m_ctx, x, y);
        const WorldFrame& f = m_ctx.state.frame;
        const Colour background = m_ctx.surface.backColour();
        m_ctx.surface.box(f.drawLeft, f.drawTop, f.drawRight, f.drawBottom, background);
        if (m_shown) m_ctx.surface.box(p.firstX, p.firstY, m_x, m_y, background);
        m_ctx.surface.box(p.firstX, p.firstY, x, y, m_ctx.state.areaFrameColour);
        m_shown = true;
        m_x = x;
        m_y = y;
        const double s = f.lengthScale;
        const std::string& pattern = m_ctx.state.formats.formatValue;
        m_ctx.view[key::lblvalv].caption = m_ctx.format(s * std::fabs(x - p.firstX), pattern);
        m_ctx.view[key::lblvalalpha].caption = m_ctx.format(s * std::fabs(y - p.firstY), pattern);
        return StepFlow::Continue;
    }

    StepFlow release(const PointerEvent& e) override {
        const PointerRegisters& p = m_ctx.interaction.pointer;
        if (!p.firstPoint) return StepFlow::Continue;
        double x = e.x, y = e.y;
        limitezone(m_ctx, x, y);
        // A click without a drag encloses nothing: the zoom waits for a real rectangle.
        if (x == p.firstX || y == p.firstY) return StepFlow::Continue;
        // The rectangle as outlined, whichever corner the drag started from.
        WorldFrame& f = m_ctx.state.frame;
        f.drawLeft = std::min(p.firstX, x);
        f.drawRight = std::max(p.firstX, x);
        f.drawTop = std::min(p.firstY, y);
        f.drawBottom = std::max(p.firstY, y);
        f.scaleWindow = zoomedScaleWindow(f.drawLeft, f.drawTop, f.drawRight, f.drawBottom);
        const ScaleWindow& w = f.scaleWindow;
        m_ctx.surface.setScale(w.left, w.top, w.right, w.bottom);
        m_ctx.interaction.disarm();
        m_ctx.scene.redessinetout();
        return StepFlow::Continue;
    }

private:
    AnalysisContext& m_ctx;
    bool m_shown = false;
    double m_x = 0, m_y = 0;
};

}  // namespace

ScaleWindow zoomedScaleWindow(double left, double top, double right, double bottom) {
    // The top is kept as a whole number of units within the 16-bit range, and never negative.
    double upper = std::nearbyint(top - kMarginBefore);
    upper = std::clamp(upper, 0.0, static_cast<double>(INT16_MAX));
    return ScaleWindow{left - kMarginBefore, upper, right + kMarginRight, bottom + kMarginBelow};
}

void zoomCommand(AnalysisContext& ctx) {
    Model& s = ctx.state;
    const WorldFrame& f = s.frame;
    etiquetteslongueur(ctx);
    ctx.surface.box(f.drawLeft, f.drawTop, f.drawRight, f.drawBottom, ctx.surface.backColour());
    releaseMeasuringTools(ctx);
    ctx.interaction.disarm();
    takePendingColour(s, s.areaFrameColour);
    ctx.interaction.arm(std::make_unique<ZoomTool>(ctx));
    ctx.view.panel(1).text = kZoomHint;
    if (s.untitled) ctx.view.panel(2).text = "Sans nom";
    ctx.view[key::mnutailllenormale].enabled = true;
    s.frame.zoomFactor = kZoomFactor;
}

void restoreNormalScale(Context& ctx) {
    ctx.state.frame.scaleWindow = ScaleWindow{};
    ctx.state.frame.zoomFactor = 1;
    switchOffMeasuringTools(ctx);
    for (ControlKey menu :
         {key::mnuposi, key::mnudistance, key::MnuAngle, key::mnuvite, key::mnuaccélération}) {
        ctx.view[menu].checked = false;
    }
    ctx.view[key::mnutailllenormale].enabled = false;
}

}  // namespace velmora
