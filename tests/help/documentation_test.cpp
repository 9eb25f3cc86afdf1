// The documentation launcher's questions for the browser and the page, and the about box's links.
#include "help/documentation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/ini_settings.h"
#include "help/about.h"
#include "support/scripted_user.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Records what the help asked the desktop to do, and answers with `works`.
class RecordingShell : public DesktopShell {
public:
    // One detached start, with the program and its argument list as passed.
    struct Start {
        std::string program;
        std::vector<std::string> args;
    };
    // Every override returns this, so a test can make all desktop requests fail at once.
    bool works = true;
    std::vector<Start> starts;
    std::vector<std::string> urls;
    std::vector<std::string> files;

    bool startDetached(const std::string& program, const std::vector<std::string>& args) override {
        starts.push_back({program, args});
        return works;
    }
    bool openUrl(const std::string& url) override {
        urls.push_back(url);
        return works;
    }
    bool openLocalFile(const std::string& path) override {
        files.push_back(path);
        return works;
    }
};

class DocumentationTest : public ::testing::Test {
protected:
    // Each test gets its own folder under the test temporary directory, named after the test and
    // emptied first, holding a real browser file, a real page and the settings folder.
    DocumentationTest()
        : m_folder(fs::path(::testing::TempDir()) /
                   ("help_doc_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_browser = touch("navigateur.exe");
        m_page = touch("DocVelmora.htm");
        m_where = iniLocationIn((m_folder / "config").string());
        // The settings folder exists but the file does not, so fs::exists on the file tells
        // whether the command saved anything.
        fs::create_directories(m_where.folder);
    }
    ~DocumentationTest() override { fs::remove_all(m_folder); }

    // Writes one character so that the path exists as a regular file.
    std::string touch(const std::string& name) {
        const fs::path path = m_folder / name;
        std::ofstream(path) << "x";
        return path.string();
    }
    // A new launcher on each call reads the fixture's current settings, so a second run sees what
    // the first one changed; the place defaults to a value-initialised DocumentationPlace.
    void run(DocumentationPlace place = {}) {
        DocumentationLauncher launcher{m_ini, m_where, m_user, m_shell, place};
        documentationCommand(launcher);
    }
    // Reads back the settings file the command wrote, not m_ini.
    IniSettings savedSettings() {
        IniSettings saved;
        std::ifstream in(m_where.file, std::ios::binary);
        readIniItems(in, saved);
        return saved;
    }
    // Wraps a path as a file dialog answer.
    static FileDialogResult chosen(const std::string& path) { return {path, 1}; }

    fs::path m_folder;
    std::string m_browser, m_page;
    IniLocation m_where;
    IniSettings m_ini;
    test::ScriptedUser m_user;
    RecordingShell m_shell;
};

// With both files present no question is asked, the browser gets the page as its only argument,
// and the unchanged settings are not written.
TEST_F(DocumentationTest, BothPathsValidStartTheBrowserAtOnce) {
    m_ini.browserPath = m_browser;
    m_ini.documentationPath = m_page;
    run();
    EXPECT_TRUE(m_user.messages.empty());
    EXPECT_TRUE(m_user.fileRequests.empty());
    ASSERT_EQ(m_shell.starts.size(), 1u);
    EXPECT_EQ(m_shell.starts[0].program, m_browser);
    EXPECT_EQ(m_shell.starts[0].args, std::vector<std::string>{m_page});
    EXPECT_FALSE(fs::exists(m_where.file));
}

// A missing browser is reported, then asked for with an exe filter and a proposed name; the chosen
// path is saved before the browser starts.
TEST_F(DocumentationTest, MissingBrowserIsAskedForEvenWithAValidPage) {
    m_ini.browserPath = (m_folder / "parti.exe").string();
    m_ini.documentationPath = m_page;
    m_user.files.push_back(chosen(m_browser));
    run();
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].title, "Chemin du Navigateur");
    EXPECT_EQ(m_user.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(m_user.messages[0].text,
              "Sélectionner Iexplore.exe, situé probablement dans le dossier\r"
              "C:\\Programm Files\\Internet Explorer\r\rou\r\r"
              "Netscape.exe, situé probablement dans le dossier\r"
              "C:\\Program Files\\Netscape\\Communicator\\Program");
    ASSERT_EQ(m_user.fileRequests.size(), 1u);
    EXPECT_EQ(m_user.fileRequests[0].filter, "Fichiers exe (*.exe)|*.exe|Tous fichiers (*.*)|*.*");
    EXPECT_EQ(m_user.fileRequests[0].proposedName, "Iexplore.exe");
    EXPECT_EQ(savedSettings().browserPath, m_browser);
    ASSERT_EQ(m_shell.starts.size(), 1u);
    EXPECT_EQ(m_shell.starts[0].program, m_browser);
}

TEST_F(DocumentationTest, CancellingAQuestionEndsTheCommandWithWhatWasChosenSaved) {
    // The browser question cancelled: nothing starts, nothing is written.
    m_ini.browserPath = (m_folder / "parti.exe").string();
    m_ini.documentationPath = m_page;
    // No file answer is queued, so the one file question asked is cancelled.
    run(DocumentationPlace{true, ""});
    EXPECT_EQ(m_user.fileRequests.size(), 1u);
    EXPECT_TRUE(m_shell.starts.empty());
    EXPECT_TRUE(m_shell.files.empty());
    EXPECT_FALSE(fs::exists(m_where.file));

    // The browser chosen, then the page question cancelled: the browser is kept.
    m_ini.documentationPath = (m_folder / "absente.htm").string();
    m_user.files.push_back(chosen(m_browser));
    run();
    // The scripted user keeps the first run's request, so this run's browser and page questions
    // bring the count to three.
    ASSERT_EQ(m_user.fileRequests.size(), 3u);
    EXPECT_EQ(m_user.messages.back().title, "Chemin de DocVelmora");
    EXPECT_EQ(m_user.messages.back().text,
              "Sélectionner DocVelmora.htm, situé probablement dans le dossier "
              "C:\\Programm Files\\Velmora\\dochtm");
    EXPECT_EQ(m_user.fileRequests[2].filter, "Fichiers html (*.htm)|*.htm|Tous fichiers (*.*)|*.*");
    EXPECT_EQ(m_user.fileRequests[2].proposedName, "DocVelmora.htm");
    EXPECT_TRUE(m_shell.starts.empty());
    // Only the browser choice changed; the missing page path is saved as it was.
    EXPECT_EQ(savedSettings().browserPath, m_browser);
    EXPECT_EQ(savedSettings().documentationPath, (m_folder / "absente.htm").string());
}

// An empty file answer falls back to the proposed "DocVelmora.htm", which is then stored, saved
// and passed to the browser.
TEST_F(DocumentationTest, AnEmptyAnswerKeepsTheProposedName) {
    m_ini.browserPath = m_browser;
    m_ini.documentationPath = (m_folder / "absente.htm").string();
    m_user.files.push_back(chosen(""));
    run();
    EXPECT_EQ(m_ini.documentationPath, "DocVelmora.htm");
    EXPECT_EQ(savedSettings().documentationPath, "DocVelmora.htm");
    ASSERT_EQ(m_shell.starts.size(), 1u);
    EXPECT_EQ(m_shell.starts[0].args, std::vector<std::string>{"DocVelmora.htm"});
}

// With default settings and a desktop browser, the page is opened as a local file, and m_ini stays
// equal to its default.
TEST_F(DocumentationTest, ShippedPathsUseTheDesktopBrowserAndTheInstalledGuide) {
    // As shipped, on a desktop with a default browser and the guide installed: no question.
    run(DocumentationPlace{true, m_page});
    EXPECT_TRUE(m_user.messages.empty());
    EXPECT_TRUE(m_shell.starts.empty());
    EXPECT_EQ(m_shell.files, std::vector<std::string>{m_page});
    EXPECT_EQ(m_ini, IniSettings{});

    // Without a desktop browser the shipped browser path is asked for as any missing one.
    m_user.files.push_back(std::nullopt);
    run(DocumentationPlace{false, m_page});
    EXPECT_EQ(m_user.messages.back().title, "Chemin du Navigateur");
    EXPECT_EQ(m_shell.files.size(), 1u);

    // A guide missing from its install place is asked for.
    m_user.files.push_back(std::nullopt);
    run(DocumentationPlace{true, (m_folder / "non-installée.htm").string()});
    EXPECT_EQ(m_user.messages.back().title, "Chemin de DocVelmora");
}

// The over-long name is reported under the error-handling title before the usual browser question;
// the chosen browser then starts.
TEST_F(DocumentationTest, InvalidNamesAreReportedThenAskedFor) {
    // A file name longer than any file system takes.
    m_ini.browserPath = (m_folder / std::string(300, 'n')).string();
    m_ini.documentationPath = m_page;
    m_user.files.push_back(chosen(m_browser));
    run();
    ASSERT_EQ(m_user.messages.size(), 2u);
    EXPECT_EQ(m_user.messages[0].title, "Gestion des erreurs");
    EXPECT_EQ(m_user.messages[0].text, "Nom du fichier non valide");
    EXPECT_EQ(m_user.messages[1].title, "Chemin du Navigateur");
    ASSERT_EQ(m_shell.starts.size(), 1u);
    EXPECT_EQ(m_shell.starts[0].program, m_browser);
}

// With every desktop call failing, the start failure message names the browser path; the
// shipped-path run then tries to open the page through the desktop and adds one more message.
TEST_F(DocumentationTest, AFailedStartIsToldToTheUser) {
    m_ini.browserPath = m_browser;
    m_ini.documentationPath = m_page;
    m_shell.works = false;
    run();
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_NE(m_user.messages[0].text.find(m_browser), std::string::npos);
    run(DocumentationPlace{true, m_page});
    EXPECT_EQ(m_user.messages.size(), 2u);
}

// The three link buttons call openUrl in order with the download page, the FAQ page and the
// message target, which the Message button builds from the address in aboutInfo.
TEST(AboutBox, LinkButtonsOpenTheirFixedTargets) {
    test::ScriptedUser user;
    RecordingShell shell;
    AboutBox box;
    aboutLinkButton(box, AboutLink::Download, shell, user);
    aboutLinkButton(box, AboutLink::Faq, shell, user);
    aboutLinkButton(box, AboutLink::Message, shell, user);
    EXPECT_EQ(box.target, std::string("mailto:") + aboutInfo().email);
    EXPECT_EQ(shell.urls, (std::vector<std::string>{aboutInfo().downloadPage, aboutInfo().faqPage,
                                                    box.target}));
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(aboutVersionText(), "Velmora 2.53 - Version du 01/09/04");

    // A failing open shows a single message with no icon and only an OK button.
    shell.works = false;
    aboutLinkButton(box, AboutLink::Faq, shell, user);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.messages[0].text, "Une erreur s'est produite");
    EXPECT_EQ(user.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(user.messages[0].buttons, MessageButtons::Ok);
}

}  // namespace
}  // namespace velmora
