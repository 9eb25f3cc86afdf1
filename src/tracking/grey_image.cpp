/*
 * Turns whole pictures, or rectangles of them, into grey planes. A view's ready grey values are
 * copied as they are; 0xAARRGGBB words go pixel by pixel through the luma weights.
 */
#include "tracking/grey_image.h"

namespace velmora::tracking {

namespace {

// BT.601's luma of a 0xAARRGGBB word.
float luma(std::uint32_t p) {
    const float r = static_cast<float>((p >> 16) & 0xFF);
    const float g = static_cast<float>((p >> 8) & 0xFF);
    const float b = static_cast<float>(p & 0xFF);
    // The weights sum to 1, so white (255, 255, 255) gives 255 and any colour stays between 0 and
    // 255; the alpha byte is ignored.
    return 0.299F * r + 0.587F * g + 0.114F * b;
}

}  // namespace

GreyImage greyOf(int width, int height, const std::uint32_t* rgb) {
    return cropOf(viewOf(width, height, rgb), 0, 0, width, height);
}

GreyImage cropOf(const ImageView& image, int left, int top, int width, int height) {
    GreyImage part;
    part.width = width;
    part.height = height;
    part.values.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    float* out = part.values.data();
    for (int y = 0; y < height; ++y) {
        // The offset of the row in the source, which holds image.width values a row; the caller
        // keeps the rectangle inside the picture.
        const std::size_t row =
            static_cast<std::size_t>(top + y) * static_cast<std::size_t>(image.width) +
            static_cast<std::size_t>(left);
        if (image.grey != nullptr) {
            for (int x = 0; x < width; ++x) *out++ = image.grey[row + static_cast<std::size_t>(x)];
        } else {
            for (int x = 0; x < width; ++x)
                *out++ = luma(image.rgb[row + static_cast<std::size_t>(x)]);
        }
    }
    return part;
}

}  // namespace velmora::tracking
