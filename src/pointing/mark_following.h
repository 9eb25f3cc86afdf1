#pragma once

#include "pointing/pointing_context.h"

namespace velmora {

// Following the marks of a pointing window automatically: the user clicks each mark once (or
// draws the box of its template), and the marks of the following images are found by
// correlation and recorded as the user's clicks would record them, image after image, until the
// images end, the user stops it, or a mark is lost, when a click on it sets the following off
// again.

inline constexpr const char* kFollowTitle = "Suivi du repère";

// "&Suivre le repère": clicks on the marks to follow are awaited. Refused with a message while
// no pointing tool waits for a click (before the scale, or the origin of a picture series).
void followCommand(PointingContext& ctx);
// "&Arrêter le suivi", Esc, or a click while it runs: the following ends where it is.
void stopFollowing(PointingContext& ctx);
// "&Paramètres du suivi": the score under which a mark is lost, the blend rate of the template
// and the size of its box, each asked in turn; a cancelled or wrong answer keeps the value.
void followSettingsCommand(PointingContext& ctx);

// The button pressed and released over the image at (x, y) twips: true when the following took
// the event (a click awaited, or the click that stops it), false when the window handles it.
bool followingPress(PointingContext& ctx, double x, double y);
bool followingRelease(PointingContext& ctx, double x, double y);
// Esc stops the following; true when it was on.
bool followingKey(PointingContext& ctx, int keyCode);

// One image followed: the next image shown, its marks found and recorded. True while the
// following goes on, so that the window steps again once its events are handled.
bool followStep(PointingContext& ctx);
inline bool followingRuns(const PointingContext& ctx) {
    return ctx.pointing.following.phase == FollowPhase::Running;
}

// Positions of a mark between source pixels (a pixel's centre at whole numbers, as the follower
// counts them) and twips of the image (a pixel covering 15 twips from its left edge, as the
// pointer gives them).
tracking::PixelPoint pixelOfTwips(double x, double y);
void twipsOfPixel(const tracking::PixelPoint& p, double& x, double& y);

}  // namespace velmora
