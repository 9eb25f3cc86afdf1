#include "core/ini_settings.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "core/error_report.h"
#include "core/file_items.h"
#include "core/file_replace.h"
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
    // A settings file that could not be written (disk full, folder missing or protected) would
    // lose the paths just chosen without a word: it is told with the error table's text.
    if (step == IniStep::Writing) {
        const auto row = errorMessageFor(number);
        user.message(row ? row->text : "Erreur " + std::to_string(number), kIniErrorTitle,
                     MessageIcon::Information, MessageButtons::Ok);
    }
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

// A number item, read with a point whatever the locale. A quoted number reads like an unquoted
// one, and blanks around it inside the quotes do not count.
double parseNumber(const FileItem& item) { return readNumberItem<double>(trimmed(item.text)); }

template <typename Integer>
Integer readInteger(FileItemReader& reader) {
    const double rounded = std::nearbyint(parseNumber(reader.next()));  // ties to even
    if (rounded < static_cast<double>(std::numeric_limits<Integer>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Integer>::max())) {
        throw VbError(err::kOverflow);
    }
    return static_cast<Integer>(rounded);
}

// The first item of the line of the windows' sizes.
constexpr const char* kPlotWindowSizesTag = "fenetres";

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

}  // namespace

bool IniSettings::operator==(const IniSettings& o) const {
    return regressiPath == o.regressiPath && generisPath == o.generisPath &&
           excelPath == o.excelPath && synchroniePath == o.synchroniePath &&
           browserPath == o.browserPath && documentationPath == o.documentationPath &&
           filterIndex == o.filterIndex && trajectoryColour == o.trajectoryColour &&
           velocityColour == o.velocityColour && fieldColour == o.fieldColour &&
           newForceColour == o.newForceColour && plotWindowSizes == o.plotWindowSizes;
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
    const bool sized = std::any_of(s.plotWindowSizes.begin(), s.plotWindowSizes.end(),
                                   [](const auto& size) { return size.first > 0; });
    if (sized) {
        line += kPlotWindowSizesTag;
        for (const auto& [width, height] : s.plotWindowSizes) {
            line += ',';
            appendNumber(line, width);
            line += ',';
            appendNumber(line, height);
        }
        line += "\r\n";
    }
    return line;
}

void readIniItems(std::istream& in, IniSettings& s) {
    // A file saved by a text editor as "UTF-8 with BOM" starts with a mark that is no item.
    skipUtf8Bom(in);
    FileItemReader reader(in);
    for (std::string* text : {&s.regressiPath, &s.generisPath, &s.excelPath, &s.synchroniePath,
                              &s.browserPath, &s.documentationPath}) {
        std::string utf8 = asUtf8(reader.next().text);
        // Windows-1252 grows in UTF-8 (up to three bytes a character): a text that the next
        // write would make longer than an item may be could never be read back.
        const auto quotes = static_cast<std::size_t>(std::count(utf8.begin(), utf8.end(), '"'));
        if (utf8.size() + quotes + 2 > kMaxItemLength) throw VbError(err::kBadFileFormat);
        *text = std::move(utf8);
    }
    s.filterIndex = readInteger<std::int16_t>(reader);
    for (Colour* colour :
         {&s.trajectoryColour, &s.velocityColour, &s.fieldColour, &s.newForceColour}) {
        *colour = readInteger<Colour>(reader);
    }
    // The windows' sizes, when the file has them; a line that cannot be read leaves them all as
    // they were, since a window opens at its default size without them.
    if (reader.atEnd()) return;
    try {
        if (reader.next().text != kPlotWindowSizesTag) return;
        std::array<std::pair<int, int>, 4> sizes{};
        for (auto& [width, height] : sizes) {
            width = readInteger<std::int16_t>(reader);
            height = readInteger<std::int16_t>(reader);
            if (width < 0 || height < 0) return;
        }
        s.plotWindowSizes = sizes;
    } catch (const VbError&) {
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
        if (ec) return finish(errorNumberFromErrorCode(ec));
    }

    const fs::path file = pathFromUtf8(where.file);
    const fs::file_status status = fs::status(file, ec);
    if (status.type() != fs::file_type::not_found && ec) {
        return finish(errorNumberFromErrorCode(ec));
    }
    if (!fs::is_regular_file(status)) {
        // No file (a folder of that name is no settings file either).
        setDefaultsButExcel(settings);
        return finish(0);
    }

    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) return finish(errorNumberFromErrno(errno, err::kPathFileAccess));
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
        number = replaceFile(pathFromUtf8(where.file), formatIniLine(settings));
    } catch (const std::exception&) {
        number = err::kOutOfMemory;  // the line could not even be formed
    }
    reportIniError(user, number, IniStep::Writing);
}

}  // namespace velmora
