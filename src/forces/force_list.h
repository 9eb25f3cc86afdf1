#pragma once

#include <array>
#include <string>

#include "core/colour.h"

namespace velmora {

// One named constant force drawn as a vector.
struct Force {
    std::string name;
    double fx = 0, fy = 0;          // newtons, y upward
    double pointX = 0, pointY = 0;  // point of application, screen metres
    Colour colour = kNoColour;      // -1: the default colour of slot 0
};

// Up to twenty named forces (slots 1..count), and the three law-force slots that are drawn but
// never summed into the constant acceleration.
struct ForceList {
    static constexpr int kCapacity = 20;
    std::array<Force, kCapacity + 1> forces{};  // index 0 unused by the list itself
    int count = 0;
    Force fluidFriction, solidFriction, springTension;
    bool fluidFrictionDefined = false, solidFrictionDefined = false, springDefined = false;

    Force& at(int i) { return forces.at(static_cast<std::size_t>(i)); }
    const Force& at(int i) const { return forces.at(static_cast<std::size_t>(i)); }
};

}  // namespace velmora
