#pragma once

#include <array>

namespace velmora {

// The marks pointed in the video and image modules: image number i (0..200) holds the first and
// second mark as raw drawing positions times the length scale (y downward). 0 in both coordinates
// means that the image has no mark. Row 0 holds the origin. How many rows are in use is the
// trajectory table's point count, shared with the main window.
struct MeasureTable {
    static constexpr int kRows = 201;
    std::array<double, kRows> x1{}, y1{}, x2{}, y2{};
};

}  // namespace velmora
