#include "annotations/drawing_commands.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "annotations/annotation_drawing.h"
#include "annotations/annotation_edits.h"
#include "annotations/annotation_tool.h"
#include "core/arrow_drawing.h"
#include "core/control_keys.h"
#include "core/guarded_steps.h"
#include "core/number_format.h"
#include "core/pending_colour.h"
#include "core/readout_panel.h"
#include "core/vb_error.h"
#include "forces/vector_drawing.h"

namespace velmora {

namespace {

const char* const kLinePrompt =
    "Click gauche pour sélectionner une extrémité du segment puis l'étirer à la souris";
const char* const kRectanglePrompt =
    "Click gauche pour sélectionner le coin gauche du rectangle puis l'étirer à la souris";
const char* const kCirclePrompt =
    "Click gauche pour sélectionner le centre du cercle, puis étirer le cercle avec la souris";
const char* const kCurvePrompt =
    "Click gauche pour dessiner point par point la courbe avec la souris";
const char* const kEraserPrompt = "Click gauche puis déplacer le pointeur sur la zone à effacer";

const char* const kArcTitle = "Arc";
const char* const kArcOutOfRange = "L'angle doit être compris entre 0 et 360°";

// The eraser's square: its side in drawing units, and how long its outline shows (seconds).
constexpr double kEraserSide = 200;
constexpr double kEraserWait = 0.1;

// A connected arc draws its radii only where an angle is not zero: 0 becomes this (radians).
constexpr double kConnectedZero = 0.001;

std::size_t slot(int index) { return static_cast<std::size_t>(index); }

std::string formatted(AnnotationContext& ctx, double value) {
    return ctx.format(value, ctx.state.formats.formatValue);
}

// The scale box shows one centimetre of the drawing in metres.
void showLengthScale(AnnotationContext& ctx) {
    ctx.view[key::txtechelle].caption =
        formatted(ctx, kUnitsPerCentimetre * ctx.state.frame.lengthScale);
    ctx.view[key::lblunite].caption = "m";
}

// The readout rows the command uses, with their captions and zero values; the others hidden.
void showReadoutRows(AnnotationContext& ctx, std::initializer_list<const char*> captions) {
    int row = 0;
    for (const char* caption : captions) readout::show(ctx.view, row++, caption, formatted(ctx, 0));
    for (; row < readout::kRows; ++row) readout::hide(ctx.view, row);
    showLengthScale(ctx);
}

// ---- Lines and rectangles -----------------------------------------------------------------------

// A figure from the press point to the pointer: rubber-banded while the button is held (the
// previous figure drawn again in the background colour), then stored in its list at the release,
// in the colour of the list's next slot, which the following item keeps.
template <typename Item, std::size_t Slots>
class TwoCornerTool : public AnnotationTool {
public:
    using List = std::array<Item, Slots>;
    TwoCornerTool(const AnnotationContext& ctx, ToolKind tool, const char* prompt,
                  AnnotationKind kind, List Annotations::*list, int Annotations::*count)
        : AnnotationTool(ctx, tool, true, prompt), m_kind(kind), m_list(list), m_count(count) {}

    StepFlow move(const PointerEvent& e, bool held) override {
        PointerRegisters& p = m_ctx.interaction.pointer;
        if (!held || !p.firstPoint) return StepFlow::Continue;
        Surface& surface = m_ctx.surface;
        drawFigure(surface, p.firstX, p.firstY, p.previousX, p.previousY, surface.backColour());
        drawFigure(surface, p.firstX, p.firstY, e.x, e.y, colour());
        p.previousX = e.x;
        p.previousY = e.y;
        showReadout(e.x, e.y);
        return StepFlow::Continue;
    }

    StepFlow release(const PointerEvent& e) override {
        PointerRegisters& p = m_ctx.interaction.pointer;
        if (!p.firstPoint) return StepFlow::Continue;
        Surface& surface = m_ctx.surface;
        drawFigure(surface, p.firstX, p.firstY, p.previousX, p.previousY, surface.backColour());
        drawFigure(surface, p.firstX, p.firstY, e.x, e.y, colour());
        showReadout(e.x, e.y);
        AnnotationEdits edits = annotationEdits(m_ctx);
        if (m_kind == AnnotationKind::Line) {
            edits.addLine(p.firstX, p.firstY, e.x, e.y);
        } else {
            edits.addRectangle(p.firstX, p.firstY, e.x, e.y);
        }
        m_ctx.interaction.disarm();
        return StepFlow::Continue;
    }

protected:
    virtual void drawFigure(Surface& surface, double x1, double y1, double x2, double y2,
                            Colour colour) = 0;
    // The readout of the figure from the first point to (x, y).
    virtual void showReadout(double x, double y) = 0;

private:
    Colour colour() const {
        const Annotations& a = m_ctx.annotations;
        return (a.*m_list)[slot(a.*m_count)].colour;
    }

    AnnotationKind m_kind;
    List Annotations::*m_list;
    int Annotations::*m_count;
};

using LineList = decltype(Annotations::lines);
using RectangleList = decltype(Annotations::rectangles);

class LineTool : public TwoCornerTool<AnnotationLine, std::tuple_size_v<LineList>> {
public:
    explicit LineTool(const AnnotationContext& ctx)
        : TwoCornerTool(ctx, ToolKind::Line, kLinePrompt, AnnotationKind::Line, &Annotations::lines,
                        &Annotations::lineCount) {}

private:
    void drawFigure(Surface& surface, double x1, double y1, double x2, double y2,
                    Colour colour) override {
        surface.line(x1, y1, x2, y2, colour);
    }

    // Length and angle (y upward).
    void showReadout(double x, double y) override {
        const PointerRegisters& p = m_ctx.interaction.pointer;
        const double s = m_ctx.state.frame.lengthScale;
        const double dx = s * (x - p.firstX);
        const double dy = s * (p.firstY - y);
        m_ctx.view[key::lblvalv].caption = formatted(m_ctx, std::sqrt(dx * dx + dy * dy));
        m_ctx.view[key::lblvalalpha].caption =
            m_ctx.format(anglevecteur(dx, dy), m_ctx.state.formats.formatAngle);
    }
};

class RectangleTool : public TwoCornerTool<AnnotationRectangle, std::tuple_size_v<RectangleList>> {
public:
    explicit RectangleTool(const AnnotationContext& ctx)
        : TwoCornerTool(ctx, ToolKind::Rectangle, kRectanglePrompt, AnnotationKind::Rectangle,
                        &Annotations::rectangles, &Annotations::rectangleCount) {}

private:
    void drawFigure(Surface& surface, double x1, double y1, double x2, double y2,
                    Colour colour) override {
        surface.box(x1, y1, x2, y2, colour);
    }

    // Width and height.
    void showReadout(double x, double y) override {
        const PointerRegisters& p = m_ctx.interaction.pointer;
        const double s = m_ctx.state.frame.lengthScale;
        m_ctx.view[key::lblvalv].caption = formatted(m_ctx, s * std::abs(x - p.firstX));
        m_ctx.view[key::lblvalalpha].caption = formatted(m_ctx, s * std::abs(p.firstY - y));
    }
};

// ---- Circles, arcs and pie arcs ---------------------------------------------------------------

class CircleTool : public AnnotationTool {
public:
    CircleTool(const AnnotationContext& ctx, const char* hint)
        : AnnotationTool(ctx, ToolKind::Circle, true, hint) {}

    StepFlow move(const PointerEvent& e, bool held) override {
        PointerRegisters& p = m_ctx.interaction.pointer;
        if (!held || !p.firstPoint) {
            // The centre the press would choose.
            const WorldFrame& f = m_ctx.state.frame;
            m_ctx.view[key::lblvalv].caption = formatted(m_ctx, f.lengthScale * e.x - f.originXm);
            m_ctx.view[key::lblvalalpha].caption =
                formatted(m_ctx, f.originYm - f.lengthScale * e.y);
            return StepFlow::Continue;
        }
        const double radius = circleRadius(m_ctx, p.firstX, p.firstY, e.x, true);
        if (m_drawnRadius) figure(*m_drawnRadius, m_ctx.surface.backColour());
        m_ctx.surface.point(p.firstX, p.firstY, colour());
        figure(radius, colour());
        m_drawnRadius = radius;
        p.previousX = e.x;
        p.previousY = e.y;
        m_ctx.view[key::lblvalvx].caption = formatted(m_ctx, radius);
        return StepFlow::Continue;
    }

    StepFlow release(const PointerEvent& e) override {
        PointerRegisters& p = m_ctx.interaction.pointer;
        if (!p.firstPoint) return StepFlow::Continue;
        const double radius = circleRadius(m_ctx, p.firstX, p.firstY, e.x, true);
        if (m_drawnRadius) figure(*m_drawnRadius, m_ctx.surface.backColour());
        m_drawnRadius.reset();
        m_ctx.surface.point(p.firstX, p.firstY, colour());
        figure(radius, colour());
        m_ctx.view[key::lblvalvx].caption = formatted(m_ctx, radius);
        annotationEdits(m_ctx).addCircle(p.firstX, p.firstY, radius);
        m_ctx.interaction.disarm();
        p.forgetFirstPoint();
        if (!m_ctx.interaction.textSelectMode) {
            m_ctx.view.panel(1).text = m_ctx.interaction.statusHint;
        }
        return StepFlow::Continue;
    }

private:
    const AnnotationCircle& next() const {
        return m_ctx.annotations.circles[slot(m_ctx.annotations.circleCount)];
    }
    Colour colour() const { return next().colour; }

    // The figure of the circle being drawn, radius in metres, with the kind and angles of its slot.
    void figure(double radius, Colour c) {
        const PointerRegisters& p = m_ctx.interaction.pointer;
        const AnnotationCircle& n = next();
        circleFigure(m_ctx.surface, p.firstX, p.firstY, radius / m_ctx.state.frame.lengthScale,
                     n.kind, n.startAngle, n.endAngle, c);
    }

    // The radius last drawn as a rubber band, to erase it; none before the first move.
    std::optional<double> m_drawnRadius;
};

// One answer to an arc's angle question: given (in degrees), cancelled, or refused with a message,
// after which the questions start again.
struct AngleAnswer {
    enum class Status { Given, Cancelled, Refused } status;
    double degrees = 0;
};

AngleAnswer askAngle(AnnotationContext& ctx, const char* prompt, const char* proposed) {
    using Status = AngleAnswer::Status;
    const std::string answer = ctx.user.inputBox(prompt, kArcTitle, proposed);
    if (answer.empty()) return {Status::Cancelled};
    if (refuseWrongSeparator(ctx.user, answer, ctx.state.commaDecimal)) return {Status::Refused};
    // A text that is no number raises the type mismatch, which the command reports.
    const double degrees = readTypedRegional(answer, ctx.separator());
    if (degrees < 0 || degrees > 360) {
        ctx.user.message(kArcOutOfRange, kArcTitle, MessageIcon::Warning, MessageButtons::Ok);
        return {Status::Refused};
    }
    return {Status::Given, degrees};
}

// The two angles of an arc, in radians, asked until both are accepted; nothing when cancelled.
std::optional<std::pair<double, double>> askArcAngles(AnnotationContext& ctx) {
    using Status = AngleAnswer::Status;
    for (;;) {
        const AngleAnswer start = askAngle(ctx, "angle du premier sommet (entre 0 et 360°)", "0");
        if (start.status == Status::Cancelled) return std::nullopt;
        if (start.status == Status::Refused) continue;
        const AngleAnswer end = askAngle(ctx, "angle du deuxième sommet (entre 0 et 360°)", "360");
        if (end.status == Status::Cancelled) return std::nullopt;
        if (end.status == Status::Refused) continue;
        return std::make_pair(start.degrees * kPi / 180, end.degrees * kPi / 180);
    }
}

// ---- Free curves and the eraser ---------------------------------------------------------------

// A free curve follows the pointer while the button is held, from the press point on; nothing is
// stored. The tool stays armed for the next stroke.
class CurveTool : public AnnotationTool {
public:
    explicit CurveTool(const AnnotationContext& ctx)
        : AnnotationTool(ctx, ToolKind::Curve, true, kCurvePrompt) {}

    StepFlow press(const PointerEvent& e) override {
        m_x = e.x;
        m_y = e.y;
        return StepFlow::Continue;
    }
    StepFlow move(const PointerEvent& e, bool held) override {
        if (!held) return StepFlow::Continue;
        m_ctx.surface.line(m_x, m_y, e.x, e.y, m_ctx.annotations.curveColour);
        m_x = e.x;
        m_y = e.y;
        return StepFlow::Continue;
    }

private:
    double m_x = 0, m_y = 0;
};

// An eraser wait is under way. The flag outlives the tool: another command chosen during the wait
// may retire it, and the next pointer event then delete it.
bool g_eraserWaiting = false;

// The eraser shows its square outline for a tenth of a second, then paints the square in the
// background colour; nothing is stored, and the next redraw brings back what it covered.
class EraserTool : public AnnotationTool {
public:
    explicit EraserTool(const AnnotationContext& ctx)
        : AnnotationTool(ctx, ToolKind::Eraser, true, kEraserPrompt) {}

    StepFlow move(const PointerEvent& e, bool held) override {
        // The wait processes the window's events: a move arriving during it is not erased again.
        if (!held || g_eraserWaiting) return StepFlow::Continue;
        const double h = kEraserSide / 2;
        // Only what outlives the tool is used once the wait is over.
        Surface& surface = m_ctx.surface;
        UserPort& user = m_ctx.user;
        surface.box(e.x - h, e.y - h, e.x + h, e.y + h, m_ctx.annotations.curveColour);
        g_eraserWaiting = true;
        user.pause(kEraserWait);
        g_eraserWaiting = false;
        surface.filledBox(e.x - h, e.y - h, e.x + h, e.y + h, surface.backColour());
        // The outline too, which the filled square may not cover to its last pixel.
        surface.box(e.x - h, e.y - h, e.x + h, e.y + h, surface.backColour());
        return StepFlow::Continue;
    }
};

}  // namespace

void leavePointerCommands(AnnotationContext& ctx) {
    ctx.interaction.disarm();
    ctx.view[key::txtechelle].enabled = false;
}

double circleRadius(AnnotationContext& ctx, double x0, double y0, double x, bool beep) {
    const WorldFrame& f = ctx.state.frame;
    const double s = f.lengthScale;
    double radius = s * std::abs(x - x0);
    auto reduce = [&](double room) {
        radius = s * room;
        if (beep) ctx.user.beep();
    };
    if (x0 + radius / s > f.drawRight - kCircleMargin) reduce(f.drawRight - kCircleMargin - x0);
    if (x0 - radius / s < f.drawLeft + kCircleMargin) reduce(x0 - f.drawLeft - kCircleMargin);
    if (y0 + radius / s > f.drawBottom - kCircleMargin) reduce(f.drawBottom - kCircleMargin - y0);
    if (y0 - radius / s < f.drawTop + kCircleMargin) reduce(y0 - f.drawTop - kCircleMargin);
    return radius;
}

void lineCommand(AnnotationContext& ctx) {
    leavePointerCommands(ctx);
    takeNextColour(ctx, AnnotationKind::Line);
    showReadoutRows(ctx, {"L(m)", "alpha(°)"});
    ctx.view[key::lblvalalpha].caption = "0";
    armAnnotationTool(ctx, std::make_unique<LineTool>(ctx));
}

void rectangleCommand(AnnotationContext& ctx) {
    leavePointerCommands(ctx);
    takeNextColour(ctx, AnnotationKind::Rectangle);
    etiquetteslongueur(ctx);
    armAnnotationTool(ctx, std::make_unique<RectangleTool>(ctx));
}

void circleCommand(AnnotationContext& ctx, int kind) {
    leavePointerCommands(ctx);
    // Retry after an answer that is no number asks the angles again.
    runRestartable(ctx.user, [&](GuardedSteps& steps) {
        steps.run([&] {
            AnnotationEdits edits = annotationEdits(ctx);
            // The arcs need their two angles first; cancelling one gives the command up.
            if (kind != circle_kind::kCircle) {
                const auto angles = askArcAngles(ctx);
                if (!angles) {
                    ctx.view.panel(1).text = ctx.interaction.statusHint;
                    return StepFlow::End;
                }
                double start = angles->first;
                double end = angles->second;
                if (kind == circle_kind::kPie) {
                    if (start == 0) start = kConnectedZero;
                    if (end == 0) end = kConnectedZero;
                }
                edits.setNextCircle(kind, start, end);
            }
            edits.setNextCircleKind(kind);
            takeNextColour(ctx, AnnotationKind::Circle);
            showReadoutRows(ctx, {"xc(m)", "yc(m)", "R(m)"});
            // The connected arc arms without a prompt.
            armAnnotationTool(ctx, std::make_unique<CircleTool>(
                                       ctx, kind == circle_kind::kPie ? "" : kCirclePrompt));
            return StepFlow::Continue;
        });
    });
}

void curveCommand(AnnotationContext& ctx) {
    leavePointerCommands(ctx);
    takePendingColour(ctx.state, ctx.annotations.curveColour);
    armAnnotationTool(ctx, std::make_unique<CurveTool>(ctx));
}

void eraserCommand(AnnotationContext& ctx) {
    leavePointerCommands(ctx);
    armAnnotationTool(ctx, std::make_unique<EraserTool>(ctx));
}

}  // namespace velmora
