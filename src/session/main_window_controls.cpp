#include "session/main_window_controls.h"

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

}  // namespace

void defineMainWindowControls(Presentation& view) {
    auto define = [&view](const std::string& name, ControlState initial) {
        view.define(name, std::move(initial));
    };
    for (const auto& e : mainMenuEntries()) {
        ControlState c;
        c.caption = e.caption;
        c.enabled = e.enabledAtStart;
        c.checked = e.checkedAtStart;
        define(e.key, c);
    }
    const auto& icons = toolIcons();
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        define(iconControlName(i), shown(icons[static_cast<std::size_t>(i)].tooltip));
    }

    // Tool-icon panel and the readout panel.
    define("Cadre1", shown());
    define("cadre3", shown());
    for (const char* name : {"lblv", "lblalpha", "lblvx", "lblvy", "lblvx2", "lblvy2", "lblvalv",
                             "lblvalalpha", "lblvalvx", "lblvalvy", "lblvalvx2", "lblvalvy2"}) {
        define(name, hidden());
    }

    // Scale box.
    define("cadreechelle", shown("Echelle :"));
    define("lbl1cm", shown("1 cm"));
    define("Ligne1", shown());
    define("lblpour", shown("pour"));
    ControlState scaleText = shown();
    scaleText.enabled = false;
    define("txtechelle", scaleText);
    define("lblunite", shown("m"));

    // "Valeurs" panel.
    define("Cadre2", shown());
    define("lblvaleurs", shown("Valeurs"));
    define("lbldtcaption", shown("dt(s) :"));
    define("lbldt", shown());
    define("lblmcaption", shown("m(kg) :"));
    define("lblm", shown());
    define("lblqcaption", hidden("q(C) :"));
    define("lblq", hidden());
    define("lblgcaption", hidden("g(N/kg) :"));
    define("lblg", hidden());

    // Frames that stay hidden until their command shows them.
    define("cadreB", hidden("Valeur et sens de B :"));
    define("MSFlexGrid", hidden());
    define("Frmmodif", hidden("Modification de la vitesse"));
    define("SSTab", hidden());
    for (int i = 0; i < 5; ++i) {
        const std::string index = "(" + std::to_string(i) + ")";
        define("SSTab" + index, shown());
        define("lblparam" + index, shown());
        define("txtparam" + index, shown());
        define("Cmdparamok" + index, shown("OK"));
        define("Cmdparamannuler" + index, shown("Annuler"));
    }

    // The plot-options window.
    define("OPTIONT", hidden("Options de tracé"));
    define("Cadret", shown("Click sur l'icône souhaitée :"));
    for (int i = 0; i < 8; ++i) {
        const std::string index = "(" + std::to_string(i) + ")";
        define("lbltraject" + index, shown());
        define("lbltrace" + index, shown());
    }
    define("Checkminuterie", shown("Temporisation "));
    ControlState tempo = shown();
    tempo.enabled = false;
    tempo.value = 1;
    define("HScrolltempo", tempo);
    define("cmdok", shown("OK"));
    define("frmParamètres", hidden("Paramètres dt,m,N,ech"));
    const char* const presets[] = {"Inchangés", "Projectile", "Electron", "Satellite",
                                   "Par défaut"};
    for (int i = 0; i < 5; ++i) define("Optparam(" + std::to_string(i) + ")", hidden(presets[i]));
    define("Cmdokpar", hidden("OK"));
    define("Shpfrotte", hidden());
    define("HScrollfrotte", hidden());
    define("Txth", hidden());
    define("Lblh", hidden("h="));
    define("Cmdokfrotte", hidden("OK"));
    define("cadreoptionimprimante", hidden("Paramètres de l'impression"));
    define("cmdstopper", hidden("Stopper"));
    define("cmdrelancer", hidden("Relancer"));
    define("cmdfin", hidden("Fin"));
    define("lblaid", hidden("Click gauche pour sélectionner une option "));

    // Design positions and sizes, in twips, before the window's own layout moves some of them.
    struct Design {
        const char* name;
        double left, top, width, height;
    };
    static const Design design[] = {
        {"Cadre1", 90, 120, 630, 4290},
        {"cadre3", 1000, 120, 5040, 570},
        {"cadreechelle", 5985, 0, 2775, 675},
        {"cadreB", 2400, -30, 2130, 915},
        {"Cadre2", 0, 4560, 870, 1250},
        {"MSFlexGrid", 5400, 1440, 5160, 1005},
        {"Frmmodif", 5880, 3240, 3375, 2295},
        {"SSTab", 3600, 1560, 4005, 2775},
        {"frmParamètres", 3360, 960, 2175, 3015},
        {"Shpfrotte", 3840, 1200, 2655, 1335},
        {"cadreoptionimprimante", 1320, 1920, 8175, 3855},
        {"cmdstopper", 0, 5910, 3075, 375},
        {"cmdrelancer", 3075, 5910, 3075, 375},
        {"cmdfin", 6150, 5910, 3075, 375},
        {"lblaid", 0, 5910, 9405, 285},
    };
    for (const auto& d : design) view[d.name].place(d.left, d.top, d.width, d.height);
}

}  // namespace velmora
