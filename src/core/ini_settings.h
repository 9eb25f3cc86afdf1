#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <string>
#include <utility>

#include "core/colour.h"
#include "core/user_port.h"

namespace velmora {

// The eleven values of Velmora.ini, in file order. Paths are UTF-8 text.
struct IniSettings {
    std::string regressiPath = "c:\\regressi\\regressi.exe";
    std::string generisPath = "c:\\jeulin\\generis.exe";
    std::string excelPath;  // no default: the spreadsheet launcher asks for it
    std::string synchroniePath = "c:\\synchron\\synchron.exe";
    std::string browserPath = "c:\\program files\\Internet Explorer\\Iexplore.exe";
    std::string documentationPath = "c:\\program files\\velmora\\dochtml\\docvelmora.htm";
    std::int16_t filterIndex = 5;
    Colour trajectoryColour = 65535;
    Colour velocityColour = 16711680;
    Colour fieldColour = 16776960;
    Colour newForceColour = 255;
    // The sizes (pixels, width and height) the user gave the windows that plot against time:
    // the two graph windows, the θ(t) window and the energy window; 0 × 0 when never resized.
    // They follow the eleven values on a second line, "fenetres" and eight numbers, which is
    // written only once a size was given, so that a file without sizes keeps its one line.
    std::array<std::pair<int, int>, 4> plotWindowSizes{};

    bool operator==(const IniSettings& o) const;
    bool operator!=(const IniSettings& o) const { return !(*this == o); }
};

// Where the settings file lives: its folder and the file itself, both full paths.
struct IniLocation {
    std::string folder;
    std::string file;
};

inline constexpr const char* kIniFileName = "Velmora.ini";
// A browser that older installations stored and that no longer exists.
inline constexpr const char* kObsoleteBrowserPath = "c:\\windows\\mplayer.exe";

// "c:\program files\velmora" and its Velmora.ini: the location on Windows.
IniLocation windowsIniLocation();
// Velmora.ini inside `folder` (the user's configuration folder elsewhere), joined with the
// platform's separator.
IniLocation iniLocationIn(const std::string& folder);

// The file's single line: eleven comma-separated items ending with CR LF. Texts are quoted (a
// double quote inside a text is doubled so that it reads back), an empty text is nothing between
// two commas, numbers are bare integers whatever the C++ locale.
std::string formatIniLine(const IniSettings& settings);

// Reads the eleven items one by one and assigns each into `settings` as soon as it is read. A
// UTF-8 byte order mark at the start is skipped.
// A quoted text may hold commas and line breaks; "" is an empty text; an unquoted item ends at a
// comma or the end of the line, surrounding blanks removed. Numbers are read with a point, rounded
// to the nearest integer (ties to even); an empty number item reads as 0. A text that is not valid
// UTF-8 is taken as Windows-1252, the code page files written on Windows use.
// Throws VbError at the first item that cannot be read: 62 (input past end of file), 13 (not a
// number where a number is expected), 6 (number out of range), 57 (stream failure), 321 (an item,
// or a text once in UTF-8 and quoted, longer than kMaxItemLength). The items read before it stay
// assigned, so that whatever was read writes a line that reads back whole.
void readIniItems(std::istream& in, IniSettings& settings);

// The start-up handling of the settings: defaults, folder creation, reading the file, and the
// replacement of the obsolete browser path. Errors 52/64, 53, 68 and 71 are shown in a box titled
// "Gestion des erreurs" and start-up goes on; a damaged file silently gives every value but
// Excel's path its default.
void loadIniAtStartup(IniSettings& settings, const IniLocation& where, UserPort& user);

// Writes the settings line (Quit, the documentation command and the spreadsheet launcher).
// Errors 52/64, 68 and 71 are shown with the texts above; every other failure is shown with the
// error table's text (information icon, OK, title "Gestion des erreurs"), so that paths just
// chosen are never lost without a word. Never throws. The file is replaced through replaceFile, so
// a failed write leaves the previous file as it was.
void sauveini(const IniSettings& settings, const IniLocation& where, UserPort& user);

}  // namespace velmora
