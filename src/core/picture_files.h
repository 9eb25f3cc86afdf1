#pragma once

#include <optional>
#include <string>

namespace velmora {

// A picture's size in its own pixels.
struct PictureSize {
    int width = 0;
    int height = 0;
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
};

// Pictures that are never there: the module's until the window gives it the real ones.
class NoPictureFiles : public PictureFiles {
public:
    bool exists(const std::string&) override { return false; }
    std::optional<PictureSize> load(const std::string&) override { return std::nullopt; }
};

}  // namespace velmora
