#pragma once

#include <string>

#include "video/image_names.h"
#include "video/scale_segment.h"

namespace velmora {

// The image window's own state. The time between two images is the main window's dt, the length
// scale the main window's, and the marks are the MeasureTable shared with the video module.
struct ImageState {
    std::string chosenName;  // the picture chosen in a dialog, as chosen
    PictureName name;        // the chosen name taken apart
    long fileNumber = 0;     // number of the image file shown
    // No other picture of the series is beside the chosen one (a chronophotograph whose name
    // happens to end in digits): every image is pointed on it.
    bool singlePicture = false;
    std::string shownPath;  // the file shown
    double widthTwips = 0;  // the picture's size (see kTwipsPerSourcePixel)
    double heightTwips = 0;

    long image = 0;  // current image N: the image the next click points (`lblvalN`)
    // The highest image number reached by "Suivant" or "Précédent"; images 0 to count carry
    // marks.
    long count = 0;

    bool originMode = false;     // the next click is the origin
    bool scaleArmed = false;     // a scale drag is awaited
    bool pointingArmed = false;  // a click points image N
    bool awaitingSecondMark = false;
    bool correctionMode = false;  // set by "Précédent": a click corrects image N, N stays
    bool imageAdvanced = false;   // the last click already moved N on to the next image
    bool yDownward = true;
    bool twoPoints = false;
    double lastDistance = 0;  // metres, the ruler's last measure
    ScaleSegment scale;

    // The drag in progress over the picture (twips): where the button went down, and whether
    // the drag measures with the ruler.
    bool buttonHeld = false;
    bool rulerDrag = false;
    double pressX = 0, pressY = 0;

    // The window's own file dialog: the title last chosen (the exports propose their names from
    // it) and the folder it opens in.
    std::string dialogTitle;
    std::string dialogFolder;
};

}  // namespace velmora
