#include "exchange/export_formats.h"

#include <cstddef>
#include <initializer_list>
#include <stdexcept>

#include "core/number_format.h"

namespace velmora {

namespace {

constexpr const char* kEndOfLine = "\r\n";
// Synchronie reads columns of 14 characters, the print zones of the old BASIC output.
constexpr std::size_t kPrintZone = 14;
// The Regressi programs read their keywords in their own code page, where "£" and "û" are single
// bytes; their UTF-8 forms would be misread.
const std::string kPound(1, '\xA3');
const std::string kUCircumflex(1, '\xFB');

bool twoPoints(const ExportSource& s) { return s.layout == ExportLayout::TwoPoints; }

void addLine(std::string& out, const std::string& line) {
    out += line;
    out += kEndOfLine;
}

void addLines(std::string& out, std::initializer_list<const char*> lines) {
    for (const char* line : lines) addLine(out, line);
}

std::string regional(const ExportSource& s, double value) {
    return formatNumber(value, s.valuePattern, s.decimalSeparator);
}

std::string quoted(const std::string& text) { return '"' + text + '"'; }

std::string excelLine(const std::vector<std::string>& items) {
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) line += ',';
        line += quoted(items[i]);
    }
    return line;
}

// Each item starts at the next zone boundary after the end of the previous one, so an item that
// fills a whole zone pushes the next one a zone further and items never touch.
std::string zonedLine(const std::vector<std::string>& items) {
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) line.resize((line.size() / kPrintZone + 1) * kPrintZone, ' ');
        line += items[i];
    }
    return line;
}

std::vector<std::string> regionalRow(const ExportSource& s, const std::vector<double>& row) {
    std::vector<std::string> items;
    items.reserve(row.size());
    for (double v : row) items.push_back(regional(s, v));
    return items;
}

// One data line of both Regressi formats: every number after one separating space.
std::string pointLine(const std::vector<double>& row) {
    std::string line;
    for (double v : row) {
        line += ' ';
        line += pointForm(v);
    }
    return line;
}

void addPointLines(std::string& out, const ExportSource& s) {
    for (const auto& row : s.rows) addLine(out, pointLine(row));
}

const char* orientationMeaning(bool yUp, bool firstPoint) {
    if (firstPoint) {
        return yUp ? "ordonnee du premier point en m (axe vers le haut)"
                   : "ordonnee du premier point en m (axe vers le bas)";
    }
    return yUp ? "ordonnee en m (axe vers le haut)" : "ordonnee en m (axe vers le bas)";
}

}  // namespace

ExportSource mainWindowSource(const TrajectoryTable& table, double dt, double originXm,
                              double originYm, const std::string& valuePattern,
                              char decimalSeparator) {
    ExportSource s;
    s.layout = ExportLayout::MainWindow;
    s.valuePattern = valuePattern;
    s.decimalSeparator = decimalSeparator;
    s.rows.push_back({0.0, 0.0, 0.0});
    for (long i = 1; i < table.pointCount(); ++i) {
        if (!table.holds(i)) break;
        s.rows.push_back({table.time(i, dt), table.x(i) - originXm, originYm - table.y(i)});
    }
    return s;
}

int lastMeasureRow(MeasureModule module, int count) {
    return module == MeasureModule::Video ? count - 1 : count;
}

ExportSource measureSource(const MeasureTable& marks, MeasureModule module, int count, double dt,
                           bool onePoint, bool yUp, const std::string& valuePattern,
                           char decimalSeparator) {
    ExportSource s;
    s.layout = onePoint ? ExportLayout::OnePoint : ExportLayout::TwoPoints;
    s.yUp = yUp;
    s.valuePattern = valuePattern;
    s.decimalSeparator = decimalSeparator;
    const double x0 = marks.x1[0];
    const double y0 = marks.y1[0];
    // The marks are stored with y growing downward, as on the screen.
    const auto ordinate = [&](double y) { return yUp ? y0 - y : y - y0; };
    const int last = lastMeasureRow(module, count);
    for (int i = 0; i <= last && i < MeasureTable::kRows; ++i) {
        const auto u = static_cast<std::size_t>(i);
        std::vector<double> row{dt * i, marks.x1[u] - x0, ordinate(marks.y1[u])};
        if (!onePoint) {
            row.push_back(marks.x2[u] - x0);
            row.push_back(ordinate(marks.y2[u]));
        }
        s.rows.push_back(std::move(row));
    }
    return s;
}

std::string pointForm(double value) {
    std::string text = formatGeneral(value, '.');
    if (text.empty() || text[0] != '-') text.insert(text.begin(), ' ');
    return text;
}

std::string writeExcel(const ExportSource& s) {
    std::string out;
    if (twoPoints(s)) {
        addLine(out, excelLine({"t(s)", "x1(m)", "y1(m)", "x2(m)", "y2(m)"}));
    } else {
        addLine(out, excelLine({"t(s)", "x(m)", "y(m)"}));
    }
    for (const auto& row : s.rows) addLine(out, excelLine(regionalRow(s, row)));
    return out;
}

std::string writeRegressiDos(const ExportSource& s) {
    std::string out;
    addLines(out, {"EVARISTE REGRESSI 2.0", kExportComment});
    if (twoPoints(s)) {
        addLines(out, {" t x1 y1 x2 y2", "temps en s", "abscisse du premier point en m",
                       orientationMeaning(s.yUp, true), "abscisse du second point en m",
                       "ordonnee du second point en m"});
        addLine(out, kUCircumflex + "5 UNITE VARIABLE");
        addLines(out, {"s", "m", "m", "m", "m"});
    } else {
        addLines(out, {" t x y", "temps en s", "abscisse en m"});
        addLine(out, s.layout == ExportLayout::MainWindow ? "ordonnee en m"
                                                          : orientationMeaning(s.yUp, false));
        addLine(out, kUCircumflex + "3 UNITE VARIABLE");
        addLines(out, {"s", "m", "m"});
    }
    addLine(out, "Velmora");
    addPointLines(out, s);
    return out;
}

std::string writeRegressiWindows(const ExportSource& s) {
    std::string out;
    addLine(out, "EVARISTE REGRESSI WINDOWS 1.0");
    if (twoPoints(s)) {
        addLine(out, kPound + "5 NOM VAR");
        addLines(out, {"t", "x1", "y1", "x2", "y2"});
        addLine(out, kPound + "5 UNITE VAR");
        addLines(out, {"s", "m", "m", "m", "m"});
    } else {
        addLine(out, kPound + "3 NOM VAR");
        addLines(out, {"t", "x", "y"});
        addLine(out, kPound + "3 UNITE VAR");
        addLines(out, {"s", "m", "m"});
    }
    addLine(out, kPound + "1 PAGE COMMENT");
    addLine(out, kExportComment);
    // The count announces every data line that follows: one less would make Regressi drop the
    // last row.
    addLine(out, "&" + std::to_string(s.rows.size()) + " VALEUR VAR");
    addPointLines(out, s);
    return out;
}

std::string writeSynchronie(const ExportSource& s) {
    std::string out;
    addLine(out, kExportComment);
    switch (s.layout) {
        case ExportLayout::MainWindow:
        case ExportLayout::OnePoint:
            addLine(out, "");
            addLine(out, zonedLine({"temps", "x", "y"}));
            addLine(out, zonedLine({"s", "m", "m"}));
            break;
        case ExportLayout::TwoPoints:
            addLine(out, zonedLine({"temps", "x1", "y1", "x2", "y2"}));
            addLine(out, zonedLine({"s", "m", "m", "m", "m"}));
            break;
    }
    // The main window sets its origin row apart from the points by an empty line.
    if (s.layout == ExportLayout::MainWindow) addLine(out, "");
    for (const auto& row : s.rows) addLine(out, zonedLine(regionalRow(s, row)));
    return out;
}

// The dialog numbers the types of its filter by their place, and the filter lists the rows in
// their order: a row out of place would have the dialog preselect another format's type.
constexpr bool filterIndicesFollowTheRows() {
    int expected = 1;
    for (const ExportFormatRow& row : kExportFormats) {
        if (row.filterIndex != expected++) return false;
    }
    return true;
}
static_assert(filterIndicesFollowTheRows(), "kExportFormats must be in filter index order");

const ExportFormatRow& exportFormatRow(ExportFormat format) {
    for (const ExportFormatRow& row : kExportFormats) {
        if (row.id == format) return row;
    }
    // Every enumerator has its row; only a value cast from outside the enumeration gets here.
    throw std::invalid_argument("exportFormatRow: unknown export format");
}

const ExportFormatRow* exportFormatAtFilterIndex(int filterIndex) {
    for (const ExportFormatRow& row : kExportFormats) {
        if (row.filterIndex == filterIndex) return &row;
    }
    return nullptr;
}

const ExportFormatRow* exportFormatNamed(const std::string& name) {
    for (const ExportFormatRow& row : kExportFormats) {
        if (name == row.extension + 1) return &row;  // past the dot
    }
    return nullptr;
}

std::string exportDialogFilter() {
    std::string filter;
    for (const ExportFormatRow& row : kExportFormats) {
        if (!filter.empty()) filter += '|';
        filter += row.filterTitle;
        filter += "|*";
        filter += row.extension;
    }
    return filter;
}

std::string writeExport(const ExportSource& source, ExportFormat format) {
    return exportFormatRow(format).write(source);
}

std::string exportExtension(ExportFormat format) { return exportFormatRow(format).extension; }

}  // namespace velmora
