// The printed page written as a PDF file through the options frame's widgets and the batch mode,
// turned into pictures and text with the PDF tools, and the screen copy landing in the clipboard.
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <sstream>

#include "core/control_keys.h"
#include "core/plot_style.h"
#include "core/vb_error.h"
#include "printing/print_commands.h"
#include "printing/printed_page.h"
#include "support/main_window_fixture.h"
#include "ui/command_line.h"
#include "ui/main_window.h"
#include "ui/qt_printer.h"
#include "ui/widget_units.h"

namespace key = velmora::key;
using velmora::ControlName;

using velmora::ui::MainWindow;

namespace {

// The PDF's paper, as the PDF printer lays it out: A4 with margins of 10 mm.
constexpr double kA4Long = 297;
constexpr double kA4Short = 210;
constexpr double kMargin = 10;
// Pictures of the pages at this many dots per inch.
constexpr int kDpi = 50;

QString tool(const char* name) {
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty()) qFatal("%s is missing: scripts/setup installs poppler-utils", name);
    return path;
}

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning() << program << arguments << p.readAllStandardError();
        return {};
    }
    return p.readAllStandardOutput();
}

int pageCount(const QString& pdf) {
    for (const QByteArray& line : run(tool("pdfinfo"), {pdf}).split('\n')) {
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// Page 1 as a picture, without smoothing, so that each colour is exactly the one drawn.
QImage firstPage(const QString& pdf, const QString& folder) {
    const QString stem = folder + "/page";
    run(tool("pdftoppm"), {"-r", QString::number(kDpi), "-f", "1", "-l", "1", "-singlefile", "-aa",
                           "no", "-aaVector", "no", "-png", pdf, stem});
    return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
}

// The bounding box of the pixels of one colour.
QRect boundsOf(const QImage& image, QRgb colour) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

double millimetresToPixels(double mm) { return mm / 25.4 * kDpi; }

}  // namespace

class PrintPdfTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_pdf = m_dir->filePath("page.pdf");
        m_window = velmora::test::shownMainWindow(*m_dir);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_printer = std::make_unique<velmora::ui::PdfFilePrinter>(m_pdf.toStdString());
        m_clipboard = std::make_unique<velmora::ui::WindowClipboard>(*m_window);
        m_window->controller().attachPrinting(*m_printer, *m_clipboard);
    }

    void cleanup() {
        m_window.reset();
        m_printer.reset();
        m_dir.reset();
    }

    // Landscape: the area fills the page's width and most of its height. Portrait: the upper
    // half. The area's blue outline is where the square drawing units put it.
    void theAreaFillsALandscapePageAndHalfAPortraitOne() {
        for (const bool portrait : {false, true}) {
            QFile::remove(m_pdf);
            printThroughTheFrame(
                [&] { click(portrait ? key::Optmiseenpage(0) : key::Optmiseenpage(1)); });
            const QImage page = firstPage(m_pdf, m_dir->path());
            QVERIFY(!page.isNull());
            QCOMPARE(page.width() > page.height(), !portrait);
            const QRect area = boundsOf(page, qRgb(0, 0, 128));
            QVERIFY(area.isValid());
            const double paperWidth = portrait ? kA4Short : kA4Long;
            const double unit = (paperWidth - 2 * kMargin) / velmora::kPageWidth;  // mm
            const double tolerance = 2;
            QVERIFY(qAbs(area.left() - millimetresToPixels(kMargin + 1000 * unit)) < tolerance);
            QVERIFY(qAbs(area.right() - millimetresToPixels(kMargin + 11700 * unit)) < tolerance);
            QVERIFY(qAbs(area.top() - millimetresToPixels(kMargin + 900 * unit)) < tolerance);
            QVERIFY(qAbs(area.bottom() - millimetresToPixels(kMargin + 7200 * unit)) < tolerance);
            const double bottom = static_cast<double>(area.bottom()) / page.height();
            if (portrait) {
                QVERIFY(bottom < 0.5);
            } else {
                QVERIFY(bottom > 0.75);
                QVERIFY(static_cast<double>(area.right()) / page.width() > 0.85);
            }
        }
    }

    // In black and white every stroke and text is black, but the squares of the paving style
    // stay blue.
    void blackAndWhiteKeepsTheBluePavingSquares() {
        fillATrajectory();
        m_window->controller().state().plotStyle = velmora::kPavingStyle;
        printThroughTheFrame([&] { click(key::Optimpressioncouleur(1)); });
        const QImage page = firstPage(m_pdf, m_dir->path());
        QVERIFY(!page.isNull());
        int blue = 0;
        int black = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QRgb c = page.pixel(x, y) & 0xFFFFFF;
                if (c == (qRgb(0, 0, 128) & 0xFFFFFF)) {
                    ++blue;
                } else if (c == 0) {
                    ++black;
                } else if (c != 0xFFFFFF) {
                    QFAIL(qPrintable(QString("a pixel of colour %1").arg(c, 6, 16)));
                }
            }
        }
        // Four squares of 240 units a side, at about 0.02 mm a unit.
        QVERIFY(blue > 4 * 50);
        QVERIFY(black > 0);
    }

    void theTitleIsCutToFiftyCharacters() {
        const QString fifty = "Chute libre d'une bille - mesures du groupe B - n1";
        QCOMPARE(fifty.size(), 50);
        printThroughTheFrame([&] {
            auto* title = m_window->findChild<QLineEdit*>("txttitre");
            title->selectAll();
            QTest::keyClicks(title, fifty + "XYZWVUTSRQ");
        });
        const QString text =
            QString::fromUtf8(run(tool("pdftotext"), {"-raw", m_pdf, "-"})).simplified();
        QVERIFY2(text.contains(fifty), qPrintable(text));
        QVERIFY(!text.contains("XYZ"));
    }

    // "0" prints one copy; "3" then "5" print five.
    void copiesAreTheLastDigitTyped() {
        const std::pair<const char*, int> cases[] = {{"0", 1}, {"35", 5}};
        for (const auto& [typed, copies] : cases) {
            QFile::remove(m_pdf);
            printThroughTheFrame([&, typed = typed] {
                auto* box = m_window->findChild<QLineEdit*>("Txtnumcopies");
                QTest::keyClicks(box, typed);
                QCOMPARE(box->text(), QString(typed).right(1));
            });
            QCOMPARE(pageCount(m_pdf), copies);
        }
    }

    void theKeyIBeforeAnyOkPrintsNothing() {
        QTimer::singleShot(0, m_window.get(), [this] {
            QTRY_VERIFY(m_window->control(key::cadreoptionimprimante)->isVisible());
            QTest::keyClick(m_window.get(), Qt::Key_I);
        });
        m_window->menuAction(key::mnuimprime)->trigger();
        QVERIFY(!QFile::exists(m_pdf));
        QVERIFY(!m_window->control(key::cadreoptionimprimante)->isVisible());
    }

    // The options frame floats above every child window of the program (they all stay above the
    // main window's own frames): a window of its own at its place on the drawing, active, and
    // the keys its controls leave still reach the main window (Esc gives up the wait).
    void theOptionsFrameOpensInFrontOfTheChildWindows() {
        QWidget* frame = m_window->control(key::cadreoptionimprimante);
        QTimer::singleShot(0, m_window.get(), [this, frame] {
            QTRY_VERIFY(frame->isVisible());
            QVERIFY(frame->isWindow());
            using velmora::ui::twipsToPixels;
            const QPoint designed = m_window->canvas()->mapToGlobal(
                QPoint(twipsToPixels(m_window.get(), 1320), twipsToPixels(m_window.get(), 1920)));
            QCOMPARE(frame->geometry().topLeft(), designed);
            QTRY_VERIFY(frame->isActiveWindow());
            QTest::keyClick(frame->findChild<QRadioButton*>("Optimpressioncouleur(0)"),
                            Qt::Key_Escape);
        });
        m_window->menuAction(key::mnuimprime)->trigger();
        QVERIFY(!QFile::exists(m_pdf));
        QTRY_VERIFY(!frame->isVisible());
    }

    // The Print key during the screen-copy wait puts the window's picture on the clipboard.
    void theScreenCopyLandsInTheClipboard() {
        QGuiApplication::clipboard()->clear();
        QTimer::singleShot(0, m_window.get(), [this] {
            QTRY_COMPARE(m_window->statusPanel(1)->text(), QString(velmora::kScreenCopyPrompt));
            QTest::keyClick(m_window.get(), Qt::Key_Print);
        });
        m_window->menuAction(key::mnucopieecran)->trigger();
        const QImage copy = QGuiApplication::clipboard()->image();
        QVERIFY(!copy.isNull());
        QCOMPARE(copy.size() / copy.devicePixelRatio(), m_window->size());
    }

    // The batch mode writes the page of a simulation file; a folder that does not exist is
    // reported and the batch fails.
    void theBatchModeWritesThePage() {
        velmora::ui::CommandLine request = velmora::ui::parseCommandLine(
            {"--batch", VELMORA_SOURCE_DIR "/data/examples/projectile.dat", "--run", "--pdf",
             m_pdf.toStdString(), "--portrait"});
        QCOMPARE(request.mode, velmora::ui::CommandLine::Mode::Batch);
        std::ostringstream messages;
        QCOMPARE(velmora::ui::runBatch(request, messages), velmora::ui::kExitOk);
        QCOMPARE(pageCount(m_pdf), 1);
        const QImage page = firstPage(m_pdf, m_dir->path());
        QVERIFY(page.height() > page.width());

        request.pdfPath = m_dir->filePath("absent/page.pdf").toStdString();
        QCOMPARE(velmora::ui::runBatch(request, messages), velmora::ui::kExitFileError);
        QVERIFY(messages.str().find("Chemin d'accès introuvable") != std::string::npos);

        QCOMPARE(velmora::ui::parseCommandLine({"--batch", "a.dat", "--portrait"}).mode,
                 velmora::ui::CommandLine::Mode::Usage);
        QCOMPARE(velmora::ui::parseCommandLine({"--batch", "a.dat", "--pdf"}).mode,
                 velmora::ui::CommandLine::Mode::Usage);
    }

    // The window's printer on a computer without printers: error 28663, and the same page can go
    // to a PDF file in the printer's orientation.
    void theSystemPrinterWithoutPrintersOffersAPdfFile() {
        if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("this computer has a default printer");
        velmora::ui::SystemPrinter printer;
        printer.setOrientation(velmora::PageOrientation::Portrait);
        int number = 0;
        try {
            printer.beginCopy();
        } catch (const velmora::VbError& error) {
            number = error.number();
        }
        printer.finish(false);
        QCOMPARE(number, velmora::err::kNoDefaultPrinter);
        QVERIFY(printer.canWritePdf());
        const auto pdf = printer.pdfFile(m_pdf.toStdString());
        QCOMPARE(pdf->orientation(), velmora::PageOrientation::Portrait);
        pdf->beginCopy().line(0, 0, 100, 100, velmora::kBlack);
        pdf->endCopy();
        pdf->finish(true);
        QCOMPARE(pageCount(m_pdf), 1);
    }

private:
    // "&Imprimer" from its menu item; the user does `inFrame` in the options frame, then "OK".
    void printThroughTheFrame(const std::function<void()>& inFrame) {
        QTimer::singleShot(0, m_window.get(), [this, inFrame] {
            QTRY_VERIFY(m_window->control(key::cadreoptionimprimante)->isVisible());
            inFrame();
            QTest::mouseClick(m_window->findChild<QPushButton*>("Cmdokimpression"), Qt::LeftButton);
        });
        m_window->menuAction(key::mnuimprime)->trigger();
        QVERIFY(QFile::exists(m_pdf));
    }

    void click(const ControlName& option) {
        auto* button = m_window->findChild<QRadioButton*>(QString::fromStdString(option.text()));
        QVERIFY(button && button->isVisible());
        // On its round indicator: a click beyond a short caption misses the button.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        QVERIFY(button->isChecked());
    }

    // G and 40 points going right and up from it.
    void fillATrajectory() {
        velmora::MainController& c = m_window->controller();
        velmora::WorldFrame& f = c.state().frame;
        f.originX = f.originY = 4000;
        f.originXm = f.originYm = 4000 * f.lengthScale;
        velmora::TrajectoryTable& t = c.table();
        t.redimension(100);
        for (long i = 1; i <= 40; ++i) {
            t.x(i) = f.originXm + 0.05 * static_cast<double>(i);
            t.y(i) = f.originYm - 0.02 * static_cast<double>(i);
        }
        t.setPointCount(40);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_pdf;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<velmora::ui::PdfFilePrinter> m_printer;
    std::unique_ptr<velmora::ui::WindowClipboard> m_clipboard;
};

QTEST_MAIN(PrintPdfTest)
#include "print_pdf_test.moc"
