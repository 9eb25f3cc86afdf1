/*
 * Registers the help's model page and about box as hidden windows in the presentation model, once.
 */
#include "help/help_module.h"

#include "help/model_page.h"

namespace velmora {

void defineHelpControls(Presentation& view) {
    // Both windows are always defined together, so testing the model page alone guards both.
    if (view.has(kModelPageWindow)) return;
    ControlState page;
    page.caption = kModelPageCaption;
    page.visible = false;
    view.define(kModelPageWindow, page);
    ControlState about;
    about.caption = kAboutCaption;
    about.visible = false;
    view.define(kAboutWindow, about);
}

}  // namespace velmora
