#pragma once

#include <set>
#include <string>

#include "pointing/follow_state.h"
#include "pointing/scale_segment.h"

namespace velmora {

// The tool armed in a pointing window: which command waits for the mouse over the image.
enum class PointingTool {
    None,
    Scale,    // a drag across an object of known length sets the scale
    Origin,   // the next click is the origin (image 0)
    Point,    // each click points image N, which then moves on
    Correct,  // a click corrects image N, which stays
    Ruler,    // the drag in progress measures a distance
};

// What a pointing window keeps whatever its images come from: the image pointed, how many are
// pointed, the point mode and orientation, the scale, and the window's own file dialog.
struct PointingState {
    long image = 0;  // current image N: the image the next click points
    // How many images carry marks; each window says which (see its own state).
    long count = 0;
    bool yDownward = true;
    bool twoPoints = false;
    PointingTool armed = PointingTool::None;
    // Marks of image N placed so far: in 2-point mode, 1 while its second mark is awaited.
    int placedMarks = 0;
    ScaleSegment scale;
    // Where the button last went down over the image (twips).
    double pressX = 0, pressY = 0;
    // The window's own file dialog: the title last chosen (the exports propose their names from
    // it) and the folder it opens in.
    std::string dialogTitle;
    std::string dialogFolder;
    // The automatic following of the marks; its settings outlive the file shown.
    FollowState following;
    // The files whose doubtful time base the user was already told about, each with what was
    // doubtful ("dt", "mpeg", "uneven"), so that reopening one does not say it again.
    std::set<std::string> toldTimeBase;
};

}  // namespace velmora
