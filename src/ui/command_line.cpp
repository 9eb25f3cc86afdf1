#include "ui/command_line.h"

#include <QBuffer>
#include <QByteArray>
#include <QLocale>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cctype>

#include "core/error_report.h"
#include "exchange/export_commands.h"
#include "exchange/export_formats.h"
#include "qtgui/qt_surface.h"
#include "session/file_commands.h"
#include "session/main_controller.h"
#include "session/run_control.h"
#include "session/scene_redraw.h"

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

}  // namespace

std::string usageText() {
    return "Utilisation : velmora [FICHIER]\n"
           "              velmora --batch FICHIER [--run] [--export xls|rrr|rw3|txt SORTIE]\n"
           "                      [--save SORTIE] [--render IMAGE.png [--size LxH]]\n";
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
        } else if (a == "--size") {
            if (!parseSize(next(), c.width, c.height) || c.width < 200 || c.height < 150 ||
                c.width > 10000 || c.height > 10000) {
                return usage("--size demande LxH, par exemple 1600x1000");
            }
            sizeGiven = true;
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
    return c;
}

void quietQtForBatch() { g_qtHandler = qInstallMessageHandler(batchMessageHandler); }

int runBatch(const CommandLine& request, std::ostream& messages) {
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
    return kExitOk;
}

}  // namespace velmora::ui
