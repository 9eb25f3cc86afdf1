#include "core/context.h"

#include "core/number_format.h"

namespace velmora {

double Context::scaleWidth() const {
    return window.scaleApplied ? state.frame.scaleWindow.width() : window.clientWidthTwips;
}

double Context::scaleHeight() const {
    return window.scaleApplied ? state.frame.scaleWindow.height() : window.clientHeightTwips;
}

// Twips per drawing unit, the same across and down, as the drawing surface maps its units to
// pixels: the controls placed beside the drawing then line up with it.
static double twipsPerUnit(const Context& ctx) {
    return squareUnitScale(ctx.window.clientWidthTwips, ctx.window.clientHeightTwips,
                           ctx.scaleWidth(), ctx.scaleHeight());
}

double Context::lengthToTwipsX(double units) const { return units * twipsPerUnit(*this); }

double Context::lengthToTwipsY(double units) const { return units * twipsPerUnit(*this); }

double Context::twipsToLengthY(double twips) const { return twips / twipsPerUnit(*this); }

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
