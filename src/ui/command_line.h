#pragma once

#include <QStringList>
#include <ostream>
#include <string>

namespace velmora::ui {

// What the command line asks for.
//   velmora [FILE]                         the window, opening FILE as "&Ouvrir" would
//   velmora --batch FILE [--run] [--export xls|rrr|rw3|txt OUT] [--save OUT]
//                        [--render OUT.png [--size WxH]]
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

// `arguments` without the program's name.
CommandLine parseCommandLine(const QStringList& arguments);

std::string usageText();

// Runs the batch mode: reads the file as Open does, then runs, exports, saves and renders as
// asked, in that order. Messages the window would have shown go to `messages` as "TITLE: TEXT".
// Rendering needs a QGuiApplication.
int runBatch(const CommandLine& request, std::ostream& messages);

}  // namespace velmora::ui
