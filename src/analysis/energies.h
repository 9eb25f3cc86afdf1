#pragma once

#include "analysis/analysis_state.h"

namespace velmora {

// Kinetic, potential and mechanical energy of point i of the table, in joules. The potential
// energy is that of the fields g and E, or of the spring, plus the offset the user chose.
struct Energies {
    double kinetic = 0;
    double potential = 0;
    double total() const { return kinetic + potential; }
};

// Whether the motion has a potential energy: a spring, or a field g or E.
bool potentialEnergyDefined(const AnalysisContext& ctx);
// With `withOffset` false the offset chosen by the user is left out.
Energies energiesAt(const AnalysisContext& ctx, long i, bool withOffset = true);

// The Energies submenu.
void energiesMenuOpened(AnalysisContext& ctx);                       // opening "&Energies"
void energyBarsCommand(AnalysisContext& ctx, bool alongTrajectory);  // the two bar drawings
void energyEnvelopesCommand(AnalysisContext& ctx);                   // "&Enveloppes"
void energyPointCommand(AnalysisContext& ctx);  // "&Point par point": arms its tool
// "&Fenêtre": the energies over time in the window `énergie`, drawn on `window`.
void energyWindowCommand(AnalysisContext& ctx, Surface& window);
// The window's drawing alone, from the current table: the command's, and again when the window
// changes size.
void drawEnergyWindow(AnalysisContext& ctx, Surface& window);
void potentialOffsetCommand(AnalysisContext& ctx);  // "&Modification Energie potentielle …"

// The energy window's step between the points it draws, for a table of `pointCount` points.
long energyWindowStep(long pointCount);

// Defines the energy window's controls: "énergie" (visible: open; caption "Energies") and its two
// labels "énergie.lblaidex", "énergie.lblaidey", whose captions are their tooltips.
void defineEnergyWindowControls(Presentation& view);

// The scene redraw's step: the readout of every point chosen with the point-by-point tool.
void drawEnergyMarks(AnalysisContext& ctx);

}  // namespace velmora
