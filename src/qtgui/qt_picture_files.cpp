#include "qtgui/qt_picture_files.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cstddef>

namespace velmora::ui {

namespace {

QString pathOf(const std::string& path) { return QString::fromStdString(path); }

// The picture of a file in RGB32, or a null picture when it cannot be read.
QImage readPicture(const QString& path) {
    QImageReader reader(path);
    // A ".dib" is a BMP by another name; other names are read by their contents.
    reader.setDecideFormatFromContent(true);
    QImage picture = reader.read();
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) return {};
    return picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

bool QtPictureFiles::exists(const std::string& path) {
    return !path.empty() && QFileInfo(pathOf(path)).isFile();
}

std::optional<PictureSize> QtPictureFiles::load(const std::string& path) {
    if (!exists(path)) return std::nullopt;
    const QImage picture = readPicture(pathOf(path));
    if (picture.isNull()) return std::nullopt;
    m_surface.setBackground(picture);
    m_surface.resizeImage(picture.size(), 1.0);
    if (onLoaded) onLoaded();
    return PictureSize{picture.width(), picture.height()};
}

bool QtPictureFiles::readPixels(const std::string& path, PicturePixels& into) {
    if (!exists(path)) return false;
    const QImage picture = readPicture(pathOf(path));
    if (picture.isNull()) return false;
    into.width = picture.width();
    into.height = picture.height();
    into.rgb.resize(static_cast<std::size_t>(into.width) * static_cast<std::size_t>(into.height));
    for (int y = 0; y < into.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
        std::copy(row, row + into.width,
                  into.rgb.begin() + static_cast<std::ptrdiff_t>(y) * into.width);
    }
    return true;
}

}  // namespace velmora::ui
