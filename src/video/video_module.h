#pragma once

#include <string>

#include "core/context.h"
#include "core/measure_table.h"
#include "exchange/exchange_state.h"
#include "exchange/launcher.h"
#include "video/frame_source.h"
#include "video/media_control.h"
#include "video/trajectory_window_state.h"
#include "video/video_state.h"
#include "video/video_window_controls.h"

namespace velmora {

// A starter that starts nothing: the module's until the window gives it the real one.
class NoProgramStarter : public ProgramStarter {
public:
    bool startDetached(const std::string&, const std::vector<std::string>&) override {
        return false;
    }
};

// Everything the video window owns: its state, its presentation, its media control, and what it
// draws on. The session keeps one for the life of the program; the window shows it.
class VideoModule {
public:
    VideoModule() { defineVideoControls(view); }
    VideoModule(const VideoModule&) = delete;
    VideoModule& operator=(const VideoModule&) = delete;

    VideoState state;
    TrajectoryWindowState trajectoryWindow;
    Presentation view;
    MediaControl media;
    // How files are opened: FFmpeg, or a fake source in tests.
    FrameSourceOpener openSource = openVideoFile;
    // The trajectory window's drawing (the marks), in twips with x multiplied by the x-factor,
    // and the video window's own surface in twips (the orientation sign).
    Surface* trajectory = &m_noTrajectory;
    Surface* sign = &m_noSign;
    // Starts the text editor of the comments.
    ProgramStarter* starter = &m_noStarter;
    // The desktop's text editor; empty when there is none.
    std::string editor;

private:
    NullSurface m_noTrajectory;
    NullSurface m_noSign;
    NoProgramStarter m_noStarter;
};

// What the module's commands work on: the main window's context (its model, table, status bar,
// drawing and user), the marks shared with the image module, the module, and the exchange
// state of the exports and the launcher.
struct VideoContext : Context {
    MeasureTable& marks;
    VideoModule& video;
    ExchangeState& exchange;
    // The colour of the scale segment and of the ruler in the trajectory window.
    Colour pointerColour;
    // Where that colour is kept, so that a waiting colour can become it; null: nowhere.
    Colour* pointerColourSlot = nullptr;

    VideoState& vs() { return video.state; }
    Presentation& videoView() { return video.view; }
};

}  // namespace velmora
