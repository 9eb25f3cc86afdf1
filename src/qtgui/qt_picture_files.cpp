#include "qtgui/qt_picture_files.h"

#include <QFileInfo>
#include <QImageReader>

namespace velmora::ui {

namespace {

QString pathOf(const std::string& path) { return QString::fromStdString(path); }

}  // namespace

bool QtPictureFiles::exists(const std::string& path) {
    return !path.empty() && QFileInfo(pathOf(path)).isFile();
}

std::optional<PictureSize> QtPictureFiles::load(const std::string& path) {
    if (!exists(path)) return std::nullopt;
    QImageReader reader(pathOf(path));
    // A ".dib" is a BMP by another name; other names are read by their contents.
    reader.setDecideFormatFromContent(true);
    QImage picture = reader.read();
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) return std::nullopt;
    picture = picture.convertToFormat(QImage::Format_RGB32);
    m_surface.setBackground(picture);
    m_surface.resizeImage(picture.size(), 1.0);
    if (onLoaded) onLoaded();
    return PictureSize{picture.width(), picture.height()};
}

}  // namespace velmora::ui
