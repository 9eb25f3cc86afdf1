/*
 * Builds the image window's menu and controls in its presentation model. The shared pointing
 * controls come first, then the window's own.
 */
#include "pointing/image_window_controls.h"

#include "core/control_keys.h"

namespace velmora {

namespace {

// Every item made here starts with its enabled flag false.
PointingMenuItem disabled(ControlKey name, ControlKey parent, const char* caption) {
    return {name, parent, caption, false};
}

// Origine sits under the Initialiser menu. Précédent, Suivant and Effacer sit on the menu bar and
// are disabled at load. The Outils menu nests the surface calculations under Calcul Surface.
const PointingMenu kMenu =
    pointingMenu({disabled(key::mnuorigine, key::mnuinitialiser, "&Origine")},
                 {
                     disabled(key::mnuprécédent, key::menuBar, "&Précédent"),
                     disabled(key::mnusuivant, key::menuBar, "&Suivant"),
                     disabled(key::mnueffacer, key::menuBar, "&Effacer"),
                 },
                 false, {},
                 {
                     menuItem(key::mnuoutils, key::menuBar, "O&utils"),
                     menuItem(key::mnusuface, key::mnuoutils, "&Calcul Surface"),
                     menuItem(key::mnusurfcercle, key::mnusuface, "&Cercle"),
                     menuItem(key::mnusrfcarré, key::mnusuface, "Ca&rré"),
                     menuItem(key::mnurectangle, key::mnusuface, "&Rectangle"),
                     menuItem(key::mnutriangle, key::mnusuface, "&Triangle"),
                     menuItem(key::mnutrapèze, key::mnusuface, "Tra&pèze"),
                     menuItem(key::mnuellipse, key::mnusuface, "&Ellipse"),
                 });

}  // namespace

const PointingMenu& imageMenu() { return kMenu; }

void defineImageControls(Presentation& view) {
    // The shared controls must be defined first, so that the window's own label and picture box
    // are added to the model they create.
    definePointingControls(view, kImageWindow, kImageCaption, kMenu, true);
    // The label starts at "0".
    view.define(key::lblvalN, labelControl("0"));
    view.define(key::Picbox);
}

}  // namespace velmora
