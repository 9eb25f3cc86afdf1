/*
 * Checks the two steps of setting a scale, the drag and then the typed real distance, and formats
 * the scale's status-panel text. Messages go through UserPort. A caller asks for the distance only
 * after acceptScaleDrag returns true.
 */
#include "pointing/scale_segment.h"

#include "core/number_format.h"

namespace velmora {

namespace {

constexpr const char* kScaleTitle = "Echelle";
constexpr double kSmallest = 1e-40;
constexpr double kLargest = 1e40;

}  // namespace

bool acceptScaleDrag(UserPort& user, double x0, double y0, double x1, double y1) {
    // The length is 0 only when both ends coincide; any other drag is accepted.
    if (std::hypot(x1 - x0, y1 - y0) != 0) return true;
    user.message("Saisie de l'échelle incorrecte. Recommencer !", kScaleTitle,
                 MessageIcon::Information, MessageButtons::Ok);
    return false;
}

std::optional<ScaleEntry> askScaleDistance(UserPort& user, bool commaDecimal,
                                           const std::string& formatShort) {
    const char separator = commaDecimal ? ',' : '.';
    const std::string text =
        user.inputBox("Distance réelle entre les 2 points sélectionnés (en m ) : ", kScaleTitle,
                      formatNumber(1, formatShort, separator));
    if (refuseWrongSeparator(user, text, commaDecimal)) return std::nullopt;
    if (text.empty()) return std::nullopt;
    // Parses with the separator the regional setting implies. The bounds that follow also refuse
    // zero and negative lengths.
    const auto distance = readRegional(text, separator);
    // A length is positive: a negative one would turn the measured positions over.
    if (!distance || *distance < kSmallest || *distance > kLargest) {
        user.message("Réessayer", "Saisie incorrecte", MessageIcon::Information,
                     MessageButtons::Ok);
        return std::nullopt;
    }
    // The text is kept as typed, so the label drawn with the segment shows what the user entered.
    return ScaleEntry{*distance, text};
}

std::string scalePanelText(double distance, char decimalSeparator) {
    return "Echelle : " + formatNumber(distance, "###0.0#", decimalSeparator) + " m";
}

}  // namespace velmora
