/*
 * Reads the program's arguments into a CommandLine and carries out the batch mode, which has no
 * window. parseCommandLine picks the mode, reads each --batch option through the kBatchOptions
 * table, and then refuses options that cannot go together. runBatch takes one of three paths: mark
 * tracking, reading a video only, or loading a simulation file into a MainController whose user is
 * a ConsoleUser that prints every message. The simulation path fits, exports, saves, renders and
 * prints in that fixed order, stopping with an exit code at the first failure. The same option
 * table also writes the --help text.
 */
#include "ui/command_line.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <QtGlobal>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <new>

#include "core/control_keys.h"
#include "core/error_report.h"
#include "core/number_format.h"
#include "core/vb_error.h"
#include "exchange/export_commands.h"
#include "exchange/export_formats.h"
#include "exchange/png_encoder.h"
#include "fitting/fit_models.h"
#include "pointing/video_commands.h"
#include "printing/print_commands.h"
#include "printing/printed_page.h"
#include "qtgui/qt_surface.h"
#include "session/file_commands.h"
#include "session/graph_fits.h"
#include "session/main_controller.h"
#include "session/run_control.h"
#include "session/scene_redraw.h"
#include "ui/qt_printer.h"
#include "ui/track_batch.h"
#include "video/frame_source.h"

namespace velmora::ui {

namespace {

// Each byte goes through unsigned char, since std::tolower needs a non-negative value for bytes
// above 127.
std::string lowerAscii(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// rfind from position 0 tests only the prefix: true for "--run", and also for a bare "--".
bool isOption(const std::string& argument) { return argument.rfind("--", 0) == 0; }

// The filter index of the format named by its extension, in any case; 0 for an unknown name.
int exportFormatFromName(const std::string& name) {
    // The name is lowered first, so "XLS" and "xls" name the same format; 0 is the index the batch
    // takes to mean no export.
    const ExportFormatRow* format = exportFormatNamed(lowerAscii(name));
    return format != nullptr ? format->filterIndex : 0;
}

// "WxH" in pixels; false when it is not two whole numbers.
bool parseSize(const std::string& text, int& width, int& height) {
    // Lowered so that "1600X1000" splits like "1600x1000"; any count of parts other than two, e.g.
    // "1600x1000x2", leaves both flags false.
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
    // When the error table has no text for the number, the message falls back to "Erreur N".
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
    // When g_qtHandler is null, the message goes nowhere.
    if (g_qtHandler != nullptr) g_qtHandler(type, context, text);
}

// Nobody at the keyboard: every message is printed, every question gets its safe answer, and a
// run that reaches a stop-at limit goes on at once.
class ConsoleUser : public SilentUser {
public:
    explicit ConsoleUser(std::ostream& out) : m_out(out) {}
    // Set once the controller exists; processEvents does nothing while it is null.
    SessionContext* context = nullptr;
    // Latched by any message with the error title or a critical icon. The batch checks it after
    // each step, so an error that was only shown still gives a failing exit code.
    bool errorShown = false;

    Answer message(const std::string& text, const std::string& title, MessageIcon icon,
                   MessageButtons buttons) override {
        std::string oneLine = text;
        // Line breaks become spaces, so each message is a single "TITLE: TEXT" line on the error
        // stream.
        for (char& c : oneLine) {
            if (c == '\r' || c == '\n') c = ' ';
        }
        m_out << title << ": " << oneLine << '\n';
        if (title == kErrorTitle || icon == MessageIcon::Critical) errorShown = true;
        // The answer comes from SilentUser unchanged; printing alters no decision.
        return SilentUser::message(text, title, icon, buttons);
    }

    void processEvents() override {
        // Does nothing until context is set; after that, any call that finds the state paused
        // resumes the run through cmdrelancerClick.
        if (context != nullptr && context->state.paused) cmdrelancerClick(*context);
    }

private:
    std::ostream& m_out;
};

// The batch mode of a video: what the video module's frame source reads of it.
int runVideoBatch(const CommandLine& request, std::ostream& output, std::ostream& messages) {
    std::unique_ptr<FrameSource> source;
    try {
        // A video that cannot be opened is reported with the file's name and the exit code for
        // file errors.
        source = openVideoFile(request.file);
    } catch (const VbError& error) {
        return reportVideoFailure(messages, request.file, error);
    }
    // A notice from the source is printed with the file's name, but the batch goes on.
    if (!source->notice().empty()) messages << source->notice() << " (" << request.file << ")\n";
    if (request.info) {
        // The frame duration is formatted with a point, so scripts read it the same way
        // everywhere.
        output << "frames: " << source->frameCount() << '\n'
               << "frame_duration: " << formatGeneral(source->frameDuration(), '.') << '\n'
               << "size: " << source->width() << 'x' << source->height() << '\n';
    }
    // --info alone ends here with success; only --render needs the image read below.
    if (request.renderPath.empty()) return kExitOk;
    // A frame left negative because --frame was not given becomes image 0.
    const long k = std::max(0L, request.frame);
    // For example, with 100 images the numbers 0 to 99 are accepted and 100 is reported as
    // outside.
    if (k >= source->frameCount()) {
        return reportImageOutside(messages, k, source->frameCount(), "la vidéo a ");
    }
    std::string png;
    try {
        const VideoImage& image = source->frame(k);
        // The file says 96 dots per inch, as under the graphical platform, which the video batch
        // does without: a default taken from no screen would differ.
        constexpr int kDotsPerMetreAt96Dpi = 3780;
        // 96 dots per inch is 96 / 0.0254 ≈ 3779.5 dots per metre, which rounds to 3780.
        png = encodePng(image.pixels.data(), image.width, image.height, kDotsPerMetreAt96Dpi);
    } catch (const VbError& error) {
        return reportVideoFailure(messages, request.file, error);
    } catch (const std::bad_alloc&) {
        // Running out of memory on a large frame is reported as an image that could not be formed,
        // with the PNG path.
        messages << kErrorTitle << ": " << request.renderPath << " : image impossible à former\n";
        return kExitFileError;
    }
    // A non-zero result is an error number for the table; 0 means the file was replaced.
    if (const int number = writeFileReplacing(request.renderPath, png)) {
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
    // A PDF printer and a clipboard that refuses are attached in place of the window's, then the
    // page is driven through the print dialog's own click handlers.
    PdfFilePrinter pdf(request.pdfPath);
    NoClipboard noClipboard;
    controller.attachPrinting(pdf, noClipboard);
    PrintingContext ctx = controller.printingContext();
    // Index 0 is passed for portrait and 1 for landscape.
    printOrientationClick(ctx, request.portrait ? 0 : 1);
    printOkClick(ctx);
    try {
        // A VbError raised while drawing the page is reported against the PDF's path.
        redessinepourimprimer(ctx);
    } catch (const VbError& error) {
        return reportWriteFailure(messages, request.pdfPath, error.number());
    }
    return kExitOk;
}

// "T0,T1" in seconds, with a point; false unless two numbers, T0 below T1.
bool parseRange(const std::string& text, double& from, double& to) {
    const QList<QByteArray> parts = QByteArray::fromStdString(text).split(',');
    bool okFrom = false;
    bool okTo = false;
    if (parts.size() == 2) {
        from = parts[0].trimmed().toDouble(&okFrom);
        to = parts[1].trimmed().toDouble(&okTo);
    }
    // Values that parse to infinity or NaN are refused, as is an empty range such as "0.5,0.5".
    return okFrom && okTo && std::isfinite(from) && std::isfinite(to) && from < to;
}

// A number as the fit's lines print it: every significant figure, with a point.
std::string fitNumber(double value) {
    char text[32];
    // %.10g keeps up to ten significant figures without trailing zeros, e.g. 0.5 prints as 0.5 and
    // 1234567.891 as 1234567.891.
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// The fit asked for on the table as it stands: its parameters, then the residuals' RMS.
int printFit(SessionContext& ctx, const CommandLine& request, std::ostream& output,
             std::ostream& messages) {
    // No null check is made here, because parseCommandLine has already refused any unknown model
    // name.
    const fitting::ModelDescription* model = fitting::fitModelNamed(request.fitModel);
    const TimeRange range{!request.fitRanged, request.fitFrom, request.fitTo};
    const TimeSeries series = quantitySeries(ctx, fittedQuantityNamed(request.fitQuantity), range);
    try {
        const fitting::FitResult r = fitting::fitSeries(model->kind, series.t, series.v);
        // One line for each fitted value, in the model's parameter order: name, value,
        // uncertainty.
        for (std::size_t k = 0; k < r.values.size(); ++k) {
            output << model->parameters[k].name << ' ' << fitNumber(r.values[k]) << ' '
                   << fitNumber(r.uncertainties[k]) << '\n';
        }
        output << "rms " << fitNumber(r.rms) << '\n';
    } catch (const fitting::FitError& error) {
        // A failed fit is reported on the error stream under the modelling title, with the
        // file-error exit code.
        messages << "Modélisation: " << error.what() << '\n';
        return kExitFileError;
    }
    return kExitOk;
}

// Reading the command line: the words, the one being read and what they ask for so far.
struct LineReader {
    const std::vector<std::string>& words;
    // The index of the word being read. Options move it forward through next() as they take their
    // values, and the main loop's increment then steps past the last one.
    std::size_t at;
    CommandLine& request;
    // Kept so that, once everything is read, --size and --box can be checked against the options
    // they serve.
    bool sizeGiven = false;
    bool boxGiven = false;

    // The value after the option being read; "" when the line ends there.
    std::string next() { return at + 1 < words.size() ? words[++at] : std::string(); }
};

// An image number (0, 1, 2...) into `number`; what is wrong when there is none.
std::string imageNumberInto(LineReader& line, long CommandLine::*number, const char* option) {
    bool ok = false;
    // toLong fails on an empty word, so an option at the end of the line is reported as lacking
    // its number.
    line.request.*number = QByteArray::fromStdString(line.next()).toLong(&ok);
    if (!ok || line.request.*number < 0) {
        return std::string(option) + " demande un numéro d'image (0, 1, 2...)";
    }
    return std::string();
}

// The option's file name into `path`; what is wrong when the line ends before it.
std::string fileNameInto(LineReader& line, std::string CommandLine::*path, const char* option) {
    line.request.*path = line.next();
    // A missing name leaves the path empty, and that empty path is how the option is found
    // incomplete.
    return (line.request.*path).empty() ? std::string(option) + " demande un fichier" : "";
}

// An option without a value sets its flag.
std::string flagOn(LineReader& line, bool CommandLine::*flag) {
    line.request.*flag = true;
    return {};
}

// One option of the batch mode: its name, the values it takes, what --help says of it, and how
// it reads its values into the request ("" when they are right, else what is wrong).
struct BatchOption {
    const char* name;
    const char* values;
    const char* help;
    std::string (*read)(LineReader& line);
};

// The order here is the order of the --help listing; options are found by exact name, so case
// matters.
const BatchOption kBatchOptions[] = {
    {"--run", "", "calcule la trajectoire comme « Trajectoire »",
     [](LineReader& line) { return flagOn(line, &CommandLine::run); }},
    {"--export", "xls|rrr|rw3|txt SORTIE", "exporte pour Excel, Regressi ou Synchronie",
     [](LineReader& line) {
         CommandLine& c = line.request;
         const std::string format = line.next();
         c.exportFormat = exportFormatFromName(format);
         // The format word is checked before the file word is taken, so an unknown format is
         // reported first.
         if (c.exportFormat == 0) return "format d'exportation inconnu : " + format;
         c.exportPath = line.next();
         if (c.exportPath.empty()) return std::string("--export demande un format et un fichier");
         return std::string();
     }},
    {"--save", "SORTIE", "enregistre (.tra : avec la trajectoire)",
     [](LineReader& line) { return fileNameInto(line, &CommandLine::savePath, "--save"); }},
    {"--render", "IMAGE.png", "dessine la scène, ou l'image --frame, en PNG",
     [](LineReader& line) { return fileNameInto(line, &CommandLine::renderPath, "--render"); }},
    {"--size", "LxH", "taille de --render (1600x1000 par défaut)",
     [](LineReader& line) {
         CommandLine& c = line.request;
         // The bounds are 200×150 to 10000×10000 pixels; e.g. 150x100 is refused and 1600x1000
         // accepted.
         if (!parseSize(line.next(), c.width, c.height) || c.width < 200 || c.height < 150 ||
             c.width > 10000 || c.height > 10000) {
             return std::string("--size demande LxH, par exemple 1600x1000");
         }
         // Only this flag shows the size was given, since width and height already hold their
         // defaults.
         line.sizeGiven = true;
         return std::string();
     }},
    {"--pdf", "PAGE.pdf", "imprime la page dans un fichier PDF",
     [](LineReader& line) { return fileNameInto(line, &CommandLine::pdfPath, "--pdf"); }},
    {"--portrait", "", "page de --pdf en portrait, non en paysage",
     [](LineReader& line) { return flagOn(line, &CommandLine::portrait); }},
    {"--fit", "x|y|vx|vy|theta MODELE", "ajuste un modèle (modèles plus bas)",
     [](LineReader& line) {
         CommandLine& c = line.request;
         // Both words are taken before either is checked; a bad quantity is reported before the
         // model is looked at.
         c.fitQuantity = line.next();
         c.fitModel = line.next();
         if (fittedQuantityNamed(c.fitQuantity) == FittedQuantity::None) {
             return std::string("--fit demande une grandeur parmi x, y, vx, vy, theta");
         }
         if (fitting::fitModelNamed(c.fitModel) == nullptr) {
             return std::string(
                 "--fit demande un modèle parmi linear, quadratic, exponential, sine, "
                 "damped-sine");
         }
         return std::string();
     }},
    {"--range", "T0,T1", "--fit sur les instants de T0 à T1 (s)",
     [](LineReader& line) {
         CommandLine& c = line.request;
         if (!parseRange(line.next(), c.fitFrom, c.fitTo)) {
             return std::string("--range demande T0,T1 en secondes, T0 < T1, par exemple 0.1,0.9");
         }
         c.fitRanged = true;
         return std::string();
     }},
    {"--info", "", "vidéo : images, durée d'une image, taille",
     [](LineReader& line) { return flagOn(line, &CommandLine::info); }},
    {"--frame", "K", "vidéo : l'image K (depuis 0) pour --render",
     [](LineReader& line) {
         CommandLine& c = line.request;
         bool ok = false;
         // The same rule as imageNumberInto, with the message of --frame.
         c.frame = QByteArray::fromStdString(line.next()).toLong(&ok);
         if (!ok || c.frame < 0) {
             return std::string("--frame demande un numéro d'image (0, 1, 2...)");
         }
         return std::string();
     }},
    {"--track", "X,Y", "suit la marque centrée en X,Y (pixels)",
     [](LineReader& line) {
         CommandLine& c = line.request;
         const QList<QByteArray> parts = QByteArray::fromStdString(line.next()).split(',');
         bool okX = false;
         bool okY = false;
         if (parts.size() == 2) {
             c.trackX = parts[0].trimmed().toDouble(&okX);
             c.trackY = parts[1].trimmed().toDouble(&okY);
         }
         // Fractions are allowed, e.g. 120,84.5, always with a point.
         if (!okX || !okY || !std::isfinite(c.trackX) || !std::isfinite(c.trackY)) {
             return std::string("--track demande X,Y en pixels de l'image, par exemple 120,84.5");
         }
         c.track = true;
         return std::string();
     }},
    {"--from", "K", "--track depuis l'image K (depuis 0)",
     [](LineReader& line) { return imageNumberInto(line, &CommandLine::trackFrom, "--from"); }},
    {"--to", "L", "--track jusqu'à l'image L (ou la fin)",
     [](LineReader& line) { return imageNumberInto(line, &CommandLine::trackTo, "--to"); }},
    {"--box", "W", "--track : motif de W pixels (31 sinon)",
     [](LineReader& line) {
         CommandLine& c = line.request;
         bool ok = false;
         c.trackBox = QByteArray::fromStdString(line.next()).toInt(&ok);
         // The box must be from 5 to 1000 pixels; e.g. 4 or 1001 is refused.
         if (!ok || c.trackBox < 5 || c.trackBox > 1000) {
             return std::string("--box demande une largeur de 5 à 1000 pixels");
         }
         line.boxGiven = true;
         return std::string();
     }},
};

const BatchOption* batchOptionNamed(const std::string& name) {
    for (const BatchOption& option : kBatchOptions) {
        // Comparison is exact: "--RUN" is not found here and falls to the unknown-option case.
        if (name == option.name) return &option;
    }
    return nullptr;
}

}  // namespace

// A failure of the video's frame source: its message, and the file's name.
int reportVideoFailure(std::ostream& out, const std::string& path, const VbError& error) {
    const auto shown = errorMessageFor(error);
    out << kErrorTitle << ": " << (shown ? shown->text : std::string(error.what())) << " (" << path
        << ")\n";
    return kExitFileError;
}

int reportImageOutside(std::ostream& out, long image, long count, const char* what) {
    // For image 120 of 100, the line ends "(image 120 ; la vidéo a 100 images, numérotées de 0 à
    // 99)".
    out << kErrorTitle << ": " << errorMessageFor(err::kSubscript)->text << " (image " << image
        << " ; " << what << count << " images, numérotées de 0 à " << count - 1 << ")\n";
    return kExitFileError;
}

std::string fitModelsText() {
    std::string text =
        "Modèles de --fit (t en s), qui affiche « nom valeur incertitude » par\n"
        "paramètre, puis « rms VALEUR » :\n";
    for (const fitting::ModelDescription& m : fitting::fitModels()) {
        std::string name = m.name;
        // Names are padded to 14 columns so the formulas line up; a longer name is cut at 14
        // characters.
        name.resize(14, ' ');
        text += "  " + name + m.formula + "\n";
    }
    return text;
}

std::string usageText() {
    return "Utilisation : velmora [FICHIER]\n"
           "              velmora --batch FICHIER|VIDEO [OPTION...]\n"
           "              velmora --help | --version\n";
}

std::string helpText(const std::string& guidePage) {
    std::string text = usageText();
    text +=
        "\nSans option, Velmora ouvre sa fenêtre, et FICHIER (.dat, .tra, .vid, vidéo ou\n"
        "image) comme le ferait « Ouvrir ».\n"
        "\nAvec --batch, Velmora lit FICHIER sans fenêtre et fait ce que demandent les\n"
        "options :\n";
    // Names and values in one column as wide as the widest of them.
    std::size_t width = 0;
    for (const BatchOption& option : kBatchOptions) {
        // The widest entry sets the column: "--export" plus a space plus "xls|rrr|rw3|txt SORTIE"
        // is 8 + 1 + 22 = 31.
        width = std::max(width,
                         std::string(option.name).size() + 1 + std::string(option.values).size());
    }
    for (const BatchOption& option : kBatchOptions) {
        std::string left = option.name;
        if (*option.values != '\0') left += std::string(" ") + option.values;
        // Each help text starts two spaces past the column; e.g. "--run" is followed by 31 + 2 − 5
        // = 28 spaces.
        text += "  " + left + std::string(width + 2 - left.size(), ' ') + option.help + '\n';
    }
    text += '\n' + fitModelsText();
    text +=
        "\nLes messages que la fenêtre afficherait sont écrits sur la sortie d'erreur sous\n"
        "la forme « TITRE: TEXTE ». Codes de sortie : 0 réussite, 2 erreur de fichier ou\n"
        "de saisie, 64 mauvaise utilisation. Le mode --batch ne lit ni n'écrit\n"
        "Velmora.ini.\n"
        "\n  --help     affiche cette aide\n"
        "  --version  affiche la version de Velmora\n\n";
    // An empty guide page means the guide was not found next to the program.
    text += guidePage.empty() ? "Guide de l'utilisateur : introuvable à côté du programme\n"
                              : "Guide de l'utilisateur : " + guidePage + '\n';
    return text;
}

std::string versionText() { return std::string("velmora ") + VELMORA_VERSION + '\n'; }

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine c;
    // Each usage error returns a copy of c with mode Usage and the reason; whatever was read
    // before stays in it.
    auto usage = [&c](const std::string& why) {
        c.mode = CommandLine::Mode::Usage;
        c.error = why;
        return c;
    };
    // With no arguments, the request is returned as default-constructed, with no file.
    if (arguments.empty()) return c;
    if (arguments.front() == "--help" || arguments.front() == "--version") {
        // --help and --version stand alone; e.g. "--help --batch" is a usage error that names
        // --batch.
        if (arguments.size() > 1) return usage("argument inattendu : " + arguments[1]);
        c.mode =
            arguments.front() == "--help" ? CommandLine::Mode::Help : CommandLine::Mode::Version;
        return c;
    }
    if (arguments.front() != "--batch") {
        // Without --batch only one plain file name may follow; "a.dat b.dat" names b.dat as
        // unexpected, and "--run" names itself.
        if (arguments.size() > 1 || isOption(arguments.front())) {
            return usage("argument inattendu : " + arguments.back());
        }
        c.file = arguments.front();
        return c;
    }
    c.mode = CommandLine::Mode::Batch;
    // Reading starts at index 1, just past --batch.
    LineReader line{arguments, 1, c};
    for (; line.at < arguments.size(); ++line.at) {
        const std::string& a = arguments[line.at];
        if (const BatchOption* option = batchOptionNamed(a)) {
            const std::string wrong = option->read(line);
            if (!wrong.empty()) return usage(wrong);
        } else if (isOption(a)) {
            return usage("option inconnue : " + a);
        } else if (c.file.empty()) {
            c.file = a;
        } else {
            return usage("un seul fichier est attendu");
        }
    }
    const bool sizeGiven = line.sizeGiven;
    if (c.file.empty()) return usage("--batch demande un fichier de simulation");
    if (sizeGiven && c.renderPath.empty()) return usage("--size ne sert qu'avec --render");
    if (c.portrait && c.pdfPath.empty()) return usage("--portrait ne sert qu'avec --pdf");
    if (c.fitRanged && c.fitQuantity.empty()) return usage("--range ne sert qu'avec --fit");
    // Tracking must stand alone, with only its --from, --to and --box; c.frame >= 0 catches a
    // --frame that was given.
    if (c.track) {
        if (c.run || c.exportFormat != 0 || !c.savePath.empty() || !c.renderPath.empty() ||
            !c.pdfPath.empty() || !c.fitQuantity.empty() || c.info || c.frame >= 0) {
            return usage("--track ne sert qu'avec une vidéo ou une série d'images, seul");
        }
        if (c.trackFrom < 0) return usage("--track demande --from K, l'image où la marque est");
        // A negative trackTo means up to the last image; --from 10 --to 5 is refused and --from 10
        // --to 10 accepted.
        if (c.trackTo >= 0 && c.trackTo < c.trackFrom) {
            return usage("--to demande une image après celle de --from");
        }
    } else if (c.trackFrom >= 0 || c.trackTo >= 0 || line.boxGiven) {
        return usage("--from, --to et --box ne servent qu'avec --track");
    }
    // --info and --frame may be joined only by --render, and --frame needs it.
    if (c.info || c.frame >= 0) {
        if (c.run || c.exportFormat != 0 || !c.savePath.empty() || sizeGiven ||
            !c.pdfPath.empty() || !c.fitQuantity.empty()) {
            return usage(
                "--info et --frame ne servent qu'avec une vidéo, sans --run, --export, "
                "--save, --size, --pdf ni --fit");
        }
        if (c.frame >= 0 && c.renderPath.empty()) return usage("--frame demande --render");
    }
    return c;
}

// The previous handler is kept so that batchMessageHandler can pass messages on to it.
void quietQtForBatch() { g_qtHandler = qInstallMessageHandler(batchMessageHandler); }

int runBatch(const CommandLine& request, std::ostream& messages) {
    // Results go to standard output, messages to the stream given.
    return runBatch(request, std::cout, messages);
}

bool batchReadsVideoOnly(const CommandLine& request) {
    const bool simulationWork = request.run || request.exportFormat != 0 ||
                                !request.savePath.empty() || !request.pdfPath.empty() ||
                                !request.fitQuantity.empty();
    // A video file with no simulation work counts as video-only even without --info or --frame;
    // with --render alone, image 0 is drawn.
    return !request.track &&
           (request.info || request.frame >= 0 || (isVideoName(request.file) && !simulationWork));
}

int runBatch(const CommandLine& request, std::ostream& output, std::ostream& messages) {
    // Tracking is tested first; parseCommandLine keeps it alone, so no other work is skipped here.
    if (request.track) return runTrackBatch(request, output, messages);
    if (batchReadsVideoOnly(request)) return runVideoBatch(request, output, messages);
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
    // Without --render the controller draws on a NullSurface and nothing is painted; with it, on a
    // QtSurface of the requested size at scale 1.
    if (render) picture = std::make_unique<QtSurface>(QSize(request.width, request.height), 1.0);
    Surface& surface = render ? static_cast<Surface&>(*picture) : nullSurface;
    ConsoleUser user(messages);
    MainController controller(surface, user, iniLocationIn(settings.path().toStdString()));
    SessionContext& ctx = controller.context();
    // Set only now that ctx exists, because ConsoleUser's resume needs the context.
    user.context = &ctx;

    // 9.81 formatted by the system locale gives start-up the regional decimal separator, just as
    // the window receives it.
    controller.load(QLocale::system().toString(9.81).toStdString());
    WindowMetrics metrics;
    // A window of that many pixels at 96 dots per inch: 15 twips a pixel.
    metrics.clientWidthTwips = request.width * 15.0;
    metrics.clientHeightTwips = request.height * 15.0;
    metrics.maximised = true;
    controller.resize(metrics);

    // A load that showed an error fails the batch even when openSimulationPath returned true.
    if (!openSimulationPath(ctx, request.file) || user.errorShown) {
        return kExitFileError;
    }
    if (request.run) {
        controller.state().slowDown = false;
        // The picture is the redraw's below, which clears the image and draws the table's points
        // again: the run's own drawing could never be seen, and would cost as much again.
        if (render) picture->setMuted(true);
        // The run starts through the same command key as the menu entry, key::mnutracé.
        controller.command(key::mnutracé);
        if (render) picture->setMuted(false);
        if (user.errorShown) return kExitFileError;
    }
    if (!request.fitQuantity.empty()) {
        // A failed fit stops the batch before export, save, render and print.
        if (const int status = printFit(ctx, request, output, messages)) return status;
    }
    // This is entered only when the index names a format; without --export the index stays 0.
    if (const ExportFormatRow* format = exportFormatAtFilterIndex(request.exportFormat)) {
        const std::string bytes =
            exportMainTable(controller.state(), controller.table(), format->id);
        if (const int number = writeFileReplacing(request.exportPath, bytes)) {
            return reportWriteFailure(messages, request.exportPath, number);
        }
    }
    if (!request.savePath.empty()) {
        // As with the load, a save that showed an error fails the batch even when it returned
        // true.
        if (!saveSimulationPath(ctx, request.savePath) || user.errorShown) return kExitFileError;
    }
    if (render) {
        // The whole scene is drawn here, since the run above was drawn muted.
        redessinetout(ctx);
        // Encoded in memory first, so that the picture file is replaced whole or not at all.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The PNG is formed in memory; nothing is written to disk unless encoding succeeds.
        if (!picture->image().save(&buffer, "PNG")) {
            messages << kErrorTitle << ": " << request.renderPath
                     << " : image impossible à former\n";
            return kExitFileError;
        }
        if (const int number = writeFileReplacing(request.renderPath, png.toStdString())) {
            return reportWriteFailure(messages, request.renderPath, number);
        }
    }
    // The PDF comes last, and its status becomes the batch's.
    if (!request.pdfPath.empty()) return printPdf(controller, request, messages);
    return kExitOk;
}

}  // namespace velmora::ui
