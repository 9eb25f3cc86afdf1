/*
 * Holds the four analysis programs' rows and the launcher's menu, defines the launcher window's
 * controls in the presentation model, and runs its commands. startProgram finds a program's row by
 * its enumerator, probes the path kept in the settings member that row points at, asks for a
 * location when the probe fails and saves the settings, then starts the program detached. It
 * passes the shortened export file when the row takes a file and launcherDirect is clear. The
 * openers set launcherDirect and the "&Fichier de mesures" item before showing the window, and
 * startProgram reads what they set.
 */
#include "exchange/launcher.h"

#include "core/control_keys.h"
#include "core/error_report.h"
#include "core/file_access.h"
#include "core/vb_error.h"
#include "exchange/utf8_text.h"

namespace velmora {

namespace {

// The rows follow the order of AnalysisProgram, because launcherProgram indexes this array by the
// enumerator's value; reordering them would give one program another's paths and messages.
const std::array<LauncherProgram, 4> kPrograms{{
    {AnalysisProgram::Generis, key::picgénéris, "Cliquer pour lancer Généris", key::mnuGénéris,
     "&Généris", &IniSettings::generisPath, "Généris.exe", "Généris.exe",
     "Sélectionner Généris.exe, situé probablement dans le dossier Jeulin", "Chemin de Généris",
     "Generis.exe introuvable", true},
    {AnalysisProgram::Regressi, key::Picrégressi, "Cliquer pour lancer Regressi", key::Mnuregressi,
     "&Regressi", &IniSettings::regressiPath, "Regressi.exe", "Regressi.exe",
     "Sélectionner Regressi.exe, situé probablement dans le dossier Regressi", "Chemin de Regressi",
     "Regressi.exe introuvable", true},
    {AnalysisProgram::Synchronie, key::Picsynchron, "Cliquer pour lancer Synchroniel",
     key::mnusynchron, "&Synchronie", &IniSettings::synchroniePath, "Sychron.exe", "Synchron.exe",
     "Sélectionner Synchron.exe, situé probablement dans le dossier Synchron",
     "Chemin de Synchronie", "Synchron.exe introuvable", true},
    {AnalysisProgram::Excel, key::Picexcel, "Cliquer pour lancer Excel", key::mnuexcel, "&Excel",
     &IniSettings::excelPath, "Excel.exe", "Excel.exe",
     "Sélectionner Excel.exe, situé probablement dans le dossier Program files", "Chemin d'Excel",
     "Excel.exe introuvable", false},
}};

// The four items under "&Chemin " use the same keys as the pathMenu of the program rows; every
// entry is defined under the launcher's prefix by defineLauncherControls.
const std::vector<LauncherMenuItem> kMenu{
    {key::mnuchemin, key::menuBar, "&Chemin "},
    {key::mnuGénéris, key::mnuchemin, "&Généris"},
    {key::Mnuregressi, key::mnuchemin, "&Regressi"},
    {key::mnusynchron, key::mnuchemin, "&Synchronie"},
    {key::mnuexcel, key::mnuchemin, "&Excel"},
    {key::mnusep, key::mnuchemin, ""},
    {key::mnufichmesures, key::mnuchemin, "&Fichier de mesures"},
    {key::mnufermer, key::menuBar, "&Fermer"},
};

// Shows the message of the launcher's table; false when the error is not in the table (the
// caller then ends its command silently or ignores the error).
bool reportLauncherError(UserPort& user, int number, AnalysisProgram program) {
    const auto text = launcherErrorMessage(number, program);
    if (!text) return false;
    user.message(*text, kErrorTitle, MessageIcon::Information, MessageButtons::Ok);
    return true;
}

// Filter index 1 opens the dialog on the first type of kExeFilter, the programs.
FileDialogRequest exeRequest(const std::string& proposedName) {
    FileDialogRequest request;
    request.filter = kExeFilter;
    request.filterIndex = 1;
    request.proposedName = proposedName;
    return request;
}

}  // namespace

const std::array<LauncherProgram, 4>& launcherPrograms() { return kPrograms; }

const LauncherProgram& launcherProgram(AnalysisProgram program) {
    // The enumerator's value is the row index: Excel, value 3, gets the fourth row.
    return kPrograms[static_cast<std::size_t>(program)];
}

// The part after the last backslash, the file name, is never shortened, and a folder of exactly 8
// characters stays whole. For example, in C:\Programmes\a.exe, "Programmes" has 10 characters and
// becomes "Progra~1".
std::string shortenpath(const std::string& fullName) {
    std::vector<std::size_t> slashes;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        if (fullName[i] == '\\') slashes.push_back(i);
    }
    if (slashes.size() <= 1) return fullName;
    // The drive ("C:\") is kept; then each folder between two backslashes is shortened.
    std::string out = fullName.substr(0, slashes.front() + 1);
    for (std::size_t j = 0; j + 1 < slashes.size(); ++j) {
        const std::string folder = fullName.substr(slashes[j] + 1, slashes[j + 1] - slashes[j] - 1);
        out += utf8::length(folder) <= 8 ? folder : utf8::left(folder, 6) + "~1";
        out += '\\';
    }
    out += fullName.substr(slashes.back() + 1);
    return out;
}

ControlName launcherControl(const ControlName& name) {
    return ControlName::member(kLauncherWindow, name);
}

void defineLauncherControls(Presentation& view) {
    // A second call defines nothing, so the window's current visibility and the items' enabled
    // states stay as they are.
    if (view.has(kLauncherWindow)) return;
    ControlState window;
    window.caption = kLauncherCaption;
    window.visible = false;
    // Twips, fixed by the window's design.
    window.place(3225, 3555, 7440, 1470);
    view.define(kLauncherWindow, window);
    for (const auto& p : kPrograms) {
        ControlState picture;
        picture.caption = p.tooltip;  // a picture's caption is its tooltip
        view.define(launcherControl(p.picture), picture);
    }
    for (const auto& item : kMenu) {
        ControlState menu;
        menu.caption = item.caption;
        view.define(launcherControl(item.name), menu);
    }
}

const std::vector<LauncherMenuItem>& launcherMenu() { return kMenu; }

void showLauncher(Presentation& view) { view[kLauncherWindow].visible = true; }

void closeLauncher(Presentation& view) { view[kLauncherWindow].visible = false; }

// With launcherDirect set, startProgram hands no file to any program.
void openLauncherDirect(ExchangeState& exchange, Presentation& view) {
    exchange.launcherDirect = true;
    view[launcherControl(key::mnufichmesures)].enabled = false;
    showLauncher(view);
}

// launcherDirect is left untouched here, so a start still follows what the export or the module
// set.
void openLauncherWithFile(Presentation& view) {
    view[launcherControl(key::mnufichmesures)].enabled = true;
    showLauncher(view);
}

std::optional<std::string> launcherErrorMessage(int errorNumber, AnalysisProgram program) {
    if (errorNumber == err::kFileNotFound) {
        return std::string(launcherProgram(program).missingMessage);
    }
    return fileAccessMessage(errorNumber);
}

void startProgram(Launcher& l, AnalysisProgram program) {
    const LauncherProgram& p = launcherProgram(program);
    // A reference into the settings, so the assignment below changes the settings themselves, and
    // sauveini writes the new value.
    std::string& path = l.state.ini.*p.path;

    // Traced: a probe of 0 starts at once; error 53 goes straight to the prompt; another number
    // with a message is shown and then prompted for; a number without a message returns.
    const int probe = probeFile(path);
    if (probe != 0 && probe != err::kFileNotFound) {
        // A path that cannot be tested is reported, then asked for like a missing one; any
        // other error ends the start.
        if (!reportLauncherError(l.user, probe, program)) return;
    }
    if (probe != 0) {
        l.user.message(p.prompt, p.promptTitle, MessageIcon::Information, MessageButtons::Ok);
        const auto chosen = l.user.openFile(exeRequest(p.startName));
        if (!chosen) return;  // cancelled: nothing starts and the old path stays
        // An empty choice falls back to the proposed name, the row's startName.
        path = chosen->path.empty() ? std::string(p.startName) : chosen->path;
        // The settings are saved before the start, so a start that fails still keeps the chosen
        // path.
        sauveini(l.state.ini, l.iniLocation, l.user);
    }

    std::vector<std::string> args;
    // Excel's row has takesFile false, so it never receives a file; an empty exportFileName gives
    // no argument either.
    if (p.takesFile && !l.exchange.launcherDirect && !l.exchange.exportFileName.empty()) {
        args.push_back(shortenpath(l.exchange.exportFileName));
    }
    // Any failed start is reported as error 53 with the program's missingMessage, and the launcher
    // closes in both cases.
    if (!l.starter.startDetached(path, args)) {
        reportLauncherError(l.user, err::kFileNotFound, program);
    }
    closeLauncher(l.view);
}

void choosePath(Launcher& l, AnalysisProgram program) {
    const LauncherProgram& p = launcherProgram(program);
    // Without a choice the dialog keeps the name it proposed, and that name becomes the path.
    const auto chosen = l.user.openFile(exeRequest(p.pathMenuName));
    // Even a cancel replaces the stored path with pathMenuName, and that value is saved.
    l.state.ini.*p.path =
        chosen && !chosen->path.empty() ? chosen->path : std::string(p.pathMenuName);
    sauveini(l.state.ini, l.iniLocation, l.user);
}

void chooseMeasureFile(Launcher& l) {
    FileDialogRequest request = exeRequest(l.exchange.exportFileName);
    // Export files are not programs: the dialog opens on "Tous fichiers" so that they show.
    request.filterIndex = 2;
    const auto chosen = l.user.openFile(request);
    // A cancel or an empty name keeps the previous export file; nothing is written to the settings
    // here.
    if (chosen && !chosen->path.empty()) l.exchange.exportFileName = chosen->path;
}

}  // namespace velmora
