#pragma once

#include <string>

#include "core/ini_settings.h"
#include "core/user_port.h"
#include "help/desktop_shell.h"

namespace velmora {

// Where the documentation launcher finds things on this system.
struct DocumentationPlace {
    // On a desktop that has a default browser (Linux), the browser path as shipped names no
    // program to ask for: the page opens in the desktop's browser.
    bool desktopBrowser = false;
    // The guide installed beside the program; "" when it is not there. It stands in for the
    // page path as shipped when that path names no file.
    std::string installedPage;
};

// What the documentation command works on: the settings (browser path and page path), where
// they are written, the user and the desktop.
struct DocumentationLauncher {
    IniSettings& ini;
    IniLocation iniLocation;
    UserPort& user;
    DesktopShell& shell;
    DocumentationPlace place;
};

inline constexpr const char* kBrowserFilter = "Fichiers exe (*.exe)|*.exe|Tous fichiers (*.*)|*.*";
inline constexpr const char* kPageFilter = "Fichiers html (*.htm)|*.htm|Tous fichiers (*.*)|*.*";
inline constexpr const char* kBrowserQuestionTitle = "Chemin du Navigateur";
inline constexpr const char* kPageQuestionTitle = "Chemin de DocVelmora";
// The browser question: seven lines joined by carriage returns.
std::string browserQuestionText();
inline constexpr const char* kPageQuestionText =
    "Sélectionner DocVelmora.htm, situé probablement dans le dossier "
    "C:\\Programm Files\\Velmora\\dochtm";

// "&Documentation": asks for the browser and for the page when their stored paths name no
// file (saving the settings after each answer), then starts the browser on the page without
// waiting for it. Cancelling a question ends the command with the paths chosen so far saved.
void documentationCommand(DocumentationLauncher& launcher);

}  // namespace velmora
