#include "session/main_window_controls.h"

#include "core/control_keys.h"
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
    auto define = [&view](const ControlName& name, ControlState initial,
                          const ControlName& parent = {}) {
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
    define(key::Cadre1, shown());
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
            define(iconControlName(i), icon, key::Cadre1);
        }
        top += ((last - first + 1) / 2) * 315 + 30;
    }

    // The readout panel: six captions over six values, 840 apart.
    define(key::cadre3, shown());
    for (int i = 0; i < readout::kRows; ++i) {
        ControlState caption = hidden();
        caption.place(i * 840, 0, 820, 270);
        define(readout::kCaptions[i], caption, key::cadre3);
        ControlState value = hidden();
        value.place(i * 840, 285, 820, 270);
        define(readout::kValues[i], value, key::cadre3);
    }

    // Scale box.
    define(key::cadreechelle, shown("Echelle :"));
    define(key::lbl1cm, shown("1 cm"), key::cadreechelle);
    define(key::Ligne1, shown(), key::cadreechelle);
    define(key::lblpour, shown("pour"), key::cadreechelle);
    ControlState scaleText = shown();
    scaleText.enabled = false;
    define(key::txtechelle, scaleText, key::cadreechelle);
    define(key::lblunite, shown("m"), key::cadreechelle);

    // "Valeurs" panel; the scene redraw lays its rows out again for the window's size.
    define(key::Cadre2, shown());
    define(key::lblvaleurs, shown("Valeurs"), key::Cadre2);
    define(key::lbldtcaption, shown("dt(s) :"), key::Cadre2);
    define(key::lbldt, shown(), key::Cadre2);
    define(key::lblmcaption, shown("m(kg) :"), key::Cadre2);
    define(key::lblm, shown(), key::Cadre2);
    define(key::lblqcaption, hidden("q(C) :"), key::Cadre2);
    define(key::lblq, hidden(), key::Cadre2);
    define(key::lblgcaption, hidden("g(N/kg) :"), key::Cadre2);
    define(key::lblg, hidden(), key::Cadre2);

    // Frames that stay hidden until their command shows them.
    define(key::cadreB, hidden("Valeur et sens de B :"));
    define(key::MSFlexGrid, hidden());
    define(key::Frmmodif, hidden("Modification de la vitesse"));
    // The parameter dialog: each tab's page holds a caption, a box and two buttons.
    define(key::SSTab, hidden());
    for (int i = 0; i < 5; ++i) {
        define(key::SSTab(i), shown(), key::SSTab);
        define(key::lblparam(i), shown(), key::SSTab(i));
        define(key::txtparam(i), shown(), key::SSTab(i));
        define(key::Cmdparamok(i), shown("OK"), key::SSTab(i));
        define(key::Cmdparamannuler(i), shown("Annuler"), key::SSTab(i));
    }

    // The plot-options window, a window of its own that lays its controls out itself.
    define(key::OPTIONT, hidden("Options de tracé"));
    define(key::Cadret, shown("Click sur l'icône souhaitée :"), key::OPTIONT);
    for (int i = 0; i < 8; ++i) {
        define(key::lbltraject(i), shown(), key::Cadret);
        define(key::lbltrace(i), shown(), key::Cadret);
    }
    define(key::Checkminuterie, shown("Temporisation "), key::OPTIONT);
    ControlState tempo = shown();
    tempo.enabled = false;
    tempo.value = 1;
    define(key::HScrolltempo, tempo, key::OPTIONT);
    define(key::cmdok, shown("OK"), key::OPTIONT);

    // The presets of a new simulation.
    define(key::frmParamètres, hidden("Paramètres dt,m,N,ech"));
    const char* const presets[] = {"Inchangés", "Projectile", "Electron", "Satellite",
                                   "Par défaut"};
    for (int i = 0; i < 5; ++i) {
        define(key::Optparam(i), hidden(presets[i]), key::frmParamètres);
    }
    define(key::Cmdokpar, hidden("OK"), key::frmParamètres);

    // The friction frame: the shape holds the coefficient's label, box, scroll bar and OK.
    define(key::Shpfrotte, hidden());
    define(key::Lblh, hidden("h="), key::Shpfrotte);
    define(key::Txth, hidden(), key::Shpfrotte);
    define(key::HScrollfrotte, hidden(), key::Shpfrotte);
    define(key::Cmdokfrotte, hidden("OK"), key::Shpfrotte);

    define(key::cadreoptionimprimante, hidden("Paramètres de l'impression"));
    define(key::cmdstopper, hidden("Stopper"));
    define(key::cmdrelancer, hidden("Relancer"));
    define(key::cmdfin, hidden("Fin"));
    define(key::lblaid, hidden("Click gauche pour sélectionner une option "));

    // Design positions and sizes, in twips inside each control's container, before the window's
    // own layout moves some of them.
    struct Design {
        ControlName name;
        double left, top, width, height;
    };
    static const Design design[] = {
        {key::Cadre1, 90, 120, 630, 4290},
        {key::cadre3, 1000, 120, 5040, 570},
        {key::cadreechelle, 5985, 0, 2775, 675},
        {key::lbl1cm, 100, 300, 450, 255},
        {key::Ligne1, 550, 400, 567, 45},
        {key::lblpour, 1160, 300, 380, 255},
        {key::txtechelle, 1540, 250, 780, 330},
        {key::lblunite, 2360, 300, 400, 255},
        // At the top of the window, level with the scale box, so that its border shows whole.
        {key::cadreB, 2400, 0, 2130, 915},
        {key::Cadre2, 0, 4560, 870, 1250},
        {key::lblvaleurs, 0, 0, 870, 250},
        {key::lbldtcaption, 0, 250, 870, 250},
        {key::lbldt, 0, 500, 870, 250},
        {key::lblmcaption, 0, 750, 870, 250},
        {key::lblm, 0, 1000, 870, 250},
        {key::lblqcaption, 0, 1250, 870, 250},
        {key::lblq, 0, 1500, 870, 250},
        {key::lblgcaption, 0, 1750, 870, 250},
        {key::lblg, 0, 2000, 870, 250},
        {key::MSFlexGrid, 5400, 1440, 5160, 1005},
        {key::Frmmodif, 5880, 3240, 3375, 2295},
        {key::SSTab, 3600, 1560, 4005, 2775},
        {key::frmParamètres, 3360, 960, 2175, 3015},
        {key::Optparam(0), 240, 360, 1800, 300},
        {key::Optparam(1), 240, 780, 1800, 300},
        {key::Optparam(2), 240, 1200, 1800, 300},
        {key::Optparam(3), 240, 1620, 1800, 300},
        {key::Optparam(4), 240, 2040, 1800, 300},
        {key::Cmdokpar, 600, 2520, 975, 375},
        {key::Shpfrotte, 3840, 1200, 2655, 1335},
        {key::Lblh, 240, 300, 375, 285},
        {key::Txth, 660, 255, 1020, 330},
        {key::Cmdokfrotte, 1860, 233, 615, 375},
        {key::HScrollfrotte, 240, 840, 2175, 255},
        {key::cadreoptionimprimante, 1320, 1920, 8175, 3855},
        {key::cmdstopper, 0, 5910, 3075, 375},
        {key::cmdrelancer, 3075, 5910, 3075, 375},
        {key::cmdfin, 6150, 5910, 3075, 375},
        {key::lblaid, 0, 5910, 9405, 285},
    };
    for (const auto& d : design) view[d.name].place(d.left, d.top, d.width, d.height);

    // Each page of the parameter dialog lies under the tab strip; its controls in two rows.
    for (int i = 0; i < 5; ++i) {
        view[key::SSTab(i)].place(30, 390, 3945, 2355);
        view[key::lblparam(i)].place(240, 480, 1260, 285);
        view[key::txtparam(i)].place(1560, 450, 2160, 330);
        view[key::Cmdparamok(i)].place(240, 1200, 1560, 375);
        view[key::Cmdparamannuler(i)].place(2160, 1200, 1560, 375);
    }
}

}  // namespace velmora
