// The command line: its parsing, and the batch mode reading, running, exporting, saving and
// drawing a simulation without a window.
#include "ui/command_line.h"

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/error_report.h"

using velmora::ui::CommandLine;
using velmora::ui::parseCommandLine;
using velmora::ui::runBatch;

namespace {

// Each test turns a line of text into argument bytes with words, parses them with
// parseCommandLine, and, for batch runs, passes the result to runBatch with streams that collect
// its output and its messages. The checks then look at the exit code, the message text and the
// files written into a QTemporaryDir. The example projectile is the shared input, and its
// closed-form motion gives exact values for the fit and the export. Two tests change process-wide
// state, Qt's message handler and the file-size limit, and each puts it back before checking
// anything.
const QString kProjectile = QStringLiteral(VELMORA_SOURCE_DIR "/data/examples/projectile.dat");

// The arguments of a command line, as the bytes the system would pass.
std::vector<std::string> words(const QString& line) {
    // Splitting with SkipEmptyParts keeps doubled spaces from making empty arguments, and an empty
    // line gives an empty list, as the "window" row of parsing_data needs.
    std::vector<std::string> list;
    for (const QString& word : line.split(' ', Qt::SkipEmptyParts)) {
        // encodeName turns each word into the local file-name bytes, so a test sees the same bytes
        // a program started from a shell would get in argv.
        list.push_back(QFile::encodeName(word).toStdString());
    }
    return list;
}

// The data lines of a Regressi for Windows export: "t x y" rows.
int dataLines(const QByteArray& bytes) {
    int count = 0;
    for (const QByteArray& line : bytes.split('\n')) {
        // simplified collapses tabs and runs of spaces into single spaces, so padded columns still
        // split into three items.
        const QList<QByteArray> items = line.simplified().split(' ');
        bool isNumber = false;
        if (items.size() == 3) items[0].toDouble(&isNumber);
        if (isNumber) ++count;
    }
    return count;
}

// What Qt's message handler receives, for the test of the batch mode's own.
QStringList g_received;
// Ignores the message type and context and keeps only the text; the test that installs it clears
// g_received first, so only the messages of that test are compared.
void recordQtMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    g_received << text;
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the line, the mode it must parse to, and the export format number expected
    // for it; the format is checked only for rows that do not parse to Usage, so the 0 in those
    // rows is never compared.
    void parsing_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("format");
        QTest::newRow("window") << "" << int(CommandLine::Mode::Window) << 0;
        QTest::newRow("window with a file") << "a.dat" << int(CommandLine::Mode::Window) << 0;
        QTest::newRow("batch") << "--batch a.dat --run" << int(CommandLine::Mode::Batch) << 0;
        QTest::newRow("export rw3")
            << "--batch a.dat --export rw3 o.rw3" << int(CommandLine::Mode::Batch) << 3;
        // "XLS" and "Txt" parse like "xls" and "txt" in other tests, so the format name is read
        // regardless of case, while ".xls" with its dot is refused.
        QTest::newRow("export XLS")
            << "--batch a.dat --export XLS o.xls" << int(CommandLine::Mode::Batch) << 1;
        QTest::newRow("export rrr")
            << "--batch a.dat --export rrr o.rrr" << int(CommandLine::Mode::Batch) << 2;
        QTest::newRow("export Txt")
            << "--batch a.dat --export Txt o.txt" << int(CommandLine::Mode::Batch) << 4;
        QTest::newRow("unknown format")
            << "--batch a.dat --export csv o.csv" << int(CommandLine::Mode::Usage) << 0;
        QTest::newRow("format with its dot")
            << "--batch a.dat --export .xls o.xls" << int(CommandLine::Mode::Usage) << 0;
        QTest::newRow("export without file")
            << "--batch a.dat --export txt" << int(CommandLine::Mode::Usage) << 0;
        QTest::newRow("no file") << "--batch --run" << int(CommandLine::Mode::Usage) << 0;
        QTest::newRow("two files") << "--batch a.dat b.dat" << int(CommandLine::Mode::Usage) << 0;
        QTest::newRow("unknown option")
            << "--batch a.dat --fast" << int(CommandLine::Mode::Usage) << 0;
        QTest::newRow("size without render")
            << "--batch a.dat --size 800x600" << int(CommandLine::Mode::Usage) << 0;
        QTest::newRow("bad size") << "--batch a.dat --render o.png --size 800"
                                  << int(CommandLine::Mode::Usage) << 0;
        QTest::newRow("option without batch") << "--run" << int(CommandLine::Mode::Usage) << 0;
        QTest::newRow("fit") << "--batch a.dat --run --fit y quadratic --range 0.1,0.5"
                             << int(CommandLine::Mode::Batch) << 0;
        QTest::newRow("fit of an unknown quantity")
            << "--batch a.dat --fit z linear" << int(CommandLine::Mode::Usage) << 0;
        QTest::newRow("fit of an unknown model")
            << "--batch a.dat --fit x cubic" << int(CommandLine::Mode::Usage) << 0;
        QTest::newRow("fit without its model")
            << "--batch a.dat --fit x" << int(CommandLine::Mode::Usage) << 0;
        QTest::newRow("range without fit")
            << "--batch a.dat --range 0,1" << int(CommandLine::Mode::Usage) << 0;
        QTest::newRow("range backwards")
            << "--batch a.dat --fit x linear --range 1,0" << int(CommandLine::Mode::Usage) << 0;
        QTest::newRow("fit of a video frame")
            << "--batch a.avi --info --fit x linear" << int(CommandLine::Mode::Usage) << 0;
        QTest::newRow("help") << "--help" << int(CommandLine::Mode::Help) << 0;
        QTest::newRow("version") << "--version" << int(CommandLine::Mode::Version) << 0;
        QTest::newRow("help with more") << "--help a.dat" << int(CommandLine::Mode::Usage) << 0;
        QTest::newRow("help inside a batch")
            << "--batch a.dat --help" << int(CommandLine::Mode::Usage) << 0;
    }

    // --help lists every option the batch mode reads, and each, given as the help shows it,
    // is one the parser accepts; it also tells where the guide is, or that there is none.
    void helpListsEveryBatchOption() {
        const QString help = QString::fromStdString(
            velmora::ui::helpText("/opt/v/share/velmora/doc/DocVelmora.htm"));
        QVERIFY(help.contains(QStringLiteral(
            "\nGuide de l'utilisateur : /opt/v/share/velmora/doc/DocVelmora.htm\n")));
        // An empty guide path makes the help say that no guide was found instead of printing a
        // path.
        QVERIFY(QString::fromStdString(velmora::ui::helpText(""))
                    .contains(QStringLiteral("\nGuide de l'utilisateur : introuvable")));
        // Each option with the values of a line the parser accepts.
        const std::pair<const char*, const char*> options[] = {
            {"--run", ""},
            {"--export", "rw3 o.rw3"},
            {"--save", "o.dat"},
            {"--render", "o.png"},
            {"--size", "800x600 --render o.png"},
            {"--pdf", "o.pdf"},
            {"--portrait", "--pdf o.pdf"},
            {"--info", ""},
            {"--frame", "2 --render o.png"},
            {"--fit", "x linear"},
            {"--range", "0,1 --fit x linear"},
            {"--track", "120,84.5 --from 0"},
            {"--from", "3 --track 1,2"},
            {"--to", "9 --track 1,2 --from 3"},
            {"--box", "21 --track 1,2 --from 0"},
        };
        // A terminal of 80 columns shows every line whole.
        for (const QString& helpLine : help.split('\n'))
            QVERIFY2(helpLine.size() <= 80, qPrintable(helpLine));
        // The pattern wants the name at the start of a line after two spaces and then a space or
        // the line end, so a longer option that begins with the same letters cannot stand in for
        // it.
        for (const auto& [name, values] : options) {
            QVERIFY2(help.contains(QRegularExpression(QStringLiteral("\n  ") + name + "[ \n]")),
                     name);
            // The values include the companion options some options depend on, such as --render
            // for --size and --fit for --range; the file is a.avi so that the video-only options
            // such as --track are accepted.
            const QString line = QStringLiteral("--batch a.avi %1 %2").arg(name, values);
            QCOMPARE(int(parseCommandLine(words(line)).mode), int(CommandLine::Mode::Batch));
        }
    }

    void parsing() {
        QFETCH(QString, line);
        QFETCH(int, mode);
        QFETCH(int, format);
        const CommandLine c = parseCommandLine(words(line));
        QCOMPARE(int(c.mode), mode);
        // A line that parses to Usage must carry a non-empty error for the user.
        if (c.mode == CommandLine::Mode::Usage) {
            QVERIFY(!c.error.empty());
        } else {
            QCOMPARE(c.exportFormat, format);
        }
    }

    // The example projectile's y(t) fitted by a quadratic: a = −g/2 with g = 9,81 N/kg and
    // b = vy0 = 10 m/s, one "name value uncertainty" line each, then the RMS; on a range, the
    // same; with no table to fit, a message and exit 2.
    void batchFitPrintsParametersThenRms() {
        // Two passes use the same line, the second limited to t in 0.2–0.8; because the table
        // follows the parabola exactly, both passes must give the same a, b, c.
        for (const QString& range : {QString(), QString(" --range 0.2,0.8")}) {
            std::ostringstream output, messages;
            const int status = runBatch(parseCommandLine(words("--batch " + kProjectile +
                                                               " --run --fit y quadratic" + range)),
                                        output, messages);
            QCOMPARE(status, velmora::ui::kExitOk);
            std::istringstream lines(output.str());
            std::string name;
            double value = 0, uncertainty = 0;
            // The quadratic is read as y = a·t² + b·t + c, so a = −9.81/2 = −4.905, b = vy0 = 10
            // and c = 0; the tolerances of 1e-6 on values and uncertainties hold only because the
            // points carry no noise.
            const std::pair<const char*, double> expected[] = {
                {"a", -9.81 / 2}, {"b", 10}, {"c", 0}};
            for (const auto& [wanted, closedForm] : expected) {
                QVERIFY(lines >> name >> value >> uncertainty);
                QCOMPARE(name, std::string(wanted));
                QVERIFY2(std::fabs(value - closedForm) < 1e-6, name.c_str());
                QVERIFY(uncertainty >= 0 && uncertainty < 1e-6);
            }
            // After the three parameters comes a two-item line, the name "rms" and its value, with
            // no uncertainty.
            QVERIFY(lines >> name >> value);
            QCOMPARE(name, std::string("rms"));
            QVERIFY(value < 1e-9);
            QVERIFY(messages.str().empty());
        }
        std::ostringstream output, messages;
        // Without --run, and with the linear model this time, the fit fails and the run exits with
        // kExitFileError.
        QCOMPARE(runBatch(parseCommandLine(words("--batch " + kProjectile + " --fit y linear")),
                          output, messages),
                 velmora::ui::kExitFileError);
        QCOMPARE(messages.str(), std::string("Modélisation: Modélisation impossible : il faut au "
                                             "moins 3 points\n"));
        // The formulas of the models are in the help text, by their names.
        QVERIFY(velmora::ui::helpText("").find(
                    "damped-sine   y = A*exp(-t/tau)*cos(omega*t + phi) + c") != std::string::npos);
    }

    // The example projectile, run and exported to Regressi for Windows: every data line is the
    // closed form x = vx0·t, y = vy0·t − g·t²/2 (V0 = (10, 10) m/s, g = 9,81 N/kg).
    void batchRunAndExportFollowTheProjectile() {
        QTemporaryDir dir;
        const QString out = dir.filePath("projectile.rw3");
        CommandLine c =
            parseCommandLine(words("--batch " + kProjectile + " --run --export rw3 " + out));
        std::ostringstream messages;
        QCOMPARE(runBatch(c, messages), velmora::ui::kExitOk);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        int data = 0;
        int declared = -1;
        for (QByteArray line : lines) {
            line = line.trimmed();
            // The count is taken between '&' and the first space; for a line "&12 x" it reads
            // "12". If several lines start with '&', the last one wins.
            if (line.startsWith('&')) declared = line.mid(1, line.indexOf(' ') - 1).toInt();
            const QList<QByteArray> items = line.simplified().split(' ');
            bool isNumber = false;
            // Only three-item lines with a numeric time are data; header and declaration lines
            // fall through these two skips.
            if (items.size() != 3) continue;
            const double t = items[0].toDouble(&isNumber);
            if (!isNumber) continue;
            const double x = items[1].toDouble();
            const double y = items[2].toDouble();
            // A 1e-9 tolerance means the exported numbers must match the closed form to nearly
            // full precision, not just to a few digits.
            QVERIFY(std::abs(x - 10 * t) < 1e-9);
            QVERIFY(std::abs(y - (10 * t - 9.81 * t * t / 2)) < 1e-9);
            ++data;
        }
        // The run ends when the body leaves the area below the origin: y down to −1,46 m.
        QVERIFY(data > 200);
        // The declared count must equal the data rows actually written, so a header that disagrees
        // with the table fails here.
        QCOMPARE(declared, data);
    }

    // The trajectory saved by a run is read back by a second batch without --run and exported;
    // more than 200 lines show the saved table was read in full.
    void batchSavesATrajectoryThatReadsBack() {
        QTemporaryDir dir;
        const QString saved = dir.filePath("copy.tra");
        std::ostringstream messages;
        QCOMPARE(
            runBatch(parseCommandLine(words("--batch " + kProjectile + " --run --save " + saved)),
                     messages),
            velmora::ui::kExitOk);
        const QString again = dir.filePath("again.xls");
        QCOMPARE(runBatch(parseCommandLine(words("--batch " + saved + " --export xls " + again)),
                          messages),
                 velmora::ui::kExitOk);
        QFile file(again);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saved table comes back without a new run: header, origin line, then the points.
        QVERIFY(file.readAll().count('\n') > 200);
    }

    void batchRendersThePicture() {
        QTemporaryDir dir;
        const QString png = dir.filePath("scene.png");
        std::ostringstream messages;
        QCOMPARE(runBatch(parseCommandLine(words("--batch " + kProjectile + " --run --render " +
                                                 png + " --size 800x500")),
                          messages),
                 velmora::ui::kExitOk);
        QImage image(png);
        QCOMPARE(image.size(), QSize(800, 500));
        // The area outline is yellow, and so is the trajectory: many yellow pixels.
        int yellow = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Pixels are compared to pure yellow exactly, so anti-aliased shades of yellow are
                // not counted.
                if (image.pixelColor(x, y) == QColor(255, 255, 0)) ++yellow;
            }
        }
        QVERIFY(yellow > 1500);
    }

    void batchReportsFileErrors() {
        std::ostringstream messages;
        QCOMPARE(runBatch(parseCommandLine(words("--batch /nonexistent/none.dat --run")), messages),
                 velmora::ui::kExitFileError);
        QVERIFY(messages.str().find("Gestion des erreurs: Fichier introuvable") !=
                std::string::npos);

        std::ostringstream video;
        // The file named here is not there, so only the exit code is checked and its message is
        // not read.
        QCOMPARE(runBatch(parseCommandLine(words("--batch film.avi")), video),
                 velmora::ui::kExitFileError);

        QTemporaryDir dir;
        QFile damaged(dir.filePath("damaged.tra"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // A numeric first line followed by a line that holds no numbers; the run must refuse the
        // file instead of reading part of it.
        damaged.write("1000,11700,7200,900,65535\r\nabc\r\n");
        damaged.close();
        std::ostringstream silent;
        QCOMPARE(runBatch(parseCommandLine(words("--batch " + damaged.fileName())), silent),
                 velmora::ui::kExitFileError);
    }

    // A name that is not valid UTF-8 (Latin-1 "été.dat") reaches the file system as its bytes.
    void batchOpensANameThatIsNotUtf8() {
        QTemporaryDir dir;
        const std::string folder = QFile::encodeName(dir.path()).toStdString();
        const std::string name = folder + "/\xE9t\xE9.dat";
        {
            // The copy is made inside its own block so that both streams are closed, and the copy
            // flushed to disk, before the batch opens the file.
            std::ifstream in(QFile::encodeName(kProjectile).toStdString(), std::ios::binary);
            std::ofstream out(name, std::ios::binary);
            out << in.rdbuf();
        }
        // A bare file name with no option parses as the window mode, and its bytes must reach
        // c.file unchanged.
        QCOMPARE(parseCommandLine({name}).file, name);
        const std::string exported = folder + "/out.rw3";
        const CommandLine c =
            parseCommandLine({"--batch", name, "--run", "--export", "rw3", exported});
        QCOMPARE(c.file, name);
        std::ostringstream messages;
        QCOMPARE(runBatch(c, messages), velmora::ui::kExitOk);
        QCOMPARE(messages.str(), std::string());
        QFile file(QString::fromStdString(exported));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(dataLines(file.readAll()) > 200);
        // Qt cannot spell the name to remove it with its folder.
        QCOMPARE(std::remove(name.c_str()), 0);
    }

    // Every file the batch mode writes: a failure prints the window's message and exits 2, and
    // the previous file stays whole.
    void batchWriteFailuresExitWithTheMessage() {
        QTemporaryDir dir;
        const std::string folder = QFile::encodeName(dir.path()).toStdString();
        const std::string projectile = QFile::encodeName(kProjectile).toStdString();
        // The trailing slash lets each case append a file name inside the folder that does not
        // exist.
        const std::string missing = folder + "/missing/";
        struct Case {
            const char* what;
            std::vector<std::string> arguments;
            std::string message;
        };
        const Case cases[] = {
            {"export into a missing folder",
             {"--export", "rw3", missing + "a.rw3"},
             "Gestion des erreurs: Chemin d'accès introuvable"},
            {"render into a missing folder",
             {"--render", missing + "a.png"},
             "Gestion des erreurs: Chemin d'accès introuvable"},
            {"save into a missing folder",
             {"--save", missing + "a.dat"},
             "Gestion des erreurs: Chemin d'accès introuvable"},
            {"save onto a folder",
             {"--save", folder},
             "Gestion des erreurs: " +
                 velmora::errorMessageFor(velmora::err::kPathFileAccess)->text},
            {"save to a name Qt cannot spell",
             {"--save", folder + "/\xE9t\xE9.dat"},
             "Gestion des erreurs: Nom de fichier incorrect"},
        };
        for (const Case& c : cases) {
            // Every case runs the projectile first, so each failure comes from the write that
            // follows and not from reading the file.
            std::vector<std::string> arguments{"--batch", projectile, "--run"};
            arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
            std::ostringstream messages;
            QVERIFY2(runBatch(parseCommandLine(arguments), messages) == velmora::ui::kExitFileError,
                     c.what);
            QVERIFY2(messages.str().find(c.message) != std::string::npos, c.what);
        }
        // After all five failures the temporary folder must be empty: no folder was created for
        // the missing path and no partial file was left.
        QVERIFY(!QFile::exists(dir.filePath("missing")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A full disk while the picture is written: exit 2, and the previous picture is kept.
    void batchRenderOnAFullDiskKeepsThePreviousPicture() {
        QTemporaryDir dir;
        const QString png = dir.filePath("scene.png");
        QFile previous(png);
        QVERIFY(previous.open(QIODevice::WriteOnly));
        // "previous picture" is 16 bytes, well under the 1024-byte limit set below, so only the
        // new, larger picture can hit the limit.
        previous.write("previous picture");
        previous.close();

        // A file-size limit makes the write fail part-way, as a full disk would.
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // test process.
        auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered; the hard limit stays as it was, so setting the saved
        // value back later is allowed.
        small.rlim_cur = 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        std::ostringstream messages;
        const int status = runBatch(
            parseCommandLine(words("--batch " + kProjectile + " --run --render " + png)), messages);
        // The limit and the signal handler are restored before any QCOMPARE, because a failing
        // QCOMPARE returns from the function and would leave the 1024-byte limit on the tests that
        // follow.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(status, velmora::ui::kExitFileError);
        QVERIFY(messages.str().find("Gestion des erreurs: Disque saturé") != std::string::npos);
        QVERIFY(previous.open(QIODevice::ReadOnly));
        QCOMPARE(previous.readAll(), QByteArray("previous picture"));
        // Only scene.png may be left in the folder, so the failed render left no other file beside
        // the kept picture.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"scene.png"});
    }

    // Qt's remark about a missing XDG_RUNTIME_DIR concerns no batch run: it is dropped, every
    // other message goes on to the handler installed before.
    void batchDropsQtsRuntimeFolderRemarkOnly() {
        g_received.clear();
        // recordQtMessage must be installed before quietQtForBatch, so that it is the handler the
        // batch filter passes the kept messages on to.
        const QtMessageHandler before = qInstallMessageHandler(recordQtMessage);
        velmora::ui::quietQtForBatch();
        // The first two warnings are both about the runtime folder, but only the XDG_RUNTIME_DIR
        // remark may be dropped; the expected list below still leaves out the permissions warning.
        qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");
        qWarning("QStandardPaths: wrong permissions on runtime directory /run/user/0");
        qWarning("QPainter::begin: Paint device returned engine == 0");
        // Putting back the handler that was there before the test keeps recordQtMessage from
        // receiving the messages of later tests.
        qInstallMessageHandler(before);
        QCOMPARE(g_received, QStringList{"QPainter::begin: Paint device returned engine == 0"});
    }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
