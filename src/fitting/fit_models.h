#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::fitting {

// The models a series of values against time can be fitted by.
enum class ModelKind { Linear, Quadratic, Exponential, Sine, DampedSine };

// How a parameter's unit follows from the unit of the fitted quantity: the quantity's unit times
// seconds to `timePower`, or a unit of its own (`fixedUnit`, for angles and pulsations).
struct ParameterDescription {
    const char* name;     // as the command line prints it: "a", "tau", "omega"…
    const char* display;  // as the windows show it: "a", "τ", "ω"…
    int timePower;        // the quantity's unit × s^timePower
    const char* fixedUnit = nullptr;
};

struct ModelDescription {
    ModelKind kind;
    const char* name;     // the command line's name: "linear", "damped-sine"…
    const char* title;    // the menu's text
    const char* formula;  // in the parameters' command-line names, y standing for the quantity
    const char* displayFormula;  // in their display names
    std::vector<ParameterDescription> parameters;
};

// Every model, in the menus' order.
const std::vector<ModelDescription>& fitModels();
const ModelDescription& describeModel(ModelKind kind);
// The model of that command-line name; null when there is none.
const ModelDescription* fitModelNamed(const std::string& name);

// The model's value at time t (s) for parameters `p`, in the order of its description.
double evaluateModel(ModelKind kind, const std::vector<double>& p, double t);

// The unit of a parameter of a quantity measured in `quantityUnit` ("m", "m/s", "°", "J").
std::string parameterUnit(const ParameterDescription& parameter, const std::string& quantityUnit);

}  // namespace velmora::fitting
