#include "qtgui/qt_picture_files.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cstddef>

namespace velmora::ui {

namespace {

QString pathOf(const std::string& path) { return QString::fromStdString(path); }

// The picture of `path` in RGB32, or a null picture.
QImage readPicture(const std::string& path) {
    QImageReader reader(pathOf(path));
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
    const QImage picture = readPicture(path);
    if (picture.isNull()) return std::nullopt;
    m_surface.setBackground(picture);
    m_surface.resizeImage(picture.size(), 1.0);
    if (onLoaded) onLoaded();
    return PictureSize{picture.width(), picture.height()};
}

std::optional<DecodedPicture> QtPictureFiles::decode(const std::string& path) {
    if (!exists(path)) return std::nullopt;
    const QImage picture = readPicture(path);
    if (picture.isNull()) return std::nullopt;
    DecodedPicture decoded{picture.width(), picture.height(), {}};
    decoded.pixels.reserve(static_cast<std::size_t>(decoded.width) *
                           static_cast<std::size_t>(decoded.height));
    for (int y = 0; y < decoded.height; ++y) {
        // Row by row, by the picture's own row pitch.
        const auto* row = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
        decoded.pixels.insert(decoded.pixels.end(), row, row + decoded.width);
    }
    return decoded;
}

}  // namespace velmora::ui
