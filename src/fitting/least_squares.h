#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "fitting/fit_models.h"

namespace velmora::fitting {

// A fit that cannot be made: too few points, times that do not vary, values that are no number,
// no convergence. The text is the message shown to the user.
class FitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The best parameters in the least-squares sense, in the order of the model's description, with
// their standard uncertainties (from the covariance of the estimates, the residuals' variance
// standing for the unknown noise) and the residuals' root mean square.
struct FitResult {
    ModelKind kind = ModelKind::Linear;
    std::vector<double> values;
    std::vector<double> uncertainties;
    double rms = 0;
    long points = 0;
};

// Fits `y` against `t` (same length, seconds). Polynomials are solved as linear least squares;
// the other models by Levenberg–Marquardt from starting values estimated from the data. A sine's
// amplitude and pulsation come out positive and its phase in (−π, π]. Throws FitError.
FitResult fitSeries(ModelKind kind, const std::vector<double>& t, const std::vector<double>& y);

// The smallest number of points a model needs for uncertainties: one more than its parameters.
std::size_t pointsNeeded(ModelKind kind);

}  // namespace velmora::fitting
