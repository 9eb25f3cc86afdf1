#pragma once

#include <string>

#include "exchange/export_formats.h"
#include "pointing/video_module.h"

namespace velmora {

// The video window `traiteavi`: the user steps through a video image by image, sets a length
// scale by dragging across an object of known length, and clicks one or two marks per image into
// the MeasureTable. Positions over the video are in twips (see kTwipsPerSourcePixel).

inline constexpr const char* kVideoFilter =
    "Fichiers vidéo (*.avi;*.mpg;*.m1v)|*.avi;*.mpg;*.m1v|"
    "Autres vidéos (*.mp4;*.mov;*.m4v;*.mkv;*.webm;*.3gp)|*.mp4;*.mov;*.m4v;*.mkv;*.webm;*.3gp|"
    "Tous fichiers (*.*)|*.*";
inline constexpr const char* kScaleFirstPrompt =
    "Utiliser le menu 'Initialiser>Echelle' pour définir l'échelle du mouvement";
inline constexpr const char* kUnevenFramesMessage =
    "Les images de cette vidéo ne sont pas régulièrement espacées dans le temps : le temps de "
    "chaque image sera celui que le fichier indique. Le menu 'Initialiser>Intervalle de temps' "
    "impose un intervalle constant.";

// Whether a name is that of a video: "avi", "mpg" or "m1v" at its end (exact case, as the main
// Open command decides), or a video file of today's cameras and phones (MP4, MOV, ... in any
// case).
bool isVideoName(const std::string& name);
// Frames read per image for a file: 3 for MPEG-1 files ("mpg", "m1v"), 1 for the others.
int framesPerImageFor(const std::string& name);

// The main window's dt displays and status panel 2 of the video window ("dt = " + 1000·dt +
// " ms").
void showVideoDt(VideoContext& ctx);

// Loading the window, once the command that loads it has set the file name, the frames per image
// and dt: everything back to its state at loading, the marks forgotten, the file given to the
// media control, which proposes the frame duration the file declares. Raises the frame source's
// VbError when the file cannot be read (the window then stays closed).
void loadVideoWindow(VideoContext& ctx);

// A menu item of the window chosen, or a parent menu opened.
void videoMenuCommand(VideoContext& ctx, const ControlName& menu);
// Whether choosing `menu` runs a command of the window (its own or a shared one).
bool videoMenuHasCommand(const ControlName& menu);
void videoMenuOpened(VideoContext& ctx, const ControlName& menu);

// The mouse over the video, at (x, y) twips of the source image; button 1 left, 2 right.
void videoMouseDown(VideoContext& ctx, int button, double x, double y);
void videoMouseUp(VideoContext& ctx, int button, double x, double y);

// The arrows "Image suivante" (`Picavant`) and "Image précédente" (`Picarriere`).
void nextImage(VideoContext& ctx);
void previousImage(VideoContext& ctx);
// Enter in `TxtvalN`, holding `text`.
void imageNumberEntered(VideoContext& ctx, const std::string& text);
// The media control's position changed to p (the window's position bar, or a handler of the
// module after moving it).
void positionChange(VideoContext& ctx, long p);
// The user moved the position bar to frame p.
void positionBarMoved(VideoContext& ctx, long p);
// The selection's start or end put at the current position.
void markSelectionStart(VideoContext& ctx);
void markSelectionEnd(VideoContext& ctx);
// The window closed by its close box: as "&Fermer".
void closeVideoWindow(VideoContext& ctx);

// `traceaxes`: the orientation sign in the video window and in the trajectory window.
void traceaxes(VideoContext& ctx);
// "&Réinitialiser": the pointing starts again.
void reinitialiseVideo(VideoContext& ctx);

}  // namespace velmora
