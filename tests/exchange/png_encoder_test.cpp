// The PNG writer of the video frames: what Qt's own reader reads back is the picture given, pixel
// for pixel, with the density it was given, whatever the size.
#include "exchange/png_encoder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <random>
#include <vector>

namespace velmora {
namespace {

TEST(PngEncoder, QtReadsBackThePixelsAndTheDensity) {
    std::mt19937 random(7);
    // One pixel, one row, one column, and a picture whose compressed data takes many blocks.
    const struct {
        int width;
        int height;
    } sizes[] = {{1, 1}, {17, 1}, {1, 9}, {301, 203}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) * size.height);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // Noise over a gradient, and the alpha byte left at anything: it is not written.
            pixels[i] = (random() & 0xFF000000u) | ((random() % 64 + i) & 0xFFFFFFu);
        }
        const std::string png = encodePng(pixels.data(), size.width, size.height, 3780);
        QImage read;
        ASSERT_TRUE(read.loadFromData(QByteArray(png.data(), static_cast<int>(png.size())), "PNG"));
        ASSERT_EQ(read.width(), size.width);
        ASSERT_EQ(read.height(), size.height);
        EXPECT_FALSE(read.hasAlphaChannel());
        EXPECT_EQ(read.dotsPerMeterX(), 3780);
        EXPECT_EQ(read.dotsPerMeterY(), 3780);
        read = read.convertToFormat(QImage::Format_RGB32);
        long differing = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                const std::uint32_t given =
                    pixels[static_cast<std::size_t>(y) * size.width + x] & 0xFFFFFFu;
                if ((read.pixel(x, y) & 0xFFFFFFu) != given) ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace velmora
