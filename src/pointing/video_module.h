#pragma once

#include <string>

#include "exchange/launcher.h"
#include "pointing/pointing_commands.h"
#include "pointing/pointing_context.h"
#include "pointing/trajectory_window_state.h"
#include "pointing/video_state.h"
#include "pointing/video_window_controls.h"
#include "video/frame_source.h"
#include "video/media_control.h"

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
class VideoModule : public PointingModule {
public:
    VideoModule() { defineVideoControls(view); }

    VideoState state;
    TrajectoryWindowState trajectoryWindow;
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

// The video's images: frame originPosition + k·framesPerImage is image k, as far as the file
// goes, timed by its frame's timestamp when the frames are not evenly spaced, else k·dt.
class VideoImages : public ImageSource {
public:
    VideoImages(VideoModule& video, const double& dt) : m_video(video), m_dt(dt) {}
    long imageCount() const override;
    double imageTime(long k) const override;
    bool evenlySpaced() const override;
    SourcePicture picture(long k) override;

private:
    VideoModule& m_video;
    const double& m_dt;
};

// What the module's commands work on: the pointing context (the main window's context, the
// marks, the exchange state of the exports and the launcher), the module, and the colour of the
// scale segment and of the ruler. Its steps are those of the video window.
class VideoContext : public PointingContext, public MarkSteps {
public:
    VideoContext(const Context& main, MeasureTable& marks, VideoModule& video,
                 ExchangeState& exchange, Colour pointerColour, Colour* pointerColourSlot)
        : PointingContext(main, marks, exchange, video.state, video.view,
                          {kVideoWindow, kVideoCommand, MeasureModule::Video, m_images}),
          video(video),
          pointerColour(pointerColour),
          pointerColourSlot(pointerColourSlot),
          m_images(video, main.state.dt) {}

    VideoModule& video;
    // The colour of the scale segment and of the ruler in the trajectory window.
    Colour pointerColour;
    // Where that colour is kept, so that a waiting colour can become it; null: nowhere.
    Colour* pointerColourSlot = nullptr;

    VideoState& vs() { return video.state; }
    Presentation& videoView() { return video.view; }

    // The video window's steps: the marks are drawn in the trajectory window, which closes
    // with the return, and a completed image moves the video on.
    void markDrawn(long n, bool second, double x, double y) override;
    void imageCompleted() override;
    void pointModeShown() override;
    void orientationShown() override;
    void marksAligned(long last, bool horizontal) override;
    void minimiseForSpreadsheet() override;
    bool returnMotion(bool second, const std::vector<double>& times) override;
    void returnRefused() override;
    // The keys step as the arrows do; Home and End go to the selection's ends.
    void abandonTool() override;
    void stepImage(bool forward) override;
    void goToEnd(bool last) override;
    tracking::ImageView shownPicture() override;
    bool showImageToFollow(long k) override;
    std::optional<long> pointClick(double x, double y) override;
    void showImageToRepoint(long k) override;
    void marksRedrawn() override;

private:
    VideoImages m_images;
};

}  // namespace velmora
