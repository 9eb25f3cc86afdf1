#pragma once

#include <string>
#include <vector>

#include "core/measure_table.h"
#include "core/trajectory_table.h"

namespace velmora {

// The four analysis programs a table is exported for, numbered as the file dialog's filter
// index counts them.
enum class ExportFormat {
    Excel = 1,            // ".xls": comma-separated quoted texts
    RegressiDos = 2,      // ".rrr": Regressi for DOS and Généris
    RegressiWindows = 3,  // ".rw3"
    Synchronie = 4,       // ".txt": items in print zones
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
    char decimalSeparator = '.';            // the regional one
};

// The main window's trajectory: the origin row (0, 0, 0), then points 1 to pointCount - 1 with
// t = dt·i, x = x[i] - originXm, y = originYm - y[i] (y upward).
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
// The writer of a filter index 1..4; any other index writes nothing.
std::string writeExport(const ExportSource& source, int formatIndex);

// The default extension of a filter index (".xls", ".rrr", ".rw3", ".txt"); "" outside 1..4.
std::string exportExtension(int formatIndex);

}  // namespace velmora
