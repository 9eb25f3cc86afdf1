#pragma once

#include <string>

#include "pointing/image_module.h"
#include "session/document.h"

namespace velmora {

// The image module's context over the session: the main window's context, the marks of the
// document, the module the session keeps, the measuring tools' colour and the annotations' text
// colour.
ImageContext imageContext(SessionContext& ctx);

// A picture handed to the module ("&Ouvrir" with a picture, once the main window is reset): the
// video window closed if it is open, then the image window loaded with the picture. A picture
// that cannot be read is reported through gestionerreurs (Retry tries again). False when the
// window could not be loaded.
bool openPicturePath(SessionContext& ctx, const std::string& path);

// The image window closed if it is open (the video window is about to open).
void closeImageWindowIfLoaded(SessionContext& ctx);

// The main window's dt changed: status panel 2 of the image window, when it is open, shows it.
void refreshImageDt(SessionContext& ctx);

}  // namespace velmora
