/*
 * Writes a pointing module's marks as a chosen export format into the file picked in the module's
 * dialog, with the rows capped at the table's size.
 */
#include "pointing/measure_exports.h"

#include <algorithm>
#include <cstdint>

#include "exchange/export_commands.h"

namespace velmora {

void exportMarks(Context& main, ExchangeState& exchange, const MarksToExport& what,
                 std::string& dialogTitle, std::string& dialogFolder, ExportFormat format) {
    const ExportFormatRow& row = exportFormatRow(format);
    // Records the format's filter as the last export's, so the next dialog proposes it.
    main.state.ini.filterIndex = static_cast<std::int16_t>(row.filterIndex);
    const int count = static_cast<int>(std::min<long>(what.count, MeasureTable::kRows));
    ExportSource source =
        measureSource(what.marks, what.module, count, main.state.dt, !what.twoPoints,
                      !what.yDownward, main.state.formats.formatValue, main.separator());
    // Non-empty times overwrite the first cell of each row, up to the shorter of the rows and the
    // times.
    for (std::size_t i = 0; i < source.rows.size() && i < what.times.size(); ++i) {
        source.rows[i][0] = what.times[i];
    }
    exportToChosenFile(main.user, main.state, exchange, dialogTitle, dialogFolder, format,
                       writeExport(source, format));
}

}  // namespace velmora
