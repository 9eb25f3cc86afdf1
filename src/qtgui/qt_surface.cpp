#include "qtgui/qt_surface.h"

#include <QFontMetricsF>
#include <cmath>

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
    return f;
}

QtSurface::QtSurface(QSize pixels, qreal devicePixelRatio) {
    resizeImage(pixels, devicePixelRatio);
    m_backColour = kLightGrey;
}

QtSurface::~QtSurface() = default;

void QtSurface::resizeImage(QSize pixels, qreal devicePixelRatio) {
    m_painter.reset();
    const QSize device(std::max(1, qRound(pixels.width() * devicePixelRatio)),
                       std::max(1, qRound(pixels.height() * devicePixelRatio)));
    if (m_image.size() == device) return;
    QImage next(device, QImage::Format_RGB32);
    next.setDevicePixelRatio(devicePixelRatio);
    next.fill(toQColor(m_backColour));
    if (!m_image.isNull()) {
        QPainter p(&next);
        p.drawImage(QPoint(0, 0), m_image);
    }
    m_image = std::move(next);
}

const QImage& QtSurface::image() {
    m_painter.reset();
    return m_image;
}

QPainter& QtSurface::painter(Colour colour) {
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        m_painter->setBrush(Qt::NoBrush);
        m_penColour = kNoColour;
    }
    // A run draws thousands of points in one colour: set the pen only when it changes.
    if (colour != m_penColour || m_drawWidth != m_penWidth) {
        QPen pen(toQColor(colour));
        pen.setWidthF(m_drawWidth);
        pen.setCosmetic(true);
        m_painter->setPen(pen);
        m_penColour = colour;
        m_penWidth = m_drawWidth;
    }
    return *m_painter;
}

void QtSurface::changed() {
    if (onChanged) onChanged();
}

void QtSurface::setScale(double left, double top, double right, double bottom) {
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
}

QPointF QtSurface::toPixels(double x, double y) const {
    const double w = m_image.width() / m_image.devicePixelRatio();
    const double h = m_image.height() / m_image.devicePixelRatio();
    return {(x - m_left) * w / (m_right - m_left), (y - m_top) * h / (m_bottom - m_top)};
}

QPointF QtSurface::toUnits(QPointF p) const {
    const double w = m_image.width() / m_image.devicePixelRatio();
    const double h = m_image.height() / m_image.devicePixelRatio();
    return {m_left + p.x() * (m_right - m_left) / w, m_top + p.y() * (m_bottom - m_top) / h};
}

double QtSurface::unitsPerPixelX() const {
    const double w = m_image.width() / m_image.devicePixelRatio();
    return (m_right - m_left) / w;
}

void QtSurface::line(double x1, double y1, double x2, double y2, Colour colour) {
    painter(colour).drawLine(toPixels(x1, y1), toPixels(x2, y2));
    setCurrentPosition(x2, y2);
    changed();
}

void QtSurface::box(double x1, double y1, double x2, double y2, Colour colour) {
    painter(colour).drawRect(QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized());
    setCurrentPosition(x2, y2);
    changed();
}

void QtSurface::filledBox(double x1, double y1, double x2, double y2, Colour colour) {
    QPainter& p = painter(colour);
    p.fillRect(QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized(), toQColor(colour));
    setCurrentPosition(x2, y2);
    changed();
}

void QtSurface::point(double x, double y, Colour colour) {
    QPainter& p = painter(colour);
    const QPointF c = toPixels(x, y);
    if (m_drawWidth <= 1) {
        p.drawPoint(c);
    } else {
        const double r = m_drawWidth / 2.0;
        p.fillRect(QRectF(c.x() - r, c.y() - r, m_drawWidth, m_drawWidth), toQColor(colour));
    }
    setCurrentPosition(x, y);
    changed();
}

void QtSurface::circle(double x, double y, double radius, Colour colour, double startAngle,
                       double endAngle) {
    QPainter& p = painter(colour);
    const QPointF c = toPixels(x, y);
    // The radius is measured along x, so a circle stays round whatever the window's shape.
    const double r = std::abs(radius) / unitsPerPixelX();
    const QRectF rect(c.x() - r, c.y() - r, 2 * r, 2 * r);
    if (startAngle == endAngle) {
        p.drawEllipse(rect);
    } else {
        const double start = std::abs(startAngle);
        double span = std::abs(endAngle) - start;
        if (span < 0) span += 2 * M_PI;
        p.drawArc(rect, qRound(start * 180 / M_PI * 16), qRound(span * 180 / M_PI * 16));
        // A negative angle draws the radius to that end, as the program's arcs expect.
        if (startAngle < 0) p.drawLine(c, c + QPointF(r * std::cos(start), -r * std::sin(start)));
        if (endAngle < 0) {
            const double e = std::abs(endAngle);
            p.drawLine(c, c + QPointF(r * std::cos(e), -r * std::sin(e)));
        }
    }
    setCurrentPosition(x, y);
    changed();
}

void QtSurface::text(const std::string& utf8) {
    QPainter& p = painter(m_foreColour);
    p.setFont(toQFont(m_font));
    const QString s = QString::fromStdString(utf8);
    const QFontMetricsF metrics(p.font(), &m_image);
    const QPointF topLeft = toPixels(m_currentX, m_currentY);
    p.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), s);
    setCurrentPosition(m_left, m_currentY + textHeight(utf8));
    changed();
}

double QtSurface::textWidth(const std::string& utf8) const {
    const QFontMetricsF metrics(toQFont(m_font), &m_image);
    return metrics.horizontalAdvance(QString::fromStdString(utf8)) * unitsPerPixelX();
}

double QtSurface::textHeight(const std::string&) const {
    const QFontMetricsF metrics(toQFont(m_font), &m_image);
    const double h = m_image.height() / m_image.devicePixelRatio();
    return metrics.height() * (m_bottom - m_top) / h;
}

void QtSurface::setFont(const FontSpec& font) { m_font = font; }

void QtSurface::clear() {
    m_painter.reset();
    m_image.fill(toQColor(m_backColour));
    setCurrentPosition(m_left, m_top);
    changed();
}

void QtSurface::setPointer(PointerShape shape) {
    if (onPointer) onPointer(shape);
}

}  // namespace velmora::ui
