/*
 * Fits a chosen model to the curve a graph window shows and gives the scales that window is drawn
 * with. quantitySeries turns the trajectory table into time and value pairs for the window's
 * quantity, cut to the points a redraw shows and to an optional time range. fitNow stores the
 * result in the window's GraphFit along with a signature of the whole series. On each repaint,
 * refreshGraphFit compares that signature and fits again only when it differs. graphFitLines turns
 * the stored result into text, and graphAxes converts graph units to seconds and values for each
 * kind of window.
 */
#include "session/graph_fits.h"

#include <algorithm>
#include <cmath>

#include "analysis/energies.h"
#include "core/control_keys.h"
#include "fitting/fit_text.h"
#include "forces/vector_drawing.h"
#include "pendulum/theta_graph.h"

namespace velmora {

namespace {

const char* const kFitTitle = "Modélisation";

// How many points of the table the redraw would show: never beyond N nor the arrays.
long shownCount(const Context& ctx) {
    long n = ctx.table.pointCount();
    const double N = ctx.state.N;
    // A negative N sets no limit. For example, 500 points with N = 300 and arrays ending at 1000
    // give 300.
    if (N >= 0 && static_cast<double>(n) > N) n = static_cast<long>(N);
    return std::max(0L, std::min(n, ctx.table.lastIndex()));
}

// Graph units per second, metre… and back: a graph scale's mantissa / 10^(exponent + 1).
double perUnit(int exponent, int mantissa) { return mantissa / std::pow(10.0, exponent + 1); }

// Any other graph code gives None, so the window can neither be fitted nor scaled.
FittedQuantity graphQuantity(int q) {
    switch (q) {
        case graph::kX:
            return FittedQuantity::X;
        case graph::kY:
            return FittedQuantity::Y;
        case graph::kVx:
            return FittedQuantity::Vx;
        case graph::kVy:
            return FittedQuantity::Vy;
        default:
            return FittedQuantity::None;
    }
}

// The energy window's bars are scaled on the largest mechanical energy, or on the largest
// magnitude when none is above zero.
double energyScale(SessionContext& ctx, long n) {
    double largest = 0;
    for (long i = 1; i <= n; ++i) largest = std::fmax(largest, energiesAt(ctx.analysis, i).total());
    if (largest > 0) return largest;
    // The absolute values are taken only when no total is above zero: totals of −3 J and −5 J
    // scale on 5 J. All zero gives 1, so the bars' value per unit is never 0.
    for (long i = 1; i <= n; ++i) {
        largest = std::fmax(largest, std::fabs(energiesAt(ctx.analysis, i).total()));
    }
    return largest > 0 ? largest : 1;
}

// What tells that the table changed under a fit: its size, its times and a few values.
std::vector<double> signatureOf(SessionContext& ctx, const TimeSeries& s, FittedQuantity q) {
    // The quantity and the point count come first, so a window switched to another quantity never
    // matches. The first, middle and last samples and dt catch most refills of the table. A change
    // elsewhere in the table goes unseen.
    std::vector<double> sig = {static_cast<double>(q), static_cast<double>(s.t.size())};
    if (!s.t.empty()) {
        for (std::size_t i : {std::size_t{0}, s.t.size() / 2, s.t.size() - 1}) {
            sig.push_back(s.t[i]);
            sig.push_back(s.v[i]);
        }
    }
    sig.push_back(ctx.state.dt);
    return sig;
}

void fitNow(SessionContext& ctx, GraphFit& fit, int window) {
    fit.quantity = windowQuantity(ctx, window);
    const TimeSeries all = quantitySeries(ctx, fit.quantity);
    // The signature comes from the whole series, not from the range, so refreshGraphFit never
    // refits only because the range changed. The range setters refit directly instead.
    fit.signature = signatureOf(ctx, all, fit.quantity);
    fit.fittedOn = TimeSeries{{}, {}, all.name, all.unit};
    fit.fitted = false;
    fit.error.clear();
    // The result of an earlier fit stays in place, but fitted = false keeps graphFitLines from
    // showing it.
    if (fit.quantity == FittedQuantity::None || all.t.empty()) {
        fit.error = "Modélisation impossible en l'absence de courbe";
        return;
    }
    // Only this series is cut to fit.range.
    const TimeSeries s = quantitySeries(ctx, fit.quantity, fit.range);
    try {
        fit.result = fitting::fitSeries(fit.model, s.t, s.v);
        // These are the span of the times actually fitted, not of the whole curve.
        fit.firstTime = *std::min_element(s.t.begin(), s.t.end());
        fit.lastTime = *std::max_element(s.t.begin(), s.t.end());
        fit.fitted = true;
    } catch (const fitting::FitError& e) {
        fit.error = e.what();
    }
}

// A message pops up only on failure. The repaint path calls fitNow and stays silent.
void fitAndTell(SessionContext& ctx, GraphFit& fit, int window) {
    fitNow(ctx, fit, window);
    if (!fit.fitted) {
        ctx.user.message(fit.error, kFitTitle, MessageIcon::Information, MessageButtons::Ok);
    }
}

std::string number(SessionContext& ctx, double value) {
    return fitting::formatMeasured(value, 0, ctx.separator());
}

// Each quantity a window can fit: its name on the command line (none for the energy, which the
// batch mode does not fit), and the name and unit its result is written with.
struct QuantityRow {
    FittedQuantity quantity;
    const char* commandName;
    const char* name;
    const char* unit;
};

// Energy has no command name, so fittedQuantityNamed never returns it.
constexpr QuantityRow kQuantities[] = {
    {FittedQuantity::X, "x", "x", "m"},
    {FittedQuantity::Y, "y", "y", "m"},
    {FittedQuantity::Vx, "vx", "vx", "m/s"},
    {FittedQuantity::Vy, "vy", "vy", "m/s"},
    {FittedQuantity::Theta, "theta", "téta", "°"},
    {FittedQuantity::Energy, nullptr, "Em", "J"},
};

const QuantityRow* quantityRow(FittedQuantity quantity) {
    for (const QuantityRow& row : kQuantities) {
        if (row.quantity == quantity) return &row;
    }
    return nullptr;
}

}  // namespace

FittedQuantity fittedQuantityNamed(const std::string& name) {
    for (const QuantityRow& row : kQuantities) {
        if (row.commandName != nullptr && name == row.commandName) return row.quantity;
    }
    return FittedQuantity::None;
}

FittedQuantity windowQuantity(SessionContext& ctx, int window) {
    switch (window) {
        case plot_window::kFirst:
        case plot_window::kSecond:
            // The window number itself indexes the quantities assigned to the two time graphs.
            return graphQuantity(
                ctx.document.analysis.graphs.assigned[static_cast<std::size_t>(window)]);
        case plot_window::kTheta:
            return FittedQuantity::Theta;
        case plot_window::kEnergy:
            return FittedQuantity::Energy;
        default:
            return FittedQuantity::None;
    }
}

TimeSeries quantitySeries(SessionContext& ctx, FittedQuantity quantity, TimeRange range) {
    TimeSeries s;
    const WorldFrame& f = ctx.state.frame;
    const TrajectoryTable& table = ctx.table;
    PendulumContext pendulum = ctx.pendulumContext();
    const bool energyDefined =
        quantity != FittedQuantity::Energy || potentialEnergyDefined(ctx.analysis);
    const QuantityRow* row = quantityRow(quantity);
    if (row == nullptr) return s;
    s.name = row->name;
    s.unit = row->unit;
    // An energy without a defined potential keeps its name and unit but gets no points, so a fit
    // of it reports that there is no curve.
    if (!energyDefined) return s;
    const long n = shownCount(ctx);
    for (long i = 1; i <= n; ++i) {
        const double t = table.time(i, ctx.state.dt);
        if (!range.contains(t)) continue;
        double v = 0;
        switch (quantity) {
            case FittedQuantity::X:
                v = table.x(i) - f.originXm;
                break;
            case FittedQuantity::Y:
                // The table's y is subtracted from the origin's, so this value has the opposite
                // sign to the table's y.
                v = f.originYm - table.y(i);
                break;
            case FittedQuantity::Vx:
                v = table.vx(i);
                break;
            case FittedQuantity::Vy:
                v = table.vy(i);
                break;
            case FittedQuantity::Theta:
                // The angle is given in degrees. For example, 0.5 rad gives about 28.65°.
                v = thetaAt(pendulum, i) * 180 / kPi;
                break;
            case FittedQuantity::Energy:
                v = energiesAt(ctx.analysis, i).total();
                break;
            case FittedQuantity::None:
                break;
        }
        s.t.push_back(t);
        s.v.push_back(v);
    }
    return s;
}

GraphAxes graphAxes(SessionContext& ctx, int window) {
    GraphAxes axes;
    const FittedQuantity q = windowQuantity(ctx, window);
    if (q == FittedQuantity::None) return axes;
    const long n = shownCount(ctx);
    const TimeGraphs& g = ctx.document.analysis.graphs;
    switch (window) {
        case plot_window::kFirst:
        case plot_window::kSecond: {
            const auto w = static_cast<std::size_t>(window);
            const GraphScale& value = g.scales[static_cast<std::size_t>(g.assigned[w])];
            axes.scaled = g.scaled[w];
            axes.timePerUnit = perUnit(g.time.exponent, g.time.mantissa);
            axes.valuePerUnit = perUnit(value.exponent, value.mantissa);
            break;
        }
        case plot_window::kTheta: {
            const PendulumState::ThetaGraph& t = ctx.document.pendulum.graph;
            // A zero initial angle would give 0 per unit below, so it leaves the graph unscaled.
            axes.scaled = t.on && t.scaled && ctx.document.pendulum.initialAngle != 0;
            axes.timePerUnit = perUnit(t.timeExponent, t.timeMantissa);
            // θ0 reaches 10 units up the axis.
            axes.valuePerUnit = ctx.document.pendulum.initialAngle * 180 / kPi / 10;
            break;
        }
        case plot_window::kEnergy: {
            // The bars run from the first point at 0 to the last at 10 units, energies scaled so
            // that the largest reaches 10 units.
            axes.scaled =
                ctx.view[key::énergie].visible && n > 1 && potentialEnergyDefined(ctx.analysis);
            if (axes.scaled) {
                // For example, points from 0 s to 2 s give 0.2 s per unit. A largest energy of 4 J
                // gives 0.4 J per unit.
                axes.timeAtZero = ctx.table.time(1, ctx.state.dt);
                axes.timePerUnit = (ctx.table.time(n, ctx.state.dt) - axes.timeAtZero) / 10;
                axes.valuePerUnit = energyScale(ctx, n) / 10;
                // Points that all share one time give 0 s per unit and are left unscaled.
                axes.scaled = axes.timePerUnit > 0;
            }
            break;
        }
        default:
            break;
    }
    // An empty range gives the quantity's name and unit alone.
    const TimeSeries named = quantitySeries(ctx, q, TimeRange{false, 1, 0});
    axes.name = named.name;
    axes.unit = named.unit;
    // This catches every kind of window, for example a zero mantissa, or an infinite step from a
    // huge exponent gap.
    if (!(std::isfinite(axes.timePerUnit) && std::isfinite(axes.valuePerUnit) &&
          axes.timePerUnit > 0 && axes.valuePerUnit != 0)) {
        axes.scaled = false;
    }
    return axes;
}

void chooseGraphFit(SessionContext& ctx, GraphFit& fit, int window, fitting::ModelKind model) {
    fit.on = true;
    fit.model = model;
    fitAndTell(ctx, fit, window);
}

void setGraphFitRange(SessionContext& ctx, GraphFit& fit, int window, double from, double to) {
    // The bounds are put in order: 3 and 1 give the range from 1 s to 3 s.
    fit.range = TimeRange{false, std::min(from, to), std::max(from, to)};
    if (fit.on) fitAndTell(ctx, fit, window);
}

void clearGraphFitRange(SessionContext& ctx, GraphFit& fit, int window) {
    // This restores the default range, which graphFitLines does not print.
    fit.range = TimeRange{};
    if (fit.on) fitAndTell(ctx, fit, window);
}

// The model and the last result are kept. chooseGraphFit turns the fit on again and refits.
void removeGraphFit(GraphFit& fit) {
    fit.on = false;
    fit.fitted = false;
    fit.error.clear();
    fit.range = TimeRange{};
}

void refreshGraphFit(SessionContext& ctx, GraphFit& fit, int window) {
    // While a run computes its points the fit waits for the whole table, rather than being made
    // again at every repaint.
    if (!fit.on || ctx.state.running) return;
    const FittedQuantity q = windowQuantity(ctx, window);
    const TimeSeries all = quantitySeries(ctx, q);
    // fitNow, not fitAndTell, is called here, so a repaint never opens a message box.
    if (signatureOf(ctx, all, q) != fit.signature) fitNow(ctx, fit, window);
}

std::vector<std::string> graphFitLines(SessionContext& ctx, const GraphFit& fit) {
    if (!fit.on) return {};
    if (!fit.fitted) return {fit.error};
    const char sep = ctx.separator();
    std::vector<std::string> lines =
        fitting::resultLines(fit.result, fit.fittedOn.name, fit.fittedOn.unit, sep);
    const auto& v = fit.result.values;
    const auto& u = fit.result.uncertainties;
    // The acceleration of a fall, y upward: y = a·t² + … gives g = −2a; vy = a·t + b gives g = −a.
    if (fit.quantity == FittedQuantity::Y && fit.model == fitting::ModelKind::Quadratic) {
        // The g line goes right after the first result line.
        lines.insert(lines.begin() + 1,
                     "g = −2a = " + fitting::formatMeasured(-2 * v[0], 2 * u[0], sep) + " m/s²");
    } else if (fit.quantity == FittedQuantity::Vy && fit.model == fitting::ModelKind::Linear) {
        lines.insert(lines.begin() + 1,
                     "g = −a = " + fitting::formatMeasured(-v[0], u[0], sep) + " m/s²");
    }
    // A fit over part of the curve says which times it used.
    if (!fit.range.all) {
        lines.push_back("sur t de " + number(ctx, fit.range.from) + " s à " +
                        number(ctx, fit.range.to) + " s");
    }
    return lines;
}

}  // namespace velmora
