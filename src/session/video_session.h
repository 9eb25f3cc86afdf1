#pragma once

#include <string>

#include "pointing/video_module.h"
#include "session/document.h"

namespace velmora {

// The video module's context over the session: the main window's context, the marks of the
// document and the module the session keeps.
VideoContext videoContext(SessionContext& ctx);

// The main window's "&Vidéo" (`mnuvidéo`): the table emptied, a video chosen, then as
// openVideoPath.
void videoCommand(SessionContext& ctx);

// A video handed to the module ("&Vidéo", or "&Ouvrir" with a video): the frame duration,
// frames per image and dt of its name, the table empty and holding a measurement, the main
// window reset and laid out again, and the video window loaded. A file that cannot be read is
// reported through gestionerreurs (Retry tries again). False when the window could not be
// loaded.
bool openVideoPath(SessionContext& ctx, const std::string& path);

}  // namespace velmora
