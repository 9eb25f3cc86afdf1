#include "ui/tool_icons.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QIconEngine>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <array>

namespace velmora::ui {
namespace {

// Every icon is drawn on a 21 x 21 grid, the button size at 100 %, and scaled from there. Straight
// 1-unit lines sit on half units so they stay sharp at 1x.
constexpr qreal kGrid = 21.0;

// A small shared palette keeps the 22 icons looking like one set.
const QColor kInk(0x26, 0x2b, 0x33);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kShade(0xd5, 0xda, 0xe1);
const QColor kSteel(0x9a, 0xa4, 0xb0);
const QColor kDimInk(0x7a, 0x84, 0x90);
const QColor kRed(0xd3, 0x23, 0x23);
const QColor kBlue(0x1c, 0x5c, 0xc4);
const QColor kPaleBlue(0xd4, 0xe5, 0xf8);
const QColor kGreen(0x1f, 0x8a, 0x3a);
const QColor kAmber(0xe0, 0x9a, 0x22);
const QColor kLightAmber(0xf8, 0xcf, 0x6a);
const QColor kPink(0xef, 0x8f, 0xa6);

QPen strokePen(const QColor& colour, qreal width = 1.0) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void outlined(QPainter& p, const QColor& fill, qreal width = 1.0) {
    p.setPen(strokePen(kInk, width));
    p.setBrush(fill);
}

// A straight arrow whose tip lands exactly on `to`; the shaft stops under the head so the tip
// stays pointed instead of being rounded off by the line cap.
void drawArrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width,
               qreal head) {
    const QLineF line(from, to);
    const qreal length = line.length();
    if (length <= head) return;
    const QPointF dir = (to - from) / length;
    const QPointF normal(-dir.y(), dir.x());
    const QPointF base = to - dir * head;
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, base + dir * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const qreal halfWidth = head * 0.5;
    p.drawPolygon(QPolygonF{to, base + normal * halfWidth, base - normal * halfWidth});
}

QFont labelFont(int pixelSize, bool bold, bool italic) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    // Letters a few pixels high only stay readable at 1x when snapped to the pixel grid.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void drawLabel(QPainter& p, const QString& text, QPointF baseline, int pixelSize,
               const QColor& colour, bool bold = true, bool italic = false) {
    p.setFont(labelFont(pixelSize, bold, italic));
    p.setPen(colour);
    p.drawText(baseline, text);
}

// A physics vector name: the letter with a small arrow above it.
void drawVectorLabel(QPainter& p, const QString& letter, QPointF baseline, int pixelSize,
                     const QColor& colour) {
    drawLabel(p, letter, baseline, pixelSize, colour);
    const QRectF box = QFontMetricsF(labelFont(pixelSize, true, false))
                           .tightBoundingRect(letter)
                           .translated(baseline);
    const qreal y = box.top() - 1.6;
    drawArrow(p, QPointF(box.left() - 0.3, y), QPointF(box.right() + 1.0, y), colour, 0.9, 2.0);
}

void paintNew(QPainter& p) {
    outlined(p, kPaper);
    p.drawPolygon(QPolygonF{{4.5, 1.5}, {12.5, 1.5}, {16.5, 5.5}, {16.5, 19.5}, {4.5, 19.5}});
    outlined(p, kShade);
    p.drawPolygon(QPolygonF{{12.5, 1.5}, {12.5, 5.5}, {16.5, 5.5}});
}

void paintOpen(QPainter& p) {
    outlined(p, kAmber);
    p.drawPolygon(
        QPolygonF{{1.5, 17.5}, {1.5, 3.5}, {6.5, 3.5}, {8.5, 5.5}, {16.5, 5.5}, {16.5, 17.5}});
    // A sheet peeking out says "there are documents inside".
    outlined(p, kPaper);
    p.drawRect(QRectF(4.5, 7.5, 10.0, 6.0));
    outlined(p, kLightAmber);
    p.drawPolygon(QPolygonF{{1.5, 17.5}, {5.0, 9.5}, {20.0, 9.5}, {16.5, 17.5}});
}

void paintSave(QPainter& p) {
    outlined(p, kBlue);
    p.drawPolygon(QPolygonF{{2.5, 2.5}, {16.5, 2.5}, {18.5, 4.5}, {18.5, 18.5}, {2.5, 18.5}});
    outlined(p, kShade);
    p.drawRect(QRectF(6.5, 2.5, 8.0, 6.0));
    p.fillRect(QRectF(11.0, 3.5, 2.0, 4.0), kInk);
    outlined(p, kPaper);
    p.drawRect(QRectF(5.5, 11.5, 10.0, 7.0));
    p.setPen(strokePen(kSteel));
    p.drawLine(QPointF(7.5, 14.5), QPointF(13.5, 14.5));
    p.drawLine(QPointF(7.5, 16.5), QPointF(13.5, 16.5));
}

void paintPrint(QPainter& p) {
    outlined(p, kPaper);
    p.drawRect(QRectF(5.5, 1.5, 10.0, 7.0));
    outlined(p, kSteel);
    p.drawRoundedRect(QRectF(1.5, 7.5, 18.0, 8.0), 1.5, 1.5);
    outlined(p, kPaper);
    p.drawRect(QRectF(4.5, 12.5, 12.0, 7.0));
    p.setPen(strokePen(kSteel));
    p.drawLine(QPointF(6.5, 15.5), QPointF(14.5, 15.5));
    p.drawLine(QPointF(6.5, 17.5), QPointF(12.5, 17.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(16.5, 10.5), 1.1, 1.1);
}

void paintScale(QPainter& p) {
    // Filled rectangles on whole units: a scale bar has to look sharp and straight.
    p.fillRect(QRectF(2.0, 10.0, 17.0, 2.0), kRed);
    p.fillRect(QRectF(2.0, 6.0, 2.0, 10.0), kRed);
    p.fillRect(QRectF(17.0, 6.0, 2.0, 10.0), kRed);
    p.fillRect(QRectF(10.0, 7.0, 1.0, 8.0), kRed);
    p.fillRect(QRectF(6.0, 8.0, 1.0, 6.0), kRed);
    p.fillRect(QRectF(14.0, 8.0, 1.0, 6.0), kRed);
}

void paintOrigin(QPainter& p) {
    p.setPen(strokePen(kInk));
    p.drawLine(QPointF(1.5, 13.5), QPointF(15.5, 13.5));
    p.drawLine(QPointF(8.5, 6.5), QPointF(8.5, 20.5));
    p.setPen(strokePen(kRed, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8.5, 13.5), 3.0, 3.0);
    drawLabel(p, QStringLiteral("G"), QPointF(12.0, 9.5), 10, kBlue);
}

void paintAxes(QPainter& p) {
    drawArrow(p, QPointF(4.5, 19.5), QPointF(4.5, 1.0), kInk, 1.0, 4.0);
    drawArrow(p, QPointF(2.0, 16.5), QPointF(20.5, 16.5), kInk, 1.0, 4.0);
    drawLabel(p, QStringLiteral("x"), QPointF(14.0, 14.0), 8, kBlue);
    drawLabel(p, QStringLiteral("y"), QPointF(7.0, 7.0), 8, kBlue);
}

void paintInitialSpeed(QPainter& p) {
    drawArrow(p, QPointF(4.0, 16.0), QPointF(19.5, 3.5), kBlue, 1.6, 5.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(4.0, 16.0), 2.0, 2.0);
    drawLabel(p, QStringLiteral("V"), QPointF(8.0, 20.0), 9, kInk);
    drawLabel(p, QStringLiteral("0"), QPointF(14.0, 21.0), 7, kInk);
}

void paintAddForce(QPainter& p) {
    drawArrow(p, QPointF(2.5, 18.5), QPointF(16.5, 4.5), kRed, 2.0, 6.0);
    drawLabel(p, QStringLiteral("F"), QPointF(1.5, 10.0), 10, kRed);
    p.setPen(QPen(kGreen, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(13.0, 16.0), QPointF(20.0, 16.0));
    p.drawLine(QPointF(16.5, 12.5), QPointF(16.5, 19.5));
}

void paintLine(QPainter& p) {
    p.setPen(strokePen(kInk, 1.5));
    p.drawLine(QPointF(4.0, 17.0), QPointF(17.0, 4.0));
    // Handles at both ends, as the drawing tool shows while the line is being placed.
    outlined(p, kBlue, 0.8);
    p.drawRect(QRectF(2.0, 15.0, 4.0, 4.0));
    p.drawRect(QRectF(15.0, 2.0, 4.0, 4.0));
}

void paintRectangle(QPainter& p) {
    outlined(p, kPaleBlue);
    p.drawRect(QRectF(2.5, 5.5, 16.0, 10.0));
}

void paintCircle(QPainter& p) {
    outlined(p, kPaleBlue, 1.3);
    p.drawEllipse(QPointF(10.5, 10.5), 8.0, 8.0);
}

void paintEraser(QPainter& p) {
    p.setPen(strokePen(kSteel, 1.0));
    p.drawLine(QPointF(1.5, 19.5), QPointF(19.5, 19.5));
    p.save();
    p.translate(11.0, 10.0);
    p.rotate(-40.0);
    const QRectF body(-8.5, -4.0, 17.0, 8.0);
    outlined(p, kPaper);
    p.drawRoundedRect(body, 1.5, 1.5);
    // The rubber end, the one that touches the paper.
    QPainterPath tip;
    tip.addRoundedRect(body, 1.5, 1.5);
    QPainterPath left;
    left.addRect(QRectF(-9.0, -5.0, 7.5, 10.0));
    outlined(p, kPink);
    p.drawPath(tip.intersected(left));
    p.setPen(strokePen(kInk));
    p.drawLine(QPointF(-1.5, -4.0), QPointF(-1.5, 4.0));
    p.restore();
}

void paintFont(QPainter& p) {
    // A hand-drawn serif capital: thin left stroke, thick right stroke, bracket serifs.
    QPainterPath a;
    a.setFillRule(Qt::WindingFill);
    a.addPolygon(QPolygonF{{9.0, 1.5}, {12.0, 1.5}, {17.0, 17.0}, {13.6, 17.0}, {9.0, 1.5}});
    a.addPolygon(QPolygonF{{9.0, 1.5}, {10.2, 1.5}, {5.6, 17.0}, {4.4, 17.0}, {9.0, 1.5}});
    a.addRect(QRectF(6.2, 11.0, 6.8, 1.3));
    a.addRect(QRectF(2.0, 17.0, 6.0, 1.5));
    a.addRect(QRectF(11.5, 17.0, 7.5, 1.5));
    p.fillPath(a.simplified(), kInk);
}

void paintText(QPainter& p) {
    p.fillRect(QRectF(2.0, 3.0, 10.0, 2.0), kInk);
    p.fillRect(QRectF(6.0, 5.0, 2.0, 13.0), kInk);
    // The text caret, where typing goes.
    p.setPen(QPen(kBlue, 1.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(16.5, 4.0), QPointF(16.5, 18.0));
    p.drawLine(QPointF(14.5, 3.5), QPointF(18.5, 3.5));
    p.drawLine(QPointF(14.5, 18.5), QPointF(18.5, 18.5));
}

void paintColour(QPainter& p) {
    const QColor swatches[4] = {kRed, kLightAmber, kGreen, kBlue};
    for (int i = 0; i < 4; ++i) {
        outlined(p, swatches[i]);
        p.drawRect(QRectF(2.5 + 9.0 * (i % 2), 2.5 + 9.0 * (i / 2), 7.0, 7.0));
    }
}

void paintTrajectory(QPainter& p) {
    p.setPen(strokePen(kSteel));
    p.drawLine(QPointF(0.5, 19.5), QPointF(20.5, 19.5));
    // Equal time steps of a projectile: equal horizontal spacing on a parabola.
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    for (int i = 0; i <= 6; ++i) {
        const qreal x = 1.5 + 3.0 * i;
        const qreal y = 3.5 + (17.5 - 3.5) * (x - 10.5) * (x - 10.5) / 81.0;
        p.drawEllipse(QPointF(x, y), 1.4, 1.4);
    }
}

void paintRedraw(QPainter& p) {
    const QPointF centre(10.5, 10.5);
    const qreal radius = 6.5;
    const qreal startDeg = 70.0;
    const qreal sweepDeg = 270.0;
    QPainterPath arc;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    arc.arcMoveTo(box, startDeg);
    arc.arcTo(box, startDeg, sweepDeg);
    p.setPen(QPen(kGreen, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    // Head at the end of the arc, pointing along the direction of travel (counter-clockwise).
    const qreal end = qDegreesToRadians(startDeg + sweepDeg);
    const QPointF endPoint(centre.x() + radius * qCos(end), centre.y() - radius * qSin(end));
    const QPointF dir(-qSin(end), -qCos(end));
    const QPointF normal(-dir.y(), dir.x());
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawPolygon(
        QPolygonF{endPoint + dir * 4.0, endPoint + normal * 3.2, endPoint - normal * 3.2});
}

void paintRuler(QPainter& p) {
    p.save();
    p.translate(10.5, 10.5);
    p.rotate(-45.0);
    outlined(p, kLightAmber);
    p.drawRect(QRectF(-10.0, -3.5, 20.0, 7.0));
    p.setPen(strokePen(kInk, 0.8));
    // A step of 2 * sqrt(2) along the ruler is a whole (2, -2) pixel step on screen, so every
    // tick falls on the pixel grid the same way and they all look alike at 1x.
    for (int i = -3; i <= 3; ++i) {
        const qreal x = 2.0 * M_SQRT2 * i;
        p.drawLine(QPointF(x, -3.5), QPointF(x, i % 2 == 0 ? 0.0 : -1.8));
    }
    p.restore();
}

void paintProtractor(QPainter& p) {
    const QPointF centre(10.5, 15.5);
    const qreal radius = 9.5;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath body;
    body.moveTo(centre.x() - radius, 17.5);
    body.lineTo(centre.x() - radius, centre.y());
    body.arcTo(box, 180.0, -180.0);
    body.lineTo(centre.x() + radius, 17.5);
    body.closeSubpath();
    outlined(p, kPaleBlue);
    p.drawPath(body);
    p.setPen(strokePen(kInk, 0.8));
    for (int deg = 15; deg < 180; deg += 15) {
        const qreal a = qDegreesToRadians(qreal(deg));
        const qreal inner = deg % 45 == 0 ? radius - 3.2 : radius - 1.8;
        const QPointF dir(qCos(a), -qSin(a));
        p.drawLine(centre + dir * inner, centre + dir * radius);
    }
    p.setPen(strokePen(kRed, 1.0));
    p.drawLine(QPointF(centre.x(), centre.y() - 2.0), QPointF(centre.x(), 17.5));
    p.drawLine(QPointF(centre.x() - 2.0, centre.y()), QPointF(centre.x() + 2.0, centre.y()));
}

// The same path and point for both kinematics tools, so the pair reads as related.
QPointF paintPathAndPoint(QPainter& p, qreal t, QPointF* tangent) {
    const QPointF a(1.5, 19.5);
    const QPointF c(5.0, 3.0);
    const QPointF b(19.5, 4.5);
    QPainterPath path;
    path.moveTo(a);
    path.quadTo(c, b);
    p.setPen(strokePen(kDimInk, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const QPointF point = (1 - t) * (1 - t) * a + 2 * (1 - t) * t * c + t * t * b;
    const QPointF d = 2 * (1 - t) * (c - a) + 2 * t * (b - c);
    *tangent = d / QLineF(QPointF(), d).length();
    return point;
}

void paintSpeedTool(QPainter& p) {
    QPointF tangent;
    const QPointF point = paintPathAndPoint(p, 0.4, &tangent);
    drawArrow(p, point, point + tangent * 10.0, kBlue, 1.6, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(point, 1.7, 1.7);
    drawVectorLabel(p, QStringLiteral("v"), QPointF(13.0, 19.0), 10, kBlue);
}

void paintAccelerationTool(QPainter& p) {
    QPointF tangent;
    const QPointF point = paintPathAndPoint(p, 0.4, &tangent);
    // Towards the inside of the bend, where the acceleration of a curving motion points.
    const QPointF inward(-tangent.y(), tangent.x());
    drawArrow(p, point, point + inward * 8.0, kGreen, 1.6, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(point, 1.7, 1.7);
    drawVectorLabel(p, QStringLiteral("a"), QPointF(13.5, 19.0), 10, kGreen);
}

using IconPainter = void (*)(QPainter&);

// Index in the tool panel -> drawing, in panel order.
constexpr std::array<IconPainter, kToolIconCount> kIconPainters = {
    paintNew,        paintOpen,
    paintSave,       paintPrint,
    paintScale,      paintOrigin,
    paintAxes,       paintInitialSpeed,
    paintAddForce,   paintLine,
    paintRectangle,  paintCircle,
    paintEraser,     paintFont,
    paintText,       paintColour,
    paintTrajectory, paintRedraw,
    paintRuler,      paintProtractor,
    paintSpeedTool,  paintAccelerationTool,
};

}  // namespace

QPixmap drawToolIcon(int index, int size, qreal devicePixelRatio) {
    if (index < 0 || index >= kToolIconCount || size <= 0 || !(devicePixelRatio > 0.0)) {
        return {};
    }
    const int pixels = qMax(1, qRound(size * devicePixelRatio));
    // Painting into a QImage keeps the result the same on every platform plugin.
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(pixels / kGrid, pixels / kGrid);
        kIconPainters[index](p);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(image);
}

namespace {

// A tool icon that draws its pixmaps only when they are asked for: the window shows the 1x
// pixmaps at start, and drawing the 2x ones for a screen that may never need them made a good
// part of the start-up's icon work. Every request is handed to a plain icon holding the pixmaps
// drawn so far, the 2x one added before any request that could pick it (a ratio above 1 or a size
// above the 1x pixmap's), so the answers are those of an icon made with both at once.
class ToolIconEngine : public QIconEngine {
public:
    explicit ToolIconEngine(int index) : m_index(index) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        iconFor(rect.size(), device != nullptr ? device->devicePixelRatio() : 1.0)
            .paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return iconFor(size, 1.0).actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return iconFor(size, 1.0).pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // QIcon asks for `size` in device pixels; the plain icon takes it in logical ones.
        if (!(scale > 1.0)) return pixmap(size, mode, state);
        return iconFor(size, scale).pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return iconFor(QSize(kSize + 1, kSize + 1), 2.0).availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("ToolIconEngine"); }
    QIconEngine* clone() const override { return new ToolIconEngine(*this); }

private:
    static constexpr int kSize = 21;

    // The plain icon with every pixmap that a request of `size` at `scale` could pick.
    const QIcon& iconFor(const QSize& size, qreal scale) {
        if (!m_hasSingle) {
            // Only the normal mode is supplied: Qt then greys it out itself for disabled buttons.
            m_icon.addPixmap(drawToolIcon(m_index, kSize, 1.0));
            m_hasSingle = true;
        }
        if (!m_hasDouble && (scale > 1.0 || size.width() > kSize || size.height() > kSize)) {
            m_icon.addPixmap(drawToolIcon(m_index, kSize, 2.0));
            m_hasDouble = true;
        }
        return m_icon;
    }

    int m_index;
    QIcon m_icon;
    bool m_hasSingle = false;
    bool m_hasDouble = false;
};

}  // namespace

QIcon toolIcon(int index) {
    if (index < 0 || index >= kToolIconCount) return QIcon();
    return QIcon(new ToolIconEngine(index));
}

}  // namespace velmora::ui
