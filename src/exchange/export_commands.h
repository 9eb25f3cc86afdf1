#pragma once

#include <string>

#include "exchange/exchange_context.h"
#include "core/model.h"
#include "core/trajectory_table.h"
#include "core/user_port.h"

namespace velmora {


inline constexpr const char* kExportFilter =
    "Excel (*.xls)|*.xls|Regressi (*.rrr)|*.rrr|Regressi pour Windows (*.rw3)|*.rw3|"
    "Synchronie (*.txt)|*.txt";

// The name the export dialog proposes: the previous file title without its last four
// characters (its extension), followed by `extension`; a title shorter than four characters is
// proposed as it is.
std::string proposedExportName(const std::string& previousTitle, const std::string& extension);

// Writes `bytes` to a temporary file beside `path`, then puts it in the place of `path`, so a
// write that fails (disk full, protected folder or file) leaves the previous file whole. False
// when nothing was replaced.
bool writeFileReplacing(const std::string& path, const std::string& bytes);

// The dialog and the file of every window's `exporte`: asks for the file (the format is the one
// the menu chose, `formatIndex`, whatever type the user picks in the dialog), asks before
// replacing an existing file, leaves the full name in `exportFileName`, writes `contents`.
// `dialogTitle` is the window's own dialog's last file title: it makes the proposed name and
// receives the new title. `launcherDirect` is cleared first, so the launcher then starts the
// programs on the new file. Cancel, an empty name and "Non" write nothing; a failed write is
// skipped silently, as the export has always done. True when the file was written.
bool exportToChosenFile(UserPort& user, Model& state, ExchangeState& exchange,
                        std::string& dialogTitle,
                        int formatIndex, const std::string& contents);

// The file contents of the main window's trajectory for filter index 1..4 (the batch command
// line uses it too).
std::string exportMainTable(const Model& state, const TrajectoryTable& table,
                            int formatIndex);

// The main window's `exporte`: the format is `filterIndex` as the menu handler set it.
void exporte(ExchangeContext& context);

// The menu handlers of Outils > Tableau > Exporter: set the format, clear launcherDirect, enable
// the launcher's "&Fichier de mesures", export, then show the launcher (also after a cancel).
void exportMenu(ExchangeContext& context, int formatIndex);

// The main window's Tableur command: the launcher, programs started without a file.
void tableurMenu(ExchangeContext& context);


}  // namespace velmora
