#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/context.h"
#include "core/presentation.h"

namespace velmora {

// What the modification frame `Frmmodif` is editing.
enum FrmmodifPurpose : int {
    kModifyVelocity = 1,
    kModifyForce = 2,
    kModifyElectricField = 3,
    kModifyMagneticField = 4,
};

// The fields plug their own purposes into the frame: `current` gives the magnitude and angle
// (degrees) the boxes return to after a refused entry, `apply` is their part of the OK button.
struct FieldModification {
    std::function<std::pair<double, double>(Context&)> current;
    std::function<void(Context&)> apply;
};

struct FrmmodifHandlers {
    FieldModification electricField;
    FieldModification magneticField;
};

// Defines the frame's controls in the presentation: the boxes "Txtmodifvaleur" and
// "Txtmodifangle", the check box "Checkmodifcoordonnees", the buttons "cmdmodifok" and
// "Cmdmodifannuler" (the frame "Frmmodif" itself is defined with the window).
void defineModificationFrame(Presentation& view);

// Shows the frame for `purpose` with its caption, the magnitude (`formatValue`) and the angle
// ("#0.0").
void openModificationFrame(Context& ctx, int purpose, const std::string& caption, double magnitude,
                           double angle);

// The frame's buttons and the Enter keys of its boxes, as the window calls them. The window
// writes the boxes' texts into their captions and the check box into `checked` before calling.
void cmdmodifok(Context& ctx, const FrmmodifHandlers& handlers = FrmmodifHandlers{});
void cmdmodifannuler(Context& ctx);
// Enter in the value box: true when the focus must move to "Txtmodifangle".
bool txtmodifvaleurKeyPress(Context& ctx, int keyAscii);
// Enter in the angle box fires OK.
void txtmodifangleKeyPress(Context& ctx, int keyAscii,
                           const FrmmodifHandlers& handlers = FrmmodifHandlers{});

// A typed number in the regional form. Not a number raises VbError 13 (type mismatch, which the
// error table does not list); a number of the right form too large for a double raises 6.
double readTypedNumber(const Context& ctx, const std::string& text);

// Asks a number with an input box; nullopt when the answer is empty (Cancel). An answer with the
// other decimal separator is refused with the regional-settings message and asked again.
std::optional<double> askNumber(Context& ctx, const std::string& prompt, const std::string& title,
                                const std::string& defaultText);

}  // namespace velmora
