#pragma once

#include <optional>
#include <string>

#include "core/user_port.h"

namespace velmora {

// The file errors that file dialogs and program launchers report with their own short texts: a
// name the system refuses, a drive it cannot find, a drive that is not ready. Nullopt for any
// other error.
std::optional<std::string> fileAccessMessage(int errorNumber);

// Shows fileAccessMessage (information icon, title "Gestion des erreurs"); false, with nothing
// shown, for an error outside that list.
bool reportFileAccessError(UserPort& user, int errorNumber);

// 0 when `path` names an existing file, 53 when it names none (an empty path names none), or the
// error number of a path that cannot even be tested.
int probeFile(const std::string& path);

}  // namespace velmora
