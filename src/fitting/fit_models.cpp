/*
 * Holds the table of fit models: each entry has a command-line name, a menu title, two formulas
 * and its parameters. The table is built once and shared by every caller. describeModel and
 * fitModelNamed look entries up in it by kind or by name. evaluateModel computes a model's value
 * from parameters given in the table's order. parameterUnit derives each parameter's unit from the
 * fitted quantity's unit.
 */
#include "fitting/fit_models.h"

#include <cmath>

namespace velmora::fitting {

namespace {

// Each parameter's third field is its time power: quadratic a is the quantity per second squared
// (-2), so "m" gives "m/s²". τ, ω and φ carry a fixed unit instead.
std::vector<ModelDescription> buildModels() {
    return {
        {ModelKind::Linear,
         "linear",
         "&Linéaire",
         "y = a*t + b",
         "a·t + b",
         {{"a", "a", -1}, {"b", "b", 0}}},
        {ModelKind::Quadratic,
         "quadratic",
         "&Parabolique",
         "y = a*t^2 + b*t + c",
         "a·t² + b·t + c",
         {{"a", "a", -2}, {"b", "b", -1}, {"c", "c", 0}}},
        {ModelKind::Exponential,
         "exponential",
         "&Exponentielle (approche d'une limite)",
         "y = vinf + (v0 - vinf)*exp(-t/tau)",
         "v∞ + (v0 − v∞)·exp(−t/τ)",
         {{"v0", "v0", 0}, {"vinf", "v∞", 0}, {"tau", "τ", 1, "s"}}},
        {ModelKind::Sine,
         "sine",
         "&Sinusoïde",
         "y = A*cos(omega*t + phi) + c",
         "A·cos(ω·t + φ) + c",
         {{"A", "A", 0}, {"omega", "ω", 0, "rad/s"}, {"phi", "φ", 0, "rad"}, {"c", "c", 0}}},
        {ModelKind::DampedSine,
         "damped-sine",
         "Sinusoïde &amortie",
         "y = A*exp(-t/tau)*cos(omega*t + phi) + c",
         "A·exp(−t/τ)·cos(ω·t + φ) + c",
         {{"A", "A", 0},
          {"tau", "τ", 1, "s"},
          {"omega", "ω", 0, "rad/s"},
          {"phi", "φ", 0, "rad"},
          {"c", "c", 0}}},
    };
}

}  // namespace

const std::vector<ModelDescription>& fitModels() {
    // The function-local static is built on the first call, so references and pointers into it
    // stay valid for the rest of the program.
    static const std::vector<ModelDescription> models = buildModels();
    return models;
}

const ModelDescription& describeModel(ModelKind kind) {
    for (const ModelDescription& m : fitModels()) {
        if (m.kind == kind) return m;
    }
    // Every enumerator has an entry, so this fallback to the first (linear) model is reached only
    // by a value outside the enum.
    return fitModels().front();
}

const ModelDescription* fitModelNamed(const std::string& name) {
    for (const ModelDescription& m : fitModels()) {
        // The match is exact and case-sensitive, e.g. "damped-sine" but not "Damped-Sine".
        if (name == m.name) return &m;
    }
    return nullptr;
}

// `p` must hold at least as many values as the model has parameters, in the order of its
// description; the size is not checked here.
double evaluateModel(ModelKind kind, const std::vector<double>& p, double t) {
    switch (kind) {
        case ModelKind::Linear:
            return p[0] * t + p[1];
        case ModelKind::Quadratic:
            // Horner form: (a·t + b)·t + c equals a·t² + b·t + c with one multiplication fewer.
            return (p[0] * t + p[1]) * t + p[2];
        case ModelKind::Exponential:
            return p[1] + (p[0] - p[1]) * std::exp(-t / p[2]);
        case ModelKind::Sine:
            return p[0] * std::cos(p[1] * t + p[2]) + p[3];
        case ModelKind::DampedSine:
            return p[0] * std::exp(-t / p[1]) * std::cos(p[2] * t + p[3]) + p[4];
    }
    return 0;
}

std::string parameterUnit(const ParameterDescription& parameter, const std::string& quantityUnit) {
    // A fixed unit wins over the time power, so τ is in "s" whatever the quantity.
    if (parameter.fixedUnit != nullptr) return parameter.fixedUnit;
    switch (parameter.timePower) {
        case 0:
            return quantityUnit;
        // E.g. "m" gives "m/s", and "m/s" gives "m/s²" rather than "m/s/s".
        case -1:
            // m/s per second reads m/s², not m/s/s.
            if (quantityUnit.size() > 2 &&
                quantityUnit.compare(quantityUnit.size() - 2, 2, "/s") == 0) {
                return quantityUnit + "²";
            }
            return quantityUnit + "/s";
        // E.g. "m" gives "m/s²", and "m/s" gives "m/s³".
        case -2:
            if (quantityUnit.size() > 2 &&
                quantityUnit.compare(quantityUnit.size() - 2, 2, "/s") == 0) {
                return quantityUnit + "³";
            }
            return quantityUnit + "/s²";
        // No parameter in the table reaches this case without a fixed unit.
        default:
            return quantityUnit;
    }
}

}  // namespace velmora::fitting
