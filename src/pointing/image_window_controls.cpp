#include "pointing/image_window_controls.h"

namespace velmora {

namespace {

PointingMenuItem disabled(const char* name, const char* parent, const char* caption) {
    return {name, parent, caption, false};
}

const PointingMenu kMenu = pointingMenu({disabled("mnuorigine", "mnuinitialiser", "&Origine")},
                                        {
                                            disabled("mnuprécédent", "", "&Précédent"),
                                            disabled("mnusuivant", "", "&Suivant"),
                                            disabled("mnueffacer", "", "&Effacer"),
                                        },
                                        false, {},
                                        {
                                            menuItem("mnuoutils", "", "O&utils"),
                                            menuItem("mnusuface", "mnuoutils", "&Calcul Surface"),
                                            menuItem("mnusurfcercle", "mnusuface", "&Cercle"),
                                            menuItem("mnusrfcarré", "mnusuface", "Ca&rré"),
                                            menuItem("mnurectangle", "mnusuface", "&Rectangle"),
                                            menuItem("mnutriangle", "mnusuface", "&Triangle"),
                                            menuItem("mnutrapèze", "mnusuface", "Tra&pèze"),
                                            menuItem("mnuellipse", "mnusuface", "&Ellipse"),
                                        });

}  // namespace

const PointingMenu& imageMenu() { return kMenu; }

void defineImageControls(Presentation& view) {
    definePointingControls(view, kImageWindow, kImageCaption, kMenu, true);
    view.define("lblvalN", labelControl("0"));
    view.define("Picbox");
}

}  // namespace velmora
