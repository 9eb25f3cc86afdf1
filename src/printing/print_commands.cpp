/*
 * Runs the print and screen-copy commands as waits on `ctx.interaction.printWait`: each command
 * sets it to 1 and handles events until a handler changes it, `printOkClick` to 2 and
 * `printCancelClick` to 0. A `WaitRunning` guard marks the wait for its whole length, so a second
 * command only beeps, and it clears both wait flags however the wait ends. A value of 0 after the
 * wait means nothing is done and status panel 1 gets back its hint. Otherwise the page is printed,
 * and printer errors go to the error reporter, with a PDF file offered instead when no default
 * printer is set.
 */
#include "printing/print_commands.h"

#include <string>

#include "core/command_numbers.h"
#include "core/control_keys.h"
#include "core/error_report.h"
#include "core/vb_error.h"
#include "printing/printed_page.h"

namespace velmora {

namespace {

constexpr ControlKey kFrame = key::cadreoptionimprimante;
// Index 0 of each pair is "Couleur" or "Portrait", index 1 "Noir et blanc" or "Paysage".
const ControlName kColourOptions[] = {key::Optimpressioncouleur(0), key::Optimpressioncouleur(1)};
const ControlName kOrientationOptions[] = {key::Optmiseenpage(0), key::Optmiseenpage(1)};

constexpr const char* kPdfQuestion =
    "Aucune imprimante par défaut n'a été définie\n\n"
    "Enregistrer la page dans un fichier PDF ?";
constexpr const char* kCopyFailed =
    "L'image de la fenêtre n'a pas pu être placée dans le presse-papier.";
constexpr const char* kCopyTitle = "Copie d'écran";

// The waits of printing and of the screen copy cannot nest: the inner one would answer both.
class WaitRunning {
public:
    explicit WaitRunning(PrintSettings& print) : m_print(print) { m_print.waitRunning = true; }
    // The destructor clears both flags, even when the wait is left by an exception.
    ~WaitRunning() {
        m_print.waitRunning = false;
        m_print.screenCopyWaiting = false;
    }
    WaitRunning(const WaitRunning&) = delete;
    WaitRunning& operator=(const WaitRunning&) = delete;

private:
    PrintSettings& m_print;
};

// Handlers run inside `waitForEvents`; any value other than 1 ends the loop.
void waitForTheKeyOrTheFrame(PrintingContext& ctx) {
    while (ctx.interaction.printWait == 1) ctx.user.waitForEvents();
}

void checkOne(Presentation& view, const ControlName (&options)[2], int chosen) {
    // Ticks exactly the chosen option of the pair and unticks the other, as radio buttons.
    for (int i = 0; i < 2; ++i) view[options[i]].checked = i == chosen;
}

// The PDF file proposed in the save dialog: the simulation's name with ".pdf".
std::string proposedPdfName(const Model& s) {
    // Example: "C:\sims\tir.vel" becomes "tir.pdf". A name whose only dot is its first character,
    // such as ".tir", keeps the dot and becomes ".tir.pdf".
    if (s.untitled || s.fileName.empty()) return "Velmora.pdf";
    std::string name = s.fileName;
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name.erase(0, slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name + ".pdf";
}

// No printer is installed: the same page goes to a PDF file if the user wants one.
ErrorAction printToPdfInstead(PrintingContext& ctx, const VbError& error) {
    // When the printer cannot write PDF files, the error is reported as any other.
    if (!ctx.printer.canWritePdf()) return gestionerreurs(ctx.user, error);
    const Answer answer =
        ctx.user.message(kPdfQuestion, kErrorTitle, MessageIcon::Warning, MessageButtons::YesNo);
    if (answer != Answer::Yes) return ErrorAction::Leave;
    FileDialogRequest request;
    request.title = "Enregistrer la page imprimée";
    request.filter = "Document PDF (*.pdf)|*.pdf";
    request.defaultExtension = "pdf";
    request.proposedName = proposedPdfName(ctx.state);
    const auto chosen = ctx.user.saveFile(request);
    // A cancelled dialog or an empty path leaves without printing.
    if (!chosen || chosen->path.empty()) return ErrorAction::Leave;
    const auto pdf = ctx.printer.pdfFile(chosen->path);
    // Every copy is drawn into the PDF file; an error while writing it goes to the reporter, and
    // this handler then returns `Next` whatever that answer was.
    runWithErrorAnswers([&] { printCopies(ctx, *pdf); },
                        [&](const VbError& e) { return gestionerreurs(ctx.user, e); });
    return ErrorAction::Next;
}

}  // namespace

void definePrintFrameControls(Presentation& view) {
    struct Control {
        ControlName name;
        ControlKey parent;
        const char* caption;
        bool checked;
        double left, top, width, height;
    };
    // At loading, "Couleur" and "Paysage" are ticked, and so are both the title box and the
    // comment box.
    static const Control controls[] = {
        {key::cadremode, kFrame, "Mode", false, 240, 360, 2520, 1095},
        {key::Optimpressioncouleur(0), key::cadremode, "Couleur", true, 240, 300, 2040, 300},
        {key::Optimpressioncouleur(1), key::cadremode, "Noir et blanc", false, 240, 660, 2040, 300},
        {key::cadremiseenpage, kFrame, "Orientation", false, 240, 1680, 2520, 1095},
        {key::Optmiseenpage(0), key::cadremiseenpage, "Portrait", false, 240, 300, 2040, 300},
        {key::Optmiseenpage(1), key::cadremiseenpage, "Paysage", true, 240, 660, 2040, 300},
        {key::Label1, kFrame, "Nombre de copies :", false, 3000, 480, 2040, 285},
        {key::Txtnumcopies, kFrame, "1", false, 5160, 435, 615, 330},
        {key::Chktitre, kFrame, "Titre du graphique :", true, 3000, 1080, 2040, 300},
        {key::txttitre, kFrame, "Mouvement d'un projectile", false, 5160, 1065, 2775, 330},
        {key::Chkcommentaire, kFrame, "Commentaire :", true, 3000, 1680, 2040, 300},
        {key::txtcommentaire, kFrame, "Simulation réalisée avec Velmora", false, 5160, 1665, 2775,
         330},
        {key::Cmdokimpression, kFrame, "OK", false, 3000, 3000, 1455, 495},
        {key::Cmdcanceliimpression, kFrame, "Annuler", false, 5160, 3000, 1455, 495},
    };
    for (const Control& c : controls) {
        // Controls already defined are kept, so a second call does not reset the user's choices.
        if (view.has(c.name)) continue;
        ControlState state;
        state.caption = c.caption;
        state.checked = c.checked;
        state.parent = c.parent;
        state.place(c.left, c.top, c.width, c.height);
        view.define(c.name, state);
    }
}

void printCommand(PrintingContext& ctx) {
    if (ctx.print.waitRunning) {
        ctx.user.beep();
        return;
    }
    // Set before the frame is shown, so that a second print or screen-copy command beeps for as
    // long as this wait lasts.
    WaitRunning running(ctx.print);
    ctx.interaction.commandNumber = command::kPrint;
    ctx.interaction.printWait = 1;
    // The mode shown in the frame is the one printed, even by the key I.
    ctx.print.inColour = ctx.view[kColourOptions[0]].checked;
    ctx.view[kFrame].visible = true;
    waitForTheKeyOrTheFrame(ctx);
    ctx.view[kFrame].visible = false;

    // 0 means "Annuler" or Esc: nothing is printed.
    if (ctx.interaction.printWait == 0) {
        ctx.view.panel(1).text = ctx.interaction.statusHint;
        return;
    }
    // A printer error asks what to do: Retry prints every copy again, Ignore and Cancel give up
    // the rest.
    runWithErrorAnswers([&] { redessinepourimprimer(ctx); },
                        [&](const VbError& error) {
                            // Only the missing default printer leads to the PDF offer; every other
                            // error goes to the reporter.
                            if (error.number() == err::kNoDefaultPrinter) {
                                return printToPdfInstead(ctx, error);
                            }
                            return gestionerreurs(ctx.user, error);
                        });
}

void printOkClick(PrintingContext& ctx) {
    Presentation& v = ctx.view;
    PrintSettings& p = ctx.print;
    // The mode and orientation are read from the options as they stand when "OK" is clicked; the
    // orientation goes to the printer, which keeps it.
    p.inColour = v[kColourOptions[0]].checked;
    ctx.printer.setOrientation(v[kOrientationOptions[0]].checked ? PageOrientation::Portrait
                                                                 : PageOrientation::Landscape);
    // A count outside 1 to 9 becomes 1. This includes 0, before any digit is typed or after the
    // digit '0', and the box then shows "1".
    if (p.copyCount > 9 || p.copyCount <= 0) p.copyCount = 1;
    v[key::Txtnumcopies].caption = std::to_string(p.copyCount);
    // An unticked box gives an empty title or comment, which `drawPrintedPage` leaves off the
    // page.
    p.title = v[key::Chktitre].checked ? v[key::txttitre].caption : std::string();
    p.comment = v[key::Chkcommentaire].checked ? v[key::txtcommentaire].caption : std::string();
    v[kFrame].visible = false;
    // 2 ends the wait with printing to follow.
    ctx.interaction.printWait = 2;
}

void printCancelClick(PrintingContext& ctx) {
    ctx.view[kFrame].visible = false;
    ctx.interaction.printWait = 0;
}

void printModeClick(PrintingContext& ctx, int option) {
    checkOne(ctx.view, kColourOptions, option == 0 ? 0 : 1);
    // The mode takes effect at once, while the orientation reaches the printer only at "OK".
    ctx.print.inColour = option == 0;
}

void printOrientationClick(PrintingContext& ctx, int option) {
    checkOne(ctx.view, kOrientationOptions, option == 0 ? 0 : 1);
}

bool copiesKeyPress(PrintingContext& ctx, int keyAscii) {
    // Any key other than a digit returns false, and the box does not take it.
    if (keyAscii < '0' || keyAscii > '9') return false;
    ctx.print.copyCount = keyAscii - '0';
    ctx.view[key::Txtnumcopies].caption = std::string(1, static_cast<char>(keyAscii));
    return true;
}

void screenCopyCommand(PrintingContext& ctx) {
    if (ctx.print.waitRunning) {
        ctx.user.beep();
        return;
    }
    WaitRunning running(ctx.print);
    ctx.interaction.commandNumber = command::kPrint;
    ctx.view.panel(1).text = kScreenCopyPrompt;
    ctx.interaction.printWait = 1;
    // This flag lets `screenCopyKey` act for the length of this wait only.
    ctx.print.screenCopyWaiting = true;
    waitForTheKeyOrTheFrame(ctx);
    ctx.print.screenCopyWaiting = false;
    // The prompt is replaced only when the wait was cancelled; otherwise it stays.
    if (ctx.interaction.printWait == 0) ctx.view.panel(1).text = ctx.interaction.statusHint;
}

void screenCopyKey(PrintingContext& ctx) {
    // Outside the screen-copy wait, or once its wait has ended, the key does nothing here.
    if (!ctx.print.screenCopyWaiting || ctx.interaction.printWait != 1) return;
    // A missing clipboard and a failed copy both show the same warning.
    if (ctx.clipboard == nullptr || !ctx.clipboard->copyWindowPicture()) {
        ctx.user.message(kCopyFailed, kCopyTitle, MessageIcon::Warning, MessageButtons::Ok);
    }
}

}  // namespace velmora
