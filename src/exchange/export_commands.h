#pragma once

#include <string>

#include "core/model.h"
#include "core/trajectory_table.h"
#include "core/user_port.h"
#include "exchange/exchange_context.h"
#include "exchange/export_formats.h"

namespace velmora {

// The name the export dialog proposes: the previous file title without its last four
// characters (its extension), followed by `extension`; a title shorter than four characters is
// proposed as it is.
std::string proposedExportName(const std::string& previousTitle, const std::string& extension);

// The folder of a file chosen in a file dialog, made absolute: where the next dialog opens.
std::string folderOfChosenFile(const std::string& path);

// Puts `bytes` in the place of the file `path` (UTF-8) through replaceFile, so a write that fails
// (disk full, protected folder or file) leaves the previous file whole. Returns 0, or the error
// table's number of the failure.
int writeFileReplacing(const std::string& path, const std::string& bytes);

// The dialog and the file of every window's `exporte`: asks for the file (the format is the one
// the menu chose, `format`, whatever type the user picks in the dialog), asks before
// replacing an existing file, leaves the full name in `exportFileName`, writes `contents`.
// `dialogTitle` is the window's own dialog's last file title: it makes the proposed name and
// receives the new title; `dialogFolder` is the folder the dialog opens in and receives the
// chosen file's folder. `launcherDirect` is cleared first, so the launcher then starts the
// programs on the new file. Cancel, an empty name and "Non" write nothing; a failed write is
// reported through gestionerreurs (Retry writes again). True when the file was written.
bool exportToChosenFile(UserPort& user, Model& state, ExchangeState& exchange,
                        std::string& dialogTitle, std::string& dialogFolder, ExportFormat format,
                        const std::string& contents);

// The file contents of the main window's trajectory (the batch command line uses it too).
std::string exportMainTable(const Model& state, const TrajectoryTable& table, ExportFormat format);

// The main window's `exporte`: the format is the one at the settings' `filterIndex`, as the menu
// handler set it; a number no format has exports nothing.
void exporte(ExchangeContext& context);

// The menu handlers of Outils > Tableau > Exporter: keep the format's filter index in the
// settings, clear launcherDirect, enable the launcher's "&Fichier de mesures", export, then show
// the launcher (also after a cancel).
void exportMenu(ExchangeContext& context, ExportFormat format);

// The main window's Tableur command: the launcher, programs started without a file.
void tableurMenu(ExchangeContext& context);

}  // namespace velmora
