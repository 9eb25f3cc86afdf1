#pragma once

#include <memory>

#include "video/frame_source.h"

namespace velmora {

// Positions over a video are kept in twips, the module windows' units: one pixel of the source
// image counts as 15 twips, its size on a screen of 96 dots per inch. The window converts a mouse
// position to the source image's pixels first, so that no measurement depends on how large the
// image is shown.
constexpr double kTwipsPerSourcePixel = 15;

// The media control of the video window: the frame shown at a position counted in frames, and a
// selection (start and end frames) chosen on its position bar. It never calls back: the module's
// handlers that move it raise the position change themselves.
class MediaControl {
public:
    // Shows `source` in place of the file shown before: position 0, every frame selected.
    // Decoding the first frame may raise the source's VbError.
    void open(std::unique_ptr<FrameSource> source);
    void close();
    bool isOpen() const { return m_source != nullptr; }
    FrameSource* source() const { return m_source.get(); }

    long frameCount() const { return m_source ? m_source->frameCount() : 0; }
    long position() const { return m_position; }
    // Shows frame p, kept within the file. A frame that cannot be decoded raises the source's
    // VbError and leaves the position where it was.
    void setPosition(long p);

    long selectionStart() const { return m_selectionStart; }
    long selectionEnd() const { return m_selectionEnd; }
    // Each end is kept within the file and never passes the other one.
    void setSelectionStart(long p);
    void setSelectionEnd(long p);
    bool inSelection(long p) const { return p >= m_selectionStart && p <= m_selectionEnd; }

    // The frame shown (null when no file is open) and a number that changes with every frame
    // shown, so that the window repaints only when it must.
    const VideoImage* image() const { return m_image; }
    unsigned long imageVersion() const { return m_version; }
    // The image's size in twips.
    double widthTwips() const;
    double heightTwips() const;

private:
    long clamp(long p) const;

    std::unique_ptr<FrameSource> m_source;
    const VideoImage* m_image = nullptr;
    unsigned long m_version = 0;
    long m_position = 0;
    long m_selectionStart = 0;
    long m_selectionEnd = 0;
};

}  // namespace velmora
