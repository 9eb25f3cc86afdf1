#pragma once

#include <utility>

#include "core/armed_tool.h"
#include "core/guarded_steps.h"
#include "core/presentation.h"
#include "forces/forces_context.h"

namespace velmora {

// Menu "&Champ": the uniform fields g, g·sin(alpha), E and B.
void gFieldCommand(ForcesContext& ctx);               // mnug
void gSinAlphaCommand(ForcesContext& ctx);            // mnugsinalpha
void electricFieldCommand(ForcesContext& ctx);        // mnue: arms the drag of E
void magneticFieldCommand(ForcesContext& ctx);        // mnub: opens `cadreB`
void modifyElectricFieldCommand(ForcesContext& ctx);  // mnumodifE: opens `Frmmodif` for E
void modifyMagneticFieldCommand(ForcesContext& ctx);  // mnumodifB: opens `Frmmodif` for B
void deleteFieldsCommand(ForcesContext& ctx);         // mnuchampsuppr

// The drag of E, as the pointer dispatcher hands it over.
StepFlow electricFieldMove(ForcesContext& ctx, const PointerEvent& event);
StepFlow electricFieldRelease(ForcesContext& ctx, const PointerEvent& event);

// The E and B purposes of `Frmmodif`: the value the boxes go back to, and the OK button.
std::pair<double, double> currentElectricField(ForcesContext& ctx);
void applyElectricFieldModification(ForcesContext& ctx);
std::pair<double, double> currentMagneticField(ForcesContext& ctx);
void applyMagneticFieldModification(ForcesContext& ctx);

// The buttons of `cadreB`: "+", "-", "*10", "/10", "<"/">" and "OK".
void bPlusClick(ForcesContext& ctx);         // CmdB1
void bMinusClick(ForcesContext& ctx);        // cmdB2
void bStepTimes10Click(ForcesContext& ctx);  // cmdB11
void bStepBy10Click(ForcesContext& ctx);     // cmdB22
void bDirectionClick(ForcesContext& ctx);    // cmdB3
void bOkClick(ForcesContext& ctx);           // cmdokB

// The readout frame `cadre3` is narrowed while the B frame or the modification of B is open.
// Every way out of them gives it back its full width: `leaveBFrame` closes the B frame, when
// open, without applying anything; `restoreReadoutWidth` only widens the readout.
void leaveBFrame(ForcesContext& ctx);
void restoreReadoutWidth(ForcesContext& ctx);

// The symbols of g (or g'), E and B, as the scene redraw shows them.
void drawFields(ForcesContext& ctx);
// The arrow of g drawn over as a band of 5z + 1 parallel arrows (z the zoom factor), one drawing
// unit apart, as the simple pendulum's set-up shows the field it swings in.
void drawGArrowBand(ForcesContext& ctx);

// The buttons of `cadreB` in the presentation.
void defineFieldControls(Presentation& view);

// Readout values: "#0.0" of a whole number of degrees, as the E readouts show angles.
double wholeDegrees(double angle);

}  // namespace velmora
