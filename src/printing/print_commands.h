#pragma once

#include "core/presentation.h"
#include "printing/printing_context.h"

namespace velmora {

inline constexpr const char* kScreenCopyPrompt =
    "Impr-écran : Presse-papier ; Echap pour annuler ou quitter.";

// The controls of the print options frame `cadreoptionimprimante`, with their captions, initial
// states and places (twips inside the frame, or inside its "Mode" and "Orientation" frames).
void definePrintFrameControls(Presentation& view);

// "&Imprimer": shows the options frame and waits until "OK" or the key I (then prints) or
// "Annuler" or Esc (then prints nothing). The frame is put away whichever way the wait ends.
// Printer errors go to the error reporter; when no printer is installed the page can be written
// to a PDF file instead.
void printCommand(PrintingContext& ctx);

// The options frame: "OK", "Annuler", the options of `Optimpressioncouleur` and `Optmiseenpage`,
// a key typed in the copies box `Txtnumcopies` (true when the box takes it: a digit, which
// becomes the number of copies and the box's whole text).
void printOkClick(PrintingContext& ctx);
void printCancelClick(PrintingContext& ctx);
void printModeClick(PrintingContext& ctx, int option);
void printOrientationClick(PrintingContext& ctx, int option);
bool copiesKeyPress(PrintingContext& ctx, int keyAscii);

// "&Copie d'écran": tells the user to press the Print key and waits until Esc (the prompt goes)
// or the key I (the prompt stays).
void screenCopyCommand(PrintingContext& ctx);

// The Print key on the main window: during the screen-copy wait, the window's picture goes to
// the clipboard (a message says so when it cannot). The key's code then ends the wait as Esc.
void screenCopyKey(PrintingContext& ctx);

}  // namespace velmora
