#pragma once

#include <string>

#include "core/user_port.h"
#include "help/desktop_shell.h"

namespace velmora {

// The about box `apropos` ("A propos de Velmora").
inline constexpr const char* kAboutCaption = "A propos de Velmora";

struct AboutInfo {
    const char* product;
    const char* version;
    const char* versionDate;
    const char* author;
    const char* email;
    const char* downloadPage;
    const char* faqPage;
};
const AboutInfo& aboutInfo();

// The text of the version label `Lblversion`: the product, its number and its date.
std::string aboutVersionText();

// The three link buttons: "Télécharger", "F.A.Q." and "Message". Their targets are fixed: the
// download page, the FAQ page and a mail to the author.
enum class AboutLink { Download, Faq, Message };
std::string aboutLinkTarget(AboutLink link);

// The about box's one piece of state: the target of the last button pressed.
struct AboutBox {
    std::string target;
};

// A link button: stores its target, then opens it through activurl.
void aboutLinkButton(AboutBox& box, AboutLink link, DesktopShell& shell, UserPort& user);
// Asks the desktop to open the stored target; a failure shows "Une erreur s'est produite".
void activurl(const AboutBox& box, DesktopShell& shell, UserPort& user);

}  // namespace velmora
