#include "pointing/trajectory_file.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <system_error>

namespace velmora {

namespace {

constexpr const char* kEnd = "\r\n";
constexpr const char* kTrue = "#TRUE#";
constexpr const char* kFalse = "#FALSE#";

// The shortest digits that read back as the same value, the exponent written "E".
std::string number(double value) {
    if (value == 0) return "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

// A string between double quotes; a double quote inside it would end it early, so it becomes a
// single quote.
std::string quoted(std::string text) {
    for (char& c : text) {
        if (c == '"') c = '\'';
    }
    return "\"" + text + "\"";
}

const char* boolean(bool value) { return value ? kTrue : kFalse; }

// One value of a line, as written: a quoted string keeps what lies between its quotes.
struct Field {
    std::string text;
    bool quoted = false;
};

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Splits a line at its commas, outside quotes. Nullopt for a quote left open or text after a
// closing quote.
std::optional<std::vector<Field>> fields(const std::string& line) {
    std::vector<Field> out;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        Field field;
        if (i < line.size() && line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string::npos) return std::nullopt;
            field.text = line.substr(i + 1, close - i - 1);
            field.quoted = true;
            i = close + 1;
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
            if (i < line.size() && line[i] != ',') return std::nullopt;
        } else {
            const std::size_t comma = line.find(',', i);
            const std::size_t end = comma == std::string::npos ? line.size() : comma;
            field.text = trimmed(line.substr(i, end - i));
            i = end;
        }
        out.push_back(field);
        if (i >= line.size()) return out;
        ++i;  // the comma
    }
}

// A finite number written with a point: an optional sign, digits with an optional point, an
// optional exponent. An empty value reads as 0 when `emptyIsZero`.
std::optional<double> readNumber(const Field& field, bool emptyIsZero = false) {
    if (field.quoted) return std::nullopt;
    std::string text = field.text;
    if (text.empty()) return emptyIsZero ? std::optional<double>(0.0) : std::nullopt;
    if (text[0] == '+') text.erase(0, 1);
    if (text.empty() || text[0] == '+') return std::nullopt;
    double value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> readBoolean(const Field& field) {
    if (field.quoted) return std::nullopt;
    if (field.text == kTrue) return true;
    if (field.text == kFalse) return false;
    return std::nullopt;
}

// The next line without its end (CR LF, or LF alone); nullopt at the end of the input.
std::optional<std::string> nextLine(std::istream& in) {
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// The heading lines: each must hold exactly its values, of their types.
bool readHeading(std::istream& in, TrajectoryFile& f, int& lineNumber) {
    auto line = [&](std::size_t size) -> std::optional<std::vector<Field>> {
        ++lineNumber;
        const auto text = nextLine(in);
        if (!text) return std::nullopt;
        auto values = fields(*text);
        if (!values || values->size() != size) return std::nullopt;
        return values;
    };

    const auto modes = line(2);
    if (!modes) return false;
    const auto one = readBoolean((*modes)[0]);
    const auto relative = readBoolean((*modes)[1]);
    if (!one || !relative) return false;
    f.onePoint = *one;
    f.relative = *relative;

    const auto scale = line(2);
    if (!scale || !(*scale)[1].quoted) return false;
    const auto s = readNumber((*scale)[0]);
    // The length scale divides every mark on the way to the window: it must be positive.
    if (!s || *s <= 0) return false;
    f.lengthScale = *s;
    f.distanceText = (*scale)[1].text;

    const auto segment = line(4);
    if (!segment) return false;
    double* ends[] = {&f.startX, &f.endX, &f.startY, &f.endY};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto v = readNumber((*segment)[i]);
        if (!v) return false;
        *ends[i] = *v;
    }

    const auto timing = line(2);
    if (!timing) return false;
    const auto dt = readNumber((*timing)[0]);
    const auto down = readBoolean((*timing)[1]);
    if (!dt || *dt <= 0 || !down) return false;
    f.dt = *dt;
    f.yDownward = *down;

    const auto count = line(1);
    if (!count) return false;
    const auto n = readNumber((*count)[0]);
    if (!n || *n < 0 || *n > kMostTrajectoryCount || *n != std::floor(*n)) return false;
    f.count = static_cast<long>(*n);
    return true;
}

}  // namespace

void writeTrajectoryFile(std::ostream& out, const TrajectoryFile& f) {
    out << boolean(f.onePoint) << ',' << boolean(f.relative) << kEnd;
    out << number(f.lengthScale) << ',' << quoted(f.distanceText) << kEnd;
    out << number(f.startX) << ',' << number(f.endX) << ',' << number(f.startY) << ','
        << number(f.endY) << kEnd;
    out << number(f.dt) << ',' << boolean(f.yDownward) << kEnd;
    out << f.count << kEnd;
    for (long i = 0; i <= f.count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::array<double, 4> row = k < f.rows.size() ? f.rows[k] : std::array<double, 4>{};
        out << number(row[0]) << ',' << number(row[1]) << ',';
        // A second mark never placed has no values.
        if (row[2] != 0 || row[3] != 0)
            out << number(row[2]) << ',' << number(row[3]);
        else
            out << ',';
        out << kEnd;
    }
}

std::string trajectoryFileText(const TrajectoryFile& file) {
    std::ostringstream out;
    writeTrajectoryFile(out, file);
    return out.str();
}

TrajectoryFileRead readTrajectoryFile(std::istream& in) {
    TrajectoryFileRead read;
    int lineNumber = 0;
    if (!readHeading(in, read.file, lineNumber)) {
        read.badLine = lineNumber;
        return read;
    }
    read.valid = true;
    const long rows = read.file.count + 1;
    for (long i = 0; i < rows; ++i) {
        ++lineNumber;
        const auto text = nextLine(in);
        const auto values = text ? fields(*text) : std::nullopt;
        if (!values || values->size() != 4) {
            read.badLine = lineNumber;
            return read;
        }
        std::array<double, 4> row{};
        for (std::size_t c = 0; c < 4; ++c) {
            // Only the second mark may be empty.
            const auto v = readNumber((*values)[c], c >= 2);
            if (!v) {
                read.badLine = lineNumber;
                return read;
            }
            row[c] = *v;
        }
        read.file.rows.push_back(row);
    }
    read.complete = true;
    return read;
}

TrajectoryFileRead readTrajectoryFileText(const std::string& text) {
    std::istringstream in(text);
    return readTrajectoryFile(in);
}

}  // namespace velmora
