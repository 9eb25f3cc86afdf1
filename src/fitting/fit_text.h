#pragma once

#include <string>
#include <vector>

#include "fitting/least_squares.h"

namespace velmora::fitting {

// "9.812 ± 0.013": the uncertainty to two significant figures and the value to the same decimal
// place, with the given decimal separator. Without an uncertainty (an exact fit) the value keeps
// six significant figures.
std::string formatMeasured(double value, double uncertainty, char decimalSeparator);

// The result as the windows show it and copy it: the model's formula, one line per parameter
// "name = value ± u unit", then "écart quadratique moyen = … unit" and the number of points.
// `quantity` names the fitted quantity in the formula ("y", "vx", "téta").
std::vector<std::string> resultLines(const FitResult& result, const std::string& quantity,
                                     const std::string& quantityUnit, char decimalSeparator);

}  // namespace velmora::fitting
