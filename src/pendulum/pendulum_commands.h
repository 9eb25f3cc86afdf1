#pragma once

#include "core/context.h"
#include "pendulum/pendulum_context.h"

namespace velmora {

inline constexpr const char* kPendulumTitle = "Pendule simple";

// "&Pendule simple" (menu `mnupendule`): selects the pendulum, asks for the thread's length and
// the initial angle, and draws the pendulum at rest at that angle. A wrong decimal separator or
// a value out of its range is refused with a message and the command starts again; an empty
// answer ends it.
void pendulumCommand(PendulumContext& ctx);

// The menus the pendulum does without (the x(t)… graphs, solid friction, the stop-at limits), and
// its θ(t) window's menu.
void applyPendulumMenus(Context& ctx);

// A pendulum simulation was just opened: L and θ0 get their defaults if the file gave none, and
// the menus are those of the set-up.
void pendulumOpened(PendulumContext& ctx);

// Where the set-up puts G0, in drawing units: the place the window's size gives, moved where
// needed so that the longest thread at the largest angle stays inside the simulation area.
struct UnitPoint {
    double x = 0, y = 0;
};
UnitPoint pendulumOrigin(const WindowMetrics& window, const WorldFrame& frame);

// The picture at the initial angle: the dashed vertical from G0 up to the point of suspension S,
// the support and its hatching, G0, the thread, the bob, the arc of the angle and its value.
// `printOverPreviousAngle` first prints the previous picture's angle text in the background
// colour, as the set-up does.
void drawPendulum(PendulumContext& ctx, bool printOverPreviousAngle = false);

// The mark of G0 that stands for the origin's cross while the pendulum is selected: a black
// cross and "Go".
void drawPendulumOriginMark(ForcesContext& ctx);

// How many points a run of `N` steps stores: N, and never more than the pendulum's arrays hold.
long pendulumPointLimit(double N);

// The thread's length and the initial angle a drawing or a run uses: those set, or the defaults
// of a first set-up when none was made.
double threadLengthOf(const PendulumState& p);
double initialAngleOf(const PendulumState& p);

}  // namespace velmora
