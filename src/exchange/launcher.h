#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ini_settings.h"
#include "core/model.h"
#include "core/presentation.h"
#include "core/user_port.h"
#include "exchange/exchange_state.h"

namespace velmora {

// The launcher window `multitab` ("Tableur"): four pictures start the analysis programs on the
// file the last export wrote.
enum class AnalysisProgram { Generis, Regressi, Synchronie, Excel };

// Everything that differs between the four programs, as one row each.
struct LauncherProgram {
    AnalysisProgram program;
    ControlKey picture;  // control name of its picture
    const char* tooltip;
    ControlKey pathMenu;  // control name of its item in "&Chemin "
    const char* pathCaption;
    std::string IniSettings::*path;  // where Velmora.ini keeps its location
    const char* startName;           // name proposed when a start finds no program
    const char* pathMenuName;        // name proposed by its "&Chemin " item
    const char* prompt;              // told before asking where the program is
    const char* promptTitle;
    const char* missingMessage;  // the program cannot be started (error 53)
    bool takesFile;              // started with the export file unless launcherDirect
};

const std::array<LauncherProgram, 4>& launcherPrograms();
const LauncherProgram& launcherProgram(AnalysisProgram program);

// Starts another program without waiting for it. The program and each argument stay separate
// words, never one command line, so no file name can change what is run.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // False when the program could not be started.
    virtual bool startDetached(const std::string& program,
                               const std::vector<std::string>& args) = 0;
};

// The short form of a Windows full name that older programs accept: every folder longer than 8
// characters becomes its first 6 characters followed by "~1" (C:\Mes documents\tp\chute.rrr gives
// C:\Mes do~1\tp\chute.rrr). A file at the root of a drive, and any name without a backslash (a
// name of this system), are returned unchanged. Lengths count characters, not UTF-8 bytes.
std::string shortenpath(const std::string& fullName);

// The launcher's window and controls in the presentation model. Its menu items share their names
// with the main window's own (`mnuexcel`, `mnusynchron`), so every control of the launcher is
// kept under "multitab." + its name; the window itself is "multitab" (visible = shown).
inline constexpr ControlKey kLauncherWindow = key::multitab;
inline constexpr const char* kLauncherCaption = "Tableur";
ControlName launcherControl(const ControlName& name);
// Defines the window (hidden) and its controls; does nothing when they are already defined.
void defineLauncherControls(Presentation& view);

// The window's menu, in display order, for the widget layer: the parent "&Chemin " with its
// items, then "&Fermer". A separator has an empty caption.
struct LauncherMenuItem {
    ControlKey name;
    ControlKey parent;  // `key::menuBar` for the menu bar
    const char* caption;
};
const std::vector<LauncherMenuItem>& launcherMenu();

// What the launcher's commands work on. The launcher owns nothing: it reads and writes the main
// window's state.
struct Launcher {
    Model& state;
    ExchangeState& exchange;
    Presentation& view;
    UserPort& user;
    ProgramStarter& starter;
    IniLocation iniLocation;
};

// The openers. From the main window's Tableur command: programs start without a file and
// "&Fichier de mesures" is disabled. From an export of the main window, or from the video or
// image window's Tableur command: "&Fichier de mesures" is enabled (launcherDirect is left as
// the export or the module set it).
void openLauncherDirect(ExchangeState& exchange, Presentation& view);
void openLauncherWithFile(Presentation& view);
void showLauncher(Presentation& view);

// A picture clicked: asks for the program's location when it names no existing file, then
// starts it, with the shortened export file unless the program is Excel or launcherDirect is
// set, and closes the launcher.
void startProgram(Launcher& launcher, AnalysisProgram program);
// An item of "&Chemin ": asks for the program's location and saves the settings at once.
void choosePath(Launcher& launcher, AnalysisProgram program);
// "&Fichier de mesures": chooses the file handed to the programs.
void chooseMeasureFile(Launcher& launcher);
// "&Fermer".
void closeLauncher(Presentation& view);

// The launcher's own error table: the message for an error number, the program naming the
// message of error 53; nullopt for an error it does not report.
std::optional<std::string> launcherErrorMessage(int errorNumber, AnalysisProgram program);

inline constexpr const char* kExeFilter = "Fichiers exe (*.exe)|*.exe|Tous fichiers (*.*)|*.*";

}  // namespace velmora
