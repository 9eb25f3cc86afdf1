/*
 * Exports the trajectory table to a file the user chooses. The name is proposed from the last
 * dialog title, and the chosen title and folder are stored back for the next dialog. The user is
 * asked before an existing file is replaced, and write failures become error numbers handed to
 * gestionerreurs. exporte picks the format from ini.filterIndex; exportMenu sets that index from
 * the requested format first, and tableurMenu only opens the launcher.
 */
#include "exchange/export_commands.h"

#include <filesystem>
#include <system_error>

#include "core/control_keys.h"
#include "core/error_report.h"
#include "core/file_replace.h"
#include "core/vb_error.h"
#include "exchange/launcher.h"
#include "exchange/utf8_text.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

constexpr const char* kReplaceTitle = "Enregistrement";
constexpr const char* kReplaceQuestion = " existe déjà. Voulez-vous le remplacer ? ";

// Our names are UTF-8; u8path keeps them intact on Windows too.
fs::path pathOf(const std::string& name) { return fs::u8path(name); }

// The last path component. It is empty for a path ending in a separator, which makes the export
// give up.
std::string fileTitle(const std::string& path) { return pathOf(path).filename().u8string(); }

}  // namespace

// Drops the last four UTF-8 characters and appends the extension. For example, "mesures.dat" with
// ".csv" gives "mesures.csv"; a title shorter than four characters comes back unchanged.
std::string proposedExportName(const std::string& previousTitle, const std::string& extension) {
    const std::size_t length = utf8::length(previousTitle);
    if (length < 4) return previousTitle;
    return utf8::left(previousTitle, length - 4) + extension;
}

// Empty when the absolute path cannot be formed.
std::string folderOfChosenFile(const std::string& path) {
    std::error_code ec;
    const fs::path full = fs::absolute(pathOf(path), ec);
    return ec ? std::string() : full.parent_path().u8string();
}

// Returns 0 on success, else the error number that the caller raises.
int writeFileReplacing(const std::string& path, const std::string& bytes) {
    return replaceFile(pathOf(path), bytes);
}

bool exportToChosenFile(UserPort& user, Model& state, ExchangeState& exchange,
                        std::string& dialogTitle, std::string& dialogFolder, ExportFormat format,
                        const std::string& contents) {
    // Cleared whether or not the export goes ahead.
    exchange.launcherDirect = false;
    FileDialogRequest request;
    request.filter = exportDialogFilter();
    request.filterIndex = state.ini.filterIndex;
    request.defaultExtension = exportExtension(format);
    request.proposedName = proposedExportName(dialogTitle, request.defaultExtension);
    request.directory = dialogFolder;
    const auto chosen = user.saveFile(request);
    if (!chosen) return false;
    const std::string title = fileTitle(chosen->path);
    if (title.empty()) return false;
    // Title and folder are remembered before the replace question, so a declined overwrite still
    // keeps the choice.
    dialogTitle = title;
    dialogFolder = folderOfChosenFile(chosen->path);

    std::error_code ec;
    // If checking fails, the error code is set and exists returns false, so no replace question is
    // asked.
    if (fs::exists(pathOf(chosen->path), ec)) {
        const Answer answer = user.message(title + kReplaceQuestion, kReplaceTitle,
                                           MessageIcon::Question, MessageButtons::YesNo);
        if (answer != Answer::Yes) return false;
    }
    exchange.exportFileName = chosen->path;
    // A non-zero result from the write becomes a VbError whose number goes to gestionerreurs with
    // the same user.
    return runWithErrorAnswers(
        [&] {
            if (const int number = writeFileReplacing(chosen->path, contents)) {
                throw VbError(number);
            }
        },
        [&](const VbError& error) { return gestionerreurs(user, error.number()); });
}

std::string exportMainTable(const Model& state, const TrajectoryTable& table, ExportFormat format) {
    const ExportSource source =
        mainWindowSource(table, state.dt, state.frame.originXm, state.frame.originYm,
                         state.formats.formatValue, state.decimalSeparator());
    return writeExport(source, format);
}

void exporte(ExchangeContext& c) {
    const ExportFormatRow* format = exportFormatAtFilterIndex(c.state.ini.filterIndex);
    // No row matches this filter index, so nothing is exported.
    if (format == nullptr) return;
    exportToChosenFile(c.user, c.state, c.exchange, c.exchange.lastDialogTitle,
                       c.exchange.lastDialogFolder, format->id,
                       exportMainTable(c.state, c.table, format->id));
}

void exportMenu(ExchangeContext& c, ExportFormat format) {
    defineLauncherControls(c.view);
    // Set first so that exporte finds this format's row and the dialog opens with that filter
    // selected.
    c.state.ini.filterIndex = static_cast<std::int16_t>(exportFormatRow(format).filterIndex);
    c.exchange.launcherDirect = false;
    c.view[launcherControl(key::mnufichmesures)].enabled = true;
    exporte(c);
    // The launcher is shown after the export, whether or not a file was written.
    showLauncher(c.view);
}

void tableurMenu(ExchangeContext& c) {
    defineLauncherControls(c.view);
    openLauncherDirect(c.exchange, c.view);
}

}  // namespace velmora
