#pragma once

#include <string>

#include "video/scale_segment.h"

namespace velmora {

// The video window's own state. The time between two images is the main window's dt, which the
// module reads and writes there.
struct VideoState {
    std::string fileName;  // the video shown, as chosen; also status panel 1
    // Seconds between two frames of the file: the duration the file declares, until the user
    // types another one.
    double frameDuration = 0.04;
    int framesPerImage = 1;  // 1 to 30: 1 for AVI, 3 for MPEG files
    // The frames are not evenly spaced: the time of each image comes from its frame's timestamp
    // (until the user types an interval).
    bool frameTimes = false;
    long originPosition = 0;  // frame of image 0
    bool originSet = false;   // the first pointing click has fixed the origin position
    long image = 0;           // current image N (`TxtvalN`)
    // Images pointed: 0 to count - 1. The module keeps its own count: the main window's point
    // count becomes the number of rows of the table when the marks are returned (one less), and a
    // second return, an export or more pointing after a return must still see every image.
    long count = 0;
    bool pointingMode = false;  // clicks are marks; otherwise a drag defines the scale
    bool scaleArmed = false;    // a scale drag is awaited
    bool awaitingSecondMark = false;
    bool manualNavigation = false;  // the arrows were used: completed images do not advance
    bool yDownward = true;
    bool twoPoints = false;
    ScaleSegment scale;
    double xFactor = 0.66;  // horizontal factor of the trajectory window's drawing
    // Where the button last went down over the video (twips).
    double pressX = 0, pressY = 0;
    // The window's own file dialog: the title last chosen (the exports propose their names from
    // it) and the folder it opens in.
    std::string dialogTitle;
    std::string dialogFolder;
};

}  // namespace velmora
