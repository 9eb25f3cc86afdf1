#pragma once

#include <string>

namespace velmora {

// The user guide is found from where the program itself lies, never from where it was built, so
// that a build folder and an installed copy each find their own: beside the program in doc/
// (the build folder's layout), or in share/velmora/doc/ under the prefix whose bin/ holds it.
// Paths are UTF-8.

// The guide's first page for a program in `programFolder`; "" when neither place holds it.
std::string guidePageBeside(const std::string& programFolder);

// The guide's page about the menu named `menuName` ("Fichier", "Dessin", ...), in the folder of
// `firstPage`; the first page itself for a name the guide has no page for, and "" when
// `firstPage` is "".
std::string guidePageForMenu(const std::string& firstPage, const std::string& menuName);

}  // namespace velmora
