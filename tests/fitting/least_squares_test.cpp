/*
 * Tests fitSeries against data generated by evaluateModel for linear, quadratic, exponential, sine
 * and damped-sine models. Noiseless samples must give the parameters back almost exactly. Seeded
 * Gaussian noise checks that the reported uncertainties and RMS match the observed scatter.
 * Further cases cover the normalisation of oscillation parameters, the rejection of input that
 * cannot be fitted with FitError, and the skipping of NaN samples. The formatting helpers
 * formatMeasured, resultLines and parameterUnit are checked against exact expected strings.
 */
#include "fitting/least_squares.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "fitting/fit_text.h"

namespace velmora::fitting {
namespace {

constexpr double kPi = 3.14159265358979323846;

// One reference case: the model, its true parameters in fitSeries order, and points evenly spaced
// samples over [t0, t1].
struct KnownCase {
    const char* label;
    ModelKind kind;
    std::vector<double> parameters;
    double t0, t1;
    int points;
};

// Each model with parameters a pupil's motions give: a uniform motion, a fall (also on a range
// far from t = 0), a velocity approaching its limit, a spring, a damped spring.
const KnownCase kCases[] = {
    {"uniform", ModelKind::Linear, {1.25, -0.4}, 0, 2, 50},
    {"fall", ModelKind::Quadratic, {-4.905, 2.0, 0.3}, 0, 0.8, 25},
    {"fall-late", ModelKind::Quadratic, {-4.905, 2.0, 0.3}, 10, 10.8, 25},
    {"approach", ModelKind::Exponential, {0.2, 3.5, 0.45}, 0.04, 3, 75},
    {"spring", ModelKind::Sine, {0.12, 7.3, -1.1, 0.02}, 0, 4, 200},
    {"damped", ModelKind::DampedSine, {0.15, 1.7, 6.1, 0.6, -0.01}, 0, 5, 250},
};

std::vector<double> timesOf(const KnownCase& c) {
    std::vector<double> t;
    // The samples run from t0 to t1 inclusive and need points >= 2. For "uniform", 50 points over
    // 0 to 2 are spaced 2/49 apart.
    for (int i = 0; i < c.points; ++i) t.push_back(c.t0 + (c.t1 - c.t0) * i / (c.points - 1));
    return t;
}

std::vector<double> valuesOf(const KnownCase& c, const std::vector<double>& t) {
    std::vector<double> y;
    // The data come from evaluateModel, so fitSeries is checked against the same model definitions
    // it fits.
    for (double ti : t) y.push_back(evaluateModel(c.kind, c.parameters, ti));
    return y;
}

TEST(FitSeries, NoiselessDataGiveTheirParametersBack) {
    for (const KnownCase& c : kCases) {
        SCOPED_TRACE(c.label);
        const std::vector<double> t = timesOf(c);
        const FitResult r = fitSeries(c.kind, t, valuesOf(c, t));
        ASSERT_EQ(r.values.size(), c.parameters.size());
        for (std::size_t k = 0; k < c.parameters.size(); ++k) {
            // The tolerance is relative to each true value. Every parameter in kCases is nonzero,
            // so no bound collapses to an exact match.
            EXPECT_NEAR(r.values[k], c.parameters[k], 1e-9 * std::fabs(c.parameters[k])) << k;
        }
        EXPECT_LT(r.rms, 1e-9);
        EXPECT_EQ(r.points, c.points);
    }
}

// Gaussian noise of known σ on each case: the true value lies within two standard uncertainties
// in nearly every trial (95 % expected), and the uncertainties announced match the spread of the
// estimates over the trials.
TEST(FitSeries, UncertaintiesMatchTheSpreadOfNoisyTrials) {
    constexpr int kTrials = 200;
    for (const KnownCase& c : kCases) {
        SCOPED_TRACE(c.label);
        const std::vector<double> t = timesOf(c);
        const std::vector<double> exact = valuesOf(c, t);
        double scale = 0;
        for (double v : exact) scale = std::max(scale, std::fabs(v));
        // The noise is 1 % of the largest absolute exact value, so cases of very different
        // magnitude get comparable relative noise.
        const double sigma = 0.01 * scale;
        // The fixed seed makes the 200 noisy trials, and so the outcome of this test, the same on
        // every run.
        std::mt19937 random(20241213);
        std::normal_distribution<double> noise(0, sigma);
        const std::size_t k = c.parameters.size();
        std::vector<int> within(k, 0);
        std::vector<double> sum(k, 0), sumSq(k, 0), sumU(k, 0);
        double sumRms = 0;
        for (int trial = 0; trial < kTrials; ++trial) {
            std::vector<double> y = exact;
            for (double& v : y) v += noise(random);
            const FitResult r = fitSeries(c.kind, t, y);
            for (std::size_t p = 0; p < k; ++p) {
                if (std::fabs(r.values[p] - c.parameters[p]) <= 2 * r.uncertainties[p]) ++within[p];
                sum[p] += r.values[p];
                sumSq[p] += r.values[p] * r.values[p];
                sumU[p] += r.uncertainties[p];
            }
            sumRms += r.rms;
        }
        for (std::size_t p = 0; p < k; ++p) {
            SCOPED_TRACE(p);
            // 200 * 9 / 10 = 180 trials required. This is looser than the 190 that 95 % coverage
            // implies, leaving room for sampling scatter.
            EXPECT_GE(within[p], kTrials * 9 / 10);
            const double mean = sum[p] / kTrials;
            // Sample standard deviation from running sums: sqrt((Σx² − n·mean²)/(n − 1)).
            const double spread = std::sqrt((sumSq[p] - kTrials * mean * mean) / (kTrials - 1));
            // The mean announced uncertainty must be within 20 % of the observed spread of the
            // estimates.
            EXPECT_NEAR(sumU[p] / kTrials / spread, 1.0, 0.2);
        }
        // The residuals' RMS estimates the noise.
        EXPECT_NEAR(sumRms / kTrials / sigma, 1.0, 0.1);
    }
}

TEST(FitSeries, OscillationsComeOutWithPositiveAmplitudeAndPhaseInRange) {
    // The same curve written with a negative amplitude and a phase beyond π.
    std::vector<double> t, y;
    for (int i = 0; i < 100; ++i) {
        t.push_back(0.03 * i);
        // Since −cos(u) = cos(u − π), this curve is 0.5·cos(4t + 1 − π). That is the form that the
        // expected 0.5, 4 and 1 − π describe.
        y.push_back(-0.5 * std::cos(4.0 * t.back() + 1.0 + 2 * kPi));
    }
    const FitResult r = fitSeries(ModelKind::Sine, t, y);
    EXPECT_NEAR(r.values[0], 0.5, 1e-9);
    EXPECT_NEAR(r.values[1], 4.0, 1e-9);
    EXPECT_NEAR(r.values[2], 1.0 - kPi, 1e-9);
}

TEST(FitSeries, RefusesWhatCannotBeFitted) {
    const std::vector<double> two = {0, 1}, flat = {2, 2, 2, 2, 2};
    // The three calls use two points for two parameters, all-equal times, and time and value
    // vectors of different lengths.
    EXPECT_THROW(fitSeries(ModelKind::Linear, two, {1, 2}), FitError);  // no uncertainty
    EXPECT_THROW(fitSeries(ModelKind::Quadratic, flat, {1, 2, 3, 4, 5}), FitError);
    EXPECT_THROW(fitSeries(ModelKind::Linear, {0, 1, 2}, {1, 2}), FitError);
    // Catches the exception directly so that its exact message can be checked, not only its type.
    try {
        fitSeries(ModelKind::DampedSine, {0, 1, 2, 3, 4}, {0, 1, 0, -1, 0});
        FAIL();
    } catch (const FitError& e) {
        EXPECT_STREQ(e.what(), "Modélisation impossible : il faut au moins 6 points");
    }
    // A value that is no number is left out, not fitted.
    const FitResult r = fitSeries(ModelKind::Linear, {0, 1, 2, 3}, {1, NAN, 5, 7});
    EXPECT_EQ(r.points, 3);
    EXPECT_NEAR(r.values[0], 2, 1e-12);
}

// The uncertainty is rounded to two significant figures and the value to the same decimal place. A
// zero uncertainty prints the value alone, tiny uncertainties stop at six decimals, and small
// magnitudes use exponent form.
TEST(FormatMeasured, UncertaintyToTwoFiguresAndValueToTheSamePlace) {
    struct Row {
        double value, u;
        char separator;
        const char* shown;
    } rows[] = {
        {9.81234, 0.01321, '.', "9.812 ± 0.013"},
        {-9.81234, 0.01321, ',', "-9,812 ± 0,013"},
        {1234.6, 27, '.', "1235 ± 27"},
        {0.5, 0, '.', "0.5"},
        {9.81, 3e-14, '.', "9.810000 ± 0.000000"},
        {3.2e-7, 1.5e-8, '.', "3.20e-07 ± 1.5e-08"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(formatMeasured(row.value, row.u, row.separator), row.shown);
}

TEST(ResultLines, NameEveryParameterWithItsUnit) {
    FitResult r;
    r.kind = ModelKind::Quadratic;
    r.values = {-4.905, 2.0, 0.3};
    r.uncertainties = {0.01, 0.02, 0.003};
    r.rms = 0.0021;
    r.points = 25;
    const std::vector<std::string> lines = resultLines(r, "y", "m", '.');
    // Five lines for Quadratic: the equation, one line per each of the 3 parameters, and the RMS
    // line.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "y = a·t² + b·t + c");
    EXPECT_EQ(lines[1], "a = -4.905 ± 0.010 m/s²");
    EXPECT_EQ(lines[2], "b = 2.000 ± 0.020 m/s");
    EXPECT_EQ(lines[4], "écart quadratique moyen = 0.0021 m (25 points)");
    // The first Linear parameter with a velocity unit gets that unit divided by seconds.
    EXPECT_EQ(parameterUnit(describeModel(ModelKind::Linear).parameters[0], "m/s"), "m/s²");
}

}  // namespace
}  // namespace velmora::fitting
