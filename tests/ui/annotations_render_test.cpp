// The batch mode's picture of a scene holding every kind of annotation: the annotations are drawn
// in their colours, and the scene saved again renders the very same picture.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>
#include <string>
#include <vector>

#include "ui/command_line.h"

using velmora::ui::parseCommandLine;
using velmora::ui::runBatch;

namespace {

const QString kEveryKind =
    QStringLiteral(VELMORA_SOURCE_DIR "/tests/data/scenes/annotations_every_kind.dat");

std::vector<std::string> words(const QString& line) {
    std::vector<std::string> list;
    for (const QString& word : line.split(' ', Qt::SkipEmptyParts)) {
        list.push_back(QFile::encodeName(word).toStdString());
    }
    return list;
}

int batch(const QString& line) {
    std::ostringstream messages;
    const int status = runBatch(parseCommandLine(words(line)), messages);
    if (status != velmora::ui::kExitOk) qWarning("%s", messages.str().c_str());
    return status;
}

int pixelsOf(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) ++count;
        }
    }
    return count;
}

}  // namespace

class AnnotationsRenderTest : public QObject {
    Q_OBJECT

private slots:
    void everyKindIsDrawnAndTheSavedSceneRendersTheSamePicture() {
        QTemporaryDir dir;
        const QString first = dir.filePath("first.png");
        const QString copy = dir.filePath("copy.dat");
        const QString again = dir.filePath("again.png");
        QCOMPARE(batch("--batch " + kEveryKind + " --render " + first + " --size 1600x1000"),
                 velmora::ui::kExitOk);
        QCOMPARE(batch("--batch " + kEveryKind + " --save " + copy), velmora::ui::kExitOk);
        QCOMPARE(batch("--batch " + copy + " --render " + again + " --size 1600x1000"),
                 velmora::ui::kExitOk);

        QFile original(kEveryKind);
        QFile saved(copy);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), original.readAll());

        const QImage picture(first);
        const QImage picture2(again);
        QCOMPARE(picture.size(), QSize(1600, 1000));
        QVERIFY(picture == picture2);

        // The rectangle, the circle, the arc and the pie arc in their own colours: the outline
        // of a 3000 × 1500 unit box is hundreds of pixels, a circle of 585 units as many.
        QVERIFY(pixelsOf(picture, QColor(0, 0, 255)) > 300);    // rectangle and a text
        QVERIFY(pixelsOf(picture, QColor(255, 0, 0)) > 300);    // circle and a text
        QVERIFY(pixelsOf(picture, QColor(0, 128, 0)) > 150);    // arc
        QVERIFY(pixelsOf(picture, QColor(255, 0, 255)) > 100);  // pie arc
        QVERIFY(pixelsOf(picture, QColor(128, 64, 64)) > 300);  // the other rectangle
        QVERIFY(pixelsOf(picture, QColor(0, 0, 128)) > 150);    // lines and a text
    }
};

QTEST_MAIN(AnnotationsRenderTest)
#include "annotations_render_test.moc"
