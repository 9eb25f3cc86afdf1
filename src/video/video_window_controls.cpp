/*
 * Sets up the controls of the video window and the trajectory window as they are when they load.
 * The menu table is turned into controls in table order, so each parent is defined before its
 * children, and each is named by a prefix plus its item name. The window controls come first, both
 * hidden, then the menus, labels, image number and arrows, the trajectory window's controls, and
 * finally the status panels.
 */
#include "video/video_window_controls.h"

#include "video/trajectory_window.h"

namespace velmora {

namespace {

// Entries in braces override the loading states: "1 point" and "y vers le Bas" start checked,
// "Aligner" starts disabled and "Second point" starts hidden. Entries with an empty caption are
// separators.
const std::vector<VideoMenuItem> kMenu{
    menuItem("mnuouvrir", "", "&Ouvrir"),
    menuItem("mnuinitialiser", "", "&Initialiser"),
    menuItem("mnuechelle", "mnuinitialiser", "&Echelle"),
    menuItem("mnunpoints", "mnuinitialiser", "&Nombre de points"),
    {"mnu1point", "mnunpoints", "&1 point", true, true},
    menuItem("mnu2points", "mnunpoints", "&2 points"),
    menuItem("mnuorientation", "mnuinitialiser", "&Orientation"),
    {"mnuyverslebas", "mnuorientation", "y vers le &Bas", true, true},
    menuItem("mnuyverslehaut", "mnuorientation", "y vers le &Haut"),
    menuItem("mnusepdt", "mnuinitialiser", ""),
    menuItem("mnudt", "mnuinitialiser", "&Intervalle de temps"),
    menuItem("mnuoptions", "mnuinitialiser", "&Options"),
    menuItem("mnusepreinit", "mnuinitialiser", ""),
    menuItem("mnureinitialiser", "mnuinitialiser", "&Réinitialiser"),
    {"mnualigner", "", "&Aligner", false},
    menuItem("mnuaxex", "mnualigner", "Axe &x"),
    menuItem("mnuaxey", "mnualigner", "Axe &y"),
    menuItem("mnufenetre", "", "&Fenêtre"),
    menuItem("mnutrajectoire", "mnufenetre", "&Trajectoire"),
    menuItem("mnucommentaires", "mnufenetre", "&Commentaires"),
    menuItem("mnuexporter", "", "E&xporter"),
    menuItem("mnuexcel", "mnuexporter", "&Excel"),
    menuItem("mnuregressi", "mnuexporter", "Regressi pour DOS/&Généris"),
    menuItem("mnuregwin", "mnuexporter", "&Regressi pour Windows"),
    menuItem("mnusynchron", "mnuexporter", "&Synchronie"),
    menuItem("mnutableur", "", "&Tableur"),
    menuItem("mnuretour", "", "&Retour"),
    menuItem("mnupremierpoint", "mnuretour", "&Premier point"),
    {"mnusecondpoint", "mnuretour", "&Second point", true, false, false},
    menuItem("mnufermer", "", "&Fermer"),
    menuItem("mnuaide", "", "&?"),
};

// Only the caption and the enabled flag are set; every other field keeps its ControlState default.
ControlState label(const std::string& caption, bool enabled = true) {
    ControlState c;
    c.caption = caption;
    c.enabled = enabled;
    return c;
}

}  // namespace

// For example, "mnuaxex" becomes "trajectoire.mnuaxex".
std::string trajectoryControl(const std::string& name) {
    return std::string(kTrajectoryWindow) + "." + name;
}

const std::vector<VideoMenuItem>& videoMenu() { return kMenu; }

void defineMenuControls(Presentation& view, const std::vector<VideoMenuItem>& items,
                        const std::string& prefix) {
    for (const VideoMenuItem& m : items) {
        ControlState c;
        c.caption = m.caption;
        c.enabled = m.enabledAtStart;
        c.checked = m.checkedAtStart;
        c.visible = m.visibleAtStart;
        // An item under the menu bar gets an empty parent, not the bare prefix. With prefix
        // "trajectoire.", the parent "mnufenetre" becomes "trajectoire.mnufenetre".
        c.parent = m.parent[0] == '\0' ? std::string() : prefix + m.parent;
        view.define(prefix + m.name, c);
    }
}

void defineVideoControls(Presentation& view) {
    ControlState window;
    window.caption = kVideoCaption;
    window.visible = false;
    view.define(kVideoWindow, window);
    ControlState trajectory;
    trajectory.caption = kTrajectoryCaption;
    trajectory.visible = false;
    view.define(kTrajectoryWindow, trajectory);

    defineMenuControls(view, kMenu);

    view.define("lblx", label("x (m)"));
    view.define("lbly", label("y (m)"));
    view.define("lblt", label("t (s)"));
    view.define("lblN", label("N"));
    // The x, y and t values start at "0" and disabled.
    for (const char* value : kValueLabels) view.define(value, label("0", false));
    view.define("TxtvalN", label("0"));
    ControlState previous = label("");
    previous.caption = "Image précédente";
    view.define("Picarriere", previous);
    ControlState next = label("");
    next.caption = "Image suivante";
    view.define("Picavant", next);

    defineTrajectoryControls(view, false);

    // Every panel is reset to its default before the bar is shown, so no text remains from an
    // earlier definition.
    for (auto& panel : view.status) panel = StatusPanel{};
    view.statusBarVisible = true;
}

}  // namespace velmora
