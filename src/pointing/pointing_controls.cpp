/*
 * Builds a pointing window's menu bar as a flat list of items, then turns that list, the window's
 * labels and its status bar into control states in a Presentation. pointingMenu lays out fixed
 * groups in display order and splices the caller's extra items between them. defineMenuControls
 * defines one control per item, optionally as a member of a given window. definePointingControls
 * defines, in order, the hidden window, the menu, the caption and value labels, a hidden
 * mark-table window and an emptied status bar. Each item names its parent, so any extra item must
 * come after its parent in the list.
 */
#include "pointing/pointing_controls.h"

#include "core/control_keys.h"

namespace velmora {

PointingMenu pointingMenu(const PointingMenu& initialise, const PointingMenu& beforeAlign,
                          bool alignEnabled, const PointingMenu& afterAlign,
                          const PointingMenu& afterSpreadsheet) {
    // The fixed head of the menu. "1 point" and "y vers le Bas" start checked, matching one-point
    // mode and y downward. The brace items list name, parent, caption, enabled and checked.
    PointingMenu menu{
        menuItem(key::mnuouvrir, key::menuBar, "&Ouvrir"),
        menuItem(key::mnuinitialiser, key::menuBar, "&Initialiser"),
        menuItem(key::mnuechelle, key::mnuinitialiser, "&Echelle"),
        menuItem(key::mnunpoints, key::mnuinitialiser, "&Nombre de points"),
        {key::mnu1point, key::mnunpoints, "&1 point", true, true},
        menuItem(key::mnu2points, key::mnunpoints, "&2 points"),
        menuItem(key::mnuorientation, key::mnuinitialiser, "&Orientation"),
        {key::mnuyverslebas, key::mnuorientation, "y vers le &Bas", true, true},
        menuItem(key::mnuyverslehaut, key::mnuorientation, "y vers le &Haut"),
    };
    // Appends a group at the end, so the order of the add calls is the display order. An empty
    // group adds nothing.
    const auto add = [&menu](const PointingMenu& items) {
        menu.insert(menu.end(), items.begin(), items.end());
    };
    add(initialise);
    add(beforeAlign);
    // Only "Aligner" takes `alignEnabled`; its two axis items are built enabled either way.
    add({{key::mnualigner, key::menuBar, "&Aligner", alignEnabled},
         menuItem(key::mnuaxex, key::mnualigner, "Axe &x"),
         menuItem(key::mnuaxey, key::mnualigner, "Axe &y")});
    add(afterAlign);
    add({menuItem(key::mnusuivi, key::menuBar, "Sui&vi"),
         menuItem(key::mnusuivre, key::mnusuivi, "&Suivre le repère"),
         menuItem(key::mnuarretsuivi, key::mnusuivi, "&Arrêter le suivi"),
         menuItem(key::mnuparamsuivi, key::mnusuivi, "&Paramètres du suivi"),
         menuItem(key::mnusepsuivi, key::mnusuivi, ""),
         menuItem(key::mnutablereperes, key::mnusuivi, "&Table des repères")});
    add({menuItem(key::mnuexporter, key::menuBar, "E&xporter"),
         menuItem(key::mnuexcel, key::mnuexporter, "&Excel"),
         menuItem(key::mnuregressi, key::mnuexporter, "Regressi pour DOS/&Généris"),
         menuItem(key::mnuregwin, key::mnuexporter, "&Regressi pour Windows"),
         menuItem(key::mnusynchron, key::mnuexporter, "&Synchronie"),
         menuItem(key::mnutableur, key::menuBar, "&Tableur")});
    add(afterSpreadsheet);
    // "Second point" is built enabled and unchecked but hidden, unlike every other item of this
    // group.
    add({menuItem(key::mnuretour, key::menuBar, "&Retour"),
         menuItem(key::mnupremierpoint, key::mnuretour, "&Premier point"),
         {key::mnusecondpoint, key::mnuretour, "&Second point", true, false, false},
         menuItem(key::mnufermer, key::menuBar, "&Fermer"),
         menuItem(key::mnuaide, key::menuBar, "&?")});
    return menu;
}

void defineMenuControls(Presentation& view, const PointingMenu& items, const ControlKey* window) {
    // With a window, a key becomes a member of that window; without one, the key names the control
    // itself.
    auto named = [window](ControlKey key) -> ControlName {
        return window != nullptr ? ControlName::member(*window, key) : ControlName(key);
    };
    for (const PointingMenuItem& m : items) {
        ControlState c;
        c.caption = m.caption;
        c.enabled = m.enabledAtStart;
        c.checked = m.checkedAtStart;
        c.visible = m.visibleAtStart;
        // A parent key with an empty name gets a default ControlName rather than one qualified by
        // the window.
        c.parent = m.parent.name()[0] == '\0' ? ControlName() : named(m.parent);
        view.define(named(m.name), c);
    }
}

ControlState labelControl(const std::string& caption, bool enabled) {
    ControlState c;
    c.caption = caption;
    c.enabled = enabled;
    return c;
}

void definePointingControls(Presentation& view, ControlKey window, const char* caption,
                            const PointingMenu& menu, bool valuesEnabled) {
    ControlState shown;
    shown.caption = caption;
    shown.visible = false;
    view.define(window, shown);
    // No window is passed here, so the menu controls are defined under their own names, not as
    // members of `window`.
    defineMenuControls(view, menu);
    view.define(key::lblx, labelControl("x (m)"));
    view.define(key::lbly, labelControl("y (m)"));
    view.define(key::lblt, labelControl("t (s)"));
    view.define(key::lblN, labelControl("N"));
    // The x, y and t values all start at "0", enabled or not according to `valuesEnabled`.
    for (ControlKey value : kValueLabels) view.define(value, labelControl("0", valuesEnabled));
    // The table of marks beside the window, hidden until asked for.
    ControlState table;
    table.caption = "Table des repères";
    table.visible = false;
    view.define(kMarkTableWindow, table);
    // Every status panel is reset to a default StatusPanel before the bar is made visible.
    for (auto& panel : view.status) panel = StatusPanel{};
    view.statusBarVisible = true;
}

}  // namespace velmora
