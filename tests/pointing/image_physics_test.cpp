// A fall pointed in pictures made by the test: a dot thrown down with a known g, one picture per
// 1/25 s, a known pixel scale and a scale bar of known length. The dots are found in the picture
// the window shows, pointed through the module's commands and handed back to the main window,
// whose accelerations must be g.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cmath>
#include <filesystem>

#include "core/control_keys.h"
#include "pointing/time_base_warnings.h"
#include "support/image_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr double kG = 9.81;   // m/s², downward
constexpr double kDt = 0.04;  // s between pictures
constexpr double kMetresPerPixel = 0.001;
constexpr double kVx = 0.3, kVy = 1.0;  // m/s at t = 0, y downward
constexpr int kImages = 11;
constexpr double kDotRadius = 5;  // pixels
const QSize kPictureSize(200, 1300);
// The scale bar: 100 pixels, drawn as 0.1 m.
constexpr double kBarLeft = 20, kBarRight = 120, kBarY = 1270;

// Where the dot is at image k, in pixels of the picture.
QPointF dotAt(int k) {
    const double t = k * kDt;
    return {60 + kVx * t / kMetresPerPixel, 30 + (kVy * t + kG * t * t / 2) / kMetresPerPixel};
}

QImage blankPicture() {
    QImage picture(kPictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.fillRect(QRectF(kBarLeft, kBarY - 1.5, kBarRight - kBarLeft, 3), Qt::black);
    return picture;
}

void drawDot(QImage& picture, QPointF centre) {
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(centre, kDotRadius, kDotRadius);
}

// The pictures as the window decodes them, keeping the one shown so that the test can find the
// dot in it.
class DecodedPictures : public PictureFiles {
public:
    bool exists(const std::string& path) override { return fs::is_regular_file(path); }
    std::optional<PictureSize> load(const std::string& path) override {
        QImage picture = QImageReader(QString::fromStdString(path)).read();
        if (picture.isNull()) return std::nullopt;
        shown = picture.convertToFormat(QImage::Format_Grayscale8);
        return PictureSize{shown.width(), shown.height()};
    }
    std::optional<DecodedPicture> decode(const std::string&) override { return std::nullopt; }
    QImage shown;
};

// The centre of the dark dot near `guess` in the picture shown: the centroid of darkness within
// a window around it, in pixels.
QPointF dotCentre(const QImage& picture, QPointF guess) {
    double sum = 0, sx = 0, sy = 0;
    const int reach = 15;
    for (int y = int(guess.y()) - reach; y <= int(guess.y()) + reach; ++y) {
        const uchar* line = picture.constScanLine(y);
        for (int x = int(guess.x()) - reach; x <= int(guess.x()) + reach; ++x) {
            const double w = 255 - line[x];
            // The centre of pixel (x, y) is at (x + 0.5, y + 0.5).
            sum += w;
            sx += w * (x + 0.5);
            sy += w * (y + 0.5);
        }
    }
    return {sx / sum, sy / sum};
}

class ImagePhysicsTest : public test::ImageTest {
protected:
    ImagePhysicsTest() {
        fs::create_directories(m_folder);
        module().files = &decoded;
    }

    // A click on the dot of image k in the picture shown.
    void pointDot(int k) {
        const QPointF c = dotCentre(decoded.shown, dotAt(k));
        click(c.x() * 15, c.y() * 15);
    }

    // Opened, the scale bar dragged and typed, the origin on the first dot, then "Suivant" and a
    // click on the dot for every other image, and the first mark returned.
    void pointFall(const std::string& picture) {
        openPicture(picture);
        setScale(kBarLeft * 15, kBarY * 15, kBarRight * 15, kBarY * 15, "0.1");
        menu(key::mnuorigine);
        pointDot(0);
        for (int k = 1; k < kImages; ++k) {
            menu(key::mnusuivant);
            pointDot(k);
        }
        menu(key::mnupremierpoint);
    }

    DecodedPictures decoded;
};

TEST_F(ImagePhysicsTest, AFallPointedInANumberedSeriesOrOneChronophotographGivesG) {
    // The series chute1.bmp ... chute11.bmp: one dot in each.
    for (int k = 0; k < kImages; ++k) {
        QImage picture = blankPicture();
        drawDot(picture, dotAt(k));
        const fs::path name = m_folder / ("chute" + std::to_string(k + 1) + ".bmp");
        ASSERT_TRUE(picture.save(QString::fromStdString(name.string()), "BMP"));
    }
    pointFall((m_folder / "chute1.bmp").string());
    // The series opens at 0.04 s between pictures, which the user is told to check.
    ASSERT_EQ(m_user.messages.size(), 1U);
    EXPECT_EQ(m_user.messages[0].text, kSeriesDefaultDtMessage);
    const long n = kImages - 1;
    ASSERT_EQ(table().pointCount(), n);
    EXPECT_DOUBLE_EQ(state().dt, kDt);
    // Positions, velocities (y counted upward) and, where central differences meet on both
    // sides, the accelerations: g within 1 %.
    for (long k = 0; k <= n; ++k) {
        const double t = k * kDt;
        EXPECT_NEAR(table().x(k), kVx * t, 1e-4) << k;
        EXPECT_NEAR(table().y(k), kVy * t + kG * t * t / 2, 1e-4) << k;
    }
    for (long k = 1; k < n; ++k) {
        EXPECT_NEAR(table().vy(k), -(kVy + kG * k * kDt), 0.01 * kG * k * kDt) << k;
    }
    for (long k = 2; k <= n - 2; ++k) {
        EXPECT_NEAR(table().ay(k), -kG, 0.01 * kG) << k;
        EXPECT_NEAR(table().ax(k), 0, 0.01 * kG) << k;
    }
    const TrajectoryTable series = table();

    // The same motion in one chronophotograph: every "Suivant" keeps the picture.
    QImage chrono = blankPicture();
    for (int k = 0; k < kImages; ++k) drawDot(chrono, dotAt(k));
    ASSERT_TRUE(chrono.save(QString::fromStdString((m_folder / "chrono.bmp").string()), "BMP"));
    table().setPointCount(0);
    pointFall((m_folder / "chrono.bmp").string());
    ASSERT_EQ(table().pointCount(), n);
    for (long k = 0; k <= n; ++k) {
        EXPECT_NEAR(table().x(k), series.x(k), 1e-9) << k;
        EXPECT_NEAR(table().y(k), series.y(k), 1e-9) << k;
        EXPECT_NEAR(table().ay(k), series.ay(k), 1e-6) << k;
    }
}

}  // namespace
}  // namespace velmora
