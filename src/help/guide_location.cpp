/*
 * Finds the user guide on disk. The first page is searched for in two folders relative to the
 * program's folder. A menu's page is looked up in a fixed table and taken from the first page's
 * folder when that file exists; otherwise the first page stands in.
 */
#include "help/guide_location.h"

#include <filesystem>
#include <system_error>

namespace velmora {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFirstPage = "DocVelmora.htm";

// The guide's page for each menu of the help table; the video and image modules share one.
struct MenuPage {
    const char* menu;
    const char* page;
};
constexpr MenuPage kMenuPages[] = {
    {"Fichier", "fichier.htm"},   {"Dessin", "dessin.htm"}, {"Initialiser", "initialiser.htm"},
    {"Forces", "forces.htm"},     {"Champ", "champ.htm"},   {"Trajectoire", "trajectoire.htm"},
    {"Fenêtres", "fenetres.htm"}, {"Outils", "outils.htm"}, {"Traitements", "video.htm"},
};

// The error_code overload turns a missing path or an access error into false instead of an
// exception.
bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

std::string guidePageBeside(const std::string& programFolder) {
    if (programFolder.empty()) return {};
    const fs::path here = fs::u8path(programFolder);
    for (const fs::path& page :
         {here / "doc" / kFirstPage, here / ".." / "share" / "velmora" / "doc" / kFirstPage}) {
        // lexically_normal removes the ".." step, so the installed case returns a path under the
        // prefix itself rather than one passing through bin/.
        if (isFile(page)) return page.lexically_normal().u8string();
    }
    return {};
}

std::string guidePageForMenu(const std::string& firstPage, const std::string& menuName) {
    if (firstPage.empty()) return {};
    for (const MenuPage& row : kMenuPages) {
        if (menuName != row.menu) continue;
        const fs::path page = fs::u8path(firstPage).parent_path() / row.page;
        if (isFile(page)) return page.u8string();
    }
    // Reached both for a name not in the table and for a listed page whose file is absent.
    return firstPage;
}

}  // namespace velmora
