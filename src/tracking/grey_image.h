#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora::tracking {

// A rectangle of float values, rows from the top: the pictures the follower compares and the
// scores of a comparison.
struct FloatPlane {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    float at(int x, int y) const {
        return values[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    float& at(int x, int y) {
        return values[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    bool empty() const { return width <= 0 || height <= 0; }
};

// A picture in grey levels (0 to 255), the form in which marks are compared: the colour of a mark
// matters less than its shape, and one channel is a third of the work.
using GreyImage = FloatPlane;

// A picture the follower reads without copying it: either grey levels or 32-bit words 0xAARRGGBB
// (the layout of decoded video images and of Qt's RGB32 pictures), `width` values a row. Only the
// parts the follower compares are ever converted to grey, a small share of a large picture.
struct ImageView {
    int width = 0;
    int height = 0;
    const float* grey = nullptr;
    const std::uint32_t* rgb = nullptr;
};
inline ImageView viewOf(const GreyImage& image) {
    return {image.width, image.height, image.values.data(), nullptr};
}
inline ImageView viewOf(int width, int height, const std::uint32_t* rgb) {
    return {width, height, nullptr, rgb};
}

// The grey levels of a picture of 32-bit words 0xAARRGGBB, `width` words a row (the layout of
// decoded video images and of Qt's RGB32 pictures), by the luma weights of video (BT.601).
GreyImage greyOf(int width, int height, const std::uint32_t* rgb);

// The part of `image` whose top left is (left, top), `width` × `height`, in grey levels; it must
// lie inside.
GreyImage cropOf(const ImageView& image, int left, int top, int width, int height);
inline GreyImage cropOf(const GreyImage& image, int left, int top, int width, int height) {
    return cropOf(viewOf(image), left, top, width, height);
}

}  // namespace velmora::tracking
