#pragma once

#include "core/presentation.h"
#include "help/about.h"
#include "help/desktop_shell.h"
#include "help/documentation.h"

namespace velmora {

// The windows of the help, as the presentation model knows them (visible = shown). The help
// window itself is opened through `helpRequested`, since it is built anew at each opening.
inline constexpr const char* kHelpWindow = "velmoraaide";
inline constexpr const char* kHelpCaption = "Aide de Velmora";
inline constexpr ControlKey kModelPageWindow = key::velmoralgorithme;
inline constexpr ControlKey kAboutWindow = key::apropos;

// Defines the model page and the about box (hidden); does nothing when they are already defined.
void defineHelpControls(Presentation& view);

// What the help commands keep for the life of the program: the desktop they open things with,
// where the guide is installed, and the about box's last target.
struct HelpModule {
    DesktopShell* shell = &noShell;
    DocumentationPlace place;
    AboutBox about;
    NoDesktopShell noShell;
};

}  // namespace velmora
