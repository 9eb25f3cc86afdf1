#pragma once

#include <utility>

#include "core/context.h"
#include "core/presentation.h"
#include "forces/guarded_steps.h"
#include "forces/pointer_branches.h"

namespace velmora {

// Menu "&Champ": the uniform fields g, g·sin(alpha), E and B.
void gFieldCommand(Context& ctx);          // mnug
void gSinAlphaCommand(Context& ctx);       // mnugsinalpha
void electricFieldCommand(Context& ctx);   // mnue: arms the drag of E
void magneticFieldCommand(Context& ctx);   // mnub: opens `cadreB`
void modifyElectricFieldCommand(Context& ctx);  // mnumodifE: opens `Frmmodif` for E
void modifyMagneticFieldCommand(Context& ctx);  // mnumodifB: opens `Frmmodif` for B
void deleteFieldsCommand(Context& ctx);    // mnuchampsuppr

// The drag of E, as the pointer dispatcher hands it over.
StepFlow electricFieldMove(Context& ctx, const PointerEvent& event);
StepFlow electricFieldRelease(Context& ctx, const PointerEvent& event);

// The E and B purposes of `Frmmodif`: the value the boxes go back to, and the OK button.
std::pair<double, double> currentElectricField(Context& ctx);
void applyElectricFieldModification(Context& ctx);
std::pair<double, double> currentMagneticField(Context& ctx);
void applyMagneticFieldModification(Context& ctx);

// The buttons of `cadreB`: "+", "-", "*10", "/10", "<"/">" and "OK".
void bPlusClick(Context& ctx);        // CmdB1
void bMinusClick(Context& ctx);       // cmdB2
void bStepTimes10Click(Context& ctx); // cmdB11
void bStepBy10Click(Context& ctx);    // cmdB22
void bDirectionClick(Context& ctx);   // cmdB3
void bOkClick(Context& ctx);          // cmdokB

// The symbols of g (or g'), E and B, as the scene redraw shows them.
void drawFields(Context& ctx);

// The buttons of `cadreB` in the presentation.
void defineFieldControls(Presentation& view);

// Readout values: "#0.0" of a whole number of degrees, as the E readouts show angles.
double wholeDegrees(double angle);

}  // namespace velmora
