#pragma once

#include <string>

#include "pointing/mark_table.h"
#include "session/document.h"

namespace velmora {

// What the user does in the pointing windows, as their widgets report it. Each event builds the
// window's context over the session and calls the command of the pointing module, so that the
// widgets talk to the session only.
enum class PointingWindow {
    Video,       // the video window `traiteavi`
    Trajectory,  // its trajectory window `trajectoire`
    Picture,     // the picture window `traitebmp`
};

// A menu item chosen (for the trajectory window, only its close box's "&Fermer"), or a parent
// menu opened.
void pointingMenuChosen(SessionContext& ctx, PointingWindow window, const ControlName& item);
void pointingMenuOpened(SessionContext& ctx, PointingWindow window, const ControlName& menu);

// The pointer over the window's image or drawing, in its own units; button 1 left, 2 right;
// `held`: the left button is down during the move.
void pointingPress(SessionContext& ctx, PointingWindow window, int button, double x, double y);
void pointingMove(SessionContext& ctx, PointingWindow window, bool held, double x, double y);
void pointingRelease(SessionContext& ctx, PointingWindow window, int button, double x, double y);

// A key pressed in the window.
void pointingKey(SessionContext& ctx, PointingWindow window, int keyCode);
// The window's width changed (twips), or the trajectory window's size.
void pointingResized(SessionContext& ctx, PointingWindow window, double widthTwips);
// The window closed from its title bar, when it is shown.
void pointingClosed(SessionContext& ctx, PointingWindow window);

// Following the marks of the video or picture window: one image followed; true while the
// following goes on, for the window to step again once its events are handled.
bool pointingFollowStep(SessionContext& ctx, PointingWindow window);

// The table of marks beside the video or picture window: its rows, a row chosen (its image shown
// to be pointed again), an image's marks deleted, and the window of the table closed.
MarkTableRows pointingMarkRows(SessionContext& ctx, PointingWindow window);
void pointingMarkRowChosen(SessionContext& ctx, PointingWindow window, long image);
void pointingMarkDeleted(SessionContext& ctx, PointingWindow window, long image);
void pointingMarkTableClosed(SessionContext& ctx, PointingWindow window);
bool pointingMarkTableShown(SessionContext& ctx, PointingWindow window);

// The video window's own controls: the image number typed, the arrows, the position bar and
// the selection's ends.
void videoImageTyped(SessionContext& ctx, const std::string& text);
void videoStep(SessionContext& ctx, bool forward);
void videoPositionChosen(SessionContext& ctx, long frame);
void videoSelectionEnd(SessionContext& ctx, bool start);

}  // namespace velmora
