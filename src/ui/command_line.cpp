#include "ui/command_line.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <QtGlobal>
#include <algorithm>
#include <cctype>
#include <iostream>
#include <memory>

#include "core/error_report.h"
#include "core/number_format.h"
#include "core/vb_error.h"
#include "exchange/export_commands.h"
#include "exchange/export_formats.h"
#include "printing/print_commands.h"
#include "printing/printed_page.h"
#include "qtgui/qt_surface.h"
#include "session/file_commands.h"
#include "session/main_controller.h"
#include "session/run_control.h"
#include "session/scene_redraw.h"
#include "ui/qt_printer.h"
#include "video/frame_source.h"
#include "video/video_commands.h"

namespace velmora::ui {

namespace {

std::string lowerAscii(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool isOption(const std::string& argument) { return argument.rfind("--", 0) == 0; }

// The filter index of the format named by its extension, in any case; 0 for an unknown name.
int exportFormatFromName(const std::string& name) {
    const ExportFormatRow* format = exportFormatNamed(lowerAscii(name));
    return format != nullptr ? format->filterIndex : 0;
}

// "WxH" in pixels; false when it is not two whole numbers.
bool parseSize(const std::string& text, int& width, int& height) {
    const QList<QByteArray> parts = QByteArray::fromStdString(lowerAscii(text)).split('x');
    bool okW = false;
    bool okH = false;
    if (parts.size() == 2) {
        width = parts[0].toInt(&okW);
        height = parts[1].toInt(&okH);
    }
    return okW && okH;
}

// A file the batch mode writes could not be replaced: the window's message for the error, and
// the file's name.
int reportWriteFailure(std::ostream& out, const std::string& path, int errorNumber) {
    const auto shown = errorMessageFor(errorNumber);
    out << kErrorTitle << ": " << (shown ? shown->text : "Erreur " + std::to_string(errorNumber))
        << " (" << path << ")\n";
    return kExitFileError;
}

// Qt's handler for the messages the batch mode lets through.
QtMessageHandler g_qtHandler = nullptr;

void batchMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The runtime folder serves sessions on a desktop; a batch run never uses it.
    if (type != QtFatalMsg && text.startsWith(QLatin1String("QStandardPaths: "))) return;
    if (g_qtHandler != nullptr) g_qtHandler(type, context, text);
}

// Nobody at the keyboard: every message is printed, every question gets its safe answer, and a
// run that reaches a stop-at limit goes on at once.
class ConsoleUser : public SilentUser {
public:
    explicit ConsoleUser(std::ostream& out) : m_out(out) {}
    SessionContext* context = nullptr;
    bool errorShown = false;

    Answer message(const std::string& text, const std::string& title, MessageIcon icon,
                   MessageButtons buttons) override {
        std::string oneLine = text;
        for (char& c : oneLine) {
            if (c == '\r' || c == '\n') c = ' ';
        }
        m_out << title << ": " << oneLine << '\n';
        if (title == kErrorTitle || icon == MessageIcon::Critical) errorShown = true;
        return SilentUser::message(text, title, icon, buttons);
    }

    void processEvents() override {
        if (context != nullptr && context->state.paused) cmdrelancerClick(*context);
    }

private:
    std::ostream& m_out;
};

// A failure of the video's frame source: its message, and the file's name.
int reportVideoFailure(std::ostream& out, const std::string& path, const VbError& error) {
    const auto shown = errorMessageFor(error);
    out << kErrorTitle << ": " << (shown ? shown->text : std::string(error.what())) << " (" << path
        << ")\n";
    return kExitFileError;
}

// The batch mode of a video: what the video module's frame source reads of it.
int runVideoBatch(const CommandLine& request, std::ostream& output, std::ostream& messages) {
    std::unique_ptr<FrameSource> source;
    try {
        source = openVideoFile(request.file);
    } catch (const VbError& error) {
        return reportVideoFailure(messages, request.file, error);
    }
    if (request.info) {
        output << "frames: " << source->frameCount() << '\n'
               << "frame_duration: " << formatGeneral(source->frameDuration(), '.') << '\n'
               << "size: " << source->width() << 'x' << source->height() << '\n';
    }
    if (request.renderPath.empty()) return kExitOk;
    const long k = std::max(0L, request.frame);
    if (k >= source->frameCount()) {
        messages << kErrorTitle << ": " << errorMessageFor(err::kSubscript)->text << " (image " << k
                 << " ; la vidéo a " << source->frameCount() << " images, numérotées de 0 à "
                 << source->frameCount() - 1 << ")\n";
        return kExitFileError;
    }
    QByteArray png;
    try {
        const VideoImage& image = source->frame(k);
        const QImage picture(reinterpret_cast<const uchar*>(image.pixels.data()), image.width,
                             image.height, image.width * 4, QImage::Format_RGB32);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "PNG")) {
            messages << kErrorTitle << ": " << request.renderPath
                     << " : image impossible à former\n";
            return kExitFileError;
        }
    } catch (const VbError& error) {
        return reportVideoFailure(messages, request.file, error);
    }
    if (const int number = writeFileReplacing(request.renderPath, png.toStdString())) {
        return reportWriteFailure(messages, request.renderPath, number);
    }
    return kExitOk;
}

// The batch has no window to copy.
class NoClipboard : public ClipboardPort {
public:
    bool copyWindowPicture() override { return false; }
};

// The printed page of the simulation as "OK" in the print options frame makes it by default,
// with the orientation asked, written to the PDF file.
int printPdf(MainController& controller, const CommandLine& request, std::ostream& messages) {
    PdfFilePrinter pdf(request.pdfPath);
    NoClipboard noClipboard;
    controller.attachPrinting(pdf, noClipboard);
    PrintingContext ctx = controller.printingContext();
    printOrientationClick(ctx, request.portrait ? 0 : 1);
    printOkClick(ctx);
    try {
        redessinepourimprimer(ctx);
    } catch (const VbError& error) {
        return reportWriteFailure(messages, request.pdfPath, error.number());
    }
    return kExitOk;
}

}  // namespace

std::string usageText() {
    return "Utilisation : velmora [FICHIER]\n"
           "              velmora --batch FICHIER [--run] [--export xls|rrr|rw3|txt SORTIE]\n"
           "                      [--save SORTIE] [--render IMAGE.png [--size LxH]]\n"
           "                      [--pdf PAGE.pdf [--portrait]]\n"
           "              velmora --batch VIDEO [--info] [--frame K --render IMAGE.png]\n";
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine c;
    auto usage = [&c](const std::string& why) {
        c.mode = CommandLine::Mode::Usage;
        c.error = why;
        return c;
    };
    if (arguments.empty()) return c;
    if (arguments.front() != "--batch") {
        if (arguments.size() > 1 || isOption(arguments.front())) {
            return usage("argument inattendu : " + arguments.back());
        }
        c.file = arguments.front();
        return c;
    }
    c.mode = CommandLine::Mode::Batch;
    bool sizeGiven = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // The value after an option; empty when the line ends.
        auto next = [&]() -> std::string {
            return i + 1 < arguments.size() ? arguments[++i] : std::string();
        };
        if (a == "--run") {
            c.run = true;
        } else if (a == "--export") {
            const std::string format = next();
            c.exportFormat = exportFormatFromName(format);
            if (c.exportFormat == 0) return usage("format d'exportation inconnu : " + format);
            c.exportPath = next();
            if (c.exportPath.empty()) return usage("--export demande un format et un fichier");
        } else if (a == "--save") {
            c.savePath = next();
            if (c.savePath.empty()) return usage("--save demande un fichier");
        } else if (a == "--render") {
            c.renderPath = next();
            if (c.renderPath.empty()) return usage("--render demande un fichier");
        } else if (a == "--pdf") {
            c.pdfPath = next();
            if (c.pdfPath.empty()) return usage("--pdf demande un fichier");
        } else if (a == "--portrait") {
            c.portrait = true;
        } else if (a == "--size") {
            if (!parseSize(next(), c.width, c.height) || c.width < 200 || c.height < 150 ||
                c.width > 10000 || c.height > 10000) {
                return usage("--size demande LxH, par exemple 1600x1000");
            }
            sizeGiven = true;
        } else if (a == "--info") {
            c.info = true;
        } else if (a == "--frame") {
            const std::string number = next();
            bool ok = false;
            c.frame = QByteArray::fromStdString(number).toLong(&ok);
            if (!ok || c.frame < 0) return usage("--frame demande un numéro d'image (0, 1, 2...)");
        } else if (isOption(a)) {
            return usage("option inconnue : " + a);
        } else if (c.file.empty()) {
            c.file = a;
        } else {
            return usage("un seul fichier est attendu");
        }
    }
    if (c.file.empty()) return usage("--batch demande un fichier de simulation");
    if (sizeGiven && c.renderPath.empty()) return usage("--size ne sert qu'avec --render");
    if (c.portrait && c.pdfPath.empty()) return usage("--portrait ne sert qu'avec --pdf");
    if (c.info || c.frame >= 0) {
        if (c.run || c.exportFormat != 0 || !c.savePath.empty() || sizeGiven ||
            !c.pdfPath.empty()) {
            return usage(
                "--info et --frame ne servent qu'avec une vidéo, sans --run, --export, "
                "--save, --size ni --pdf");
        }
        if (c.frame >= 0 && c.renderPath.empty()) return usage("--frame demande --render");
    }
    return c;
}

void quietQtForBatch() { g_qtHandler = qInstallMessageHandler(batchMessageHandler); }

int runBatch(const CommandLine& request, std::ostream& messages) {
    return runBatch(request, std::cout, messages);
}

int runBatch(const CommandLine& request, std::ostream& output, std::ostream& messages) {
    const bool simulationWork = request.run || request.exportFormat != 0 ||
                                !request.savePath.empty() || !request.pdfPath.empty();
    if (request.info || request.frame >= 0 || (isVideoName(request.file) && !simulationWork)) {
        return runVideoBatch(request, output, messages);
    }
    if (openedKind(request.file) != OpenedKind::Simulation) {
        messages << "Velmora: " << request.file
                 << " n'est pas un fichier de simulation (.dat ou .tra)\n";
        return kExitFileError;
    }
    // The batch mode never reads nor writes the user's settings: it starts from the defaults, in
    // a settings folder of its own that disappears afterwards.
    QTemporaryDir settings;
    if (!settings.isValid()) {
        messages << "Velmora: dossier temporaire impossible à créer\n";
        return kExitFileError;
    }
    const bool render = !request.renderPath.empty();
    NullSurface nullSurface;
    std::unique_ptr<QtSurface> picture;
    if (render) picture = std::make_unique<QtSurface>(QSize(request.width, request.height), 1.0);
    Surface& surface = render ? static_cast<Surface&>(*picture) : nullSurface;
    ConsoleUser user(messages);
    MainController controller(surface, user, iniLocationIn(settings.path().toStdString()));
    SessionContext& ctx = controller.context();
    user.context = &ctx;

    controller.load(QLocale::system().toString(9.81).toStdString());
    WindowMetrics metrics;
    // A window of that many pixels at 96 dots per inch: 15 twips a pixel.
    metrics.clientWidthTwips = request.width * 15.0;
    metrics.clientHeightTwips = request.height * 15.0;
    metrics.maximised = true;
    controller.resize(metrics);

    if (!openSimulationPath(ctx, request.file) || user.errorShown) {
        return kExitFileError;
    }
    if (request.run) {
        controller.state().slowDown = false;
        controller.command("mnutracé");
        if (user.errorShown) return kExitFileError;
    }
    if (const ExportFormatRow* format = exportFormatAtFilterIndex(request.exportFormat)) {
        const std::string bytes =
            exportMainTable(controller.state(), controller.table(), format->id);
        if (const int number = writeFileReplacing(request.exportPath, bytes)) {
            return reportWriteFailure(messages, request.exportPath, number);
        }
    }
    if (!request.savePath.empty()) {
        if (!saveSimulationPath(ctx, request.savePath) || user.errorShown) return kExitFileError;
    }
    if (render) {
        redessinetout(ctx);
        // Encoded in memory first, so that the picture file is replaced whole or not at all.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture->image().save(&buffer, "PNG")) {
            messages << kErrorTitle << ": " << request.renderPath
                     << " : image impossible à former\n";
            return kExitFileError;
        }
        if (const int number = writeFileReplacing(request.renderPath, png.toStdString())) {
            return reportWriteFailure(messages, request.renderPath, number);
        }
    }
    if (!request.pdfPath.empty()) return printPdf(controller, request, messages);
    return kExitOk;
}

}  // namespace velmora::ui
