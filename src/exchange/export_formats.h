#pragma once

#include <string>
#include <vector>

#include "core/measure_table.h"
#include "core/trajectory_table.h"

namespace velmora {

// The four analysis programs a table is exported for. Their numbers in the file dialog and in
// the settings are in kExportFormats, not in these values.
enum class ExportFormat {
    Excel,        // comma-separated quoted texts
    RegressiDos,  // Regressi for DOS and Généris
    RegressiWindows,
    Synchronie,  // items in print zones
};

// Which window the rows come from; it decides the names, units and header lines written.
enum class ExportLayout {
    MainWindow,  // t, x, y; the first row is the origin row of zeros
    OnePoint,    // a pointing module in 1-point mode: t, x1, y1
    TwoPoints,   // a pointing module in 2-point mode: t, x1, y1, x2, y2
};

// The two pointing modules keep their row count differently: the video module's count is the
// number of images pointed (rows 0..count-1), the image module writes one more row (0..count).
enum class MeasureModule { Video, Image };

// Everything a writer needs: the rows already relative to the origin, in metres and seconds, and
// the regional number form. Building the rows once keeps the four writers free of any knowledge
// of where the values came from.
struct ExportSource {
    ExportLayout layout = ExportLayout::MainWindow;
    bool yUp = true;  // modules: their y axis points up (the main window's always does)
    std::vector<std::vector<double>> rows;
    std::string valuePattern = "0.00E-0";  // formatValue of the main window
    char decimalSeparator = '.';           // the regional one
};

// The main window's trajectory: the origin row (0, 0, 0), then points 1 to pointCount - 1 with
// t = the row's time (dt·i, or its own), x = x[i] - originXm, y = originYm - y[i] (y upward).
ExportSource mainWindowSource(const TrajectoryTable& table, double dt, double originXm,
                              double originYm, const std::string& valuePattern,
                              char decimalSeparator);

// The last row a module writes for its count.
int lastMeasureRow(MeasureModule module, int count);

// A pointing module's marks, rows 0 to lastMeasureRow(module, count), relative to the first mark
// of row 0. `yUp` is the module's chosen orientation (the marks are stored y downward). Rows
// beyond the table's 201 cannot exist and are left out.
ExportSource measureSource(const MeasureTable& marks, MeasureModule module, int count, double dt,
                           bool onePoint, bool yUp, const std::string& valuePattern,
                           char decimalSeparator);

// A number as both Regressi formats write it: "." as decimal point whatever the locale, a space
// before a number that is not negative and "-" before a negative one. The digits are those of the
// general form (up to 15 significant digits, no trailing zeros, "1.6E-19" below 1E-04 and from
// 1E+15 on): every digit a double carries to the user, without the binary noise of products such
// as 3 × 0.01 = 0.030000000000000002.
std::string pointForm(double value);

// The header comment of every format but Excel.
inline constexpr const char* kExportComment = "Etude d'un mouvement par Velmora";

// The file contents, byte for byte: lines end with CR LF, the Regressi keywords start with the
// single bytes 0xA3 and 0xFB, texts are UTF-8 only where they are ours (none of them carries an
// accent).
std::string writeExcel(const ExportSource& source);
std::string writeRegressiDos(const ExportSource& source);
std::string writeRegressiWindows(const ExportSource& source);
std::string writeSynchronie(const ExportSource& source);

// Everything that tells one format from another.
struct ExportFormatRow {
    ExportFormat id;
    // The format's 1-based place in the export dialog's filter. The settings file keeps it as
    // the last export's format, so a number once given never changes meaning.
    int filterIndex;
    const char* extension;    // the dialog's default extension, with its dot
    const char* filterTitle;  // what the dialog shows for the type
    std::string (*write)(const ExportSource&);
};

// Every format, in the order of the dialog's filter.
inline constexpr ExportFormatRow kExportFormats[] = {
    {ExportFormat::Excel, 1, ".xls", "Excel (*.xls)", writeExcel},
    {ExportFormat::RegressiDos, 2, ".rrr", "Regressi (*.rrr)", writeRegressiDos},
    {ExportFormat::RegressiWindows, 3, ".rw3", "Regressi pour Windows (*.rw3)",
     writeRegressiWindows},
    {ExportFormat::Synchronie, 4, ".txt", "Synchronie (*.txt)", writeSynchronie},
};

const ExportFormatRow& exportFormatRow(ExportFormat format);
// The format at a filter index as the dialog and the settings count them; null for a number
// no format has.
const ExportFormatRow* exportFormatAtFilterIndex(int filterIndex);
// The format whose extension, without its dot, is `name` ("xls", "rrr", "rw3", "txt"), as the
// command line names them; null for any other name.
const ExportFormatRow* exportFormatNamed(const std::string& name);

// The export dialog's filter: "title|*.extension" of every format, joined by "|".
std::string exportDialogFilter();

std::string writeExport(const ExportSource& source, ExportFormat format);
// The dialog's default extension (".xls", ".rrr", ".rw3", ".txt").
std::string exportExtension(ExportFormat format);

}  // namespace velmora
