#include "ui/pointing_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "ui/pointing_window_frame.h"
#include "ui/widget_units.h"
#include "video/media_control.h"

namespace velmora::ui {

namespace {

// The loupe's radius in widget pixels: large enough to show a mark and its surroundings, small
// enough to leave the rest of the image in sight.
constexpr double kLoupeRadius = 70;
// One notch of the wheel (120 eighths of a degree) zooms by a quarter.
constexpr double kZoomStep = 1.25;

}  // namespace

PointingView::PointingView(PointingWindowFrame& window, const char* name, bool centred)
    : QWidget(&window), m_window(window), m_centred(centred) {
    setObjectName(name);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(64, 48);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSizeF PointingView::imageSize() const {
    const QImage& shown = image();
    if (shown.isNull()) return {};
    return QSizeF(shown.width(), shown.height()) / shown.devicePixelRatio();
}

QSize PointingView::sizeHint() const {
    const QSizeF size = imageSize();
    return size.isEmpty() ? QSize(320, 240) : size.toSize();
}

QRectF PointingView::fittedRect() const {
    const QSizeF size = imageSize();
    if (size.isEmpty()) return {};
    // At its own size, smaller only when the widget cannot hold it.
    const double scale = std::min({1.0, width() / size.width(), height() / size.height()});
    const QSizeF shown = size * scale;
    if (!m_centred) return {QPointF(0, 0), shown};
    return {QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown};
}

QRectF PointingView::imageRect() const {
    const QRectF fitted = fittedRect();
    if (m_zoom <= 1 || fitted.isEmpty()) return fitted;
    const QSizeF size = fitted.size() * m_zoom;
    // Kept where the zoom or the pan puts it, as long as the image covers the middle of the
    // widget: a zoom about a point near the image's edge keeps that point under the pointer, and
    // no pan loses the image.
    auto place = [](double wanted, double length, double room) {
        return std::clamp(wanted, room / 2 - length, room / 2);
    };
    return {QPointF(place(m_zoomedTopLeft.x(), size.width(), width()),
                    place(m_zoomedTopLeft.y(), size.height(), height())),
            size};
}

std::optional<QPointF> PointingView::toTwips(QPointF position, bool clamp) const {
    const QRectF r = imageRect();
    if (r.isEmpty()) return std::nullopt;
    const QSizeF size = imageSize();
    // The pointer is in the middle of the widget pixel it is over.
    const QPointF at = position + QPointF(0.5, 0.5);
    if (!clamp && !r.contains(at)) return std::nullopt;
    const double px = std::clamp((at.x() - r.left()) * size.width() / r.width(), 0.0, size.width());
    const double py =
        std::clamp((at.y() - r.top()) * size.height() / r.height(), 0.0, size.height());
    return QPointF(px * kTwipsPerSourcePixel, py * kTwipsPerSourcePixel);
}

QPointF PointingView::fromTwips(double x, double y) const {
    const QRectF r = imageRect();
    const QSizeF size = imageSize();
    if (r.isEmpty() || size.isEmpty()) return {};
    return {r.left() + x / kTwipsPerSourcePixel * r.width() / size.width(),
            r.top() + y / kTwipsPerSourcePixel * r.height() / size.height()};
}

std::optional<QPointF> PointingView::pointerTwips() const {
    if (!m_pointer) return std::nullopt;
    return toTwips(*m_pointer);
}

void PointingView::zoomAbout(double factor, QPointF about) {
    const QRectF before = imageRect();
    const double zoom = std::clamp(factor, 1.0, kMostZoom);
    if (before.isEmpty() || zoom == m_zoom) return;
    // The share of the image left of and above `about` stays so.
    const QPointF share((about.x() - before.left()) / before.width(),
                        (about.y() - before.top()) / before.height());
    const QSizeF size = fittedRect().size() * zoom;
    m_zoom = zoom;
    m_zoomedTopLeft = about - QPointF(share.x() * size.width(), share.y() * size.height());
    update();
}

void PointingView::panBy(QPointF delta) {
    if (m_zoom <= 1) return;
    // From where the image is now shown, so that a pan past an edge is not stored up.
    m_zoomedTopLeft = imageRect().topLeft() + delta;
    update();
}

void PointingView::showLoupe(bool shown) {
    m_loupe = shown;
    update();
}

void PointingView::setLoupeFactor(int factor) {
    m_loupeFactor = std::clamp(factor, kLeastLoupe, kMostLoupe);
    update();
}

QRectF PointingView::loupeRect() const {
    if (!m_loupe || !m_pointer || !toTwips(*m_pointer)) return {};
    const QPointF centre = *m_pointer + QPointF(0.5, 0.5);
    return {centre - QPointF(kLoupeRadius, kLoupeRadius), QSizeF(2, 2) * kLoupeRadius};
}

void PointingView::imageChanged() {
    const QSize size = image().size();
    if (size == m_imageSize) return;
    m_imageSize = size;
    m_zoom = 1;
    updateGeometry();
}

void PointingView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), backgroundColour());
    const QRectF r = imageRect();
    if (r.isEmpty()) return;
    const QImage& shown = image();
    // Smoothed only when shrunk: enlarged, each source pixel shows as a square, which is what a
    // precise click needs to see.
    p.setRenderHint(QPainter::SmoothPixmapTransform, r.width() < shown.width());
    p.drawImage(r, shown);
    paintOver(p);
    paintLoupe(p);
}

void PointingView::paintLoupe(QPainter& p) {
    const QRectF circle = loupeRect();
    if (circle.isEmpty()) return;
    const QImage& shown = image();
    const QSizeF size = imageSize();
    const QRectF r = imageRect();
    // The source pixels around the point under the pointer, enlarged `factor` times more than
    // the image is shown, that point at the loupe's centre.
    const double pixels = shown.width() / size.width();  // image pixels a source pixel
    const QPointF twips = *toTwips(*m_pointer);
    const QPointF source = twips / kTwipsPerSourcePixel * pixels;
    const double shownScale = r.width() / shown.width();  // widget pixels an image pixel
    const double half = kLoupeRadius / (shownScale * m_loupeFactor);
    const QRectF from(source - QPointF(half, half), QSizeF(2 * half, 2 * half));
    p.save();
    QPainterPath clip;
    clip.addEllipse(circle);
    p.setClipPath(clip);
    p.fillRect(circle, backgroundColour());
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(circle, shown, from);
    p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(255, 255, 255), 3));
    p.drawEllipse(circle);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.drawEllipse(circle);
    // A cross with an open centre, so that the pixels at the point stay visible.
    const QPointF c = circle.center();
    const double gap = 4, arm = 14;
    p.setPen(QPen(QColor(255, 0, 0), 1));
    for (const QPointF& d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
        p.drawLine(c + d * gap, c + d * (gap + arm));
    }
    p.setPen(Qt::black);
    const QString factor = QString::fromUtf8("×%1").arg(m_loupeFactor);
    const QRectF label(circle.left(), circle.bottom() - 20, circle.width(), 16);
    p.fillRect(QRectF(c.x() - 14, label.top(), 28, label.height()), QColor(255, 255, 255, 200));
    p.drawText(label, Qt::AlignCenter, factor);
    p.restore();
}

void PointingView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::MiddleButton) {
        // The middle button pans a zoomed image; it never points.
        m_panFrom = event->position();
        return;
    }
    const auto twips = toTwips(event->position());
    if (!twips) return;
    m_pressed = true;
    m_dragFrom = *twips;
    m_dragTo = *twips;
    m_window.pointerPressed(buttonCode(event->button()), *twips);
}

void PointingView::mouseMoveEvent(QMouseEvent* event) {
    m_pointer = event->position();
    if (m_panFrom) {
        panBy(event->position() - *m_panFrom);
        m_panFrom = event->position();
        return;
    }
    if (m_loupe) update();
    if (!m_pressed) return;
    const auto twips = toTwips(event->position(), true);
    if (twips) m_dragTo = *twips;
    update();
    const bool held = (event->buttons() & Qt::LeftButton) != 0;
    if (held && twips) m_window.pointerMoved(held, *twips);
}

void PointingView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        m_panFrom.reset();
        return;
    }
    if (!m_pressed) return;
    m_pressed = false;
    m_dragFrom.reset();
    const auto twips = toTwips(event->position(), true);
    if (twips) m_window.pointerReleased(buttonCode(event->button()), *twips);
    update();
}

void PointingView::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) return;
    zoomAbout(m_zoom * std::pow(kZoomStep, notches), event->position());
    event->accept();
}

void PointingView::leaveEvent(QEvent* event) {
    m_pointer.reset();
    if (m_loupe) update();
    QWidget::leaveEvent(event);
}

}  // namespace velmora::ui
