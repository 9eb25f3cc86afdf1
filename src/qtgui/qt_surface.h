#pragma once

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/surface.h"

namespace velmora::ui {

QColor toQColor(Colour colour);
Colour fromQColor(const QColor& colour);
QFont toQFont(const FontSpec& font);

// The drawing surface of a window: a persistent image that every drawing routine paints into,
// in the window's drawing units. The widget shows the image; nothing is lost when the window is
// covered. Drawing units are square by default (see squareUnitScale): a circle is round and a
// right angle right at every size of the image. A surface made with square units off stretches its
// coordinate system over the whole image instead, as the small graph windows need.
class QtSurface : public Surface {
public:
    explicit QtSurface(QSize pixels = QSize(1200, 800), qreal devicePixelRatio = 1.0);
    // A surface that paints on `device` (a printer's or a PDF file's page) instead of an image
    // of its own, with square units over the device's whole paint area. A pixel of drawing width
    // is as wide as a screen pixel at 96 dots per inch.
    explicit QtSurface(QPaintDevice& device);
    ~QtSurface() override;

    // Starts painting now rather than at the first primitive; false when the device refuses (a
    // printer that cannot start its job).
    bool beginPainting();
    // Ends the painting (a printer then sends its job); false when the device reports a failure.
    // The next primitive starts painting again.
    bool endPainting();

    // Square units (the default) or the coordinate system stretched over the whole image, with
    // as many pixels per unit across as fit across and as many down as fit down.
    void setSquareUnits(bool square);
    bool squareUnits() const { return m_squareUnits; }

    // A picture that clear() paints over the whole image after filling it with the back colour
    // (a null image: none), so that clearing the drawing brings the picture back.
    void setBackground(const QImage& picture) { m_background = picture; }
    const QImage& background() const { return m_background; }

    // While muted the primitives draw nothing and only move the current position as they would.
    // A batch run whose picture is drawn again from the table afterwards, by a redraw that starts
    // by clearing the image, draws its points this way: none of them could be seen.
    void setMuted(bool muted) { m_muted = muted; }

    // Resizes the image, keeping what was drawn in the part that remains; with `keepDrawing` off
    // the image is only made ready to be drawn again from scratch (its caller redraws it all at
    // once), which spares filling and copying a picture that would be covered straight away.
    void resizeImage(QSize pixels, qreal devicePixelRatio, bool keepDrawing = true);
    // Ends the painter so that the image can be shown; drawing starts it again when needed.
    const QImage& image();
    // Called after each primitive so the widget can schedule a repaint.
    std::function<void()> onChanged;
    // The part of the image (in logical pixels) drawn since the last call, and forgets it.
    QRect takeDirtyRect();
    std::function<void(PointerShape)> onPointer;

    void setScale(double left, double top, double right, double bottom) override;
    void line(double x1, double y1, double x2, double y2, Colour colour) override;
    void box(double x1, double y1, double x2, double y2, Colour colour) override;
    void filledBox(double x1, double y1, double x2, double y2, Colour colour) override;
    void point(double x, double y, Colour colour) override;
    void cross(double x, double y, double halfSize, Colour colour) override;
    void circle(double x, double y, double radius, Colour colour, double startAngle,
                double endAngle) override;
    void text(const std::string& utf8) override;
    double textWidth(const std::string& utf8) const override;
    double textHeight(const std::string& utf8) const override;
    void setFont(const FontSpec& font) override;
    void setForeColour(Colour colour) override { m_foreColour = colour; }
    void setBackColour(Colour colour) override { m_backColour = colour; }
    void setDrawWidth(int pixels) override;
    void clipTo(double left, double top, double right, double bottom) override;
    void noClip() override;
    void clear() override;
    void setPointer(PointerShape shape) override;

    // Drawing units to the image's logical pixels, and back (a position in the widget).
    QPointF toPixels(double x, double y) const {
        return {(x - m_left) * m_signX * m_pixelsPerUnit,
                (y - m_top) * m_signY * m_pixelsPerUnitDown};
    }
    QPointF toUnits(QPointF logicalPixel) const;
    // Drawing units per logical pixel, across and down alike with square units.
    double unitsPerPixel() const { return 1 / m_pixelsPerUnit; }
    double unitsPerPixelDown() const { return 1 / m_pixelsPerUnitDown; }

private:
    // The device drawn on, the image filled first if it waits for its fill.
    QPaintDevice* paintDevice();
    // Fills the image with the colour it waits for, if any.
    void fillWaitingImage();
    const QPaintDevice* paintDevice() const;
    // The painter with the pen of `colour`, after the lines waiting to be drawn.
    QPainter& painter(Colour colour);
    // The same without drawing the waiting lines first.
    QPainter& penPainter(Colour colour);
    // Draws the lines waiting in m_lines.
    void drawWaitingLines();
    // A horizontal or vertical line of the one-pixel pen on the image, well inside it and
    // unclipped, written straight into its pixels, exactly as the painter would set them: the
    // markers of a long trajectory are thousands of such lines, and the painter's own work for
    // each (mapping, clipping, stroking) costs far more than the few pixels it sets. False, with
    // nothing drawn, for every other line.
    bool writeStraightLine(QPointF a, QPointF b, Colour colour);
    // The pixel value of `colour` in the image.
    QRgb straightValue(Colour colour);
    // Sets pixels first to last of a row (a column) of the image to `value`.
    void fillRow(uchar* bits, int row, int first, int last, QRgb value) const;
    void fillColumn(uchar* bits, int column, int first, int last, QRgb value) const;
    void updateMapping();
    void applyClip();
    // Records that `pixels` (logical, before the pen's width) were drawn on.
    void changed(const QRectF& pixels);
    // The same for the rectangle with corners a and b, in any order: a run calls it for every
    // line of its markers.
    void changed(QPointF a, QPointF b);

    QImage m_image;
    // The colour the whole image is to be filled with before its pixels are drawn on or read: a
    // window's images are made and cleared long before anything is drawn, and many (the hidden
    // windows') never are, so the memory of each is touched once, when needed, if at all.
    std::optional<QColor> m_waitingFill;
    QImage m_background;
    // The page painted on in place of the image, or null.
    QPaintDevice* m_device = nullptr;
    // Device pixels per pixel of drawing width: 1 on the image, the page's dots per 96 on a page.
    double m_penScale = 1;
    std::unique_ptr<QPainter> m_painter;
    double m_left = 0, m_top = 0, m_right = 12000, m_bottom = 8010;
    double m_pixelsPerUnit = 0.1;      // across
    double m_pixelsPerUnitDown = 0.1;  // down: the same as across with square units
    bool m_squareUnits = true;
    double m_signX = 1, m_signY = 1;  // -1 for an axis whose units decrease across the image
    QRectF m_dirty;
    int m_drawWidth = 1;
    bool m_muted = false;
    // The clip rectangle in drawing units; empty: no clip.
    QRectF m_clip;
    Colour m_penColour = kNoColour;
    int m_penWidth = 0;
    // A run or a redraw draws its markers as thousands of short lines in one colour: on the image
    // they wait here and go to the painter in one call, until anything else is drawn or the image
    // is read. Their colour; the pen width is the current one, which waits for them to be drawn
    // before it changes.
    std::vector<QLineF> m_lines;
    Colour m_linesColour = kNoColour;
    // What writing straight into the image needs to know of it, kept when it is resized: whether
    // it can be (one-to-one pixels in 32-bit RGB), its size and bytes per row.
    bool m_straightImage = false;
    int m_imageWidth = 0, m_imageHeight = 0;
    qsizetype m_imageStride = 0;
    // The pixel value of the last colour written straight into the image.
    Colour m_straightColour = kNoColour;
    QRgb m_straightValue = 0;
};

}  // namespace velmora::ui
