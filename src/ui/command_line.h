#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmora::ui {

// What the command line asks for.
//   velmora [FILE]                         the window, opening FILE as "&Ouvrir" would
//   velmora --batch FILE [--run] [--export xls|rrr|rw3|txt OUT] [--save OUT]
//                        [--render OUT.png [--size WxH]]
// File names are kept as the bytes the system gave (on Windows, UTF-8), so that a name that is
// not valid UTF-8 still names its file.
struct CommandLine {
    enum class Mode { Window, Batch, Usage };
    Mode mode = Mode::Window;
    std::string file;
    bool run = false;
    int exportFormat = 0;  // 1 Excel, 2 Regressi for DOS, 3 Regressi for Windows, 4 Synchronie
    std::string exportPath;
    std::string savePath;
    std::string renderPath;
    int width = 1600;
    int height = 1000;
    std::string error;  // what is wrong when mode is Usage
};

// Exit statuses of the batch mode.
constexpr int kExitOk = 0;
constexpr int kExitFileError = 2;
constexpr int kExitUsage = 64;

// `arguments` without the program's name, each as the bytes the system passed.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

std::string usageText();

// Runs the batch mode: reads the file as Open does, then runs, exports, saves and renders as
// asked, in that order. Messages the window would have shown go to `messages` as "TITLE: TEXT";
// the first failure ends the batch with kExitFileError. Every file written replaces the previous
// one whole or not at all. Rendering needs a QGuiApplication.
int runBatch(const CommandLine& request, std::ostream& messages);

// Keeps Qt's own start-up remarks that concern no batch run (the missing XDG_RUNTIME_DIR of a
// session without a desktop) out of the batch mode's error output, which holds its messages only.
void quietQtForBatch();

}  // namespace velmora::ui
