#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// A picture's size in its own pixels.
struct PictureSize {
    int width = 0;
    int height = 0;
};

// A picture file's pixels: 32-bit words 0xFFRRGGBB, rows from the top, `width` words a row.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// The picture files of the image window: whether a file is there, and decoding one into the
// picture shown. The window's implementation decodes BMP, DIB, GIF, JPEG and PNG files; tests
// use a fake.
class PictureFiles {
public:
    virtual ~PictureFiles() = default;
    virtual bool exists(const std::string& path) = 0;
    // Decodes the file and makes it the picture shown; its size, or nothing when the file cannot
    // be read as a picture (the picture shown before stays).
    virtual std::optional<PictureSize> load(const std::string& path) = 0;
    // Decodes the file without showing it (following a mark reads pictures the user is not
    // looking at); nothing when it cannot be read as a picture.
    virtual std::optional<DecodedPicture> decode(const std::string& path) = 0;
};

// Pictures that are never there: the module's until the window gives it the real ones.
class NoPictureFiles : public PictureFiles {
public:
    bool exists(const std::string&) override { return false; }
    std::optional<PictureSize> load(const std::string&) override { return std::nullopt; }
    std::optional<DecodedPicture> decode(const std::string&) override { return std::nullopt; }
};

}  // namespace velmora
