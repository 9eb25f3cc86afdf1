/*
 * Implements MediaControl over a FrameSource wrapped in a frame cache. open and close replace the
 * source, setPosition decodes the frame it shows, and the selection setters keep both ends within
 * the file and in order.
 */
#include "video/media_control.h"

#include <algorithm>
#include <utility>

#include "video/cached_frames.h"

namespace velmora {

void MediaControl::open(std::unique_ptr<FrameSource> file) {
    close();
    // The last images shown are kept, so that stepping back to one costs a copy, not a decoding.
    std::unique_ptr<FrameSource> source = cachedFrames(std::move(file));
    // Frame 0 is decoded before the source is kept, so a failure leaves the control as close()
    // left it.
    const VideoImage& first = source->frame(0);
    m_source = std::move(source);
    m_image = &first;
    ++m_version;
    m_position = 0;
    m_selectionStart = 0;
    m_selectionEnd = m_source->frameCount() - 1;
}

void MediaControl::close() {
    m_source.reset();
    m_image = nullptr;
    ++m_version;
    m_position = 0;
    m_selectionStart = 0;
    m_selectionEnd = 0;
}

// With no frames the range is 0 to 0; with 100 frames, 150 becomes 99 and -3 becomes 0.
long MediaControl::clamp(long p) const { return std::clamp(p, 0L, std::max(0L, frameCount() - 1)); }

void MediaControl::setPosition(long p) {
    if (!m_source) return;
    const long wanted = clamp(p);
    // The frame is decoded before the position and version change, so a throw leaves both as they
    // were.
    m_image = &m_source->frame(wanted);
    ++m_version;
    m_position = wanted;
}

void MediaControl::setSelectionStart(long p) {
    m_selectionStart = std::min(clamp(p), m_selectionEnd);
}

void MediaControl::setSelectionEnd(long p) {
    m_selectionEnd = std::max(clamp(p), m_selectionStart);
}

double MediaControl::widthTwips() const {
    return m_source ? m_source->width() * kTwipsPerSourcePixel : 0;
}

double MediaControl::heightTwips() const {
    return m_source ? m_source->height() * kTwipsPerSourcePixel : 0;
}

}  // namespace velmora
