// The video window driven as the window drives it, on the session's controller, with a fake
// frame source (or the real one on a made video), recording surfaces for the trajectory window
// and the orientation sign, and a recording program starter.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/control_keys.h"
#include "core/vb_error.h"
#include "pointing/video_commands.h"
#include "session/video_session.h"
#include "support/controller_fixture.h"
#include "support/recording_surface.h"

namespace velmora::test {

// A video of `frames` frames whose images hold their own number in their first pixel.
struct FakeVideo {
    long frames = 100;
    double duration = 0.04;
    // Seconds of each frame when they are not evenly spaced; empty: k·duration.
    std::vector<double> times;
    int width = 160;
    int height = 120;
};

class FakeSource : public FrameSource {
public:
    explicit FakeSource(FakeVideo video) : m_video(std::move(video)) {
        m_image.width = m_video.width;
        m_image.height = m_video.height;
        m_image.pixels.assign(static_cast<std::size_t>(m_video.width * m_video.height), 0);
    }
    long frameCount() const override { return m_video.frames; }
    double frameDuration() const override {
        if (m_video.times.size() < 2) return m_video.duration;
        return (m_video.times.back() - m_video.times.front()) /
               static_cast<double>(m_video.times.size() - 1);
    }
    bool evenlySpaced() const override { return m_video.times.empty(); }
    double frameTime(long k) const override {
        return m_video.times.empty() ? static_cast<double>(k) * m_video.duration
                                     : m_video.times[static_cast<std::size_t>(k)];
    }
    int width() const override { return m_video.width; }
    int height() const override { return m_video.height; }
    const VideoImage& frame(long k) override {
        if (k < 0 || k >= m_video.frames) throw VbError(err::kSubscript);
        m_image.pixels[0] = static_cast<std::uint32_t>(k);
        return m_image;
    }

private:
    FakeVideo m_video;
    VideoImage m_image;
};

// Records the programs started, each with its arguments as separate words.
class RecordingStarter : public ProgramStarter {
public:
    struct Start {
        std::string program;
        std::vector<std::string> args;
    };
    std::vector<Start> starts;
    bool succeed = true;
    bool startDetached(const std::string& program, const std::vector<std::string>& args) override {
        starts.push_back({program, args});
        return succeed;
    }
};

class VideoTest : public ControllerTest {
protected:
    VideoTest() : ControllerTest("velmora-video-") {
        start();
        VideoModule& v = m_controller.video();
        v.trajectory = &trajectory;
        v.sign = &sign;
        v.starter = &starter;
        v.openSource = [this](const std::string& path) -> std::unique_ptr<FrameSource> {
            opened.push_back(path);
            if (realFiles) return openVideoFile(path);
            return std::make_unique<FakeSource>(fake);
        };
    }

    VideoContext ctx() { return videoContext(m_controller.context()); }
    VideoModule& video() { return m_controller.video(); }
    VideoState& vs() { return video().state; }
    Presentation& win() { return video().view; }
    MeasureTable& marks() { return document().measures; }
    long position() { return video().media.position(); }
    long count() { return vs().count; }
    // The number painted in the first pixel of the fake's frame shown.
    long shownFrame() { return static_cast<long>(video().media.image()->pixels[0]); }

    // "&Vidéo" of the main window, the dialog answering `name`.
    void openVideo(const std::string& name = "clip.avi") {
        m_user.files.push_back(FileDialogResult{name, 1});
        m_controller.command(key::mnuvidéo);
    }
    void menu(const ControlName& item) {
        VideoContext c = ctx();
        videoMenuCommand(c, item);
    }
    void press(double x, double y) {
        VideoContext c = ctx();
        videoMouseDown(c, 1, x, y);
    }
    void release(double x, double y) {
        VideoContext c = ctx();
        videoMouseUp(c, 1, x, y);
    }
    void click(double x, double y) {
        press(x, y);
        release(x, y);
    }
    // "&Echelle", a drag from (x0, y0) to (x1, y1) and the distance typed.
    void setScale(double x0, double y0, double x1, double y1, const std::string& distance) {
        menu(key::mnuechelle);
        press(x0, y0);
        m_user.inputs.push_back(distance);
        release(x1, y1);
    }
    void next() {
        VideoContext c = ctx();
        nextImage(c);
    }
    void previous() {
        VideoContext c = ctx();
        previousImage(c);
    }
    void typeImage(const std::string& text) {
        VideoContext c = ctx();
        imageNumberEntered(c, text);
    }

    // Crosses drawn in the trajectory window: their centres and colours, from the pairs of
    // strokes of half-length 100.
    struct Cross {
        double x, y;
        Colour colour;
    };
    std::vector<Cross> crosses() const {
        std::vector<Cross> out;
        const auto lines = trajectory.ofKind(RecordingSurface::Kind::Line);
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            const auto& h = lines[i];
            const auto& v = lines[i + 1];
            if (h.y1 == h.y2 && h.x2 - h.x1 == 200 && v.x1 == v.x2 && v.y2 - v.y1 == 200 &&
                h.colour == v.colour) {
                out.push_back({(h.x1 + h.x2) / 2, h.y1, h.colour});
                ++i;
            }
        }
        return out;
    }

    RecordingSurface trajectory;
    RecordingSurface sign;
    RecordingStarter starter;
    FakeVideo fake;
    bool realFiles = false;
    std::vector<std::string> opened;
};

}  // namespace velmora::test
