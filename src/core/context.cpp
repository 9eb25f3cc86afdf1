#include "core/context.h"

#include "core/number_format.h"

namespace velmora {

double Context::scaleWidth() const {
    return window.scaleApplied ? state.frame.scaleWindow.width() : window.clientWidthTwips;
}

double Context::scaleHeight() const {
    return window.scaleApplied ? state.frame.scaleWindow.height() : window.clientHeightTwips;
}

double Context::lengthToTwipsX(double units) const {
    return units * window.clientWidthTwips / scaleWidth();
}

double Context::lengthToTwipsY(double units) const {
    return units * window.clientHeightTwips / scaleHeight();
}

double Context::twipsToLengthY(double twips) const {
    return twips * scaleHeight() / window.clientHeightTwips;
}

double Context::unitsToTwipsX(double units) const {
    const double left = window.scaleApplied ? state.frame.scaleWindow.left : 0;
    return lengthToTwipsX(units - left);
}

double Context::unitsToTwipsY(double units) const {
    const double top = window.scaleApplied ? state.frame.scaleWindow.top : 0;
    return lengthToTwipsY(units - top);
}

std::string Context::format(double value, const std::string& pattern) const {
    return formatNumber(value, pattern, separator());
}

}  // namespace velmora
