#include "qtgui/qt_surface.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora::ui {

QColor toQColor(Colour colour) { return QColor(redOf(colour), greenOf(colour), blueOf(colour)); }

Colour fromQColor(const QColor& colour) { return rgb(colour.red(), colour.green(), colour.blue()); }

QFont toQFont(const FontSpec& font) {
    QFont f(QString::fromStdString(font.name));
    f.setPointSizeF(font.size > 0 ? font.size : 9);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    // Erasing is drawing again in the background colour: smoothed glyph edges would leave a grey
    // ghost of every erased name.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QtSurface::QtSurface(QSize pixels, qreal devicePixelRatio) {
    resizeImage(pixels, devicePixelRatio);
    m_backColour = kLightGrey;
}

QtSurface::QtSurface(QPaintDevice& device) : m_device(&device) {
    m_backColour = kLightGrey;
    m_penScale = device.logicalDpiX() > 0 ? device.logicalDpiX() / 96.0 : 1;
    updateMapping();
}

QtSurface::~QtSurface() = default;

QPaintDevice* QtSurface::paintDevice() {
    if (m_device != nullptr) return m_device;
    fillWaitingImage();
    return &m_image;
}

void QtSurface::fillWaitingImage() {
    if (!m_waitingFill) return;
    m_image.fill(*m_waitingFill);
    m_waitingFill.reset();
}

const QPaintDevice* QtSurface::paintDevice() const {
    return m_device != nullptr ? m_device : static_cast<const QPaintDevice*>(&m_image);
}

bool QtSurface::beginPainting() {
    painter(m_foreColour);
    return m_painter->isActive();
}

bool QtSurface::endPainting() {
    drawWaitingLines();
    const bool ended = !m_painter || !m_painter->isActive() || m_painter->end();
    m_painter.reset();
    return ended;
}

void QtSurface::resizeImage(QSize pixels, qreal devicePixelRatio, bool keepDrawing) {
    drawWaitingLines();
    m_painter.reset();
    const QSize device(std::max(1, qRound(pixels.width() * devicePixelRatio)),
                       std::max(1, qRound(pixels.height() * devicePixelRatio)));
    if (m_image.size() == device) return;
    QImage next(device, QImage::Format_RGB32);
    next.setDevicePixelRatio(devicePixelRatio);
    const QColor fill = toQColor(m_backColour);
    // An image still all of the colour it is now filled with keeps nothing to draw again.
    const bool keepsNothing =
        !keepDrawing || m_image.isNull() ||
        (m_waitingFill && *m_waitingFill == fill && m_image.devicePixelRatio() == devicePixelRatio);
    if (keepsNothing) {
        m_waitingFill = fill;
    } else {
        fillWaitingImage();
        next.fill(fill);
        QPainter p(&next);
        p.drawImage(QPoint(0, 0), m_image);
    }
    m_image = std::move(next);
    m_straightImage = m_image.devicePixelRatio() == 1 && m_image.format() == QImage::Format_RGB32;
    m_imageWidth = m_image.width();
    m_imageHeight = m_image.height();
    m_imageStride = m_image.bytesPerLine();
    updateMapping();
    m_dirty = QRectF(QPointF(0, 0), QSizeF(m_image.size()) / devicePixelRatio);
}

const QImage& QtSurface::image() {
    drawWaitingLines();
    m_painter.reset();
    fillWaitingImage();
    return m_image;
}

QPainter& QtSurface::painter(Colour colour) {
    drawWaitingLines();
    return penPainter(colour);
}

void QtSurface::drawWaitingLines() {
    if (m_lines.empty()) return;
    penPainter(m_linesColour).drawLines(m_lines.data(), static_cast<int>(m_lines.size()));
    m_lines.clear();
}

void QtSurface::setDrawWidth(int pixels) {
    const int width = pixels < 1 ? 1 : pixels;
    if (width != m_drawWidth) drawWaitingLines();
    m_drawWidth = width;
}

QPainter& QtSurface::penPainter(Colour colour) {
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(paintDevice());
        m_painter->setBrush(Qt::NoBrush);
        // Hard edges, so that what is drawn again in the background colour goes entirely.
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, false);
        m_penColour = kNoColour;
        applyClip();
    }
    // A run draws thousands of points in one colour: set the pen only when it changes.
    if (colour != m_penColour || m_drawWidth != m_penWidth) {
        QPen pen(toQColor(colour));
        pen.setWidthF(m_drawWidth * m_penScale);
        pen.setCosmetic(true);
        m_painter->setPen(pen);
        m_penColour = colour;
        m_penWidth = m_drawWidth;
    }
    return *m_painter;
}

void QtSurface::clipTo(double left, double top, double right, double bottom) {
    // Lines already waiting were drawn under the clip that held when they were drawn.
    drawWaitingLines();
    m_clip = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    applyClip();
}

void QtSurface::noClip() {
    drawWaitingLines();
    m_clip = QRectF();
    applyClip();
}

void QtSurface::applyClip() {
    if (!m_painter) return;
    if (m_clip.isNull()) {
        m_painter->setClipping(false);
        return;
    }
    // The pixels of the rectangle's outline are inside it.
    const QRectF pixels =
        QRectF(toPixels(m_clip.left(), m_clip.top()), toPixels(m_clip.right(), m_clip.bottom()))
            .normalized()
            .adjusted(0, 0, 1, 1);
    m_painter->setClipRect(pixels);
}

void QtSurface::changed(const QRectF& pixels) { changed(pixels.topLeft(), pixels.bottomRight()); }

void QtSurface::changed(QPointF a, QPointF b) {
    // The pen's width, and a pixel either side for the rounding of coordinates.
    const double margin = m_drawWidth / 2.0 + 2;
    double left = std::min(a.x(), b.x()) - margin;
    double top = std::min(a.y(), b.y()) - margin;
    double right = std::max(a.x(), b.x()) + margin;
    double bottom = std::max(a.y(), b.y()) + margin;
    if (!m_dirty.isNull()) {
        left = std::min(left, m_dirty.left());
        top = std::min(top, m_dirty.top());
        right = std::max(right, m_dirty.right());
        bottom = std::max(bottom, m_dirty.bottom());
    }
    m_dirty.setCoords(left, top, right, bottom);
    if (onChanged) onChanged();
}

QRect QtSurface::takeDirtyRect() {
    const QRectF all(QPointF(0, 0), QSizeF(m_image.size()) / m_image.devicePixelRatio());
    const QRect dirty = (m_dirty & all).toAlignedRect();
    m_dirty = QRectF();
    return dirty;
}

void QtSurface::setScale(double left, double top, double right, double bottom) {
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
    updateMapping();
}

void QtSurface::setSquareUnits(bool square) {
    m_squareUnits = square;
    updateMapping();
}

void QtSurface::updateMapping() {
    // Only the device's size is read: an image waiting for its fill stays so.
    const QPaintDevice* device = std::as_const(*this).paintDevice();
    const double w = device->width() / device->devicePixelRatio();
    const double h = device->height() / device->devicePixelRatio();
    const double wide = std::abs(m_right - m_left);
    const double high = std::abs(m_bottom - m_top);
    if (m_squareUnits || wide == 0 || high == 0) {
        m_pixelsPerUnit = squareUnitScale(w, h, m_right - m_left, m_bottom - m_top);
        m_pixelsPerUnitDown = m_pixelsPerUnit;
    } else {
        m_pixelsPerUnit = w / wide;
        m_pixelsPerUnitDown = h / high;
    }
    m_signX = m_right < m_left ? -1 : 1;
    m_signY = m_bottom < m_top ? -1 : 1;
    applyClip();
}

QPointF QtSurface::toUnits(QPointF p) const {
    return {m_left + p.x() * m_signX / m_pixelsPerUnit,
            m_top + p.y() * m_signY / m_pixelsPerUnitDown};
}

void QtSurface::line(double x1, double y1, double x2, double y2, Colour colour) {
    if (m_muted) {
        setCurrentPosition(x2, y2);
        return;
    }
    const QPointF a = toPixels(x1, y1);
    const QPointF b = toPixels(x2, y2);
    if (writeStraightLine(a, b, colour)) {
        setCurrentPosition(x2, y2);
        changed(a, b);
        return;
    }
    if (m_device == nullptr) {
        // Drawn as it would be alone: one call for many lines draws each the same way.
        constexpr std::size_t kMostWaiting = 4096;
        if (!m_lines.empty() && (colour != m_linesColour || m_lines.size() >= kMostWaiting)) {
            drawWaitingLines();
        }
        m_lines.emplace_back(a, b);
        m_linesColour = colour;
    } else {
        painter(colour).drawLine(a, b);
    }
    setCurrentPosition(x2, y2);
    changed(a, b);
}

bool QtSurface::writeStraightLine(QPointF a, QPointF b, Colour colour) {
    const bool across = a.y() == b.y();
    if (m_device != nullptr || !m_clip.isNull() || m_drawWidth != 1 ||
        (!across && a.x() != b.x()) || !m_straightImage) {
        return false;
    }
    const double along0 = across ? std::min(a.x(), b.x()) : std::min(a.y(), b.y());
    const double along1 = across ? std::max(a.x(), b.x()) : std::max(a.y(), b.y());
    const double at = across ? a.y() : a.x();
    const int length = across ? m_imageWidth : m_imageHeight;
    const int breadth = across ? m_imageHeight : m_imageWidth;
    // Lines far shorter than a pixel, and lines reaching the image's edge (where the painter
    // clips), are left to the painter. The test is written so that a NaN fails it.
    if (!(along1 - along0 >= 0.5 && along0 >= 1 && along1 < length - 1 && at >= 1 &&
          at < breadth - 1)) {
        return false;
    }
    // What the painter draws would come before this line.
    drawWaitingLines();
    // The painter's one-pixel pen sets the pixels whose squares the line enters, from the
    // square of its first end to that of its last, on the row (column) of the square it runs
    // through; the surface's test compares the two on many lines at random positions. Every
    // coordinate is at least 1 here, so dropping the fraction rounds it down.
    const auto first = static_cast<int>(along0);
    const auto last = static_cast<int>(along1);
    const auto line = static_cast<int>(at);
    fillWaitingImage();
    uchar* bits = m_image.bits();
    if (across) {
        fillRow(bits, line, first, last, straightValue(colour));
    } else {
        fillColumn(bits, line, first, last, straightValue(colour));
    }
    return true;
}

QRgb QtSurface::straightValue(Colour colour) {
    if (colour != m_straightColour) {
        m_straightColour = colour;
        m_straightValue = toQColor(colour).rgb();
    }
    return m_straightValue;
}

void QtSurface::fillRow(uchar* bits, int row, int first, int last, QRgb value) const {
    auto* pixels = reinterpret_cast<QRgb*>(bits + row * m_imageStride);
    std::fill(pixels + first, pixels + last + 1, value);
}

void QtSurface::fillColumn(uchar* bits, int column, int first, int last, QRgb value) const {
    uchar* at = bits + first * m_imageStride + column * qsizetype(sizeof(QRgb));
    for (int k = first; k <= last; ++k, at += m_imageStride) *reinterpret_cast<QRgb*>(at) = value;
}

void QtSurface::cross(double x, double y, double halfSize, Colour colour) {
    if (m_muted) {
        setCurrentPosition(x, y + halfSize);
        return;
    }
    if (m_device != nullptr || !m_clip.isNull() || m_drawWidth != 1 || !m_straightImage) {
        Surface::cross(x, y, halfSize, colour);
        return;
    }
    // The ends of the two lines, mapped as line() maps them: the ends of the line across share
    // their row, those of the other their column.
    const QPointF left = toPixels(x - halfSize, y);
    const QPointF right = toPixels(x + halfSize, y);
    const QPointF top = toPixels(x, y - halfSize);
    const QPointF bottom = toPixels(x, y + halfSize);
    const double x0 = std::min(left.x(), right.x());
    const double x1 = std::max(left.x(), right.x());
    const double y0 = std::min(top.y(), bottom.y());
    const double y1 = std::max(top.y(), bottom.y());
    const double row = left.y();
    const double column = top.x();
    // writeStraightLine's test for both lines at once; where either fails, the two lines are
    // drawn one by one as any surface draws them. A NaN fails it.
    if (!(x1 - x0 >= 0.5 && x0 >= 1 && x1 < m_imageWidth - 1 && row >= 1 &&
          row < m_imageHeight - 1 && y1 - y0 >= 0.5 && y0 >= 1 && y1 < m_imageHeight - 1 &&
          column >= 1 && column < m_imageWidth - 1)) {
        Surface::cross(x, y, halfSize, colour);
        return;
    }
    drawWaitingLines();
    const QRgb value = straightValue(colour);
    fillWaitingImage();
    uchar* bits = m_image.bits();
    fillRow(bits, static_cast<int>(row), static_cast<int>(x0), static_cast<int>(x1), value);
    fillColumn(bits, static_cast<int>(column), static_cast<int>(y0), static_cast<int>(y1), value);
    setCurrentPosition(x, y + halfSize);
    changed(QPointF(std::min(x0, column), std::min(row, y0)),
            QPointF(std::max(x1, column), std::max(row, y1)));
}

void QtSurface::box(double x1, double y1, double x2, double y2, Colour colour) {
    if (m_muted) {
        setCurrentPosition(x2, y2);
        return;
    }
    const QRectF r = QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized();
    painter(colour).drawRect(r);
    setCurrentPosition(x2, y2);
    changed(r);
}

void QtSurface::filledBox(double x1, double y1, double x2, double y2, Colour colour) {
    if (m_muted) {
        setCurrentPosition(x2, y2);
        return;
    }
    QPainter& p = painter(colour);
    const QRectF r = QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized();
    p.fillRect(r, toQColor(colour));
    setCurrentPosition(x2, y2);
    changed(r);
}

void QtSurface::point(double x, double y, Colour colour) {
    if (m_muted) {
        setCurrentPosition(x, y);
        return;
    }
    QPainter& p = painter(colour);
    const QPointF c = toPixels(x, y);
    if (m_drawWidth <= 1) {
        p.drawPoint(c);
    } else {
        const double side = m_drawWidth * m_penScale;
        p.fillRect(QRectF(c.x() - side / 2, c.y() - side / 2, side, side), toQColor(colour));
    }
    setCurrentPosition(x, y);
    changed(QRectF(c, c));
}

void QtSurface::circle(double x, double y, double radius, Colour colour, double startAngle,
                       double endAngle) {
    if (m_muted) {
        setCurrentPosition(x, y);
        return;
    }
    QPainter& p = painter(colour);
    const QPointF c = toPixels(x, y);
    // With stretched units a circle of the coordinate system is an ellipse on the image.
    const double r = std::abs(radius) * m_pixelsPerUnit;
    const double rDown = std::abs(radius) * m_pixelsPerUnitDown;
    const QRectF rect(c.x() - r, c.y() - rDown, 2 * r, 2 * rDown);
    if (startAngle == endAngle) {
        p.drawEllipse(rect);
    } else {
        const double start = std::abs(startAngle);
        double span = std::abs(endAngle) - start;
        if (span < 0) span += 2 * M_PI;
        p.drawArc(rect, qRound(start * 180 / M_PI * 16), qRound(span * 180 / M_PI * 16));
        // A negative angle draws the radius to that end, as the program's arcs expect.
        if (startAngle < 0) {
            p.drawLine(c, c + QPointF(r * std::cos(start), -rDown * std::sin(start)));
        }
        if (endAngle < 0) {
            const double e = std::abs(endAngle);
            p.drawLine(c, c + QPointF(r * std::cos(e), -rDown * std::sin(e)));
        }
    }
    setCurrentPosition(x, y);
    changed(rect);
}

void QtSurface::text(const std::string& utf8) {
    if (m_muted) {
        setCurrentPosition(m_left, m_currentY + textHeight(utf8));
        return;
    }
    QPainter& p = painter(m_foreColour);
    p.setFont(toQFont(m_font));
    const QString s = QString::fromStdString(utf8);
    const QFontMetricsF metrics(p.font(), paintDevice());
    const QPointF topLeft = toPixels(m_currentX, m_currentY);
    p.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), s);
    setCurrentPosition(m_left, m_currentY + textHeight(utf8));
    // Italic and bold glyphs reach past their advance: a little room on either side.
    changed(QRectF(topLeft, QSizeF(metrics.horizontalAdvance(s), metrics.height()))
                .adjusted(-metrics.height() / 2, 0, metrics.height() / 2, 0));
}

double QtSurface::textWidth(const std::string& utf8) const {
    const QFontMetricsF metrics(toQFont(m_font), paintDevice());
    return metrics.horizontalAdvance(QString::fromStdString(utf8)) * unitsPerPixel();
}

double QtSurface::textHeight(const std::string&) const {
    const QFontMetricsF metrics(toQFont(m_font), paintDevice());
    return metrics.height() * unitsPerPixelDown();
}

void QtSurface::setFont(const FontSpec& font) { m_font = font; }

void QtSurface::clear() {
    if (m_device != nullptr) {
        // A page is not started again: its paint area is filled with the back colour.
        painter(m_backColour)
            .fillRect(QRect(0, 0, m_device->width(), m_device->height()), toQColor(m_backColour));
        setCurrentPosition(m_left, m_top);
        return;
    }
    // Whatever waited to be drawn is covered by the fill.
    m_lines.clear();
    m_painter.reset();
    if (m_background.isNull()) {
        // Filled when it is first drawn on or shown.
        m_waitingFill = toQColor(m_backColour);
    } else {
        m_waitingFill.reset();
        m_image.fill(toQColor(m_backColour));
        QPainter p(&m_image);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(m_image.size()) / m_image.devicePixelRatio()),
                    m_background);
    }
    setCurrentPosition(m_left, m_top);
    changed(QRectF(QPointF(0, 0), QSizeF(m_image.size()) / m_image.devicePixelRatio()));
}

void QtSurface::setPointer(PointerShape shape) {
    if (onPointer) onPointer(shape);
}

}  // namespace velmora::ui
