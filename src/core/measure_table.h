#pragma once

#include <array>
#include <cstddef>

namespace velmora {

// The marks pointed in the pointing windows: image number i (0..200) holds the first and second
// mark as raw drawing positions times the length scale (y downward). Whether an image carries a
// mark is said by its own flag, so that a mark pointed at (0, 0) is still a mark; the positions
// of an image without a mark stay 0, which is what the exports and the trajectory file write for
// it. Row 0 holds the origin. How many rows are in use is the trajectory table's point count,
// shared with the main window.
struct MeasureTable {
    static constexpr int kRows = 201;
    std::array<double, kRows> x1{}, y1{}, x2{}, y2{};
    std::array<bool, kRows> marked1{}, marked2{};

    static bool holds(long i) { return i >= 0 && i < kRows; }

    // Image i's first (or second) mark put at (x, y).
    void place(long i, bool second, double x, double y) {
        if (!holds(i)) return;
        const auto k = static_cast<std::size_t>(i);
        (second ? x2 : x1)[k] = x;
        (second ? y2 : y1)[k] = y;
        (second ? marked2 : marked1)[k] = true;
    }
    // Image i's first (or second) mark forgotten.
    void forget(long i, bool second) {
        if (!holds(i)) return;
        const auto k = static_cast<std::size_t>(i);
        (second ? x2 : x1)[k] = 0;
        (second ? y2 : y1)[k] = 0;
        (second ? marked2 : marked1)[k] = false;
    }
    // A row read back from a file that only keeps positions: there, an image without a mark was
    // written as 0 in both coordinates, so only such a row reads as no mark.
    void placeRead(long i, double xFirst, double yFirst, double xSecond, double ySecond) {
        forget(i, false);
        forget(i, true);
        if (xFirst != 0 || yFirst != 0) place(i, false, xFirst, yFirst);
        if (xSecond != 0 || ySecond != 0) place(i, true, xSecond, ySecond);
    }
};

// Whether image i carries its first (or second) mark; images outside the table have none.
inline bool hasMark(const MeasureTable& marks, long i, bool second) {
    if (!MeasureTable::holds(i)) return false;
    const auto k = static_cast<std::size_t>(i);
    return second ? marks.marked2[k] : marks.marked1[k];
}

}  // namespace velmora
