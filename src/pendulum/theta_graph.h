#pragma once

#include "core/armed_tool.h"
#include "core/run_observer.h"
#include "pendulum/pendulum_context.h"

namespace velmora {

// The pendulum's θ(t) window, form `téta` "téta = f(t)": the layout, the axes and the plotter of
// the time-graph windows on a third window, with θ0 reaching 10 units up the value axis, and a
// pointer that reads times, angles and durations off the curve.

// Defines the window's controls in the presentation model: "téta" (visible: the window is open;
// caption: its title) and "téta.lblechelle", "téta.lblt", "téta.Etiquette1", "téta.lblx",
// "téta.Etiquette2".
void defineThetaWindowControls(Presentation& view);

// "téta(t)" (menu `mnutéta`): the window on, drawn by a redraw of the scene; then the main
// readout waits for the pointer with "t(s)" and "téta(°)".
void thetaMenuCommand(PendulumContext& ctx);

// dessinetéta, the scene redraw's step: the window set up again, its axes and scale labels, the
// time scale from the table's points. With no initial angle the window cannot be drawn: the user
// is told, the window's flag goes off and the scene is drawn again; the answer is then false.
bool dessineteta(PendulumContext& ctx);
// modetracetéta: point i of the table into the window, at the scales of its last preparation,
// when the window is on and the pendulum selected.
void modetraceteta(PendulumContext& ctx, long i);
// Whether the redraw and the runs draw into the window: it is on, and the motion is a pendulum's.
bool thetaWindowFollows(const PendulumContext& ctx);

// The window was resized: set up again and every point plotted again.
void replotThetaWindow(PendulumContext& ctx);
// The window goes (its close box, "&Supprimer" of the Fenêtres menu, the graph windows
// unloaded): its flag off, its menu unchecked, the window closed.
void closeThetaWindow(PendulumContext& ctx);

// θ of point i, radians: as the last pendulum run computed it, or from the bob's position in the
// table when the table holds no such run (an opened trajectory file).
double thetaAt(const PendulumContext& ctx, long i);

// The pointer on the window's plot, in graph units (time across, θ up): the press records the
// first point; a move without a button reads t and θ in the main readout; a move with the button
// held shows the duration from the first point with a dotted segment; the release draws the
// measure and, for a click without a drag, marks the bob's place at the angle pointed among the
// main window's cross marks.
void thetaPointerPress(PendulumContext& ctx, const PointerEvent& event);
void thetaPointerMove(PendulumContext& ctx, const PointerEvent& event);
void thetaPointerRelease(PendulumContext& ctx, const PointerEvent& event);

// Follows a pendulum run into the window: set up when the run starts, at the time scale of the
// whole run, each point plotted as it is computed, and set up and plotted again from the final
// table when the run ends.
class ThetaRunFollower : public RunObserver {
public:
    explicit ThetaRunFollower(PendulumContext ctx) : m_ctx(ctx) {}
    void runStarted() override;
    void pointComputed(long i) override;
    void runEnded() override;
    // The window was resized during a run: set up again at the run's scale with the points
    // computed so far. False when no run is being followed.
    bool replotWindow();

private:
    PendulumContext m_ctx;
    bool m_following = false;
    long m_runPoints = 0;  // the points the whole run would compute
    long m_lastPoint = 0;  // the last point computed
};

}  // namespace velmora
