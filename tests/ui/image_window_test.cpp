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
#include <QWheelEvent>
#include <cmath>

#include "core/control_keys.h"
#include "pointing/image_commands.h"
#include "support/main_window_fixture.h"
#include "ui/main_window.h"
#include "ui/mark_table_window.h"
#include "ui/window_placement.h"
#include "video/media_control.h"

namespace key = velmora::key;

using velmora::kTwipsPerSourcePixel;
using velmora::ui::ImageWindow;
using velmora::ui::MainWindow;
using velmora::ui::PointingView;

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
        const QRectF shown = m_image->picture()->imageRect();
        QCOMPARE(shown.size(), QSizeF(kPicture));
        QCOMPARE(m_image->statusPanel(1)->text(), QString::fromStdString(m_path));
        QCOMPARE(m_image->statusPanel(2)->text(), QString("dt = 40 ms"));
        QCOMPARE(m_image->statusPanel(5)->text(), QString("1 point"));
        const QImage grabbed = m_image->picture()->grab().toImage();
        const QPoint dot = (shown.topLeft() + QPointF(150, 100)).toPoint();
        QCOMPARE(grabbed.pixelColor(dot), kDotColour);
        QCOMPARE(m_window->controller().state().ini.filterIndex, 3);
    }

    // The table of marks opens beside the window, and stays on the screen when the window
    // already reaches the screen's right edge.
    void theTableOfMarksOpensOnTheScreen() {
        const QRect screen = velmora::ui::screenArea(*m_image);
        m_image->move(screen.right() - m_image->frameGeometry().width() + 1, screen.top());
        m_image->action(key::mnutablereperes)->trigger();
        QWidget* table = m_image->markTable();
        QVERIFY(table && table->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(table));
        QVERIFY2(screen.contains(table->frameGeometry().topLeft()) &&
                     table->frameGeometry().right() <= screen.right() + 1,
                 "the table left the screen");
    }

    void theMenuBarHoldsTheWindowsCommands() {
        QStringList captions;
        for (QAction* a : m_image->findChild<QMenuBar*>()->actions()) captions << a->text();
        QCOMPARE(captions, QStringList({"&Ouvrir", "&Initialiser", "&Précédent", "&Suivant",
                                        "&Effacer", "&Aligner", "Sui&vi", "E&xporter", "&Tableur",
                                        "O&utils", "&Retour", "&Fermer", "&?"}));
        QStringList shapes;
        for (QAction* a : m_image->menu(key::mnusuface)->actions()) shapes << a->text();
        QCOMPARE(shapes, QStringList({"&Cercle", "Ca&rré", "&Rectangle", "&Triangle", "Tra&pèze",
                                      "&Ellipse"}));
        QVERIFY(!m_image->action(key::mnuorigine)->isEnabled());
        QVERIFY(!m_image->action(key::mnusuivant)->isEnabled());
        QVERIFY(!m_image->action(key::mnusecondpoint)->isVisible());
        m_image->action(key::mnu2points)->trigger();
        QVERIFY(m_image->action(key::mnu2points)->isChecked());
        QVERIFY(m_image->action(key::mnusecondpoint)->isVisible());
        QCOMPARE(m_image->statusPanel(5)->text(), QString("2 points"));
        m_image->action(key::mnufermer)->trigger();
        QVERIFY(!m_image->isVisible());
    }

    void clicksOnASmallerPictureAreReadInThePicturesPixels() {
        setScaleByDrag();
        const double s = m_window->controller().state().frame.lengthScale;
        QVERIFY(std::abs(s - 2 / (100 * kTwipsPerSourcePixel)) < 1e-9);
        QCOMPARE(m_image->statusPanel(3)->text(), QString("Echelle : 2 m"));
        QVERIFY(m_image->action(key::mnuorigine)->isEnabled());
        m_image->action(key::mnuorigine)->trigger();
        // Shown at half its height, the picture still measures in its own pixels.
        PictureViewShrink shrink(m_image, 100);
        const QRectF shown = m_image->picture()->imageRect();
        QVERIFY(std::abs(shown.height() - 100) < 1.5);
        const QPoint at = (shown.topLeft() + QPointF(75, 50)).toPoint();  // picture (150, 100)
        QTest::mouseClick(m_image->picture(), Qt::LeftButton, Qt::NoModifier, at);
        const auto& marks = m_window->controller().document().measures;
        const double px = marks.x1[0] / s / kTwipsPerSourcePixel;
        const double py = marks.y1[0] / s / kTwipsPerSourcePixel;
        QVERIFY(std::abs(px - 150) < 2.01);
        QVERIFY(std::abs(py - 100) < 2.01);
        QCOMPARE(m_image->label(key::lblvalN)->text(), QString("0"));
        QVERIFY(m_image->action(key::mnusuivant)->isEnabled());
        // The origin's cross is on the picture (in the field colour, over the red square)...
        velmora::ui::QtSurface& surface = m_image->pictureSurface();
        const QColor field = velmora::ui::toQColor(m_window->controller().state().ini.fieldColour);
        const QPoint stroke(static_cast<int>(px) + 4, static_cast<int>(py));
        QVERIFY(colourNear(surface.image(), stroke, field));
        // ... and "Suivant" brings the picture back before drawing the marks again, the origin's
        // in the text colour now.
        m_image->action(key::mnusuivant)->trigger();
        QCOMPARE(m_image->label(key::lblvalN)->text(), QString("1"));
        QVERIFY(!colourNear(surface.image(), stroke, field));
        QVERIFY(colourNear(surface.image(), stroke, QColor(Qt::black)));
        QCOMPARE(surface.image().pixelColor(146, 96), kDotColour);
    }

    // The wheel zooms about the pointer; zoomed 4 times, two clicks one screen pixel apart are a
    // quarter of a picture pixel apart, and the marks keep that fraction.
    void aZoomedPictureTakesMarksBetweenItsPixels() {
        setScaleByDrag();
        m_image->action(key::mnuorigine)->trigger();
        PointingView* view = m_image->picture();
        const QPointF centre = view->imageRect().center();
        const QPointF under = *view->toTwips(centre - QPointF(0.5, 0.5));
        // Eight notches at once: far larger than the widget, so no edge holds the image back.
        QWheelEvent wheel(centre, view->mapToGlobal(centre), QPoint(), QPoint(0, 8 * 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
        QVERIFY(std::abs(view->zoom() - std::pow(1.25, 8)) < 1e-9);
        const QPointF still = *view->toTwips(centre - QPointF(0.5, 0.5));
        QVERIFY(std::abs(still.x() - under.x()) < 1e-6);
        QVERIFY(std::abs(still.y() - under.y()) < 1e-6);

        view->zoomAbout(4, centre);
        const QPoint at = centre.toPoint();
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
        m_image->action(key::mnusuivant)->trigger();
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at + QPoint(1, 0));
        const auto& marks = m_window->controller().document().measures;
        const double s = m_window->controller().state().frame.lengthScale;
        const double px0 = marks.x1[0] / s / kTwipsPerSourcePixel;
        const double px1 = marks.x1[1] / s / kTwipsPerSourcePixel;
        QVERIFY(std::abs(px1 - px0 - 0.25) < 1e-9);
        QCOMPARE(marks.y1[1], marks.y1[0]);
        // The whole picture again.
        QTest::keyClick(view, Qt::Key_0);
        QCOMPARE(view->zoom(), 1.0);
    }

    // L shows the loupe over the pointer: the red square, 10 pixels wide, spreads over 40 screen
    // pixels at x4 and 20 at x2.
    void theLoupeMagnifiesAroundThePointer() {
        PointingView* view = m_image->picture();
        const QPoint pointer = (view->imageRect().topLeft() + QPointF(150, 100)).toPoint();
        velmora::test::hover(view, pointer);
        const QPoint probe = pointer + QPoint(-20, 10);
        const QColor grey(128, 128, 128);
        QCOMPARE(view->grab().toImage().pixelColor(probe), grey);
        QTest::keyClick(view, Qt::Key_L);
        QVERIFY(view->loupeShown());
        QCOMPARE(view->loupeFactor(), 4);
        QVERIFY(view->loupeRect().contains(probe));
        QCOMPARE(view->grab().toImage().pixelColor(probe), kDotColour);
        QTest::keyClick(view, Qt::Key_Minus);
        QTest::keyClick(view, Qt::Key_Minus);
        QCOMPARE(view->loupeFactor(), 2);
        QCOMPARE(view->grab().toImage().pixelColor(probe), grey);
        for (int i = 0; i < 10; ++i) QTest::keyClick(view, Qt::Key_Plus);
        QCOMPARE(view->loupeFactor(), 8);
        QTest::keyClick(view, Qt::Key_Minus);
        QTest::keyClick(view, Qt::Key_Minus);
        QTest::keyClick(view, Qt::Key_Minus);
        QTest::keyClick(view, Qt::Key_Minus);
        QCOMPARE(view->grab().toImage().pixelColor(probe), kDotColour);
        QTest::keyClick(view, Qt::Key_L);
        QVERIFY(!view->loupeShown());
    }

    // Enter points where the pointer is; the arrows step as "Suivant" and "Précédent".
    void theKeysPointAndStep() {
        setScaleByDrag();
        m_image->action(key::mnuorigine)->trigger();
        PointingView* view = m_image->picture();
        const QPoint pointer = (view->imageRect().topLeft() + QPointF(60, 40)).toPoint();
        velmora::test::enterAtPointer(*m_window, view, pointer, 0);
        QCOMPARE(m_image->label(key::lblvalN)->text(), QString("0"));
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(m_image->label(key::lblvalN)->text(), QString("1"));
        QTest::keyClick(view, Qt::Key_Left);
        QCOMPARE(m_image->label(key::lblvalN)->text(), QString("0"));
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
        m_image->action(key::mnuechelle)->trigger();
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->setTextValue("2");
            box->accept();
        });
        QWidget* view = m_image->picture();
        const QPointF origin = m_image->picture()->imageRect().topLeft();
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
