#pragma once

#include <ostream>

#include "ui/command_line.h"

namespace velmora::ui {

// The batch mode of --track: follows the mark through the video, or through the numbered picture
// series whose first picture is `request.file`, and writes one line "image t x y score" per image
// to `output` as soon as it is found (x and y in source pixels, y downward as in the picture, t in
// seconds from the video's own timestamps, or 0.04 s between two pictures). Exits 2 with a message
// when the mark is lost (the lines before it stay written) or the file cannot be read.
int runTrackBatch(const CommandLine& request, std::ostream& output, std::ostream& messages);

}  // namespace velmora::ui
