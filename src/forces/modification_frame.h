#pragma once

#include <optional>
#include <string>

#include "core/presentation.h"
#include "forces/forces_context.h"

namespace velmora {

// Defines the frame's controls in the presentation: the boxes "Txtmodifvaleur" and
// "Txtmodifangle", the check box "Checkmodifcoordonnees", the buttons "cmdmodifok" and
// "Cmdmodifannuler" (the frame "Frmmodif" itself is defined with the window).
void defineModificationFrame(Presentation& view);

// Shows the frame for `purpose` with its caption, the magnitude (`formatValue`) and the angle
// ("#0.0").
void openModificationFrame(ForcesContext& ctx, int purpose, const std::string& caption,
                           double magnitude, double angle);

// The frame's buttons and the Enter keys of its boxes, as the window calls them. The window
// writes the boxes' texts into their captions and the check box into `checked` before calling.
void cmdmodifok(ForcesContext& ctx);
void cmdmodifannuler(ForcesContext& ctx);
// Enter in the value box: true when the focus must move to "Txtmodifangle".
bool txtmodifvaleurKeyPress(ForcesContext& ctx, int keyAscii);
// Enter in the angle box fires OK.
void txtmodifangleKeyPress(ForcesContext& ctx, int keyAscii);

// A typed number in the regional form. Not a number raises VbError 13 (type mismatch, which the
// error table does not list); a number of the right form too large for a double raises 6.
double readTypedNumber(const ForcesContext& ctx, const std::string& text);

// Asks a number with an input box; nullopt when the answer is empty (Cancel). An answer with the
// other decimal separator is refused with the regional-settings message and asked again.
std::optional<double> askNumber(ForcesContext& ctx, const std::string& prompt,
                                const std::string& title, const std::string& defaultText);

}  // namespace velmora
