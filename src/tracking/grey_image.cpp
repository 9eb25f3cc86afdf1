#include "tracking/grey_image.h"

namespace velmora::tracking {

GreyImage greyOf(int width, int height, const std::uint32_t* rgb) {
    GreyImage grey;
    grey.width = width;
    grey.height = height;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    grey.values.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = rgb[i];
        const float r = static_cast<float>((p >> 16) & 0xFF);
        const float g = static_cast<float>((p >> 8) & 0xFF);
        const float b = static_cast<float>(p & 0xFF);
        grey.values[i] = 0.299F * r + 0.587F * g + 0.114F * b;
    }
    return grey;
}

GreyImage cropOf(const GreyImage& image, int left, int top, int width, int height) {
    GreyImage part;
    part.width = width;
    part.height = height;
    part.values.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) part.at(x, y) = image.at(left + x, top + y);
    }
    return part;
}

}  // namespace velmora::tracking
