#include "video/cached_frames.h"

#include <utility>

namespace velmora {

namespace {

std::size_t bytesOf(const VideoImage& image) { return image.pixels.size() * sizeof(std::uint32_t); }

}  // namespace

CachedFrames::CachedFrames(std::unique_ptr<FrameSource> source) : m_source(std::move(source)) {}

std::size_t CachedFrames::bytesKept() const {
    std::size_t bytes = 0;
    for (const Kept& kept : m_kept) bytes += bytesOf(kept.image);
    return bytes;
}

const VideoImage& CachedFrames::frame(long k) {
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        if (it->frame != k) continue;
        m_kept.splice(m_kept.begin(), m_kept, it);
        return m_kept.front().image;
    }
    // A frame the source cannot give raises its error here, before anything kept is dropped: the
    // image shown before stays valid.
    const VideoImage& decoded = m_source->frame(k);
    m_kept.push_front(Kept{k, decoded});
    std::size_t bytes = bytesKept();
    while (m_kept.size() > 2 && (m_kept.size() > kMostImages || bytes > kMostBytes)) {
        bytes -= bytesOf(m_kept.back().image);
        m_kept.pop_back();
    }
    return m_kept.front().image;
}

std::unique_ptr<FrameSource> cachedFrames(std::unique_ptr<FrameSource> source) {
    return std::make_unique<CachedFrames>(std::move(source));
}

}  // namespace velmora
