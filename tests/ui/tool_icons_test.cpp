/*
 * Checks the tool icons that drawToolIcon paints as pixmaps and that toolIcon wraps in a QIcon.
 * imageOf renders one icon into an ARGB32 image, and inkedArea finds the box of its
 * non-transparent pixels. The tests use these to require that each index gives a distinct picture
 * on a transparent background, and that the 2x pixmap keeps the 1x layout at twice the pixels.
 * They also require that the lazily drawn QIcon answer every size, ratio and mode exactly as an
 * icon filled up front with both pixmaps. Out-of-range requests must give null results.
 */
#include "ui/tool_icons.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QtTest>

using velmora::ui::drawToolIcon;
using velmora::ui::kToolIconCount;
using velmora::ui::toolIcon;

namespace {

// The defaults, 21 pixels at ratio 1, are the size the tests expect. Converting to ARGB32 lets
// qAlpha read the alpha channel the same way whatever format the pixmap's image has.
QImage imageOf(int index, int size = 21, qreal ratio = 1.0) {
    return drawToolIcon(index, size, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Smallest rectangle holding every pixel that is not fully transparent.
QRect inkedArea(const QImage& image) {
    // A null QRect united with the first 1x1 rect becomes that rect, so a fully transparent image
    // gives a null, empty rect.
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
                    // Pixels with alpha between 1 and 127 count as neither opaque nor transparent.
                    // With 21 × 21 = 441 pixels, area / 10 is 44, so each icon needs at least 44
                    // pixels of each kind.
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

    // Every pair is compared exactly once, with b starting after a, and QImage inequality compares
    // pixel data.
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
            // The 2x coordinates are halved by integer division before comparing: a large left
            // edge of 9 becomes 4, which must lie within one pixel of the 1x left edge. This
            // tolerates rounding at the edges but catches a drawing squeezed into a corner.
            const bool samePlace = qAbs(large.left() / 2 - small.left()) <= 1 &&
                                   qAbs(large.top() / 2 - small.top()) <= 1 &&
                                   qAbs(large.right() / 2 - small.right()) <= 1 &&
                                   qAbs(large.bottom() / 2 - small.bottom()) <= 1;
            QVERIFY2(
                samePlace,
                qPrintable(QStringLiteral("icon %1 is laid out differently at 2x").arg(index)));

            // A 21 × 21 request must come back with 42 × 42 pixels at ratio 2 and 21 × 21 at ratio
            // 1.
            const QIcon icon = toolIcon(index);
            QCOMPARE(icon.pixmap(QSize(21, 21), 2.0).size(), QSize(42, 42));
            QCOMPARE(icon.pixmap(QSize(21, 21), 1.0).size(), QSize(21, 21));
        }
    }

    // The icon draws its pixmaps when first asked; whatever is asked first, it must answer as an
    // icon made at once with the 1x and 2x pixmaps: same picture, size and greyed-out look.
    void answersAsAnIconHoldingBothPixmaps() {
        const QList<QIcon::Mode> modes = {QIcon::Normal, QIcon::Disabled, QIcon::Active,
                                          QIcon::Selected};
        const QList<QSize> sizes = {{16, 16}, {19, 19}, {21, 21}, {24, 24}, {42, 42}, {19, 30}};
        const QList<qreal> ratios = {1.0, 1.25, 1.5, 2.0, 3.0};
        for (int index = 0; index < kToolIconCount; ++index) {
            // plain is the reference: a QIcon given both pixmaps before any request is made.
            QIcon plain;
            plain.addPixmap(drawToolIcon(index, 21, 1.0));
            plain.addPixmap(drawToolIcon(index, 21, 2.0));
            // A fresh icon per order of requests: first at 1x only, then from the largest.
            QIcon fromSmall = toolIcon(index);
            QIcon fromLarge = toolIcon(index);
            // This runs before fromLarge has answered any pixmap request, so the lazy icon must
            // report the same available sizes before drawing anything.
            QCOMPARE(fromLarge.availableSizes(), plain.availableSizes());
            for (QIcon* icon : {&fromSmall, &fromLarge}) {
                const bool small = icon == &fromSmall;
                for (int r = 0; r < ratios.size(); ++r) {
                    const qreal ratio = small ? ratios[r] : ratios[ratios.size() - 1 - r];
                    for (const QSize& size : sizes) {
                        for (const QIcon::Mode mode : modes) {
                            const QString where = QStringLiteral("icon %1, %2x%3 at %4, mode %5")
                                                      .arg(index)
                                                      .arg(size.width())
                                                      .arg(size.height())
                                                      .arg(ratio)
                                                      .arg(mode);
                            const QPixmap expected = plain.pixmap(size, ratio, mode);
                            const QPixmap got = icon->pixmap(size, ratio, mode);
                            QVERIFY2(got.toImage() == expected.toImage(), qPrintable(where));
                            QCOMPARE(got.devicePixelRatio(), expected.devicePixelRatio());
                            // The sizes include 19 × 30, which is not square, and 42 × 42, which
                            // is larger than either pixmap. So actualSize must match plain even
                            // where the answer is scaled or clipped.
                            QCOMPARE(icon->actualSize(size, mode), plain.actualSize(size, mode));
                        }
                    }
                }
            }
            // Painted straight on a 1x image, as a style does, at a size larger than the icon.
            for (const QSize& size : sizes) {
                // Both images start as the same transparent 48 × 48 premultiplied image. Each is
                // painted in disabled mode into a rect at (3, 2), centred, and the results must be
                // identical.
                QImage expected(48, 48, QImage::Format_ARGB32_Premultiplied);
                expected.fill(Qt::transparent);
                QImage got = expected;
                {
                    // Each painter lives in its own scope, so its destructor has ended painting
                    // before the images are compared.
                    QPainter p(&expected);
                    plain.paint(&p, QRect(QPoint(3, 2), size), Qt::AlignCenter, QIcon::Disabled);
                }
                {
                    QPainter p(&got);
                    toolIcon(index).paint(&p, QRect(QPoint(3, 2), size), Qt::AlignCenter,
                                          QIcon::Disabled);
                }
                QVERIFY2(got == expected, qPrintable(QStringLiteral("icon %1 painted").arg(index)));
            }
        }
    }

    // An index of -1, one past the last index, and a size of 0 must each give a null pixmap; an
    // index one past the last must give a null icon.
    void outOfRangeRequestsGiveNothing() {
        QVERIFY(drawToolIcon(-1).isNull());
        QVERIFY(drawToolIcon(kToolIconCount).isNull());
        QVERIFY(drawToolIcon(0, 0).isNull());
        QVERIFY(toolIcon(kToolIconCount).isNull());
    }
};

QTEST_MAIN(ToolIconsTest)
#include "tool_icons_test.moc"
