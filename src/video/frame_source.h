#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

// One decoded image of a video: 8-bit colour, one 32-bit word a pixel holding 0xFFRRGGBB (the
// layout Qt calls RGB32), rows from the top, `width` words a row.
struct VideoImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// The frames of a video file, numbered from 0 in the order they are shown. Failures raise a
// VbError: 53 for a file that does not exist, 321 ("Format de fichier incorrect") for a file the
// decoder cannot read, 9 for a frame number outside the file.
class FrameSource {
public:
    virtual ~FrameSource() = default;

    virtual long frameCount() const = 0;
    // The time between two frames as the file declares it, in seconds; for a file whose frames
    // are not evenly spaced, the mean interval.
    virtual double frameDuration() const = 0;
    // Whether every frame follows the previous one by the same interval.
    virtual bool evenlySpaced() const = 0;
    // When frame k is shown, in seconds after frame 0 (from the file's own timestamps).
    virtual double frameTime(long k) const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Frame k, exactly. The reference stays valid until the next call.
    virtual const VideoImage& frame(long k) = 0;
    // How many frames the decoder has given so far: what reaching a frame cost.
    virtual long framesDecoded() const { return 0; }
    // How many packets have been read from the file so far, and how many times it was opened:
    // what opening it and reaching frames cost in reading.
    virtual long packetsRead() const { return 0; }
    virtual int inputsOpened() const { return 0; }
    // What the user should be told once about the file when it opens (frames at its end that
    // cannot be shown and are not counted), empty when nothing.
    virtual std::string notice() const { return {}; }
};

// Opens a video file with the FFmpeg libraries (AVI, MPEG-1, MP4, MOV and every other file they
// decode). `path` is UTF-8.
std::unique_ptr<FrameSource> openVideoFile(const std::string& path);

// How the module opens its files: the FFmpeg source by default, a fake one in tests.
using FrameSourceOpener = std::function<std::unique_ptr<FrameSource>(const std::string& path)>;

}  // namespace velmora
