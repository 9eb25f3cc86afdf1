#include "session/main_window_controls.h"

#include "core/readout_panel.h"
#include "session/menu_table.h"

namespace velmora {

namespace {

ControlState hidden(std::string caption = {}) {
    ControlState c;
    c.caption = std::move(caption);
    c.visible = false;
    return c;
}

ControlState shown(std::string caption = {}) {
    ControlState c;
    c.caption = std::move(caption);
    return c;
}

// The height taken by the label above each group of tool icons, twips.
constexpr double kIconGroupLabelHeight = 225;

}  // namespace

void defineMainWindowControls(Presentation& view) {
    // `parent` is the frame, tab or window holding the control (empty: the drawing area).
    auto define = [&view](const std::string& name, ControlState initial,
                          const std::string& parent = {}) {
        initial.parent = parent;
        view.define(name, std::move(initial));
    };
    for (const auto& e : mainMenuEntries()) {
        ControlState c;
        c.caption = e.caption;
        c.enabled = e.enabledAtStart;
        c.checked = e.checkedAtStart;
        define(e.key, c, e.parent);
    }

    // Tool-icon panel: each group's label, then its icons two by two, 300 × 315 each.
    define("Cadre1", shown());
    const auto& icons = toolIcons();
    const auto& groups = toolIconGroups();
    double top = 30;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int first = groups[g].firstIcon;
        const int last =
            g + 1 < groups.size() ? groups[g + 1].firstIcon : static_cast<int>(icons.size());
        top += kIconGroupLabelHeight;
        for (int i = first; i < last; ++i) {
            ControlState icon = shown(icons[static_cast<std::size_t>(i)].tooltip);
            const int column = (i - first) % 2;
            icon.place(15 + column * 300, top + ((i - first) / 2) * 315, 300, 315);
            define(iconControlName(i), icon, "Cadre1");
        }
        top += ((last - first + 1) / 2) * 315 + 30;
    }

    // The readout panel: six captions over six values, 840 apart.
    define("cadre3", shown());
    for (int i = 0; i < readout::kRows; ++i) {
        ControlState caption = hidden();
        caption.place(i * 840, 0, 820, 270);
        define(readout::kCaptions[i], caption, "cadre3");
        ControlState value = hidden();
        value.place(i * 840, 285, 820, 270);
        define(readout::kValues[i], value, "cadre3");
    }

    // Scale box.
    define("cadreechelle", shown("Echelle :"));
    define("lbl1cm", shown("1 cm"), "cadreechelle");
    define("Ligne1", shown(), "cadreechelle");
    define("lblpour", shown("pour"), "cadreechelle");
    ControlState scaleText = shown();
    scaleText.enabled = false;
    define("txtechelle", scaleText, "cadreechelle");
    define("lblunite", shown("m"), "cadreechelle");

    // "Valeurs" panel; the scene redraw lays its rows out again for the window's size.
    define("Cadre2", shown());
    define("lblvaleurs", shown("Valeurs"), "Cadre2");
    define("lbldtcaption", shown("dt(s) :"), "Cadre2");
    define("lbldt", shown(), "Cadre2");
    define("lblmcaption", shown("m(kg) :"), "Cadre2");
    define("lblm", shown(), "Cadre2");
    define("lblqcaption", hidden("q(C) :"), "Cadre2");
    define("lblq", hidden(), "Cadre2");
    define("lblgcaption", hidden("g(N/kg) :"), "Cadre2");
    define("lblg", hidden(), "Cadre2");

    // Frames that stay hidden until their command shows them.
    define("cadreB", hidden("Valeur et sens de B :"));
    define("MSFlexGrid", hidden());
    define("Frmmodif", hidden("Modification de la vitesse"));
    // The parameter dialog: each tab's page holds a caption, a box and two buttons.
    define("SSTab", hidden());
    for (int i = 0; i < 5; ++i) {
        const std::string index = "(" + std::to_string(i) + ")";
        define("SSTab" + index, shown(), "SSTab");
        define("lblparam" + index, shown(), "SSTab" + index);
        define("txtparam" + index, shown(), "SSTab" + index);
        define("Cmdparamok" + index, shown("OK"), "SSTab" + index);
        define("Cmdparamannuler" + index, shown("Annuler"), "SSTab" + index);
    }

    // The plot-options window, a window of its own that lays its controls out itself.
    define("OPTIONT", hidden("Options de tracé"));
    define("Cadret", shown("Click sur l'icône souhaitée :"), "OPTIONT");
    for (int i = 0; i < 8; ++i) {
        const std::string index = "(" + std::to_string(i) + ")";
        define("lbltraject" + index, shown(), "Cadret");
        define("lbltrace" + index, shown(), "Cadret");
    }
    define("Checkminuterie", shown("Temporisation "), "OPTIONT");
    ControlState tempo = shown();
    tempo.enabled = false;
    tempo.value = 1;
    define("HScrolltempo", tempo, "OPTIONT");
    define("cmdok", shown("OK"), "OPTIONT");

    // The presets of a new simulation.
    define("frmParamètres", hidden("Paramètres dt,m,N,ech"));
    const char* const presets[] = {"Inchangés", "Projectile", "Electron", "Satellite",
                                   "Par défaut"};
    for (int i = 0; i < 5; ++i) {
        define("Optparam(" + std::to_string(i) + ")", hidden(presets[i]), "frmParamètres");
    }
    define("Cmdokpar", hidden("OK"), "frmParamètres");

    // The friction frame: the shape holds the coefficient's label, box, scroll bar and OK.
    define("Shpfrotte", hidden());
    define("Lblh", hidden("h="), "Shpfrotte");
    define("Txth", hidden(), "Shpfrotte");
    define("HScrollfrotte", hidden(), "Shpfrotte");
    define("Cmdokfrotte", hidden("OK"), "Shpfrotte");

    define("cadreoptionimprimante", hidden("Paramètres de l'impression"));
    define("cmdstopper", hidden("Stopper"));
    define("cmdrelancer", hidden("Relancer"));
    define("cmdfin", hidden("Fin"));
    define("lblaid", hidden("Click gauche pour sélectionner une option "));

    // Design positions and sizes, in twips inside each control's container, before the window's
    // own layout moves some of them.
    struct Design {
        const char* name;
        double left, top, width, height;
    };
    static const Design design[] = {
        {"Cadre1", 90, 120, 630, 4290},
        {"cadre3", 1000, 120, 5040, 570},
        {"cadreechelle", 5985, 0, 2775, 675},
        {"lbl1cm", 100, 300, 450, 255},
        {"Ligne1", 550, 400, 567, 45},
        {"lblpour", 1160, 300, 380, 255},
        {"txtechelle", 1540, 250, 780, 330},
        {"lblunite", 2360, 300, 400, 255},
        // At the top of the window, level with the scale box, so that its border shows whole.
        {"cadreB", 2400, 0, 2130, 915},
        {"Cadre2", 0, 4560, 870, 1250},
        {"lblvaleurs", 0, 0, 870, 250},
        {"lbldtcaption", 0, 250, 870, 250},
        {"lbldt", 0, 500, 870, 250},
        {"lblmcaption", 0, 750, 870, 250},
        {"lblm", 0, 1000, 870, 250},
        {"lblqcaption", 0, 1250, 870, 250},
        {"lblq", 0, 1500, 870, 250},
        {"lblgcaption", 0, 1750, 870, 250},
        {"lblg", 0, 2000, 870, 250},
        {"MSFlexGrid", 5400, 1440, 5160, 1005},
        {"Frmmodif", 5880, 3240, 3375, 2295},
        {"SSTab", 3600, 1560, 4005, 2775},
        {"frmParamètres", 3360, 960, 2175, 3015},
        {"Optparam(0)", 240, 360, 1800, 300},
        {"Optparam(1)", 240, 780, 1800, 300},
        {"Optparam(2)", 240, 1200, 1800, 300},
        {"Optparam(3)", 240, 1620, 1800, 300},
        {"Optparam(4)", 240, 2040, 1800, 300},
        {"Cmdokpar", 600, 2520, 975, 375},
        {"Shpfrotte", 3840, 1200, 2655, 1335},
        {"Lblh", 240, 300, 375, 285},
        {"Txth", 660, 255, 1020, 330},
        {"Cmdokfrotte", 1860, 233, 615, 375},
        {"HScrollfrotte", 240, 840, 2175, 255},
        {"cadreoptionimprimante", 1320, 1920, 8175, 3855},
        {"cmdstopper", 0, 5910, 3075, 375},
        {"cmdrelancer", 3075, 5910, 3075, 375},
        {"cmdfin", 6150, 5910, 3075, 375},
        {"lblaid", 0, 5910, 9405, 285},
    };
    for (const auto& d : design) view[d.name].place(d.left, d.top, d.width, d.height);

    // Each page of the parameter dialog lies under the tab strip; its controls in two rows.
    for (int i = 0; i < 5; ++i) {
        const std::string index = "(" + std::to_string(i) + ")";
        view["SSTab" + index].place(30, 390, 3945, 2355);
        view["lblparam" + index].place(240, 480, 1260, 285);
        view["txtparam" + index].place(1560, 450, 2160, 330);
        view["Cmdparamok" + index].place(240, 1200, 1560, 375);
        view["Cmdparamannuler" + index].place(2160, 1200, 1560, 375);
    }
}

}  // namespace velmora
