#pragma once

#include <string>

#include "pointing/pointing_state.h"

namespace velmora {

// The video window's own state beside what every pointing window keeps. The time between two
// images is the main window's dt, which the module reads and writes there. Images pointed: 0 to
// count - 1. The module keeps its own count: the main window's point count becomes the number of
// rows of the table when the marks are returned (one less), and a second return, an export or
// more pointing after a return must still see every image.
struct VideoState : PointingState {
    std::string fileName;  // the video shown, as chosen; also status panel 1
    // Seconds between two frames of the file: the duration the file declares, until the user
    // types another one.
    double frameDuration = 0.04;
    int framesPerImage = 1;  // 1 to 30: 1 for AVI, 3 for MPEG files
    // The frames are not evenly spaced: the time of each image comes from its frame's timestamp
    // (until the user types an interval).
    bool frameTimes = false;
    long originPosition = 0;        // frame of image 0
    bool originSet = false;         // the first pointing click has fixed the origin position
    bool manualNavigation = false;  // the arrows were used: completed images do not advance
    double xFactor = 0.66;          // horizontal factor of the trajectory window's drawing
};

}  // namespace velmora
