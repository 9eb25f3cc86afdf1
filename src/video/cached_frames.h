#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>

#include "video/frame_source.h"

namespace velmora {

// A frame source that keeps the last few images it gave, converted, so that stepping back to an
// image just left ("Précédent" after "Suivant") costs a copy and not a seek to the key frame and
// the decoding of a whole group of pictures. At most `kMostImages` images and `kMostBytes` bytes
// are kept, but always the image being given and the one given before it, which is what
// stepping back and forth needs (two 4K images are about 66 MB).
class CachedFrames : public FrameSource {
public:
    static constexpr std::size_t kMostImages = 4;
    static constexpr std::size_t kMostBytes = 64u << 20;

    explicit CachedFrames(std::unique_ptr<FrameSource> source);

    long frameCount() const override { return m_source->frameCount(); }
    double frameDuration() const override { return m_source->frameDuration(); }
    bool evenlySpaced() const override { return m_source->evenlySpaced(); }
    double frameTime(long k) const override { return m_source->frameTime(k); }
    int width() const override { return m_source->width(); }
    int height() const override { return m_source->height(); }
    // Frame k from the images kept, else from the source. The reference stays valid until the
    // next call.
    const VideoImage& frame(long k) override;
    long framesDecoded() const override { return m_source->framesDecoded(); }
    long packetsRead() const override { return m_source->packetsRead(); }
    int inputsOpened() const override { return m_source->inputsOpened(); }
    std::string notice() const override { return m_source->notice(); }

    std::size_t imagesKept() const { return m_kept.size(); }
    std::size_t bytesKept() const;

private:
    struct Kept {
        long frame;
        VideoImage image;
    };
    std::unique_ptr<FrameSource> m_source;
    std::list<Kept> m_kept;  // the most recently given first
};

// The source the video window reads a video through: the file's frames, with the last images kept.
std::unique_ptr<FrameSource> cachedFrames(std::unique_ptr<FrameSource> source);

}  // namespace velmora
