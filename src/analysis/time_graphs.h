#pragma once

#include <array>

#include "core/context.h"
#include "core/run_observer.h"

namespace velmora {

// The quantities a time-graph window can show, numbered as the window assignment stores them.
namespace graph {
constexpr int kNone = 0;
constexpr int kX = 1;
constexpr int kY = 2;
constexpr int kVx = 3;
constexpr int kVy = 4;
// fenetre1 and fenetre2.
constexpr int kWindows = 2;
}  // namespace graph

// A graph unit stands for mantissa / 10^(exponent + 1) seconds, metres or m/s.
struct GraphScale {
    int exponent = 0;
    int mantissa = 10;
};

// Which quantity each graph window shows, which quantities are on, and the scales of the last
// preparation.
struct TimeGraphs {
    std::array<int, graph::kWindows> assigned{};  // graph::kNone … graph::kVy
    std::array<bool, 5> shown{};                  // by quantity; index 0 unused
    GraphScale time;
    std::array<GraphScale, 5> scales{};  // by quantity
    // Whether each window's last preparation found its scales (a trajectory to draw): the
    // redraw plots points only into such a window; without, it shows its axes alone.
    std::array<bool, graph::kWindows> scaled{};
    // The last point plotted in each window, from which the continuous style draws on.
    std::array<bool, graph::kWindows> hasLast{};
    std::array<double, graph::kWindows> lastA{}, lastB{};
};

// What the graph commands work on: the shared context, the graphs' state and the surfaces of the
// two windows (never null: the session gives a surface that draws nothing while no window
// exists).
struct GraphContext : Context {
    TimeGraphs& graphs;
    std::array<Surface*, graph::kWindows> surfaces;
};

// Defines the windows' controls in the presentation model: "fenetre1" and "fenetre2" (visible:
// the window is open; caption: its title) and, for each, "<window>.lblechelle",
// "<window>.lblt", "<window>.Etiquette1", "<window>.lblx", "<window>.Etiquette2".
void defineGraphWindowControls(Presentation& view);

// x(t), y(t), vx(t), vy(t) in the Fenêtres menu: toggles quantity q.
void toggleGraphQuantity(GraphContext& ctx, int quantity);
// "&Supprimer": every graph window freed and closed.
void removeGraphWindows(GraphContext& ctx);
// The close box of window w (0: fenetre1, 1: fenetre2).
void closeGraphWindow(GraphContext& ctx, int window);
// The windows go with a minimised main window: flags cleared, menus unchecked, windows closed.
void unloadGraphWindows(GraphContext& ctx);

// The scene redraw's steps: each assigned window set up again from the current table
// (preparefenetre), then point i plotted into each of them (modetracefenetre).
void prepareGraphWindows(GraphContext& ctx);
void plotGraphPoint(GraphContext& ctx, long i);
// Window w was resized: set up again and every point plotted again, in that window only.
void replotGraphWindow(GraphContext& ctx, int window);

// The scale rules, exposed for the pendulum's θ(t) window and for tests.
// echelletemps: the time scale of a run of `pointCount` steps of `dt`; needs dt·pointCount > 0.
GraphScale echelletemps(double dt, long pointCount);
// echellegrandeur: the scale of a largest magnitude M > 0.
GraphScale echellegrandeur(double largestMagnitude);

// The axes of a graph window in its coordinate system (−1, 12)–(12, −12), with the quantity's
// name at (0, 11); and one point in plot style `style` (modetracefenetre). `last*` is the
// window's previous point for the continuous style, updated by the call.
void axesfenetre(Surface& surface, const char* name);
void modetracefenetre(Surface& surface, int style, Colour colour, long i, double a, double b,
                      bool& hasLast, double& lastA, double& lastB);

// Follows a run into the assigned windows: prepared when the run starts, each point plotted as
// it is computed (the scales widen, and the window is plotted again, when a point would leave
// it), and prepared and plotted again from the final table when the run ends.
class GraphRunFollower : public RunObserver {
public:
    explicit GraphRunFollower(GraphContext ctx) : m_ctx(std::move(ctx)) {}
    void runStarted() override;
    void pointComputed(long i) override;
    void runEnded() override;
    // Window w was resized while a run is followed: it is set up again at the run's scales with
    // the points computed so far. False when no run is being followed (replotGraphWindow then
    // applies).
    bool replotWindow(int window);

private:
    // What the run has shown so far in one window: the quantity it follows, whether that
    // quantity's scale is known yet, and the largest magnitude computed so far.
    struct Followed {
        int quantity = graph::kNone;
        bool scaleKnown = false;
        double largest = 0;
    };
    // Window w is cleared and its axes, labels and points 1..i drawn again.
    void redrawWindow(int window, long i);

    GraphContext m_ctx;
    std::array<Followed, graph::kWindows> m_followed{};
    bool m_timeKnown = false;
    bool m_following = false;  // between runStarted and runEnded
    long m_lastPoint = 0;      // the last point computed
};

}  // namespace velmora
