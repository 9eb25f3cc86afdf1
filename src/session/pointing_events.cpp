/*
 * Routes each event from a pointing window's widgets to a command of the pointing module.
 * Picture-window events get an ImageContext built over the session, and video and trajectory
 * events get a VideoContext. Menu choices and the video window's own controls first end any
 * running following, so that it does not resume from an image the user did not choose. Some
 * windows drop some events: a move in the video window, or a menu opened in the trajectory window.
 */
#include "session/pointing_events.h"

#include "core/control_keys.h"
#include "core/key_codes.h"
#include "pointing/image_commands.h"
#include "pointing/mark_following.h"
#include "pointing/trajectory_window.h"
#include "pointing/video_commands.h"
#include "session/image_session.h"
#include "session/video_session.h"

namespace velmora {

namespace {

// Runs `command` on the context of the video or picture window.
template <class Command>
auto onPointingWindow(SessionContext& ctx, PointingWindow window, Command command) {
    // Only Picture gets its own context; Video and Trajectory both fall through to the video
    // context. The context is a local built for this one call, and both branches must return the
    // same type because the return type is deduced.
    if (window == PointingWindow::Picture) {
        ImageContext c = imageContext(ctx);
        return command(static_cast<PointingContext&>(c));
    }
    VideoContext c = videoContext(ctx);
    return command(static_cast<PointingContext&>(c));
}

// A command that moves the images or changes the pointing ends a following that runs: it would
// otherwise go on from somewhere the user did not choose. While a click is awaited the user may
// still step to the image where the mark shows again.
void stopRunningFollowing(SessionContext& ctx, PointingWindow window) {
    // The trajectory window returns before any context is built. For the other two windows the
    // following stops only if it is running.
    if (window == PointingWindow::Trajectory) return;
    onPointingWindow(ctx, window, [](PointingContext& c) {
        if (followingRuns(c)) stopFollowing(c);
    });
}

}  // namespace

void pointingMenuChosen(SessionContext& ctx, PointingWindow window, const ControlName& item) {
    // These two items leave a running following going; every other item ends it before the command
    // runs.
    if (item != key::mnutablereperes && item != key::mnuparamsuivi)
        stopRunningFollowing(ctx, window);
    if (window == PointingWindow::Picture) {
        ImageContext c = imageContext(ctx);
        imageMenuCommand(c, item);
        return;
    }
    // The video and trajectory windows share one VideoContext type, built once here for either
    // branch.
    VideoContext c = videoContext(ctx);
    if (window == PointingWindow::Video) {
        videoMenuCommand(c, item);
    } else {
        trajectoryMenuCommand(c, item);
    }
}

// The trajectory window falls through both tests, so an opened menu there does nothing.
void pointingMenuOpened(SessionContext& ctx, PointingWindow window, const ControlName& menu) {
    if (window == PointingWindow::Picture) {
        ImageContext c = imageContext(ctx);
        imageMenuOpened(c, menu);
    } else if (window == PointingWindow::Video) {
        VideoContext c = videoContext(ctx);
        videoMenuOpened(c, menu);
    }
}

void pointingPress(SessionContext& ctx, PointingWindow window, int button, double x, double y) {
    if (window == PointingWindow::Picture) {
        ImageContext c = imageContext(ctx);
        imageMouseDown(c, button, x, y);
        return;
    }
    VideoContext c = videoContext(ctx);
    if (window == PointingWindow::Video) {
        videoMouseDown(c, button, x, y);
    } else {
        trajectoryMouseDown(c, button, x, y);
    }
}

// A move in the video window matches neither branch and is dropped; only the picture and
// trajectory windows receive moves.
void pointingMove(SessionContext& ctx, PointingWindow window, bool held, double x, double y) {
    if (window == PointingWindow::Picture) {
        ImageContext c = imageContext(ctx);
        imageMouseMove(c, held, x, y);
    } else if (window == PointingWindow::Trajectory) {
        VideoContext c = videoContext(ctx);
        trajectoryMouseMove(c, held, x, y);
    }
}

void pointingRelease(SessionContext& ctx, PointingWindow window, int button, double x, double y) {
    if (window == PointingWindow::Picture) {
        ImageContext c = imageContext(ctx);
        imageMouseUp(c, button, x, y);
        return;
    }
    VideoContext c = videoContext(ctx);
    if (window == PointingWindow::Video) {
        videoMouseUp(c, button, x, y);
    } else {
        trajectoryMouseUp(c, button, x, y);
    }
}

// The picture and video windows both go to pointingKeyDown, with their own context types; the
// trajectory window has its own handler.
void pointingKey(SessionContext& ctx, PointingWindow window, int keyCode) {
    if (window == PointingWindow::Picture) {
        ImageContext c = imageContext(ctx);
        pointingKeyDown(c, keyCode);
        return;
    }
    VideoContext c = videoContext(ctx);
    if (window == PointingWindow::Video) {
        pointingKeyDown(c, keyCode);
    } else {
        trajectoryKeyDown(c, keyCode);
    }
}

// The trajectory handler takes no width, so widthTwips is ignored for that window.
void pointingResized(SessionContext& ctx, PointingWindow window, double widthTwips) {
    if (window == PointingWindow::Picture) {
        ImageContext c = imageContext(ctx);
        pointingWindowResized(c, widthTwips);
        return;
    }
    VideoContext c = videoContext(ctx);
    if (window == PointingWindow::Video) {
        pointingWindowResized(c, widthTwips);
    } else {
        trajectoryResized(c);
    }
}

// Each window is closed only while it is shown, so a close event for a hidden window changes
// nothing.
void pointingClosed(SessionContext& ctx, PointingWindow window) {
    if (window == PointingWindow::Picture) {
        ImageContext c = imageContext(ctx);
        if (c.imageView()[kImageWindow].visible) closeImageWindow(c);
        return;
    }
    VideoContext c = videoContext(ctx);
    if (window == PointingWindow::Video) {
        if (c.videoView()[kVideoWindow].visible) closeVideoWindow(c);
    } else if (c.videoView()[kTrajectoryWindow].visible) {
        // As "&Fermer fenêtre".
        trajectoryMenuCommand(c, key::mnufermer);
    }
}

// The trajectory window always gets false, so its widget never schedules another step.
bool pointingFollowStep(SessionContext& ctx, PointingWindow window) {
    if (window == PointingWindow::Trajectory) return false;
    return onPointingWindow(ctx, window, [](PointingContext& c) { return followStep(c); });
}

// For the trajectory window this reads the rows through the video context, as onPointingWindow
// builds for it.
MarkTableRows pointingMarkRows(SessionContext& ctx, PointingWindow window) {
    return onPointingWindow(ctx, window, [](PointingContext& c) { return markTableRows(c); });
}

void pointingMarkRowChosen(SessionContext& ctx, PointingWindow window, long image) {
    onPointingWindow(ctx, window, [image](PointingContext& c) { repointImage(c, image); });
}

void pointingMarkDeleted(SessionContext& ctx, PointingWindow window, long image) {
    onPointingWindow(ctx, window, [image](PointingContext& c) { deleteImageMarks(c, image); });
}

void pointingMarkTableClosed(SessionContext& ctx, PointingWindow window) {
    onPointingWindow(ctx, window,
                     [](PointingContext& c) { c.pointingView[kMarkTableWindow].visible = false; });
}

// The table counts as shown only when its own window and the window named by facts.control are
// both visible.
bool pointingMarkTableShown(SessionContext& ctx, PointingWindow window) {
    return onPointingWindow(ctx, window, [](PointingContext& c) {
        return c.pointingView[kMarkTableWindow].visible && c.pointingView[c.facts.control].visible;
    });
}

// The following is stopped before the typed number moves the image, so the two orders cannot mix.
void videoImageTyped(SessionContext& ctx, const std::string& text) {
    stopRunningFollowing(ctx, PointingWindow::Video);
    VideoContext c = videoContext(ctx);
    imageNumberEntered(c, text);
}

// Here true moves to the next image and false to the previous one, each after any running
// following has stopped.
void videoStep(SessionContext& ctx, bool forward) {
    stopRunningFollowing(ctx, PointingWindow::Video);
    VideoContext c = videoContext(ctx);
    if (forward) {
        nextImage(c);
    } else {
        previousImage(c);
    }
}

// The frame from the position bar is passed through unchanged, after the following has stopped.
void videoPositionChosen(SessionContext& ctx, long frame) {
    stopRunningFollowing(ctx, PointingWindow::Video);
    VideoContext c = videoContext(ctx);
    positionBarMoved(c, frame);
}

// Here true marks the selection's start and false its end.
void videoSelectionEnd(SessionContext& ctx, bool start) {
    stopRunningFollowing(ctx, PointingWindow::Video);
    VideoContext c = videoContext(ctx);
    if (start) {
        markSelectionStart(c);
    } else {
        markSelectionEnd(c);
    }
}

}  // namespace velmora
