/*
 * Turns fit results into text. formatMeasured rounds a value to the decimal place set by its
 * uncertainty, switching to scientific notation when fixed decimals would not do. resultLines
 * builds the formula line, one line per parameter with its unit from parameterUnit, and a closing
 * root-mean-square line. Every printed number goes through withSeparator, so the caller's decimal
 * separator replaces the point.
 */
#include "fitting/fit_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmora::fitting {

namespace {

std::string withSeparator(std::string text, char separator) {
    for (char& c : text) {
        if (c == '.') c = separator;
    }
    return text;
}

// The precision comes before the value because "%.*" takes its precision as the first argument.
std::string printed(const char* format, double a, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, digits, a);
    return buffer;
}

}  // namespace

std::string formatMeasured(double value, double uncertainty, char decimalSeparator) {
    // A NaN or infinite value prints as "?".
    if (!std::isfinite(value)) return "?";
    // A zero, negative, NaN or infinite uncertainty counts as none.
    if (!(uncertainty > 0) || !std::isfinite(uncertainty)) {
        return withSeparator(printed("%.*g", value, 6), decimalSeparator);
    }
    // The decimal place of the uncertainty's second significant figure.
    int decimals = 1 - static_cast<int>(std::floor(std::log10(uncertainty)));
    // No more than seven significant figures of the value, however small the uncertainty (an
    // exact simulation fitted by its own law).
    if (value != 0) {
        // E.g. value 1234.5678 with uncertainty 1e-9: 10 decimals are capped at 6 − 3 = 3, giving
        // "1234.568", seven figures.
        decimals =
            std::min(decimals, 6 - static_cast<int>(std::floor(std::log10(std::fabs(value)))));
    }
    const double magnitude = std::max(std::fabs(value), uncertainty);
    if (decimals < 0 || decimals > 6 || magnitude >= 1e6) {
        // Too large or too small for fixed decimals: both in scientific notation.
        const int digits =
            std::max(1, static_cast<int>(std::floor(std::log10(magnitude))) + decimals);
        // The mantissa keeps the digits down to the uncertainty's second figure. E.g. 12346 ± 130:
        // decimals −1, exponent 4, digits 3, giving "1.235e+04 ± 1.3e+02".
        return withSeparator(
            printed("%.*e", value, std::min(digits, 12)) + " ± " + printed("%.*e", uncertainty, 1),
            decimalSeparator);
    }
    // The value and the uncertainty share one number of decimals, so their last digits line up.
    return withSeparator(
        printed("%.*f", value, decimals) + " ± " + printed("%.*f", uncertainty, decimals),
        decimalSeparator);
}

std::vector<std::string> resultLines(const FitResult& result, const std::string& quantity,
                                     const std::string& quantityUnit, char decimalSeparator) {
    const ModelDescription& model = describeModel(result.kind);
    std::vector<std::string> lines;
    lines.push_back(quantity + " = " + model.displayFormula);
    // The loop stops at the shorter of the parameter list and the values; uncertainties are
    // indexed alike.
    for (std::size_t k = 0; k < model.parameters.size() && k < result.values.size(); ++k) {
        const ParameterDescription& p = model.parameters[k];
        lines.push_back(
            std::string(p.display) + " = " +
            formatMeasured(result.values[k], result.uncertainties[k], decimalSeparator) + " " +
            parameterUnit(p, quantityUnit));
    }
    // The root mean square keeps three significant figures and is in the quantity's unit.
    lines.push_back("écart quadratique moyen = " +
                    withSeparator(printed("%.*g", result.rms, 3), decimalSeparator) + " " +
                    quantityUnit + " (" + std::to_string(result.points) + " points)");
    return lines;
}

}  // namespace velmora::fitting
