#include "help/documentation.h"

#include <iterator>
#include <optional>

#include "core/error_report.h"
#include "core/file_access.h"
#include "core/vb_error.h"

namespace velmora {

namespace {

enum class Probe { Found, Missing, Stop };

// Tests a stored path: a file found, a path to ask for (after telling why when it is not even a
// valid name), or an error that ends the command.
Probe probeStored(UserPort& user, const std::string& path) {
    const int number = probeFile(path);
    if (number == 0) return Probe::Found;
    if (number == err::kFileNotFound) return Probe::Missing;
    return reportFileAccessError(user, number) ? Probe::Missing : Probe::Stop;
}

// Tells what to look for, then asks for the file; the answer (or the proposed name when the
// dialog gives an empty one) is stored and the settings are written at once.
bool askPath(DocumentationLauncher& l, std::string& path, const std::string& text,
             const char* title, const char* filter, const char* proposed) {
    l.user.message(text, title, MessageIcon::Information, MessageButtons::Ok);
    FileDialogRequest request;
    request.filter = filter;
    request.filterIndex = 1;
    request.proposedName = proposed;
    const auto chosen = l.user.openFile(request);
    if (!chosen) return false;
    path = chosen->path.empty() ? std::string(proposed) : chosen->path;
    sauveini(l.ini, l.iniLocation, l.user);
    return true;
}

bool isShipped(const std::string& path, const std::string& shipped) {
    return path.empty() || path == shipped;
}

}  // namespace

std::string browserQuestionText() {
    const char* const lines[] = {"Sélectionner Iexplore.exe, situé probablement dans le dossier",
                                 "C:\\Programm Files\\Internet Explorer",
                                 "",
                                 "ou",
                                 "",
                                 "Netscape.exe, situé probablement dans le dossier",
                                 "C:\\Program Files\\Netscape\\Communicator\\Program"};
    std::string text = lines[0];
    for (std::size_t i = 1; i < std::size(lines); ++i) text += std::string("\r") + lines[i];
    return text;
}

void documentationCommand(DocumentationLauncher& l) {
    const IniSettings shipped;

    // The browser: the stored one, the desktop's own when the stored path is still the one
    // shipped, or the one the user points to.
    bool desktopBrowser = false;
    switch (probeStored(l.user, l.ini.browserPath)) {
        case Probe::Found:
            break;
        case Probe::Stop:
            return;
        case Probe::Missing:
            if (l.place.desktopBrowser && isShipped(l.ini.browserPath, shipped.browserPath)) {
                desktopBrowser = true;
            } else if (!askPath(l, l.ini.browserPath, browserQuestionText(), kBrowserQuestionTitle,
                                kBrowserFilter, "Iexplore.exe")) {
                return;
            }
            break;
    }

    // The page: the stored one, the installed guide when the stored path is still the one
    // shipped, or the one the user points to.
    std::string page = l.ini.documentationPath;
    switch (probeStored(l.user, l.ini.documentationPath)) {
        case Probe::Found:
            break;
        case Probe::Stop:
            return;
        case Probe::Missing:
            if (!l.place.installedPage.empty() && probeFile(l.place.installedPage) == 0 &&
                isShipped(l.ini.documentationPath, shipped.documentationPath)) {
                page = l.place.installedPage;
            } else if (!askPath(l, l.ini.documentationPath, kPageQuestionText, kPageQuestionTitle,
                                kPageFilter, "DocVelmora.htm")) {
                return;
            } else {
                page = l.ini.documentationPath;
            }
            break;
    }

    if (desktopBrowser) {
        if (!l.shell.openLocalFile(page)) {
            l.user.message("Aucun navigateur n'a pu ouvrir la documentation :\r" + page,
                           kErrorTitle, MessageIcon::Information, MessageButtons::Ok);
        }
    } else if (!l.shell.startDetached(l.ini.browserPath, {page})) {
        l.user.message("Le navigateur n'a pas pu être lancé :\r" + l.ini.browserPath, kErrorTitle,
                       MessageIcon::Information, MessageButtons::Ok);
    }
}

}  // namespace velmora
