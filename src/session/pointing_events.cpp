#include "session/pointing_events.h"

#include "core/key_codes.h"
#include "pointing/image_commands.h"
#include "pointing/trajectory_window.h"
#include "pointing/video_commands.h"
#include "session/image_session.h"
#include "session/video_session.h"
#include "core/control_keys.h"

namespace velmora {

void pointingMenuChosen(SessionContext& ctx, PointingWindow window, const ControlName& item) {
    if (window == PointingWindow::Picture) {
        ImageContext c = imageContext(ctx);
        imageMenuCommand(c, item);
        return;
    }
    VideoContext c = videoContext(ctx);
    if (window == PointingWindow::Video) {
        videoMenuCommand(c, item);
    } else {
        trajectoryMenuCommand(c, item);
    }
}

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

void videoImageTyped(SessionContext& ctx, const std::string& text) {
    VideoContext c = videoContext(ctx);
    imageNumberEntered(c, text);
}

void videoStep(SessionContext& ctx, bool forward) {
    VideoContext c = videoContext(ctx);
    if (forward) {
        nextImage(c);
    } else {
        previousImage(c);
    }
}

void videoPositionChosen(SessionContext& ctx, long frame) {
    VideoContext c = videoContext(ctx);
    positionBarMoved(c, frame);
}

void videoSelectionEnd(SessionContext& ctx, bool start) {
    VideoContext c = videoContext(ctx);
    if (start) {
        markSelectionStart(c);
    } else {
        markSelectionEnd(c);
    }
}

}  // namespace velmora
