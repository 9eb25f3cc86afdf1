#pragma once

#include <string>

#include "core/context.h"
#include "core/simulation_state.h"
#include "core/trajectory_table.h"
#include "core/user_port.h"

namespace velmora {

class MainController;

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
bool exportToChosenFile(UserPort& user, SimulationState& state, std::string& dialogTitle,
                        int formatIndex, const std::string& contents);

// The file contents of the main window's trajectory for filter index 1..4 (the batch command
// line uses it too).
std::string exportMainTable(const SimulationState& state, const TrajectoryTable& table,
                            int formatIndex);

// The main window's `exporte`: the format is `filterIndex` as the menu handler set it.
void exporte(Context& context);

// The menu handlers of Outils > Tableau > Exporter: set the format, clear launcherDirect, enable
// the launcher's "&Fichier de mesures", export, then show the launcher (also after a cancel).
void exportMenu(Context& context, int formatIndex);

// The main window's Tableur command: the launcher, programs started without a file.
void tableurMenu(Context& context);

// Registers mnuexcel, mnuregressi, mnuregwin, mnusynchron and mnutableur, and defines the
// launcher's controls in the presentation model.
void registerExportCommands(MainController& controller);

}  // namespace velmora
