/*
 * Supplies the about box's fixed product facts and builds the version label's text from them. Each
 * link button turns into a target, which is stored in the box and then handed to the desktop; a
 * refused open shows an error message.
 */
#include "help/about.h"

namespace velmora {

const AboutInfo& aboutInfo() {
    // A function-local static: it is built on the first call, and every later call returns the
    // same object.
    static const AboutInfo kInfo{"Velmora",
                                 "2.53",
                                 "Version du 01/09/04",
                                 "L'équipe Velmora",
                                 "velmora@example.org",
                                 "https://velmora.example.org/telechargement.htm",
                                 "https://velmora.example.org/faq.htm"};
    return kInfo;
}

std::string aboutVersionText() {
    const AboutInfo& info = aboutInfo();
    return std::string(info.product) + " " + info.version + " - " + info.versionDate;
}

std::string aboutLinkTarget(AboutLink link) {
    const AboutInfo& info = aboutInfo();
    switch (link) {
        case AboutLink::Download:
            return info.downloadPage;
        case AboutLink::Faq:
            return info.faqPage;
        case AboutLink::Message:
            // The message button gets the stored address with "mailto:" in front, so the desktop
            // hands it to its mail program.
            return std::string("mailto:") + info.email;
    }
    // Reached only for a value outside the three enumerators; the target is then empty.
    return {};
}

void aboutLinkButton(AboutBox& box, AboutLink link, DesktopShell& shell, UserPort& user) {
    // The target is stored first because activurl reads it from the box, not from the link.
    box.target = aboutLinkTarget(link);
    activurl(box, shell, user);
}

void activurl(const AboutBox& box, DesktopShell& shell, UserPort& user) {
    if (!shell.openUrl(box.target)) {
        user.message("Une erreur s'est produite", kAboutCaption, MessageIcon::None,
                     MessageButtons::Ok);
    }
}

}  // namespace velmora
