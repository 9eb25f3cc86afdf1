#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmora {
class VbError;
}

namespace velmora::ui {

// What the command line asks for.
//   velmora [FILE]                         the window, opening FILE as "&Ouvrir" would
//   velmora --batch FILE [--run] [--export xls|rrr|rw3|txt OUT] [--save OUT]
//                        [--render OUT.png [--size WxH]] [--pdf OUT.pdf [--portrait]]
//                        [--fit x|y|vx|vy|theta MODEL [--range T0,T1]]
//   velmora --batch VIDEO [--info] [--frame K --render OUT.png]
//   velmora --help | --version
// File names are kept as the bytes the system gave (on Windows, UTF-8), so that a name that is
// not valid UTF-8 still names its file.
struct CommandLine {
    enum class Mode { Window, Batch, Usage, Help, Version };
    Mode mode = Mode::Window;
    std::string file;
    bool run = false;
    int exportFormat = 0;  // 1 Excel, 2 Regressi for DOS, 3 Regressi for Windows, 4 Synchronie
    std::string exportPath;
    std::string savePath;
    std::string renderPath;
    int width = 1600;
    int height = 1000;
    // The printed page as the print options frame's defaults make it (in colour, landscape
    // unless `portrait`, one copy, the default title and comment), written as a PDF file.
    std::string pdfPath;
    bool portrait = false;
    // A video: print its frame count, frame duration and image size; render image `frame`
    // (from 0; -1 when not asked) at the video's own size.
    bool info = false;
    long frame = -1;
    // A model fitted to a quantity of the table against time, on the times T0..T1 (s) when a
    // range is given: one line "name value uncertainty" per parameter, then "rms VALUE".
    std::string fitQuantity;
    std::string fitModel;
    bool fitRanged = false;
    double fitFrom = 0, fitTo = 0;
    // A mark followed from image `trackFrom` (where its centre is at source pixel trackX, trackY)
    // through image `trackTo` (-1: the last) with a template box `trackBox` pixels wide: one line
    // "image t x y score" per image.
    bool track = false;
    double trackX = 0, trackY = 0;
    long trackFrom = -1;
    long trackTo = -1;
    int trackBox = 31;
    std::string error;  // what is wrong when mode is Usage
};

// Exit statuses of the batch mode.
constexpr int kExitOk = 0;
constexpr int kExitFileError = 2;
constexpr int kExitUsage = 64;

// A failure of a video's frame source in the batch mode: its message and the file's name, on
// `out`; the batch's exit status for it.
int reportVideoFailure(std::ostream& out, const std::string& path, const VbError& error);
// An image number `image` asked of a series of `count` images that has no such image: the
// subscript error with the numbers the series has, after `what` (for example "la vidéo a "), on
// `out`; the batch's exit status for it.
int reportImageOutside(std::ostream& out, long image, long count, const char* what);

// `arguments` without the program's name, each as the bytes the system passed.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The lines that tell how to call the program, printed after a usage error.
std::string usageText();
// What --help prints: the usage, every batch option from the table the parser reads, the exit
// statuses and where the user guide is (`guidePage`, "" when it was not found).
std::string helpText(const std::string& guidePage);
// What --version prints: the program's name and version.
std::string versionText();
// The models of --fit with their formulas, one a line, as --help ends with them.
std::string fitModelsText();

// Runs the batch mode: reads the file as Open does, then runs, exports, saves and renders as
// asked, in that order. Messages the window would have shown go to `messages` as "TITLE: TEXT";
// the first failure ends the batch with kExitFileError. Every file written replaces the previous
// one whole or not at all. Rendering needs a QGuiApplication.
// A video (by its name, or with --info or --frame) is read by the video module's frame source:
// --info prints "frames: N", "frame_duration: SECONDS" and "size: WxH" on `output`, --render
// writes image --frame (0 by default) exactly as the video window shows it, at the video's own
// size.
int runBatch(const CommandLine& request, std::ostream& output, std::ostream& messages);
// Whether the batch work only reads a video (its count, sizes, one frame as a PNG file): it
// draws nothing, so it runs without the graphical application, whose platform plugin it would
// load and start for nothing.
bool batchReadsVideoOnly(const CommandLine& request);
int runBatch(const CommandLine& request, std::ostream& messages);

// Keeps Qt's own start-up remarks that concern no batch run (the missing XDG_RUNTIME_DIR of a
// session without a desktop) out of the batch mode's error output, which holds its messages only.
void quietQtForBatch();

}  // namespace velmora::ui
