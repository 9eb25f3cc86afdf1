#pragma once

#include <cstdint>

namespace velmora {

// A picture of the images being pointed, read where it lies: 32-bit words 0xFFRRGGBB (the layout
// of decoded video frames and of Qt's RGB32 pictures), rows from the top, `width` words a row.
// Empty when the picture cannot be read.
struct SourcePicture {
    int width = 0;
    int height = 0;
    const std::uint32_t* pixels = nullptr;

    bool empty() const { return pixels == nullptr || width <= 0 || height <= 0; }
};

// Where the images being pointed come from: the frames of a video, or the picture files of a
// numbered series (or one chronophotograph). Pointing needs when each image was taken; following
// a mark needs the picture of each image as well.
class ImageSource {
public:
    virtual ~ImageSource() = default;
    // How many images there are: image 0 to imageCount() − 1.
    virtual long imageCount() const = 0;
    // Seconds of image k after image 0.
    virtual double imageTime(long k) const = 0;
    // Whether image k is always k·dt after image 0 (then the exports and the table use dt).
    virtual bool evenlySpaced() const = 0;
    // The picture of image k, valid until the next call; empty outside 0 to imageCount() − 1 or
    // when it cannot be read. A video shows the frame it reads (its media control moves there),
    // so that the picture shown is always one the decoder still holds.
    virtual SourcePicture picture(long k) = 0;
};

}  // namespace velmora
