#pragma once

#include <array>
#include <string>

#include "tracking/mark_follower.h"

namespace velmora {

// Where the automatic following of a pointing window stands.
enum class FollowPhase {
    Off,
    // Waiting for the click (a drag: the template's box) on each mark to follow: at the start,
    // or after a mark was lost on the image shown.
    AwaitingClick,
    // Finding the marks image after image, one image a step.
    Running,
};

// The automatic following of a window: its phase, what the user set, and one follower a mark.
struct FollowState {
    FollowPhase phase = FollowPhase::Off;
    tracking::FollowSettings settings;
    std::array<tracking::MarkFollower, 2> followers;
    // The image whose marks were recorded last (or are awaited, while a click is awaited).
    long image = -1;
    // The first image of this following, for the progress shown.
    long firstImage = -1;
    // Marks of the image shown already clicked while clicks are awaited (2-point mode).
    int clicked = 0;
    // The clicks awaited re-seed the followers they had (a correction keeps the velocity learnt
    // so far) rather than start new ones.
    bool correcting = false;
    // Where the button went down while a click is awaited, in twips.
    double pressX = 0, pressY = 0;
    // What the window's first status panel said before the following took it for its progress.
    std::string panelBefore;
};

}  // namespace velmora
