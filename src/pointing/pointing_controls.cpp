#include "pointing/pointing_controls.h"

namespace velmora {

PointingMenu pointingMenu(const PointingMenu& initialise, const PointingMenu& beforeAlign,
                          bool alignEnabled, const PointingMenu& afterAlign,
                          const PointingMenu& afterSpreadsheet) {
    PointingMenu menu{
        menuItem("mnuouvrir", "", "&Ouvrir"),
        menuItem("mnuinitialiser", "", "&Initialiser"),
        menuItem("mnuechelle", "mnuinitialiser", "&Echelle"),
        menuItem("mnunpoints", "mnuinitialiser", "&Nombre de points"),
        {"mnu1point", "mnunpoints", "&1 point", true, true},
        menuItem("mnu2points", "mnunpoints", "&2 points"),
        menuItem("mnuorientation", "mnuinitialiser", "&Orientation"),
        {"mnuyverslebas", "mnuorientation", "y vers le &Bas", true, true},
        menuItem("mnuyverslehaut", "mnuorientation", "y vers le &Haut"),
    };
    const auto add = [&menu](const PointingMenu& items) {
        menu.insert(menu.end(), items.begin(), items.end());
    };
    add(initialise);
    add(beforeAlign);
    add({{"mnualigner", "", "&Aligner", alignEnabled},
         menuItem("mnuaxex", "mnualigner", "Axe &x"),
         menuItem("mnuaxey", "mnualigner", "Axe &y")});
    add(afterAlign);
    add({menuItem("mnusuivi", "", "Sui&vi"), menuItem("mnusuivre", "mnusuivi", "&Suivre le repère"),
         menuItem("mnuarretsuivi", "mnusuivi", "&Arrêter le suivi"),
         menuItem("mnuparamsuivi", "mnusuivi", "&Paramètres du suivi"),
         menuItem("mnusepsuivi", "mnusuivi", ""),
         menuItem("mnutablereperes", "mnusuivi", "&Table des repères")});
    add({menuItem("mnuexporter", "", "E&xporter"), menuItem("mnuexcel", "mnuexporter", "&Excel"),
         menuItem("mnuregressi", "mnuexporter", "Regressi pour DOS/&Généris"),
         menuItem("mnuregwin", "mnuexporter", "&Regressi pour Windows"),
         menuItem("mnusynchron", "mnuexporter", "&Synchronie"),
         menuItem("mnutableur", "", "&Tableur")});
    add(afterSpreadsheet);
    add({menuItem("mnuretour", "", "&Retour"),
         menuItem("mnupremierpoint", "mnuretour", "&Premier point"),
         {"mnusecondpoint", "mnuretour", "&Second point", true, false, false},
         menuItem("mnufermer", "", "&Fermer"),
         menuItem("mnuaide", "", "&?")});
    return menu;
}

void defineMenuControls(Presentation& view, const PointingMenu& items, const std::string& prefix) {
    for (const PointingMenuItem& m : items) {
        ControlState c;
        c.caption = m.caption;
        c.enabled = m.enabledAtStart;
        c.checked = m.checkedAtStart;
        c.visible = m.visibleAtStart;
        c.parent = m.parent[0] == '\0' ? std::string() : prefix + m.parent;
        view.define(prefix + m.name, c);
    }
}

ControlState labelControl(const std::string& caption, bool enabled) {
    ControlState c;
    c.caption = caption;
    c.enabled = enabled;
    return c;
}

void definePointingControls(Presentation& view, const char* window, const char* caption,
                            const PointingMenu& menu, bool valuesEnabled) {
    ControlState shown;
    shown.caption = caption;
    shown.visible = false;
    view.define(window, shown);
    defineMenuControls(view, menu);
    view.define("lblx", labelControl("x (m)"));
    view.define("lbly", labelControl("y (m)"));
    view.define("lblt", labelControl("t (s)"));
    view.define("lblN", labelControl("N"));
    for (const char* value : kValueLabels) view.define(value, labelControl("0", valuesEnabled));
    // The table of marks beside the window, hidden until asked for.
    ControlState table;
    table.caption = "Table des repères";
    table.visible = false;
    view.define(kMarkTableWindow, table);
    for (auto& panel : view.status) panel = StatusPanel{};
    view.statusBarVisible = true;
}

}  // namespace velmora
