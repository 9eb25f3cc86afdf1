#pragma once

#include <string>

#include "pointing/image_names.h"
#include "pointing/pointing_state.h"

namespace velmora {

// The picture window's own state beside what every pointing window keeps. The time between two
// images is the main window's dt, the length scale the main window's. `count` is the highest
// image number reached by "Suivant" or "Précédent"; images 0 to count carry marks.
struct ImageState : PointingState {
    std::string chosenName;  // the picture chosen in a dialog, as chosen
    PictureName name;        // the chosen name taken apart
    long fileNumber = 0;     // number of the image file shown
    // No other picture of the series is beside the chosen one (a chronophotograph whose name
    // happens to end in digits): every image is pointed on it.
    bool singlePicture = false;
    std::string shownPath;  // the file shown
    double widthTwips = 0;  // the picture's size (see kTwipsPerSourcePixel)
    double heightTwips = 0;

    bool imageAdvanced = false;  // the last click already moved N on to the next image
    double lastDistance = 0;     // metres, the ruler's last measure

    // Whether the button went down over the picture and is still down.
    bool buttonHeld = false;
};

}  // namespace velmora
