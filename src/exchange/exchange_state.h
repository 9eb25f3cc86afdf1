#pragma once

#include <string>

namespace velmora {

// What the file commands, the exports and the spreadsheet launcher remember between commands.
struct ExchangeState {
    // The file the last export wrote (full name).
    std::string exportFileName;
    // Makes the launcher start a program without a file.
    bool launcherDirect = false;
    // The file title (name without folder) last chosen in the main window's file dialog, from
    // which the next name is proposed.
    std::string lastDialogTitle;
    // The folder of the file last chosen in one of the main window's file dialogs (Save, Open,
    // the exports), where the next one opens; empty until a file is chosen.
    std::string lastDialogFolder;
    // The main file dialog's default extension, as Save and Open leave it (".dat" or ".tra").
    std::string fileDialogExtension = ".dat";
};

}  // namespace velmora
