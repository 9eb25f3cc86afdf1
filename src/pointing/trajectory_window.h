#pragma once

#include <string>
#include <vector>

#include "core/presentation.h"
#include "pointing/trajectory_window_state.h"
#include "pointing/video_module.h"

namespace velmora {

// The trajectory window `trajectoire` ("Trajectoire (vidéo)"), beside the video window: the
// marks pointed so far, drawn only from the marks table and the video window's state, in one of
// four display modes, with a grid, a ruler, its ".vid" files and its print. Its controls live in
// the video module's presentation under trajectoryControl(name).

inline constexpr const char* kTrajectoryFilter =
    "Fichiers trajectoires vidéo (*.vid)|*.vid|Tous fichiers (*.*)|*.*";
inline constexpr const char* kTrajectoryCopyPrompt =
    "Impr-écran : Presse-papier ; Alt + Impr-écran : Trajectoire seule ; Echap pour annuler ou "
    "quitter.";
// The part of the window's height that its menu bar and frame take (twips): the drawing spans
// the rest of the load-time height.
inline constexpr double kTrajectoryFrameTwips = 615;

// One item of the window's menu bar, in display order (a parent before its children; a
// separator has an empty caption).
const PointingMenu& trajectoryMenu();

// Defines the window's menus and labels as the window has them when it loads.
void defineTrajectoryControls(Presentation& view, bool twoPoints);

// Loading: the window's state reset, its menus as designed, its size from the main window's, and
// its coordinate system taken from that size. The window stays hidden.
void loadTrajectoryWindow(VideoContext& ctx);
// Shows the window in its normal state, loading it first when it was unloaded (closed).
void showTrajectoryWindow(VideoContext& ctx);
// The coordinate system (0, 0)-(W0, H0 - 615) on the window's surface, enlarged when the video
// would not fit in it (see TrajectoryWindowState::magnification).
void applyTrajectoryScale(VideoContext& ctx);

// `Redessine`: cleared, the orientation sign, a waiting colour taken, then the picture.
void redessine(VideoContext& ctx);
// `traceaxes` of this window: its own orientation sign.
void traceaxesTrajectory(VideoContext& ctx);
// The picture of the checked display mode, without clearing nor taking any colour: `Redessine`
// and the printed page draw it.
void drawTrajectoryPicture(VideoContext& ctx);

// The printed page: the picture drawn on `page` in this window's coordinate system, the first
// marks in palette colour 2, the others in palette colour 1 on white, a black frame, the title
// (cut to 50 characters) at the top in bold underlined red and the comment (cut the same way) at
// the bottom in black. The window itself and its colours stay as they were.
void drawTrajectoryPage(VideoContext& ctx, Surface& page, const std::string& title,
                        const std::string& comment);

// A menu item chosen (its name without the window prefix). "&Imprimer" and "&Copie d'écran"
// belong to the session, which holds the printer.
void trajectoryMenuCommand(VideoContext& ctx, const ControlName& item);
// Checks `item` among the four display modes, unchecking the others.
void checkDisplayMode(Presentation& view, const ControlName& item);
// The checked display mode's name.
ControlName checkedDisplayMode(const Presentation& view);

// The window's size changed, or it was restored: the coordinate system again, the ruler's
// labels hidden, and `Redessine`.
void trajectoryResized(VideoContext& ctx);

// The ruler: the pointer on the window, in its units; button 1 left, 2 right.
void trajectoryMouseDown(VideoContext& ctx, int button, double x, double y);
void trajectoryMouseMove(VideoContext& ctx, bool leftHeld, double x, double y);
void trajectoryMouseUp(VideoContext& ctx, int button, double x, double y);

// A key pressed in the window: during a print or screen-copy wait, Esc cancels it and I goes on.
void trajectoryKeyDown(VideoContext& ctx, int keyCode);

// "&Enregistrer" and "&Ouvrir".
void saveTrajectoryFile(VideoContext& ctx);
void openTrajectoryFile(VideoContext& ctx);
// Opens the file at `path` (UTF-8) as "&Ouvrir" does once the dialog chose it; false when it
// was refused and nothing changed.
bool openTrajectoryPath(VideoContext& ctx, const std::string& path);

}  // namespace velmora
