// The image window is wired: "&Ouvrir" of the main window with a picture shows it at its own size
// in its picture box, a real drag with the distance typed in the real input box sets the scale,
// clicks on a picture shown smaller than its own size are read in its own pixels, the marks are
// drawn on the picture and clearing brings the picture back, and the menus reach their commands.
#include "ui/image_window.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "pointing/image_commands.h"
#include "support/main_window_fixture.h"
#include "ui/main_window.h"
#include "video/media_control.h"

using velmora::kTwipsPerSourcePixel;
using velmora::ui::ImageWindow;
using velmora::ui::MainWindow;

namespace {

const QSize kPicture(300, 200);
const QColor kDotColour(200, 30, 30);

}  // namespace

class ImageWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_window = velmora::test::shownMainWindow(*m_dir);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_image = m_window->findChild<ImageWindow*>("traitebmp");
        QVERIFY(m_image);
        // A grey picture with a red square around pixel (150, 100).
        QImage picture(kPicture, QImage::Format_RGB32);
        picture.fill(QColor(128, 128, 128));
        for (int y = 95; y < 105; ++y) {
            for (int x = 145; x < 155; ++x) picture.setPixelColor(x, y, kDotColour);
        }
        m_path = (m_dir->path() + "/photo5.bmp").toStdString();
        QVERIFY(picture.save(QString::fromStdString(m_path), "BMP"));
        m_window->openFile(m_path);
        QVERIFY(QTest::qWaitForWindowExposed(m_image));
    }

    void cleanup() {
        m_window.reset();
        m_dir.reset();
    }

    void thePictureIsShownAtItsOwnSize() {
        QVERIFY(m_image->isVisible());
        QCOMPARE(m_image->windowTitle(), QString("Traitement d'images"));
        const QRectF shown = m_image->picture()->pictureRect();
        QCOMPARE(shown.size(), QSizeF(kPicture));
        QCOMPARE(m_image->statusPanel(1)->text(), QString::fromStdString(m_path));
        QCOMPARE(m_image->statusPanel(2)->text(), QString("dt = 40 ms"));
        QCOMPARE(m_image->statusPanel(5)->text(), QString("1 point"));
        const QImage grabbed = m_image->picture()->grab().toImage();
        const QPoint dot = (shown.topLeft() + QPointF(150, 100)).toPoint();
        QCOMPARE(grabbed.pixelColor(dot), kDotColour);
        QCOMPARE(m_window->controller().state().ini.filterIndex, 3);
    }

    void theMenuBarHoldsTheWindowsCommands() {
        QStringList captions;
        for (QAction* a : m_image->findChild<QMenuBar*>()->actions()) captions << a->text();
        QCOMPARE(captions, QStringList({"&Ouvrir", "&Initialiser", "&Précédent", "&Suivant",
                                        "&Effacer", "&Aligner", "Sui&vi", "E&xporter", "&Tableur",
                                        "O&utils", "&Retour", "&Fermer", "&?"}));
        QStringList shapes;
        for (QAction* a : m_image->menu("mnusuface")->actions()) shapes << a->text();
        QCOMPARE(shapes, QStringList({"&Cercle", "Ca&rré", "&Rectangle", "&Triangle", "Tra&pèze",
                                      "&Ellipse"}));
        QVERIFY(!m_image->action("mnuorigine")->isEnabled());
        QVERIFY(!m_image->action("mnusuivant")->isEnabled());
        QVERIFY(!m_image->action("mnusecondpoint")->isVisible());
        m_image->action("mnu2points")->trigger();
        QVERIFY(m_image->action("mnu2points")->isChecked());
        QVERIFY(m_image->action("mnusecondpoint")->isVisible());
        QCOMPARE(m_image->statusPanel(5)->text(), QString("2 points"));
        m_image->action("mnufermer")->trigger();
        QVERIFY(!m_image->isVisible());
    }

    void clicksOnASmallerPictureAreReadInThePicturesPixels() {
        setScaleByDrag();
        const double s = m_window->controller().state().frame.lengthScale;
        QVERIFY(std::abs(s - 2 / (100 * kTwipsPerSourcePixel)) < 1e-9);
        QCOMPARE(m_image->statusPanel(3)->text(), QString("Echelle : 2 m"));
        QVERIFY(m_image->action("mnuorigine")->isEnabled());
        m_image->action("mnuorigine")->trigger();
        // Shown at half its height, the picture still measures in its own pixels.
        PictureViewShrink shrink(m_image, 100);
        const QRectF shown = m_image->picture()->pictureRect();
        QVERIFY(std::abs(shown.height() - 100) < 1.5);
        const QPoint at = (shown.topLeft() + QPointF(75, 50)).toPoint();  // picture (150, 100)
        QTest::mouseClick(m_image->picture(), Qt::LeftButton, Qt::NoModifier, at);
        const auto& marks = m_window->controller().document().measures;
        const double px = marks.x1[0] / s / kTwipsPerSourcePixel;
        const double py = marks.y1[0] / s / kTwipsPerSourcePixel;
        QVERIFY(std::abs(px - 150) < 2.01);
        QVERIFY(std::abs(py - 100) < 2.01);
        QCOMPARE(m_image->label("lblvalN")->text(), QString("0"));
        QVERIFY(m_image->action("mnusuivant")->isEnabled());
        // The origin's cross is on the picture (in the field colour, over the red square)...
        velmora::ui::QtSurface& surface = m_image->pictureSurface();
        const QColor field = velmora::ui::toQColor(m_window->controller().state().ini.fieldColour);
        const QPoint stroke(static_cast<int>(px) + 4, static_cast<int>(py));
        QVERIFY(colourNear(surface.image(), stroke, field));
        // ... and "Suivant" brings the picture back before drawing the marks again, the origin's
        // in the text colour now.
        m_image->action("mnusuivant")->trigger();
        QCOMPARE(m_image->label("lblvalN")->text(), QString("1"));
        QVERIFY(!colourNear(surface.image(), stroke, field));
        QVERIFY(colourNear(surface.image(), stroke, QColor(Qt::black)));
        QCOMPARE(surface.image().pixelColor(146, 96), kDotColour);
    }

private:
    // Whether `colour` is at `at` or one of the pixels around it.
    static bool colourNear(const QImage& image, QPoint at, const QColor& colour) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (image.pixelColor(at + QPoint(dx, dy)) == colour) return true;
            }
        }
        return false;
    }

    // Makes the picture box `height` pixels high for the life of the object.
    struct PictureViewShrink {
        PictureViewShrink(ImageWindow* window, int height) {
            window->showNormal();
            window->resize(window->width(),
                           window->height() - window->picture()->height() + height);
            QTest::qWait(50);
        }
    };

    // "&Echelle", a drag of 100 picture pixels across, "2" typed in the input box.
    void setScaleByDrag() {
        m_image->action("mnuechelle")->trigger();
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->setTextValue("2");
            box->accept();
        });
        QWidget* view = m_image->picture();
        const QPointF origin = m_image->picture()->pictureRect().topLeft();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier,
                          (origin + QPointF(20, 180)).toPoint());
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier,
                            (origin + QPointF(120, 180)).toPoint());
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    ImageWindow* m_image = nullptr;
    std::string m_path;
};

QTEST_MAIN(ImageWindowTest)
#include "image_window_test.moc"
