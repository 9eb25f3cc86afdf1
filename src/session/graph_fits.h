#pragma once

#include <array>
#include <string>
#include <vector>

#include "fitting/least_squares.h"
#include "session/document.h"

namespace velmora {

// The windows that plot a quantity against time, as their fits and their graduated axes number
// them: the two time-graph windows, the pendulum's θ(t) window and the energy window.
namespace plot_window {
constexpr int kFirst = 0;
constexpr int kSecond = 1;
constexpr int kTheta = 2;
constexpr int kEnergy = 3;
constexpr int kCount = 4;
}  // namespace plot_window

// What can be fitted against time: the table's positions (from G, y upward) and velocities, the
// pendulum's angle (degrees) and the mechanical energy.
enum class FittedQuantity { None, X, Y, Vx, Vy, Theta, Energy };

// The command line's names: "x", "y", "vx", "vy", "theta"; None for any other.
FittedQuantity fittedQuantityNamed(const std::string& name);

// A quantity's values at the table's points, each at its own time (evenly spaced for a computed
// run, the images' times for a recording that carries them).
struct TimeSeries {
    std::vector<double> t, v;
    std::string name;  // "x", "téta", "Em"…
    std::string unit;  // "m", "m/s", "°", "J"
};

// A range of times (s); `all` takes every point.
struct TimeRange {
    bool all = true;
    double from = 0, to = 0;
    bool contains(double t) const { return all || (t >= from && t <= to); }
};

TimeSeries quantitySeries(SessionContext& ctx, FittedQuantity quantity, TimeRange range = {});
// The quantity window w shows now (None for a free window).
FittedQuantity windowQuantity(SessionContext& ctx, int window);

// The fit of one window: the model chosen, the range, and the last result with what it was
// computed from, so that it follows a new run or a new table by itself.
struct GraphFit {
    bool on = false;
    fitting::ModelKind model = fitting::ModelKind::Linear;
    TimeRange range;
    bool fitted = false;  // `result` holds a fit; else `error` says why there is none
    fitting::FitResult result;
    double firstTime = 0, lastTime = 0;  // the times of the points fitted (s)
    std::string error;
    TimeSeries fittedOn;  // name and unit of the quantity fitted (its values are not kept)
    FittedQuantity quantity = FittedQuantity::None;
    std::vector<double> signature;
};

// How a window's graph units read: time t = timeAtZero + a·timePerUnit (s), value
// v = b·valuePerUnit. `scaled` is false while the window shows no curve.
struct GraphAxes {
    bool scaled = false;
    double timeAtZero = 0, timePerUnit = 1, valuePerUnit = 1;
    std::string name, unit;
};
GraphAxes graphAxes(SessionContext& ctx, int window);

// The fit commands of window w's "Modélisation" menu. Choosing a model fits it at once; a fit that
// cannot be made is told in a message box titled "Modélisation" and kept as its text.
void chooseGraphFit(SessionContext& ctx, GraphFit& fit, int window, fitting::ModelKind model);
// The range dragged on the graph, in seconds either way round; the fit, if any, follows it.
void setGraphFitRange(SessionContext& ctx, GraphFit& fit, int window, double from, double to);
void clearGraphFitRange(SessionContext& ctx, GraphFit& fit, int window);
void removeGraphFit(GraphFit& fit);
// Brings the fit up to date with what the window shows now, without a message.
void refreshGraphFit(SessionContext& ctx, GraphFit& fit, int window);

// The result as the window shows it: the fit's lines, with "g = −2a" for a quadratic of y(t)
// (and "g = −a" for a straight line of vy(t)), the range when one was chosen; or the error.
std::vector<std::string> graphFitLines(SessionContext& ctx, const GraphFit& fit);

}  // namespace velmora
