#include "core/ini_settings.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "core/vb_error.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

// ---- Errors of the settings file -------------------------------------------------------------

// The start-up, Quit and sauveini have their own short table instead of gestionerreurs: the
// answer changes nothing, the next statement always runs. The writer does not report 53, which
// cannot happen when a file is created.
struct IniErrorRow {
    std::array<int, 2> numbers;  // 0 = unused slot
    const char* text;
    MessageButtons buttons;
    bool reportedWhenWriting;
};

constexpr IniErrorRow kIniErrorTable[] = {
    {{err::kBadFileName, err::kBadFileNameOrNumber},
     "Nom du fichier non valide",
     MessageButtons::Ok,
     true},
    {{err::kFileNotFound}, "Fichier introuvable", MessageButtons::Ok, false},
    {{err::kDeviceUnavailable}, "Lecteur spécifié introuvable", MessageButtons::OkCancel, true},
    {{err::kDiskNotReady}, "Fermez le volet du lecteur et réessayez", MessageButtons::Ok, true},
};

enum class IniStep { Startup, Writing };

constexpr const char* kIniErrorTitle = "Gestion des erreurs";

void reportIniError(UserPort& user, int number, IniStep step) {
    if (number == 0) return;
    for (const IniErrorRow& row : kIniErrorTable) {
        for (int n : row.numbers) {
            if (n != number) continue;
            if (step == IniStep::Writing && !row.reportedWhenWriting) return;
            user.message(row.text, kIniErrorTitle, MessageIcon::Information, row.buttons);
            return;
        }
    }
}

int numberOf(const std::error_code& ec) {
    // default_error_condition turns a Windows error into its errno equivalent where one exists.
    const std::error_condition condition = ec.default_error_condition();
    if (condition.category() == std::generic_category()) {
        return errorNumberFromErrno(condition.value());
    }
    return err::kPathFileAccess;
}

int numberOfErrno(int errnoValue, int whenUnknown) {
    return errnoValue != 0 ? errorNumberFromErrno(errnoValue) : whenUnknown;
}

// Our paths are UTF-8; u8path keeps them intact on Windows, where a plain std::string would be
// taken in the ANSI code page.
fs::path pathFromUtf8(const std::string& text) { return fs::u8path(text); }

// ---- Defaults ---------------------------------------------------------------------------------

void setStartupDefaults(IniSettings& s) {
    const IniSettings defaults;
    s.regressiPath = defaults.regressiPath;
    s.generisPath = defaults.generisPath;
    s.synchroniePath = defaults.synchroniePath;
    s.browserPath = defaults.browserPath;
    s.documentationPath = defaults.documentationPath;
    s.filterIndex = defaults.filterIndex;
}

// No file, or a damaged one: Excel's path has no default, so it keeps what it holds.
void setDefaultsButExcel(IniSettings& s) {
    std::string excel = std::move(s.excelPath);
    s = IniSettings{};
    s.excelPath = std::move(excel);
}

void replaceObsoleteBrowser(IniSettings& s) {
    if (s.browserPath == kObsoleteBrowserPath) s.browserPath = IniSettings{}.browserPath;
}

// ---- Text encoding ----------------------------------------------------------------------------

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

bool isValidUtf8(const std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        int extra = 0;
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
        if (c < 0x80) {
            extra = 0;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0) low = 0xA0;   // overlong
            if (c == 0xED) high = 0x9F;  // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (end - p <= extra) return false;
        if (extra > 0 && (p[1] < low || p[1] > high)) return false;
        for (int i = 2; i <= extra; ++i) {
            if (!isContinuation(p[i])) return false;
        }
        p += extra + 1;
    }
    return true;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A settings file written on Windows holds its accented paths in Windows-1252.
std::string utf8FromWindows1252(const std::string& text) {
    // 0x80..0x9F; the five unassigned bytes map to the C1 control of the same value, as
    // Windows itself converts them.
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        appendUtf8(out, c >= 0x80 && c < 0xA0 ? kHigh[c - 0x80] : char32_t{c});
    }
    return out;
}

std::string asUtf8(std::string text) {
    return isValidUtf8(text) ? text : utf8FromWindows1252(text);
}

// ---- Reading items ----------------------------------------------------------------------------

bool isBlank(int c) { return c == ' ' || c == '\t'; }

std::string trimmed(const std::string& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && isBlank(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && isBlank(static_cast<unsigned char>(text[last - 1]))) --last;
    return text.substr(first, last - first);
}

// Reads the items of a comma-separated file one by one, as the file's writer expects them to be
// read back: an item ends at a comma or at the end of a line (CR LF, or a lone CR or LF).
class ItemReader {
public:
    explicit ItemReader(std::istream& in) : m_in(in) {}

    std::string next() {
        while (isBlank(m_in.peek())) m_in.get();
        const int c = m_in.peek();
        if (c == std::char_traits<char>::eof()) {
            throw VbError(m_in.bad() ? err::kDeviceIo : err::kInputPastEnd);
        }
        if (c == '"') {
            m_in.get();
            return quoted();
        }
        return unquoted();
    }

private:
    using Traits = std::char_traits<char>;

    std::string quoted() {
        std::string text;
        for (int c = m_in.get(); c != Traits::eof(); c = m_in.get()) {
            if (c == '"') {
                if (m_in.peek() != '"') break;
                m_in.get();  // a doubled quote stands for one quote
            }
            text += static_cast<char>(c);
        }
        // Anything between the closing quote and the delimiter is not part of the item.
        for (int c = m_in.peek(); c != Traits::eof() && c != ',' && c != '\r' && c != '\n';
             c = m_in.peek()) {
            m_in.get();
        }
        consumeDelimiter();
        return text;
    }

    std::string unquoted() {
        std::string text;
        for (int c = m_in.peek(); c != Traits::eof() && c != ',' && c != '\r' && c != '\n';
             c = m_in.peek()) {
            text += static_cast<char>(m_in.get());
        }
        consumeDelimiter();
        return trimmed(text);
    }

    void consumeDelimiter() {
        const int c = m_in.get();
        if (c == '\r' && m_in.peek() == '\n') m_in.get();
        if (c == Traits::eof() && m_in.bad()) throw VbError(err::kDeviceIo);
    }

    std::istream& m_in;
};

// A number item: [+-]digits[.digits][E[+-]digits], read with a point whatever the locale.
double parseNumber(const std::string& item) {
    const std::string text = trimmed(item);
    if (text.empty()) return 0.0;  // nothing between two commas reads as 0
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-') ++i;
    const std::size_t mantissaStart = i;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    std::size_t count = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        count += digits();
    }
    if (count == 0) throw VbError(err::kTypeMismatch);
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) throw VbError(err::kTypeMismatch);
    }
    if (i != text.size()) throw VbError(err::kTypeMismatch);

    double value = 0.0;
    const char* first = text.data() + mantissaStart;  // from_chars takes no sign
    const auto result = std::from_chars(first, text.data() + text.size(), value);
    if (result.ec != std::errc()) throw VbError(err::kOverflow);
    return text[0] == '-' ? -value : value;
}

template <typename Integer>
Integer readInteger(ItemReader& reader) {
    const double rounded = std::nearbyint(parseNumber(reader.next()));  // ties to even
    if (rounded < static_cast<double>(std::numeric_limits<Integer>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Integer>::max())) {
        throw VbError(err::kOverflow);
    }
    return static_cast<Integer>(rounded);
}

// ---- Writing ----------------------------------------------------------------------------------

void appendText(std::string& line, const std::string& text) {
    if (text.empty()) return;
    line += '"';
    for (char c : text) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

template <typename Integer>
void appendNumber(std::string& line, Integer value) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    line.append(buffer.data(), result.ptr);
}

fs::path temporaryPathFor(const fs::path& target) {
    // Unique enough that two instances quitting together do not share a temporary file.
    static std::uint64_t counter = 0;
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::uint64_t tag = ticks ^ (++counter * 0x9E3779B97F4A7C15ull);
    std::array<char, 17> hex{};
    const auto result = std::to_chars(hex.data(), hex.data() + hex.size(), tag, 16);
    fs::path temp = target;
    temp += "." + std::string(hex.data(), result.ptr) + ".tmp";
    return temp;
}

// Writes `bytes` to a temporary file next to `target`, then puts it in the place of `target`.
// Returns 0 or the error number of the first failure.
int writeReplacing(const fs::path& target, const std::string& bytes) {
    const fs::path temp = temporaryPathFor(target);
    std::error_code ec;
    errno = 0;
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
        const int e = errno;
        // Creating a file only fails with "not found" when its folder is missing.
        return e == ENOENT ? err::kPathNotFound : numberOfErrno(e, err::kPathFileAccess);
    }
    errno = 0;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        const int e = errno;
        fs::remove(temp, ec);
        return numberOfErrno(e, err::kDeviceIo);
    }
    fs::rename(temp, target, ec);
    if (ec) {
        const int number = numberOf(ec);
        std::error_code ignored;
        fs::remove(temp, ignored);
        return number;
    }
    return 0;
}

}  // namespace

bool IniSettings::operator==(const IniSettings& o) const {
    return regressiPath == o.regressiPath && generisPath == o.generisPath &&
           excelPath == o.excelPath && synchroniePath == o.synchroniePath &&
           browserPath == o.browserPath && documentationPath == o.documentationPath &&
           filterIndex == o.filterIndex && trajectoryColour == o.trajectoryColour &&
           velocityColour == o.velocityColour && fieldColour == o.fieldColour &&
           newForceColour == o.newForceColour;
}

IniLocation windowsIniLocation() {
    return {"c:\\program files\\velmora", "c:\\program files\\velmora\\Velmora.ini"};
}

IniLocation iniLocationIn(const std::string& folder) {
    return {folder, (pathFromUtf8(folder) / kIniFileName).u8string()};
}

std::string formatIniLine(const IniSettings& s) {
    std::string line;
    appendText(line, s.regressiPath);
    line += ',';
    appendText(line, s.generisPath);
    line += ',';
    appendText(line, s.excelPath);
    line += ',';
    appendText(line, s.synchroniePath);
    line += ',';
    appendText(line, s.browserPath);
    line += ',';
    appendText(line, s.documentationPath);
    line += ',';
    appendNumber(line, s.filterIndex);
    line += ',';
    appendNumber(line, s.trajectoryColour);
    line += ',';
    appendNumber(line, s.velocityColour);
    line += ',';
    appendNumber(line, s.fieldColour);
    line += ',';
    appendNumber(line, s.newForceColour);
    line += "\r\n";
    return line;
}

void readIniItems(std::istream& in, IniSettings& s) {
    ItemReader reader(in);
    for (std::string* text : {&s.regressiPath, &s.generisPath, &s.excelPath, &s.synchroniePath,
                              &s.browserPath, &s.documentationPath}) {
        *text = asUtf8(reader.next());
    }
    s.filterIndex = readInteger<std::int16_t>(reader);
    for (Colour* colour :
         {&s.trajectoryColour, &s.velocityColour, &s.fieldColour, &s.newForceColour}) {
        *colour = readInteger<Colour>(reader);
    }
}

void loadIniAtStartup(IniSettings& settings, const IniLocation& where, UserPort& user) {
    setStartupDefaults(settings);
    // Every way out below ends with the obsolete-browser rule.
    auto finish = [&](int errorNumber) {
        if (errorNumber != 0) {
            reportIniError(user, errorNumber, IniStep::Startup);
            setDefaultsButExcel(settings);
        }
        replaceObsoleteBrowser(settings);
    };

    std::error_code ec;
    const fs::path folder = pathFromUtf8(where.folder);
    if (!fs::is_directory(folder, ec)) {
        ec.clear();
        fs::create_directories(folder, ec);
        // Without its folder there is no file to read.
        if (ec) return finish(numberOf(ec));
    }

    const fs::path file = pathFromUtf8(where.file);
    const fs::file_status status = fs::status(file, ec);
    if (status.type() != fs::file_type::not_found && ec) return finish(numberOf(ec));
    if (!fs::is_regular_file(status)) {
        // No file (a folder of that name is no settings file either).
        setDefaultsButExcel(settings);
        return finish(0);
    }

    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) return finish(numberOfErrno(errno, err::kPathFileAccess));
    try {
        readIniItems(in, settings);
    } catch (const VbError& error) {
        return finish(error.number());
    }
    finish(0);
}

void sauveini(const IniSettings& settings, const IniLocation& where, UserPort& user) {
    int number = 0;
    try {
        number = writeReplacing(pathFromUtf8(where.file), formatIniLine(settings));
    } catch (const std::exception&) {
        number = err::kOutOfMemory;  // not reported: the program goes on (or ends) regardless
    }
    reportIniError(user, number, IniStep::Writing);
}

}  // namespace velmora
