#include "ui/tool_icons.h"

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QtTest>

using velmora::ui::drawToolIcon;
using velmora::ui::kToolIconCount;
using velmora::ui::toolIcon;

namespace {

QImage imageOf(int index, int size = 21, qreal ratio = 1.0) {
    return drawToolIcon(index, size, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Smallest rectangle holding every pixel that is not fully transparent.
QRect inkedArea(const QImage& image) {
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

}  // namespace

class ToolIconsTest : public QObject {
    Q_OBJECT

private slots:
    // Each icon must be a real picture: enough drawn pixels and a transparent background around
    // them, so a forgotten drawing or a solid square is caught.
    void everyIconIsAPictureOnATransparentBackground() {
        for (int index = 0; index < kToolIconCount; ++index) {
            const QImage image = imageOf(index);
            QCOMPARE(image.size(), QSize(21, 21));
            int opaque = 0;
            int transparent = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const int alpha = qAlpha(image.pixel(x, y));
                    if (alpha == 0) ++transparent;
                    if (alpha >= 128) ++opaque;
                }
            }
            const int area = image.width() * image.height();
            QVERIFY2(opaque >= area / 10,
                     qPrintable(QStringLiteral("icon %1 is nearly empty").arg(index)));
            QVERIFY2(
                transparent >= area / 10,
                qPrintable(QStringLiteral("icon %1 has no transparent background").arg(index)));
        }
    }

    void noTwoIconsAreTheSame() {
        QList<QImage> images;
        for (int index = 0; index < kToolIconCount; ++index) images.append(imageOf(index));
        for (int a = 0; a < kToolIconCount; ++a) {
            for (int b = a + 1; b < kToolIconCount; ++b) {
                QVERIFY2(images[a] != images[b],
                         qPrintable(QStringLiteral("icons %1 and %2 are identical").arg(a).arg(b)));
            }
        }
    }

    // The 2x pixmap must have twice the pixels and show the same picture, not the 1x drawing
    // squeezed into one corner.
    void doubleRatioPixmapHasTwiceThePixels() {
        for (int index = 0; index < kToolIconCount; ++index) {
            const QPixmap pixmap = drawToolIcon(index, 21, 2.0);
            QCOMPARE(pixmap.size(), QSize(42, 42));
            QCOMPARE(pixmap.devicePixelRatio(), 2.0);
            QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(21.0, 21.0));

            const QRect small = inkedArea(imageOf(index));
            const QRect large = inkedArea(imageOf(index, 21, 2.0));
            const bool samePlace = qAbs(large.left() / 2 - small.left()) <= 1 &&
                                   qAbs(large.top() / 2 - small.top()) <= 1 &&
                                   qAbs(large.right() / 2 - small.right()) <= 1 &&
                                   qAbs(large.bottom() / 2 - small.bottom()) <= 1;
            QVERIFY2(
                samePlace,
                qPrintable(QStringLiteral("icon %1 is laid out differently at 2x").arg(index)));

            const QIcon icon = toolIcon(index);
            QCOMPARE(icon.pixmap(QSize(21, 21), 2.0).size(), QSize(42, 42));
            QCOMPARE(icon.pixmap(QSize(21, 21), 1.0).size(), QSize(21, 21));
        }
    }

    void outOfRangeRequestsGiveNothing() {
        QVERIFY(drawToolIcon(-1).isNull());
        QVERIFY(drawToolIcon(kToolIconCount).isNull());
        QVERIFY(drawToolIcon(0, 0).isNull());
        QVERIFY(toolIcon(kToolIconCount).isNull());
    }
};

QTEST_MAIN(ToolIconsTest)
#include "tool_icons_test.moc"
