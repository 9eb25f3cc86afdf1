#pragma once

#include <string>

namespace velmora {

// The settings of the printed page, kept until the program ends (a new simulation keeps them):
// the mode, the copies, the title and the comment of the last "OK" of the options frame, and
// which wait is running. The printer holds the orientation itself.
struct PrintSettings {
    // Each item in its own colour, or everything in black.
    bool inColour = false;
    // 0 until the first "OK", then 1 to 9; the page is printed this many times.
    int copyCount = 0;
    // Empty when its box is not ticked. The title is kept as printed: cut to its first 50
    // characters.
    std::string title;
    std::string comment;
    // A print or screen-copy wait is running: another one would nest inside it.
    bool waitRunning = false;
    // The screen-copy wait is running: the Print key copies the window to the clipboard.
    bool screenCopyWaiting = false;
};

}  // namespace velmora
