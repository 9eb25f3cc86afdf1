#pragma once

#include <cstddef>
#include <vector>

#include "analysis/time_graphs.h"
#include "core/colour.h"
#include "forces/forces_context.h"

namespace velmora {

// A point marked with the distance tool by a click without a drag, in drawing units.
struct CrossMark {
    float x = 0;
    float y = 0;
};

// What the measuring tools leave on the drawing for the scene redraw to draw again: the
// trajectory points that carry a velocity vector, an acceleration vector or an energy readout,
// in the order they were chosen, and the points marked with a cross.
struct MeasureMarks {
    // A list holds at most this many marks; a mark beyond it is drawn but not kept.
    static constexpr std::size_t kCapacity = 10000;

    std::vector<long> velocity;
    std::vector<long> acceleration;
    std::vector<long> energy;
    std::vector<CrossMark> crosses;

    void clear() {
        velocity.clear();
        acceleration.clear();
        energy.clear();
        crosses.clear();
    }
};

// The state of the measuring subsystem: the marks, the time graphs, the tools' pointer colour
// and the last vector read.
struct AnalysisState {
    MeasureMarks marks;
    TimeGraphs graphs;
    // The crosshair, rubber lines, arcs and crosses of the position, distance and angle tools.
    Colour pointerColour = paletteColour(1);
    // Magnitude and angle (degrees) of the last velocity or acceleration vector measured.
    double lastMagnitude = 0;
    double lastAngle = 0;
    // Joules added to every potential energy, kept to single precision as the user typed it.
    float potentialOffset = 0;
    // The values grid has not been shown yet since the last reset.
    bool valuesGridFirstDisplay = true;
    // Significant figures of the table of values (3, 4 or 6, chosen in its menu).
    int valuesDigits = 4;

    // The reset state: no mark, no graph, the default pointer colour.
    // The table's significant figures are the user's choice of display, kept like the menu's
    // check mark.
    void reset() {
        const int digits = valuesDigits;
        *this = AnalysisState{};
        valuesDigits = digits;
    }
};

// What the measuring tools work on: the forces' context, whose vector drawing and pointer clamp
// they use, with this subsystem's state.
struct AnalysisContext : ForcesContext {
    AnalysisState& analysis;
};

}  // namespace velmora
