/*
 * Handles the trajectory window's print and screen-copy commands and passes every other menu item
 * to the video module. Printing asks for a title and a comment, then draws one page through
 * printPage. printPage closes the job as failed and rethrows when drawing fails. A missing default
 * printer on a printer that can write PDF turns into a PDF save offer; every other failure is
 * told. The screen copy sets two shared wait flags through WaitRunning, then processes events
 * until mainKeyDown moves printWait off 1. trajectoryCopyKey acts only while both flags are set.
 */
#include "session/video_trajectory_print.h"

#include "core/command_numbers.h"
#include "core/control_keys.h"
#include "core/error_report.h"
#include "core/vb_error.h"
#include "exchange/export_commands.h"
#include "pointing/trajectory_window.h"
#include "session/video_session.h"

namespace velmora {

namespace {

constexpr const char* kTitlePrompt =
    "Titre du graphique (50 caractères maxi) : \n\nLe titre sera affiché en haut du graphique.\n"
    "Cliquer sur Annuler si ne vous ne souhaitez pas de titre.";
constexpr const char* kCommentPrompt =
    "Commentaire du graphique (50 caractères maxi) : \n\nLe commentaire sera affiché en bas du "
    "graphique.\nCliquer sur Annuler si vous ne voulez pas de commentaire.";
constexpr const char* kDefaultTitle = "Chute libre";
constexpr const char* kDefaultComment = "Enregistremement vidéo exploité avec Velmora";
constexpr const char* kPdfQuestion =
    "Aucune imprimante par défaut n'a été définie\n\n"
    "Enregistrer la page dans un fichier PDF ?";
constexpr const char* kCopyFailed =
    "L'image de la fenêtre n'a pas pu être placée dans le presse-papier.";

// The waits of printing and of the screen copies cannot nest: the inner one would answer both.
class WaitRunning {
public:
    // Both flags are cleared on every exit from the owning scope, including one by exception, so a
    // wait never stays marked as running.
    WaitRunning(PrintSettings& print, TrajectoryWindowState& window)
        : m_print(print), m_window(window) {
        m_print.waitRunning = true;
        m_window.copyWaiting = true;
    }
    ~WaitRunning() {
        m_print.waitRunning = false;
        m_window.copyWaiting = false;
    }
    // A copy would clear the flags when it is destroyed, while the wait it belongs to is still
    // going on.
    WaitRunning(const WaitRunning&) = delete;
    WaitRunning& operator=(const WaitRunning&) = delete;

private:
    PrintSettings& m_print;
    TrajectoryWindowState& m_window;
};

// Uses the mapped text when errorMessageFor knows the error, else the exception's own message.
void tell(UserPort& user, const VbError& error) {
    const auto shown = errorMessageFor(error);
    user.message(shown ? shown->text : error.what(), kErrorTitle, MessageIcon::Information,
                 MessageButtons::Ok);
}

// One copy of the page on `printer`; whatever was started is let go when it fails.
void printPage(VideoContext& v, PrinterPort& printer, const std::string& title,
               const std::string& comment) {
    try {
        Surface& page = printer.beginCopy();
        drawTrajectoryPage(v, page, title, comment);
        printer.endCopy();
        printer.finish(true);
    } catch (const VbError&) {
        printer.finish(false);
        throw;
    }
}

// No default printer: the page goes to a PDF file if the user wants one.
void printToPdfInstead(VideoContext& v, PrinterPort& printer, const std::string& title,
                       const std::string& comment) {
    const Answer answer =
        v.user.message(kPdfQuestion, kErrorTitle, MessageIcon::Warning, MessageButtons::YesNo);
    // Any answer but Yes drops the page without a message.
    if (answer != Answer::Yes) return;
    FileDialogRequest request;
    request.title = "Enregistrer la page imprimée";
    request.filter = "Document PDF (*.pdf)|*.pdf";
    request.defaultExtension = "pdf";
    // The video's file name with a .pdf extension, or Trajectoire.pdf when no video name is known.
    request.proposedName = v.vs().dialogTitle.empty()
                               ? std::string("Trajectoire.pdf")
                               : proposedExportName(v.vs().dialogTitle, ".pdf");
    request.directory = v.vs().dialogFolder;
    const auto chosen = v.user.saveFile(request);
    if (!chosen || chosen->path.empty()) return;
    const auto pdf = printer.pdfFile(chosen->path);
    // When no PDF printer can be made for the path, nothing is printed and nothing is said.
    if (!pdf) return;
    try {
        printPage(v, *pdf, title, comment);
    } catch (const VbError& error) {
        tell(v.user, error);
    }
}

}  // namespace

void trajectoryWindowCommand(SessionContext& ctx, PrinterPort& printer, const ControlName& item) {
    if (item == key::mnuimprime) {
        printTrajectoryWindow(ctx, printer);
    } else if (item == key::mnucopieecran) {
        trajectoryScreenCopy(ctx);
    } else {
        VideoContext v = videoContext(ctx);
        trajectoryMenuCommand(v, item);
    }
}

void printTrajectoryWindow(SessionContext& ctx, PrinterPort& printer) {
    ctx.interaction.commandNumber = command::kPrint;
    VideoContext v = videoContext(ctx);
    Surface& window = *v.video.trajectory;
    window.setPointer(PointerShape::Hourglass);
    ctx.view.panel(1).text = ctx.interaction.statusHint;
    const std::string title = ctx.user.inputBox(kTitlePrompt, kTrajectoryPrintTitle, kDefaultTitle);
    const std::string comment =
        ctx.user.inputBox(kCommentPrompt, kTrajectoryPrintTitle, kDefaultComment);
    try {
        printPage(v, printer, title, comment);
    } catch (const VbError& error) {
        // Only the missing default printer on a PDF-capable printer is turned into a PDF save.
        // Every other error is shown in a message.
        if (error.number() == err::kNoDefaultPrinter && printer.canWritePdf()) {
            printToPdfInstead(v, printer, title, comment);
        } else {
            tell(ctx.user, error);
        }
    }
    window.setPointer(PointerShape::Default);
}

void trajectoryScreenCopy(SessionContext& ctx) {
    PrintSettings& print = ctx.document.printing;
    // Nesting would let the inner wait consume the key that ends the outer one.
    if (print.waitRunning) {
        ctx.user.beep();
        return;
    }
    WaitRunning running(print, ctx.video->trajectoryWindow);
    ctx.interaction.commandNumber = command::kPrint;
    ctx.view.panel(1).text = kTrajectoryCopyPrompt;
    ctx.interaction.printWait = 1;
    while (ctx.interaction.printWait == 1) ctx.user.waitForEvents();
    if (ctx.interaction.printWait == 0) ctx.view.panel(1).text = ctx.interaction.statusHint;
}

void trajectoryCopyKey(SessionContext& ctx, ClipboardPort& clipboard) {
    // Both flags must hold: the window's own copy wait, and the shared wait still at 1.
    if (!ctx.video->trajectoryWindow.copyWaiting || ctx.interaction.printWait != 1) return;
    if (!clipboard.copyWindowPicture()) {
        ctx.user.message(kCopyFailed, kTrajectoryPrintTitle, MessageIcon::Warning,
                         MessageButtons::Ok);
    }
}

}  // namespace velmora
