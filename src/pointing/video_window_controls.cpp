/*
 * Defines the presentation model of the video window and its hidden trajectory window: the shared
 * pointing menu with the video window's own items under "Initialiser" and a "Fenêtre" menu, then
 * every control in its state at loading.
 */
#include "pointing/video_window_controls.h"

#include "core/control_keys.h"
#include "pointing/trajectory_window.h"

namespace velmora {

namespace {

// The first list adds five items under "Initialiser", two of them with empty captions; the third
// list adds the "Fenêtre" menu to the menu bar with its two items.
const PointingMenu kMenu = pointingMenu(
    {
        menuItem(key::mnusepdt, key::mnuinitialiser, ""),
        menuItem(key::mnudt, key::mnuinitialiser, "&Intervalle de temps"),
        menuItem(key::mnuoptions, key::mnuinitialiser, "&Options"),
        menuItem(key::mnusepreinit, key::mnuinitialiser, ""),
        menuItem(key::mnureinitialiser, key::mnuinitialiser, "&Réinitialiser"),
    },
    {}, false,
    {
        menuItem(key::mnufenetre, key::menuBar, "&Fenêtre"),
        menuItem(key::mnutrajectoire, key::mnufenetre, "&Trajectoire"),
        menuItem(key::mnucommentaires, key::mnufenetre, "&Commentaires"),
    },
    {});

}  // namespace

ControlName trajectoryControl(const ControlName& name) {
    return ControlName::member(kTrajectoryWindow, name);
}

const PointingMenu& videoMenu() { return kMenu; }

void defineVideoControls(Presentation& view) {
    definePointingControls(view, kVideoWindow, kVideoCaption, kMenu, false);
    ControlState trajectory;
    trajectory.caption = kTrajectoryCaption;
    // The trajectory window stays hidden until a command shows it.
    trajectory.visible = false;
    view.define(kTrajectoryWindow, trajectory);
    view.define(key::TxtvalN, labelControl("0"));
    view.define(key::Picarriere, labelControl("Image précédente"));
    view.define(key::Picavant, labelControl("Image suivante"));
    defineTrajectoryControls(view, false);
}

}  // namespace velmora
