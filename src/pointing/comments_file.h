#pragma once

#include <string>

#include "core/user_port.h"
#include "exchange/launcher.h"

namespace velmora {

// The comment file of a video: its name with the extension replaced by ".txt".
std::string commentFileName(const std::string& videoFile);

// "&Commentaires": the comment file opened in the text editor, the program and the file given to
// the system as separate words. An editor that does not exist is asked for first (for this
// command only); a comment file that does not exist is created empty if the user wants it.
// Errors are shown in a box titled "Gestion des erreurs".
void openComments(UserPort& user, ProgramStarter& starter, const std::string& videoFile,
                  const std::string& editor);

}  // namespace velmora
