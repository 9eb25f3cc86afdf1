#pragma once

#include <string>
#include <vector>

#include "pointing/pointing_context.h"

namespace velmora {

// The table of the marks pointed, shown beside a pointing window: one row an image that carries
// a mark, with its time and its positions in the units of the value labels (metres, relative to
// the first mark of image 0, y in the chosen orientation), the second mark's in 2-point mode.
struct MarkRow {
    long image = 0;
    // t, x, y, then x2 and y2 in 2-point mode; "" for a mark the image lacks.
    std::vector<std::string> cells;
};
struct MarkTableRows {
    std::vector<std::string> headings;  // "Image" first, then one a cell
    std::vector<MarkRow> rows;
};
MarkTableRows markTableRows(PointingContext& ctx);

// The table as tab-separated text with its headings, one line a row: what a spreadsheet takes
// from the clipboard.
std::string markTableText(const MarkTableRows& table);

// A row chosen: its image shown, and the next click points it again.
void repointImage(PointingContext& ctx, long image);
// The marks of an image deleted and the marks drawn again. Image 0 holds the origin of every
// value: it is refused with a message (it can be pointed again instead).
void deleteImageMarks(PointingContext& ctx, long image);

}  // namespace velmora
