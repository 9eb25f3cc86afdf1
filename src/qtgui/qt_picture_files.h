#pragma once

#include <functional>
#include <optional>

#include "core/picture_files.h"
#include "qtgui/qt_surface.h"

namespace velmora::ui {

// The image window's pictures, decoded by Qt's image readers (BMP and DIB, GIF, JPEG, PNG). A
// picture loaded becomes the background of `surface`, whose image takes the picture's own size
// in pixels: clearing the surface brings the picture back without the marks.
class QtPictureFiles : public PictureFiles {
public:
    explicit QtPictureFiles(QtSurface& surface) : m_surface(surface) {}

    bool exists(const std::string& path) override;
    std::optional<PictureSize> load(const std::string& path) override;
    std::optional<DecodedPicture> decode(const std::string& path) override;

    // Called after a picture is loaded (the window resizes its picture box).
    std::function<void()> onLoaded;

private:
    QtSurface& m_surface;
};

}  // namespace velmora::ui
