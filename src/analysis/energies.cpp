#include "analysis/energies.h"

#include <cmath>
#include <memory>
#include <string>

#include "analysis/measuring_tools.h"
#include "core/control_keys.h"
#include "core/number_format.h"
#include "core/pending_colour.h"
#include "core/readout_panel.h"

namespace velmora {

namespace {

const char* const kTitle = "Outil énergies";
const char* const kNoTrajectory = "Représentation impossible en l'absence de trajectoire";
const char* const kNoPotential = "Représentation impossible : énergie potentielle non définie";
const char* const kVertical =
    "Mode de représentation impossible, car la trajectoire est verticale. Utiliser plutôt le menu "
    "Energies > Fenêtre pour afficher les énergies dans une fenêtre indépendante.";
const char* const kAlongWarning =
    "Attention : ce mode de représentation n'est pas pertinent si la trajectoire est verticale ; "
    "utiliser plutôt le menu Energies > Fenêtre pour afficher les énergies dans une fenêtre "
    "indépendante.";
const char* const kAxisWarning =
    "Attention : ce mode de représentation n'est pas pertinent si la trajectoire est verticale ; ; "
    "utiliser plutôt le menu Energies > Fenêtre pour afficher les énergies dans une fenêtre "
    "indépendante.";
const char* const kPointHint =
    "Click gauche pour sélectionner un point ; Ctrl ou Ctrl-Alt puis click gauche pour plusieurs "
    "points";

// An energy this small is taken as none.
constexpr double kNegligible = 1e-9;
// Below this many points the bar drawings ask first: a short trajectory is often a vertical one.
constexpr long kFewPoints = 30;
// Beyond this many points the bars are drawn at one point in five.
constexpr long kManyPoints = 50;
// The energy of the reference point fills a tenth of the area's height.
constexpr double kHeightsPerReference = 10;
// Half the width of a bar, and where the bar of a negative Ep goes beside it.
constexpr double kBarHalf = 10;
constexpr double kBesideFrom = 20, kBesideTo = 40;
// Half the width of an envelope's dash.
constexpr double kDashHalf = 40;
// The labels "Ec" and "Ep" this far left of the first point.
constexpr double kLegendLeft = 350;

struct Colours {
    Colour kinetic, potential, total;
};

Colours colours(const AnalysisContext& ctx) {
    return {ctx.state.ini.velocityColour, ctx.state.ini.fieldColour, ctx.state.defaultForceColour};
}

double px(const AnalysisContext& ctx, long i) {
    return ctx.table.x(i) / ctx.state.frame.lengthScale;
}
double py(const AnalysisContext& ctx, long i) {
    return ctx.table.y(i) / ctx.state.frame.lengthScale;
}
double areaHeight(const AnalysisContext& ctx) {
    return ctx.state.frame.drawBottom - ctx.state.frame.drawTop;
}

void showEnergyCaptions(AnalysisContext& ctx) {
    readout::show(ctx.view, 0, "Ec(J)");
    readout::show(ctx.view, 1, "Ep(J)");
    readout::show(ctx.view, 2, "E(J)");
    for (int row = 3; row < readout::kRows; ++row) readout::hide(ctx.view, row);
}

void showEnergies(AnalysisContext& ctx, const Energies& e, double total) {
    const std::string& pattern = ctx.state.formats.formatValue;
    ctx.view[key::lblvalv].caption = ctx.format(e.kinetic, pattern);
    ctx.view[key::lblvalalpha].caption = ctx.format(e.potential, pattern);
    ctx.view[key::lblvalvx].caption = ctx.format(total, pattern);
}

// A label in its colour; the window's text colour comes back after it, because the scene's own
// texts (the "G" of the origin among them) are written in that colour.
void label(Surface& surface, double x, double y, const char* text, Colour colour) {
    const Colour fore = surface.foreColour();
    surface.setCurrentPosition(x, y);
    surface.setForeColour(colour);
    surface.text(text);
    surface.setForeColour(fore);
}

// The Ec bar from the baseline b up, and the Ep bar stacked on it when Ep is positive or beside
// it otherwise; u drawing units per joule.
void energyBars(AnalysisContext& ctx, double x, double b, double u, const Energies& e) {
    const Colours c = colours(ctx);
    ctx.surface.filledBox(x - kBarHalf, b, x + kBarHalf, b - u * e.kinetic, c.kinetic);
    if (e.potential > 0) {
        ctx.surface.filledBox(x - kBarHalf, b - u * e.kinetic, x + kBarHalf, b - u * e.total(),
                              c.potential);
    } else {
        ctx.surface.filledBox(x + kBesideFrom, b - u * e.total(), x + kBesideTo, b - u * e.kinetic,
                              c.potential);
    }
}

// The checks every representation starts with: a trajectory, the question before a bar
// drawing of few points, a potential energy. False when the command must stop.
bool commonChecks(AnalysisContext& ctx, const char* fewPointsWarning) {
    if (ctx.table.pointCount() == 0) {
        ctx.user.message(kNoTrajectory, kTitle, MessageIcon::Information, MessageButtons::Ok);
        return false;
    }
    if (fewPointsWarning != nullptr && ctx.table.pointCount() < kFewPoints) {
        const std::string text =
            std::string(fewPointsWarning) + "\rVoulez-vous quand-même continuer ?";
        if (ctx.user.message(text, kTitle, MessageIcon::Information, MessageButtons::YesNo) ==
            Answer::No) {
            return false;
        }
    }
    if (!potentialEnergyDefined(ctx)) {
        ctx.user.message(kNoPotential, kTitle, MessageIcon::Information, MessageButtons::Ok);
        return false;
    }
    return true;
}

// What the drawings on the whole trajectory do once the checks passed.
void startDrawing(AnalysisContext& ctx) {
    ctx.scene.redessinetout();
    takePendingColour(ctx.state, ctx.state.ini.fieldColour);
    showEnergyCaptions(ctx);
}

// The scale of the bars from point 1's energy: u drawing units per joule. False, with the
// "vertical" message, when point 1 has no energy to scale by.
bool scaleFromFirstPoint(AnalysisContext& ctx, double& u) {
    const double first = energiesAt(ctx, 1).total();
    if (std::fabs(first) < kNegligible) {
        ctx.user.message(kVertical, kTitle, MessageIcon::Information, MessageButtons::Ok);
        return false;
    }
    u = areaHeight(ctx) / (kHeightsPerReference * first);
    return true;
}

// A point whose energy vanishes (before the offset) stops the bar and envelope drawings.
bool vanishes(AnalysisContext& ctx, long i) {
    if (std::fabs(energiesAt(ctx, i, false).total()) >= kNegligible) return false;
    ctx.user.message(kVertical, kTitle, MessageIcon::Information, MessageButtons::Ok);
    return true;
}

// The readout of one point chosen with the point-by-point tool: bars scaled on the largest
// energy of the trajectory, with their labels.
void energyPointReadout(AnalysisContext& ctx, long i) {
    const long n = ctx.table.pointCount();
    // The reference: the largest total energy, the earlier point winning a tie.
    Energies best;
    for (long j = 1; j <= n; ++j) {
        const Energies e = energiesAt(ctx, j);
        if (e.total() > best.total()) best = e;
    }
    double reference = best.total();
    if (std::fabs(reference) < kNegligible) reference = best.kinetic;
    const Energies e = energiesAt(ctx, i);
    // A short trajectory's energies can be far apart: the reference grows to keep them in view.
    if (n < kFewPoints) {
        if (std::fabs(e.kinetic) > 5 * reference || std::fabs(e.potential) > 5 * reference) {
            reference *= 5;
        }
        if (std::fabs(e.kinetic) > 2 * reference || std::fabs(e.potential) > 2 * reference) {
            reference *= 2;
        }
    }
    const bool none = std::fabs(e.total()) <= kNegligible;
    showEnergies(ctx, e, none ? 0 : e.total());
    // With every energy zero there is nothing to scale the bars by.
    if (reference == 0 || !std::isfinite(reference)) return;
    const double u = areaHeight(ctx) / (kHeightsPerReference * reference);
    const double x = px(ctx, i);
    const double b = py(ctx, i) - kBarHalf;
    const Colours c = colours(ctx);
    if (none) {
        ctx.surface.filledBox(x - kBarHalf, b, x + kBarHalf, b - u * e.kinetic, c.kinetic);
        ctx.surface.filledBox(x + kBesideFrom, b, x + kBesideTo, b - u * e.kinetic, c.potential);
    } else {
        energyBars(ctx, x, b, u, e);
    }
    const double ecX = x + 50;
    double ecY = b - u * e.kinetic / 2;
    const double epX = (n < 20 || none) ? x + 250 : x + 50;
    double epY = b - u * e.kinetic - u * e.potential / 2;
    if (ecY < 0) ecY = b;
    if (epY < 0) epY = b;
    if (ecX > 50 && ecY > 0) label(ctx.surface, ecX, ecY, "Ec", c.kinetic);
    if (epX != 0 && epY != 0) label(ctx.surface, epX, epY, "Ep", c.potential);
}

// Ctrl or Ctrl-Alt click: bars at every point or one in 21, scaled on point 1, nothing kept.
void energyManyPoints(AnalysisContext& ctx, int shift) {
    const long n = ctx.table.pointCount();
    const long step = 5L * shift - 9;
    const double first = energiesAt(ctx, 1).total();
    if (std::fabs(first) < kNegligible) return;
    const double u = areaHeight(ctx) / (kHeightsPerReference * first);
    for (long i = 1; i <= n; i += step) {
        const Energies e = energiesAt(ctx, i);
        if (std::fabs(e.total()) < kNegligible) break;
        showEnergies(ctx, e, e.total());
        energyBars(ctx, px(ctx, i), py(ctx, i) - kBarHalf, u, e);
    }
}

// The point-by-point tool: one click, then the command must be chosen again.
class EnergyPointTool : public ArmedTool {
public:
    explicit EnergyPointTool(AnalysisContext& ctx) : m_ctx(ctx) {}
    ToolKind kind() const override { return ToolKind::EnergyPoint; }
    ScaleQuantity scaleQuantity() const override { return ScaleQuantity::None; }
    bool holdsRightButton() const override { return true; }
    const char* statusHint() const override { return kPointHint; }

    StepFlow press(const PointerEvent& e) override {
        AnalysisContext& ctx = m_ctx;
        const long i = nearestComputedPoint(ctx, e.x, e.y);
        if (i > 0) {
            showEnergyCaptions(ctx);
            if (e.shift > 1 && ctx.table.pointCount() > kFewPoints) {
                energyManyPoints(ctx, e.shift);
            } else {
                energyPointReadout(ctx, i);
                if (ctx.analysis.marks.energy.size() < MeasureMarks::kCapacity) {
                    ctx.analysis.marks.energy.push_back(i);
                }
            }
        }
        ctx.interaction.disarm();
        ctx.surface.setPointer(PointerShape::Default);
        return StepFlow::Continue;
    }

    // The tool's prompt ends with the tool, whatever ended it.
    void disarmed() override {
        std::string& text = m_ctx.view.panel(1).text;
        if (text == kPointHint) text = m_ctx.interaction.statusHint;
    }

private:
    AnalysisContext& m_ctx;
};

}  // namespace

bool potentialEnergyDefined(const AnalysisContext& ctx) {
    const FieldSet& f = ctx.forces.fields;
    return ctx.state.motionKind == motion::kSpring || f.gy != 0 || f.ex != 0 || f.ey != 0;
}

Energies energiesAt(const AnalysisContext& ctx, long i, bool withOffset) {
    const Model& s = ctx.state;
    const double x = ctx.table.x(i) - s.frame.originXm;
    const double y = s.frame.originYm - ctx.table.y(i);
    Energies e;
    const double v2 = ctx.table.vx(i) * ctx.table.vx(i) + ctx.table.vy(i) * ctx.table.vy(i);
    e.kinetic = 0.5 * s.m * v2;
    if (s.motionKind == motion::kSpring) {
        const double dx = x - ctx.forces.frameRegisters.centreX;
        const double dy = y - ctx.forces.frameRegisters.centreY;
        e.potential = 0.5 * s.lawConstant * (dx * dx + dy * dy);
    } else {
        const FieldSet& f = ctx.forces.fields;
        e.potential = -s.m * f.gy * y - s.q * (f.ex * x + f.ey * y);
    }
    if (withOffset) e.potential += ctx.analysis.potentialOffset;
    return e;
}

void energiesMenuOpened(AnalysisContext& ctx) {
    readout::show(ctx.view, 0, "x(m)");
    readout::show(ctx.view, 1, "y(m)");
    for (int row = 2; row < readout::kRows; ++row) readout::hide(ctx.view, row);
    ctx.view[key::txtechelle].caption = ctx.format(
        kUnitsPerCentimetre * ctx.state.frame.lengthScale, ctx.state.formats.formatValue);
    ctx.view[key::lblunite].caption = "m";
    releaseMeasuringTools(ctx);
}

void energyBarsCommand(AnalysisContext& ctx, bool alongTrajectory) {
    if (!commonChecks(ctx, alongTrajectory ? kAlongWarning : kAxisWarning)) return;
    startDrawing(ctx);
    const long n = ctx.table.pointCount();
    double u = 0;
    if (vanishes(ctx, 1) || !scaleFromFirstPoint(ctx, u)) return;
    const Colours c = colours(ctx);
    const long step = n > kManyPoints ? 5 : 1;
    for (long i = 1; i <= n; i += step) {
        if (vanishes(ctx, i)) return;
        const Energies e = energiesAt(ctx, i);
        showEnergies(ctx, e, e.total());
        const double x = px(ctx, i);
        const double b = (alongTrajectory ? py(ctx, i) : py(ctx, 1)) - kBarHalf;
        energyBars(ctx, x, b, u, e);
        if (!alongTrajectory) {
            ctx.surface.filledBox(x - kBarHalf, b - u * e.total(), x + kBarHalf,
                                  b + 2 * kBarHalf - u * e.total(), c.total);
        }
    }
    const Energies e1 = energiesAt(ctx, 1);
    label(ctx.surface, px(ctx, 1) - kLegendLeft, py(ctx, 1) - u * e1.kinetic / 2, "Ec", c.kinetic);
    label(ctx.surface, px(ctx, 1) - kLegendLeft, py(ctx, 1) - u * e1.kinetic - u * e1.potential / 2,
          "Ep", c.potential);
}

void energyEnvelopesCommand(AnalysisContext& ctx) {
    if (!commonChecks(ctx, kAxisWarning)) return;
    startDrawing(ctx);
    const long n = ctx.table.pointCount();
    double u = 0;
    if (vanishes(ctx, 1) || !scaleFromFirstPoint(ctx, u)) return;
    const Colours c = colours(ctx);
    const double base = py(ctx, 1);
    for (long i = 1; i <= n; ++i) {
        if (vanishes(ctx, i)) return;
        const Energies e = energiesAt(ctx, i);
        showEnergies(ctx, e, e.total());
        const double x = px(ctx, i);
        const std::pair<double, Colour> dashes[] = {
            {e.kinetic, c.kinetic}, {e.total(), c.total}, {e.potential, c.potential}};
        for (const auto& [energy, colour] : dashes) {
            const double y = base - u * energy;
            ctx.surface.line(x - kDashHalf, y, x + kDashHalf, y, colour);
            // Few points: each dash becomes a cross so that it can be seen.
            if (n < kFewPoints) ctx.surface.line(x, y - kDashHalf, x, y + kDashHalf, colour);
        }
    }
    const Energies e1 = energiesAt(ctx, 1);
    label(ctx.surface, px(ctx, 1) - kLegendLeft, base - u * e1.kinetic, "Ec", c.kinetic);
    label(ctx.surface, px(ctx, 1) - kLegendLeft, base - u * e1.potential, "Ep", c.potential);
}

void energyPointCommand(AnalysisContext& ctx) {
    if (!commonChecks(ctx, nullptr)) return;
    ctx.interaction.disarm();
    takePendingColour(ctx.state, ctx.state.ini.fieldColour);
    ctx.interaction.arm(std::make_unique<EnergyPointTool>(ctx));
    ctx.view.panel(1).text = kPointHint;
}

long energyWindowStep(long pointCount) {
    const long k = pointCount / 20;
    if (k < 1) return 1;
    if (k >= 3 && k <= 5) return 5;
    if (k >= 6 && k <= 14) return 10;
    if (k > 15) return 20;
    return k;  // 1, 2 and 15 stay as they are
}

void defineEnergyWindowControls(Presentation& view) {
    ControlState window;
    window.caption = "Energies";
    window.visible = false;
    view.define(key::énergie, window);
    ControlState tip;
    tip.parent = key::énergie;
    view.define(ControlName::member(key::énergie, key::lblaidex), tip);
    view.define(ControlName::member(key::énergie, key::lblaidey), tip);
}

void energyWindowCommand(AnalysisContext& ctx, Surface& window) {
    if (!commonChecks(ctx, nullptr)) return;
    startDrawing(ctx);
    drawEnergyWindow(ctx, window);
}

void drawEnergyWindow(AnalysisContext& ctx, Surface& window) {
    const long n = ctx.table.pointCount();
    double largest = 0;
    for (long i = 1; i <= n; ++i) largest = std::fmax(largest, energiesAt(ctx, i).total());
    // The bars are scaled on the largest energy; with none above zero, on the largest magnitude.
    double scale = largest;
    if (!(scale > 0)) {
        for (long i = 1; i <= n; ++i) {
            scale = std::fmax(scale, std::fabs(energiesAt(ctx, i).total()));
        }
    }
    if (!(scale > 0)) scale = 1;
    const long k = energyWindowStep(n);
    const Colours c = colours(ctx);

    ctx.view[key::énergie].visible = true;
    window.setScale(-1, 13, 11, -1);
    window.clear();
    window.line(0, 0, 10, 0, kBlack);
    auto h = [scale](double energy) { return 10 * energy / scale; };
    for (long i = 1; i <= n; i += k) {
        const Energies e = energiesAt(ctx, i);
        // A single point stands at the start of the time axis.
        const double a = n > 1 ? 10.0 * static_cast<double>(i - 1) / static_cast<double>(n - 1) : 0;
        window.filledBox(a - 0.1, 0, a + 0.1, h(e.kinetic), c.kinetic);
        if (e.potential > 0) {
            window.filledBox(a - 0.1, h(e.kinetic), a + 0.1, h(e.total()), c.potential);
        } else {
            window.filledBox(a + 0.2, h(e.total()), a + 0.4, h(e.kinetic), c.potential);
        }
        window.filledBox(a - 0.1, h(e.total()) - 0.1, a + 0.1, h(e.total()) + 0.1, c.total);
        showEnergies(ctx, e, e.total());
    }
    ctx.view[ControlName::member(key::énergie, key::lblaidex)].caption =
        "Intervalle de représentation pour N : " + std::to_string(k);
    ctx.view[ControlName::member(key::énergie, key::lblaidey)].caption =
        "Valeur maximale de l'énergie : " + ctx.format(largest, ctx.state.formats.formatValue) +
        " J";
    label(window, -1, 4, "Ec", c.kinetic);
    label(window, -1, 5, "Ep", c.potential);
    label(window, -1, 6, "Em", c.total);
}

void potentialOffsetCommand(AnalysisContext& ctx) {
    Model& s = ctx.state;
    for (;;) {
        const std::string text =
            ctx.user.inputBox("Valeur de l'énergie potentielle à l'origine des dates : ",
                              "Energie potentielle initiale",
                              ctx.format(ctx.analysis.potentialOffset, s.formats.formatAngle));
        if (refuseWrongSeparator(ctx.user, text, s.commaDecimal)) continue;
        if (text.empty()) return;
        const auto value = readRegional(text, ctx.separator());
        if (!value || !std::isfinite(*value)) {
            ctx.user.message("Type incompatible", "Energie potentielle initiale",
                             MessageIcon::Warning, MessageButtons::Ok);
            continue;
        }
        ctx.analysis.potentialOffset = static_cast<float>(*value);
        return;
    }
}

void drawEnergyMarks(AnalysisContext& ctx) {
    const long n = ctx.table.pointCount();
    for (long i : ctx.analysis.marks.energy) {
        if (i < 1 || i > n) continue;
        // The replay writes the point's energies into the readout, over the run's values: their
        // captions come with them, so that no energy is read as a position.
        showEnergyCaptions(ctx);
        energyPointReadout(ctx, i);
    }
}

}  // namespace velmora
