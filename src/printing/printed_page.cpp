#include "printing/printed_page.h"

#include <algorithm>

#include "analysis/energies.h"
#include "analysis/measuring_tools.h"
#include "annotations/annotation_drawing.h"
#include "core/plot_style.h"
#include "forces/equilibrium_commands.h"
#include "forces/field_commands.h"
#include "forces/law_commands.h"
#include "forces/vector_drawing.h"
#include "pendulum/pendulum_commands.h"
#include "printing/colour_rule_surface.h"

namespace velmora {

namespace {

// The page's own colours: the area's outline, the crosses drawn before everything else and the
// squares of the paving style are blue; the title red; the comment magenta.
constexpr Colour kPageBlue = paletteColour(1);
constexpr Colour kTitleColour = paletteColour(4);
constexpr Colour kCommentColour = paletteColour(5);

// The title and the comment are centred at these heights inside the area: the title's top
// 140 units below the area's top, the comment's 240 units above its bottom.
constexpr double kTitleDrop = 140;
constexpr double kCommentRise = 240;

// The title is printed larger than the window's labels, bold and underlined.
FontSpec titleFont() {
    FontSpec f;
    f.size = 12;
    f.bold = true;
    f.underline = true;
    return f;
}

FontSpec commentFont() {
    FontSpec f;
    f.size = 10;
    return f;
}

// The hourglass while the copies are printed, the default pointer afterwards, however it ends.
class HourglassWhile {
public:
    explicit HourglassWhile(Surface& window) : m_window(window) {
        m_window.setPointer(PointerShape::Hourglass);
    }
    ~HourglassWhile() { m_window.setPointer(PointerShape::Default); }
    HourglassWhile(const HourglassWhile&) = delete;
    HourglassWhile& operator=(const HourglassWhile&) = delete;

private:
    Surface& m_window;
};

// The page is drawn from a copy of the model: at normal size whatever the window's zoom, so
// that the whole area is printed with single strokes, and without touching the window's state.
Model pageModel(const Model& state) {
    Model page = state;
    WorldFrame& f = page.frame;
    if (f.zoomFactor != 1 || !f.scaleWindow.isNormal()) {
        // A zoom made the zoomed rectangle the area; the area at normal size is the whole one.
        const WorldFrame whole;
        f.drawLeft = whole.drawLeft;
        f.drawRight = whole.drawRight;
        f.drawTop = whole.drawTop;
        f.drawBottom = whole.drawBottom;
    }
    f.zoomFactor = 1;
    f.scaleWindow = ScaleWindow{};
    // A colour waiting for the next coloured item is not taken by printing.
    page.pendingColour = kNoColour;
    return page;
}

// Runs a routine that draws in the trajectory colour with `colour` in its place.
template <typename Draw>
void inTrajectoryColour(Model& page, Colour colour, Draw draw) {
    const Colour kept = page.ini.trajectoryColour;
    page.ini.trajectoryColour = colour;
    draw();
    page.ini.trajectoryColour = kept;
}

// A centred line of text at the top `y`, cut to the printed length.
void centredText(Surface& surface, const WorldFrame& f, double y, const std::string& text,
                 const FontSpec& font, Colour colour) {
    surface.setFont(font);
    surface.setForeColour(colour);
    const double centre = f.drawLeft + (f.drawRight - f.drawLeft) / 2;
    const double x = std::max(f.drawLeft + 50, centre - surface.textWidth(text) / 2);
    surface.setCurrentPosition(x, y);
    surface.text(text);
}

}  // namespace

std::string firstCharacters(const std::string& utf8, int count) {
    int seen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Each character starts with a byte that is not a continuation byte.
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && seen++ == count) {
            return utf8.substr(0, i);
        }
    }
    return utf8;
}

void drawPrintedPage(PrintingContext& ctx, Surface& page, PageOrientation orientation) {
    const bool portrait = orientation == PageOrientation::Portrait;
    page.setScale(0, 0, kPageWidth, portrait ? kPortraitPageHeight : kLandscapePageHeight);

    Model model = pageModel(ctx.state);
    const WorldFrame& f = model.frame;
    const IniSettings& colours = model.ini;
    ColourRuleSurface surface(page, ctx.print.inColour ? std::nullopt : std::optional(kBlack));
    AnalysisContext pageCtx{{{model, ctx.interaction, ctx.table, ctx.view, surface, ctx.scene,
                              ctx.user, ctx.window, ctx.iniLocation},
                             ctx.forces,
                             ctx.labelColour,
                             ctx.curveColour},
                            ctx.analysis};
    const FontSpec labelFont{};

    // The outline of the area, then the title at its top and the comment at its bottom. The
    // title is kept as printed, so that the next print without "OK" prints the same.
    surface.box(f.drawLeft, f.drawTop, f.drawRight, f.drawBottom, kPageBlue);
    if (!ctx.print.title.empty()) {
        ctx.print.title = firstCharacters(ctx.print.title, kPrintedTextLength);
        centredText(surface, f, f.drawTop + kTitleDrop, ctx.print.title, titleFont(), kTitleColour);
    }
    if (!ctx.print.comment.empty()) {
        centredText(surface, f, f.drawBottom - kCommentRise,
                    firstCharacters(ctx.print.comment, kPrintedTextLength), commentFont(),
                    kCommentColour);
    }

    // G, first in blue: the origin's marker comes back on top of the trajectory.
    if (f.originSet()) {
        surface.setFont(labelFont);
        surface.setForeColour(ctx.labelColour);
        inTrajectoryColour(model, kPageBlue, [&] { drawGCross(pageCtx); });
    }
    surface.setFont(labelFont);
    surface.setForeColour(ctx.labelColour);

    // The forces subsystem's items, each name in its item's colour.
    if (ctx.forces.frameRegisters.axesDrawn) drawAxes(pageCtx);
    changeaxes(pageCtx);
    if (model.vx0 != 0 || model.vy0 != 0) {
        surface.setForeColour(colours.velocityColour);
        drawInitialVelocity(pageCtx);
    }
    surface.setFont(labelFont);
    surface.setForeColour(colours.fieldColour);
    drawFields(pageCtx);
    for (int i = 1; i <= ctx.forces.list.count; ++i) {
        const Colour own = ctx.forces.list.at(i).colour;
        surface.setForeColour(own == kNoColour ? kBlack : own);
        drawListForce(pageCtx, i);
    }
    drawResultant(pageCtx);
    drawLawForces(pageCtx);

    // The annotations, each in its own colour and the texts in their own fonts.
    drawAnnotations(surface, ctx.annotations, f.lengthScale);

    // With N = 0 there is no trajectory to print; the page ends here, as the window's drawing.
    if (model.N == 0) return;

    // Every stored point, even beyond a lowered N. The continuous style is one polyline from the
    // first point; the paving style's squares are blue, unoutlined, in both modes.
    const Colour trajectory = surface.ink(colours.trajectoryColour);
    const MarkerColours markers{trajectory, kPageBlue, kNoColour};
    for (long i = 1; i <= ctx.table.pointCount(); ++i) {
        drawTrajectoryMarker(page, ctx.table, f.lengthScale, model.plotStyle, i, i == 1, markers);
    }

    // G on top of the trajectory: its square in the paving style, else its cross.
    if (f.originSet()) {
        if (model.plotStyle == kPavingStyle) {
            const double x = originUnitsX(pageCtx);
            const double y = originUnitsY(pageCtx);
            const double h = kPavingHalfSide;
            surface.filledBox(x - h, y - h, x + h, y + h, colours.trajectoryColour);
            surface.box(x - h, y - h, x + h, y + h, colours.trajectoryColour);
        } else {
            surface.setFont(labelFont);
            surface.setForeColour(colours.trajectoryColour);
            drawGCross(pageCtx);
        }
    }

    // Point O of the force laws, its cross in blue.
    const FrameRegisters& frame = ctx.forces.frameRegisters;
    if (frame.centreX != 0 || frame.centreY != 0) {
        surface.setFont(labelFont);
        surface.setForeColour(ctx.labelColour);
        inTrajectoryColour(model, kPageBlue, [&] { drawCentreCross(pageCtx); });
    }

    // What the measuring tools left: vectors, energy readouts, crosses.
    drawMeasureVectors(pageCtx);
    drawEnergyMarks(pageCtx);
    drawCrossMarks(pageCtx);

    // The pendulum's picture, all of it in the field colour. The picture's angle text that the
    // window keeps, to print over it later, is not the page's: a copy of the pendulum draws.
    if (model.motionKind == motion::kPendulum) {
        ColourRuleSurface oneInk(surface, colours.fieldColour);
        PendulumState pendulum = ctx.pendulum;
        NullSurface noThetaWindow;
        PendulumContext pendulumCtx{{{{model, ctx.interaction, ctx.table, ctx.view, oneInk,
                                       ctx.scene, ctx.user, ctx.window, ctx.iniLocation},
                                      ctx.forces,
                                      ctx.labelColour,
                                      ctx.curveColour},
                                     ctx.analysis},
                                    pendulum,
                                    noThetaWindow};
        drawPendulum(pendulumCtx);
    }
}

void redessinepourimprimer(PrintingContext& ctx) { printCopies(ctx, ctx.printer); }

void printCopies(PrintingContext& ctx, PrinterPort& printer) {
    if (ctx.print.copyCount <= 0) return;
    HourglassWhile hourglass(ctx.surface);
    try {
        for (int copy = 1; copy <= ctx.print.copyCount; ++copy) {
            Surface& page = printer.beginCopy();
            drawPrintedPage(ctx, page, printer.orientation());
            printer.endCopy();
        }
    } catch (...) {
        printer.finish(false);
        throw;
    }
    printer.finish(true);
}

}  // namespace velmora
