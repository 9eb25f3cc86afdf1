#include "video/image_window_controls.h"

namespace velmora {

namespace {

ImageMenuItem item(const char* name, const char* parent, const char* caption) {
    return {name, parent, caption};
}

ImageMenuItem disabled(const char* name, const char* parent, const char* caption) {
    return {name, parent, caption, false};
}

const std::vector<ImageMenuItem> kMenu{
    item("mnuouvrir", "", "&Ouvrir"),
    item("mnuinitialiser", "", "&Initialiser"),
    item("mnuechelle", "mnuinitialiser", "&Echelle"),
    item("mnunpoints", "mnuinitialiser", "&Nombre de points"),
    {"mnu1point", "mnunpoints", "&1 point", true, true},
    item("mnu2points", "mnunpoints", "&2 points"),
    item("mnuorientation", "mnuinitialiser", "&Orientation"),
    {"mnuyverslebas", "mnuorientation", "y vers le &Bas", true, true},
    item("mnuyverslehaut", "mnuorientation", "y vers le &Haut"),
    disabled("mnuorigine", "mnuinitialiser", "&Origine"),
    disabled("mnuprécédent", "", "&Précédent"),
    disabled("mnusuivant", "", "&Suivant"),
    disabled("mnueffacer", "", "&Effacer"),
    disabled("mnualigner", "", "&Aligner"),
    item("mnuaxex", "mnualigner", "Axe &x"),
    item("mnuaxey", "mnualigner", "Axe &y"),
    item("mnuexporter", "", "E&xporter"),
    item("mnuexcel", "mnuexporter", "&Excel"),
    item("mnuregressi", "mnuexporter", "Regressi pour DOS/&Généris"),
    item("mnuregwin", "mnuexporter", "&Regressi pour Windows"),
    item("mnusynchron", "mnuexporter", "&Synchronie"),
    item("mnutableur", "", "&Tableur"),
    item("mnuoutils", "", "O&utils"),
    item("mnusuface", "mnuoutils", "&Calcul Surface"),
    item("mnusurfcercle", "mnusuface", "&Cercle"),
    item("mnusrfcarré", "mnusuface", "Ca&rré"),
    item("mnurectangle", "mnusuface", "&Rectangle"),
    item("mnutriangle", "mnusuface", "&Triangle"),
    item("mnutrapèze", "mnusuface", "Tra&pèze"),
    item("mnuellipse", "mnusuface", "&Ellipse"),
    item("mnuretour", "", "&Retour"),
    item("mnupremierpoint", "mnuretour", "&Premier point"),
    {"mnusecondpoint", "mnuretour", "&Second point", true, false, false},
    item("mnufermer", "", "&Fermer"),
    item("mnuaide", "", "&?"),
};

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
    for (const ImageMenuItem& m : kMenu) {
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
    for (const char* value : kImageValueLabels) view.define(value, label("0"));
    view.define("lblvalN", label("0"));
    view.define("Picbox");
    for (auto& panel : view.status) panel = StatusPanel{};
    view.statusBarVisible = true;
}

}  // namespace velmora
