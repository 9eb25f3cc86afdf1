#pragma once

#include <cstdint>

namespace velmora {

// A colour as the program stores it everywhere (settings file, simulation files): a 32-bit RGB
// value whose low byte is red, then green, then blue.
using Colour = std::int32_t;

constexpr Colour rgb(int red, int green, int blue) {
    return static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int redOf(Colour c) { return c & 0xFF; }
constexpr int greenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(Colour c) { return (c >> 16) & 0xFF; }

// The standard 16-colour palette, in its usual order.
constexpr Colour paletteColour(int n) {
    constexpr Colour table[16] = {
        rgb(0, 0, 0),       rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),
        rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0), rgb(192, 192, 192),
        rgb(128, 128, 128), rgb(0, 0, 255),   rgb(0, 255, 0),   rgb(0, 255, 255),
        rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255)};
    return table[n & 15];
}

constexpr Colour kBlack = paletteColour(0);
constexpr Colour kYellow = paletteColour(14);
constexpr Colour kLightGrey = paletteColour(7);
constexpr Colour kNoColour = -1;  // "no pending colour"

}  // namespace velmora
