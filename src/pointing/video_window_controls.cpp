#include "pointing/video_window_controls.h"

#include "pointing/trajectory_window.h"

namespace velmora {

namespace {

const PointingMenu kMenu = pointingMenu(
    {
        menuItem("mnusepdt", "mnuinitialiser", ""),
        menuItem("mnudt", "mnuinitialiser", "&Intervalle de temps"),
        menuItem("mnuoptions", "mnuinitialiser", "&Options"),
        menuItem("mnusepreinit", "mnuinitialiser", ""),
        menuItem("mnureinitialiser", "mnuinitialiser", "&Réinitialiser"),
    },
    {}, false,
    {
        menuItem("mnufenetre", "", "&Fenêtre"),
        menuItem("mnutrajectoire", "mnufenetre", "&Trajectoire"),
        menuItem("mnucommentaires", "mnufenetre", "&Commentaires"),
    },
    {});

}  // namespace

std::string trajectoryControl(const std::string& name) {
    return std::string(kTrajectoryWindow) + "." + name;
}

const PointingMenu& videoMenu() { return kMenu; }

void defineVideoControls(Presentation& view) {
    definePointingControls(view, kVideoWindow, kVideoCaption, kMenu, false);
    ControlState trajectory;
    trajectory.caption = kTrajectoryCaption;
    trajectory.visible = false;
    view.define(kTrajectoryWindow, trajectory);
    view.define("TxtvalN", labelControl("0"));
    view.define("Picarriere", labelControl("Image précédente"));
    view.define("Picavant", labelControl("Image suivante"));
    defineTrajectoryControls(view, false);
}

}  // namespace velmora
