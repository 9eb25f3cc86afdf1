#include "video/video_window_controls.h"

#include "video/trajectory_window.h"

namespace velmora {

namespace {

VideoMenuItem item(const char* name, const char* parent, const char* caption) {
    return {name, parent, caption};
}

const std::vector<VideoMenuItem> kMenu{
    item("mnuouvrir", "", "&Ouvrir"),
    item("mnuinitialiser", "", "&Initialiser"),
    item("mnuechelle", "mnuinitialiser", "&Echelle"),
    item("mnunpoints", "mnuinitialiser", "&Nombre de points"),
    {"mnu1point", "mnunpoints", "&1 point", true, true},
    item("mnu2points", "mnunpoints", "&2 points"),
    item("mnuorientation", "mnuinitialiser", "&Orientation"),
    {"mnuyverslebas", "mnuorientation", "y vers le &Bas", true, true},
    item("mnuyverslehaut", "mnuorientation", "y vers le &Haut"),
    item("mnusepdt", "mnuinitialiser", ""),
    item("mnudt", "mnuinitialiser", "&Intervalle de temps"),
    item("mnuoptions", "mnuinitialiser", "&Options"),
    item("mnusepreinit", "mnuinitialiser", ""),
    item("mnureinitialiser", "mnuinitialiser", "&Réinitialiser"),
    {"mnualigner", "", "&Aligner", false},
    item("mnuaxex", "mnualigner", "Axe &x"),
    item("mnuaxey", "mnualigner", "Axe &y"),
    item("mnufenetre", "", "&Fenêtre"),
    item("mnutrajectoire", "mnufenetre", "&Trajectoire"),
    item("mnucommentaires", "mnufenetre", "&Commentaires"),
    item("mnuexporter", "", "E&xporter"),
    item("mnuexcel", "mnuexporter", "&Excel"),
    item("mnuregressi", "mnuexporter", "Regressi pour DOS/&Généris"),
    item("mnuregwin", "mnuexporter", "&Regressi pour Windows"),
    item("mnusynchron", "mnuexporter", "&Synchronie"),
    item("mnutableur", "", "&Tableur"),
    item("mnuretour", "", "&Retour"),
    item("mnupremierpoint", "mnuretour", "&Premier point"),
    {"mnusecondpoint", "mnuretour", "&Second point", true, false, false},
    item("mnufermer", "", "&Fermer"),
    item("mnuaide", "", "&?"),
};

ControlState label(const std::string& caption, bool enabled = true) {
    ControlState c;
    c.caption = caption;
    c.enabled = enabled;
    return c;
}

}  // namespace

std::string trajectoryControl(const std::string& name) {
    return std::string(kTrajectoryWindow) + "." + name;
}

const std::vector<VideoMenuItem>& videoMenu() { return kMenu; }

void defineVideoControls(Presentation& view) {
    ControlState window;
    window.caption = kVideoCaption;
    window.visible = false;
    view.define(kVideoWindow, window);
    ControlState trajectory;
    trajectory.caption = kTrajectoryCaption;
    trajectory.visible = false;
    view.define(kTrajectoryWindow, trajectory);

    for (const VideoMenuItem& m : kMenu) {
        ControlState c;
        c.caption = m.caption;
        c.enabled = m.enabledAtStart;
        c.checked = m.checkedAtStart;
        c.visible = m.visibleAtStart;
        c.parent = m.parent;
        view.define(m.name, c);
    }

    view.define("lblx", label("x (m)"));
    view.define("lbly", label("y (m)"));
    view.define("lblt", label("t (s)"));
    view.define("lblN", label("N"));
    for (const char* value : kValueLabels) view.define(value, label("0", false));
    view.define("TxtvalN", label("0"));
    ControlState previous = label("");
    previous.caption = "Image précédente";
    view.define("Picarriere", previous);
    ControlState next = label("");
    next.caption = "Image suivante";
    view.define("Picavant", next);

    defineTrajectoryControls(view, false);

    for (auto& panel : view.status) panel = StatusPanel{};
    view.statusBarVisible = true;
}

}  // namespace velmora
