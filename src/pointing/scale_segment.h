#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "core/user_port.h"

namespace velmora {

// The segment dragged across an object of known length in a pointing module's window, and the
// distance the user typed for it. The ends are in the window's units (twips).
struct ScaleSegment {
    double x0 = 0, y0 = 0;     // start P0
    double x1 = 0, y1 = 0;     // end P1
    std::string distanceText;  // as typed
    double distance = 0;       // metres

    // A segment exists once any coordinate is non-zero.
    bool isSet() const { return x0 != 0 || y0 != 0 || x1 != 0 || y1 != 0; }
    double length() const { return std::hypot(x1 - x0, y1 - y0); }
};

// The real distance typed for a dragged segment.
struct ScaleEntry {
    double distance = 0;  // metres
    std::string text;     // as typed
};

// The end of a scale drag from (x0, y0) to (x1, y1): a segment of zero length is refused with
// "Saisie de l'échelle incorrecte. Recommencer !" (false); otherwise true, and the caller asks
// the distance.
bool acceptScaleDrag(UserPort& user, double x0, double y0, double x1, double y1);

// Asks "Distance réelle entre les 2 points sélectionnés (en m ) : " with 1 as default (in
// `formatShort`). An empty answer, a wrong decimal separator (refused with the regional-settings
// message) and a distance that is not a number or lies outside 1E-40 to 1E40 (refused with
// "Réessayer"; a negative distance too) give nothing.
std::optional<ScaleEntry> askScaleDistance(UserPort& user, bool commaDecimal,
                                           const std::string& formatShort);

// The status panel text of a scale: "Echelle : " + the distance formatted "###0.0#" + " m".
std::string scalePanelText(double distance, char decimalSeparator);

}  // namespace velmora
