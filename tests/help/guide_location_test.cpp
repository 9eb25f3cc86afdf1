// The guide is found from the program's own folder, in the build folder's layout and in an
// installed prefix, and each menu of the help leads to its own page of the shipped guide.
#include "help/guide_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "help/help_table.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary folder, removed at the end of the test.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device seed;
        m_path = fs::temp_directory_path() / ("velmora-guide-" + std::to_string(seed()));
        fs::create_directories(m_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }

    // An empty file at `relative`, with its folders.
    fs::path touch(const std::string& relative) const {
        const fs::path file = m_path / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "<html></html>";
        return file;
    }

private:
    fs::path m_path;
};

TEST(GuideLocation, FoundBesideTheProgramInEitherLayoutAndNowhereElse) {
    ScratchFolder root;
    fs::create_directories(root.path() / "prefix" / "bin");
    fs::create_directories(root.path() / "bare" / "bin");
    const fs::path built = root.touch("build/doc/DocVelmora.htm");
    const fs::path installed = root.touch("prefix/share/velmora/doc/DocVelmora.htm");
    // A guide one level too far up, or under another program's name, is not this program's.
    root.touch("bare/doc/DocVelmora.htm");
    root.touch("bare/share/other/doc/DocVelmora.htm");

    EXPECT_EQ(velmora::guidePageBeside((root.path() / "build").u8string()), built.u8string());
    EXPECT_EQ(velmora::guidePageBeside((root.path() / "prefix" / "bin").u8string()),
              installed.u8string());
    EXPECT_EQ(velmora::guidePageBeside((root.path() / "bare" / "bin").u8string()), "");
    EXPECT_EQ(velmora::guidePageBeside(""), "");
}

TEST(GuideLocation, AFolderNamedLikeThePageIsNotThePage) {
    ScratchFolder root;
    fs::create_directories(root.path() / "bin" / "doc" / "DocVelmora.htm");
    EXPECT_EQ(velmora::guidePageBeside((root.path() / "bin").u8string()), "");
}

TEST(GuideLocation, EveryMenuOfTheHelpHasItsPageInTheShippedGuide) {
    const std::string first = (fs::path(VELMORA_GUIDE_DIR) / "DocVelmora.htm").u8string();
    for (int menu = 1; menu <= 10; ++menu) {
        const std::string name = velmora::helpMenuName(menu);
        SCOPED_TRACE(name);
        const std::string page = velmora::guidePageForMenu(first, name);
        EXPECT_NE(page, first);
        EXPECT_TRUE(fs::is_regular_file(fs::u8path(page)));
    }
    EXPECT_EQ(velmora::guidePageForMenu(first, "Inconnu"), first);
    EXPECT_EQ(velmora::guidePageForMenu("", "Dessin"), "");
}

}  // namespace
