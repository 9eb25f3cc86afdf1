#pragma once

#include <string>
#include <vector>

#include "core/context.h"
#include "core/measure_table.h"
#include "exchange/exchange_state.h"
#include "exchange/export_formats.h"

namespace velmora {

// What a pointing module exports: its marks, how many images it counts, its point mode and
// orientation, and the time of each row when the images are not evenly spaced (empty: i·dt).
struct MarksToExport {
    const MeasureTable& marks;
    MeasureModule module;
    long count;
    bool twoPoints;
    bool yDownward;
    std::vector<double> times;
};

// A pointing module's "E&xporter" items: the format becomes the last export's, the marks are
// written as `format` into the file the user chooses in the module's own dialog (`dialogTitle`
// and `dialogFolder`, see exportToChosenFile).
void exportMarks(Context& main, ExchangeState& exchange, const MarksToExport& what,
                 std::string& dialogTitle, std::string& dialogFolder, ExportFormat format);

}  // namespace velmora
