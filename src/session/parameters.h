#pragma once

#include "session/document.h"

namespace velmora {

// One ready-made set of values offered after "&Nouveau".
struct ParameterPreset {
    const char* caption;
    bool changesValues;
    double dt, m;
    bool setsCharge;
    double q;
    double N;
    double lengthScale;    // metres per drawing unit
    double velocityScale;  // m/s per drawing unit
    int plotStyle;         // -1: unchanged
};

const ParameterPreset& parameterPreset(int option);

// A click on option i of the preset frame: acts only while its OK button is shown.
void choosePreset(SessionContext& ctx, int option);
// The preset frame's OK button.
void confirmPreset(SessionContext& ctx);

}  // namespace velmora
