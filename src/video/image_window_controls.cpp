/*
 * Declares the image window's controls as they stand when it loads. A static menu table lists the
 * items in display order, each naming its parent item by name. defineImageControls registers the
 * hidden window, every menu item through defineMenuControls, the axis and value labels, the
 * picture box and a reset status bar in the module's Presentation. imageMenu hands out that same
 * table to code that walks the menu.
 */
#include "video/image_window_controls.h"

namespace velmora {

namespace {

// Builds an item whose fourth field is false; the items listed through it start disabled.
ImageMenuItem disabled(const char* name, const char* parent, const char* caption) {
    return {name, parent, caption, false};
}

// An empty parent makes a top-level menu. The "1 point" and "y vers le Bas" entries carry a
// further true, matching ImageState's start with one point and y downward. "Second point" carries
// a final false, since it only concerns the two-point mode.
const std::vector<ImageMenuItem> kMenu{
    menuItem("mnuouvrir", "", "&Ouvrir"),
    menuItem("mnuinitialiser", "", "&Initialiser"),
    menuItem("mnuechelle", "mnuinitialiser", "&Echelle"),
    menuItem("mnunpoints", "mnuinitialiser", "&Nombre de points"),
    {"mnu1point", "mnunpoints", "&1 point", true, true},
    menuItem("mnu2points", "mnunpoints", "&2 points"),
    menuItem("mnuorientation", "mnuinitialiser", "&Orientation"),
    {"mnuyverslebas", "mnuorientation", "y vers le &Bas", true, true},
    menuItem("mnuyverslehaut", "mnuorientation", "y vers le &Haut"),
    disabled("mnuorigine", "mnuinitialiser", "&Origine"),
    disabled("mnuprécédent", "", "&Précédent"),
    disabled("mnusuivant", "", "&Suivant"),
    disabled("mnueffacer", "", "&Effacer"),
    disabled("mnualigner", "", "&Aligner"),
    menuItem("mnuaxex", "mnualigner", "Axe &x"),
    menuItem("mnuaxey", "mnualigner", "Axe &y"),
    menuItem("mnuexporter", "", "E&xporter"),
    menuItem("mnuexcel", "mnuexporter", "&Excel"),
    menuItem("mnuregressi", "mnuexporter", "Regressi pour DOS/&Généris"),
    menuItem("mnuregwin", "mnuexporter", "&Regressi pour Windows"),
    menuItem("mnusynchron", "mnuexporter", "&Synchronie"),
    menuItem("mnutableur", "", "&Tableur"),
    menuItem("mnuoutils", "", "O&utils"),
    menuItem("mnusuface", "mnuoutils", "&Calcul Surface"),
    menuItem("mnusurfcercle", "mnusuface", "&Cercle"),
    menuItem("mnusrfcarré", "mnusuface", "Ca&rré"),
    menuItem("mnurectangle", "mnusuface", "&Rectangle"),
    menuItem("mnutriangle", "mnusuface", "&Triangle"),
    menuItem("mnutrapèze", "mnusuface", "Tra&pèze"),
    menuItem("mnuellipse", "mnusuface", "&Ellipse"),
    menuItem("mnuretour", "", "&Retour"),
    menuItem("mnupremierpoint", "mnuretour", "&Premier point"),
    {"mnusecondpoint", "mnuretour", "&Second point", true, false, false},
    menuItem("mnufermer", "", "&Fermer"),
    menuItem("mnuaide", "", "&?"),
};

// Only the caption is set; every other field of the control keeps its default.
ControlState label(const std::string& caption) {
    ControlState c;
    c.caption = caption;
    return c;
}

}  // namespace

const std::vector<ImageMenuItem>& imageMenu() { return kMenu; }

void defineImageControls(Presentation& view) {
    ControlState window;
    window.caption = kImageCaption;
    window.visible = false;
    view.define(kImageWindow, window);
    defineMenuControls(view, kMenu);
    view.define("lblx", label("x (m)"));
    view.define("lbly", label("y (m)"));
    view.define("lblt", label("t (s)"));
    view.define("lblN", label("N"));
    // The x, y and t values start at "0", like the image number in lblvalN.
    for (const char* value : kImageValueLabels) view.define(value, label("0"));
    view.define("lblvalN", label("0"));
    view.define("Picbox");
    // Every status panel goes back to its default before the window is shown.
    for (auto& panel : view.status) panel = StatusPanel{};
    view.statusBarVisible = true;
}

}  // namespace velmora
