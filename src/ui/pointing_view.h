#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <optional>

namespace velmora::ui {

class PointingWindowFrame;

// The image of a pointing window (a video's frame or a picture of a series) and the pointer over
// it. The image is shown at its own size, smaller only when the widget cannot hold it; the mouse
// wheel zooms it about the pointer and a drag with the middle button pans it, so that a mark can
// be placed to a fraction of a source pixel. A loupe can magnify the part under the pointer.
// Mouse positions are converted to the image's own pixels, then to twips, so that no measurement
// depends on how large the image is shown.
class PointingView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLeastLoupe = 2;
    static constexpr int kMostLoupe = 8;
    static constexpr double kMostZoom = 32;

    // `centred`: the image sits in the middle of the widget, else at its top left.
    PointingView(PointingWindowFrame& window, const char* name, bool centred);

    // Where the image is drawn in the widget (zoomed and panned).
    QRectF imageRect() const;
    QSize sizeHint() const override;
    // A widget position in twips of the image; nullopt outside the image unless `clamp`.
    std::optional<QPointF> toTwips(QPointF position, bool clamp = false) const;
    // A position in twips of the image to the widget.
    QPointF fromTwips(double x, double y) const;
    // Where the pointer last was over the image, in twips; nullopt once it has left it.
    std::optional<QPointF> pointerTwips() const;

    // How many times larger than the fitted image it is shown (1: the whole image).
    double zoom() const { return m_zoom; }
    // Zooms to `factor` (1 to kMostZoom) keeping the image's point under `about` where it is.
    void zoomAbout(double factor, QPointF about);
    void panBy(QPointF delta);

    bool loupeShown() const { return m_loupe; }
    void showLoupe(bool shown);
    int loupeFactor() const { return m_loupeFactor; }
    // Kept within kLeastLoupe to kMostLoupe.
    void setLoupeFactor(int factor);
    // The loupe's circle in the widget, around the pointer; empty when it is not shown.
    QRectF loupeRect() const;

protected:
    // The image shown, at one pixel a source pixel.
    virtual const QImage& image() const = 0;
    // What the window draws over the image (a drag's line), by fromTwips.
    virtual void paintOver(QPainter& painter) = 0;
    virtual QColor backgroundColour() const = 0;
    // The image's size changed: the zoom starts again from the whole image.
    void imageChanged();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

    PointingWindowFrame& m_window;
    // While a press over the image lasts: where it went down and where the pointer is (twips).
    std::optional<QPointF> m_dragFrom;
    QPointF m_dragTo;

private:
    // The image at its own size or smaller, before any zoom.
    QRectF fittedRect() const;
    QSizeF imageSize() const;
    void paintLoupe(QPainter& painter);

    bool m_centred;
    double m_zoom = 1;
    QPointF m_zoomedTopLeft;  // widget pixels, while zoomed
    std::optional<QPointF> m_panFrom;
    bool m_pressed = false;            // the press was over the image: its moves and release go on
    std::optional<QPointF> m_pointer;  // widget pixels
    bool m_loupe = false;
    int m_loupeFactor = 4;
    QSize m_imageSize;
};

}  // namespace velmora::ui
