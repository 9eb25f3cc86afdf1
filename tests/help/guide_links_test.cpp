// Every link and picture of the HTML guide shipped with the program names a file that exists,
// and every menu of the main window has its page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Guide, EveryLinkResolvesToAFileThatExists) {
    const fs::path guide(VELMORA_GUIDE_DIR);
    ASSERT_TRUE(fs::is_regular_file(guide / "DocVelmora.htm"));
    const std::regex link(R"re((?:href|src)\s*=\s*"([^"]*)")re", std::regex::icase);
    int pages = 0;
    int links = 0;
    std::set<std::string> pictures;
    for (const auto& entry : fs::directory_iterator(guide)) {
        if (entry.path().extension() != ".htm") continue;
        ++pages;
        const std::string text = readAll(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), link);
             it != std::sregex_iterator(); ++it) {
            std::string target = (*it)[1].str();
            SCOPED_TRACE(entry.path().filename().string() + " -> " + target);
            // Outside addresses are not part of the guide; an anchor points inside its page.
            if (target.rfind("http", 0) == 0 || target.rfind("mailto:", 0) == 0) continue;
            target = target.substr(0, target.find('#'));
            if (target.empty()) continue;
            EXPECT_TRUE(fs::is_regular_file(guide / target));
            if (target.rfind("images/", 0) == 0) pictures.insert(target);
            ++links;
        }
    }
    // The contents page and one page per menu, each with the navigation bar.
    EXPECT_GE(pages, 11);
    EXPECT_GE(links, pages * 11);
    EXPECT_GE(pictures.size(), 10u);
}

TEST(Guide, ContentsLeadToEveryMenuPage) {
    const fs::path guide(VELMORA_GUIDE_DIR);
    const std::string contents = readAll(guide / "DocVelmora.htm");
    for (const char* page :
         {"fichier.htm", "dessin.htm", "initialiser.htm", "forces.htm", "champ.htm",
          "trajectoire.htm", "fenetres.htm", "outils.htm", "video.htm", "aide.htm"}) {
        EXPECT_NE(contents.find(std::string("href=\"") + page + "\""), std::string::npos) << page;
    }
}

}  // namespace
