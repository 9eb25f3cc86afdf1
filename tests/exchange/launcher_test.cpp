// The spreadsheet launcher: short paths, starting the programs (recorded, never run), asking for
// a missing program, the path and file menus, and its error messages.
#include "exchange/launcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/control_keys.h"
#include "support/scripted_user.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Test double for ProgramStarter. It starts nothing: each call appends the program and its
// argument list to `calls`. It then returns `succeeds`, so a test can make every start fail.
struct RecordingStarter : ProgramStarter {
    struct Call {
        std::string program;
        std::vector<std::string> args;
    };
    std::vector<Call> calls;
    bool succeeds = true;
    // The call is recorded before the result is returned, so a start that fails still shows in
    // `calls` with the arguments it was given.
    bool startDetached(const std::string& program, const std::vector<std::string>& args) override {
        calls.push_back({program, args});
        return succeeds;
    }
};

// Each backslash-separated folder longer than eight characters becomes its first six characters
// plus "~1", while the last name is left whole. For example, "Mes documents" (13) gives "Mes do~1"
// and "123456789" (9) gives "123456~1", but "12345678" (8) and "éléments" (8 letters, more bytes)
// stay as they are.
TEST(Shortenpath, ShortensEveryFolderLongerThanEightCharacters) {
    struct Case {
        const char* full;
        const char* shortened;
    };
    const Case cases[] = {
        {R"(C:\Mes documents\tp\chute.rrr)", R"(C:\Mes do~1\tp\chute.rrr)"},
        {R"(C:\Mes documents\chute.rrr)", R"(C:\Mes do~1\chute.rrr)"},
        {R"(C:\data\chute.rrr)", R"(C:\data\chute.rrr)"},
        {R"(C:\chute très longue.rrr)", R"(C:\chute très longue.rrr)"},
        {R"(C:\12345678\123456789\f.rrr)", R"(C:\12345678\123456~1\f.rrr)"},
        // Accented letters count as one character each.
        {R"(C:\éléments\x.rw3)", R"(C:\éléments\x.rw3)"},
        {R"(C:\élémentaire\élève\x.rw3)", R"(C:\élémen~1\élève\x.rw3)"},
        {R"(C:\Documents and Settings\élève\Mes documents\tp 1.rrr)",
         R"(C:\Docume~1\élève\Mes do~1\tp 1.rrr)"},
        // Names of this system have no backslash and stay as they are.
        {"/home/eleve/Mes documents/chute.rrr", "/home/eleve/Mes documents/chute.rrr"},
        {"chute.rrr", "chute.rrr"},
    };
    // The full path is streamed into the failure message so a failing case can be told apart from
    // the others in the table.
    for (const auto& c : cases) EXPECT_EQ(shortenpath(c.full), c.shortened) << c.full;
}

// Several numbers share a text: 52 and 64 both give "Nom du fichier non valide". Only 53 depends
// on the program, naming its executable. A number with no entry, such as 75, gives an empty
// optional rather than a message.
TEST(LauncherErrors, TheTableNamesTheMissingProgram) {
    EXPECT_EQ(launcherErrorMessage(53, AnalysisProgram::Generis), "Generis.exe introuvable");
    EXPECT_EQ(launcherErrorMessage(53, AnalysisProgram::Synchronie), "Synchron.exe introuvable");
    EXPECT_EQ(launcherErrorMessage(52, AnalysisProgram::Excel), "Nom du fichier non valide");
    EXPECT_EQ(launcherErrorMessage(64, AnalysisProgram::Excel), "Nom du fichier non valide");
    EXPECT_EQ(launcherErrorMessage(68, AnalysisProgram::Regressi), "Lecteur spécifié introuvable");
    EXPECT_EQ(launcherErrorMessage(71, AnalysisProgram::Regressi),
              "Fermez le volet du lecteur et réessayez");
    EXPECT_FALSE(launcherErrorMessage(75, AnalysisProgram::Regressi).has_value());
}

class LauncherTest : public ::testing::Test {
protected:
    // The folder name carries the current test's name, so each test gets its own folder under
    // TempDir. The launcher is built in the initializer list from members declared before it, so
    // m_folder and the objects it is given already exist when it is constructed.
    LauncherTest()
        : m_folder(fs::path(::testing::TempDir()) /
                   ("velmora-launcher-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          m_launcher{m_state, m_exchange, m_view,
                     m_user,  m_starter,  iniLocationIn(m_folder.string())} {
        // Leftovers from an earlier run are removed first, so the checks on Velmora.ini start from
        // a folder without one.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        // The controls must be defined before the launcher is opened and before tests look up
        // kLauncherWindow or menu controls.
        defineLauncherControls(m_view);
        m_regressi = makeProgram("regressi.exe");
        m_state.ini.regressiPath = m_regressi;
        m_state.ini.excelPath = makeProgram("excel.exe");
        m_state.ini.generisPath = makeProgram("generis.exe");
        // The "absent" folder is never created, so Synchronie's program does not exist and
        // starting it goes through the ask-for-a-location path.
        m_state.ini.synchroniePath = (m_folder / "absent" / "synchron.exe").string();
        // The first folder is longer than eight characters, so a start on this file shows the
        // shortening: "C:\Mes do~1\chute.rrr".
        m_exchange.exportFileName = R"(C:\Mes documents\chute.rrr)";
        // Opened with a file, the launcher is visible, so shown() tells whether a start closed it.
        openLauncherWithFile(m_view);
    }
    ~LauncherTest() override { fs::remove_all(m_folder); }

    // The file only has to exist at the given path. Its content is never run, since
    // RecordingStarter starts nothing.
    std::string makeProgram(const std::string& name) {
        std::ofstream(m_folder / name) << "program";
        return (m_folder / name).string();
    }
    // The ini file is read in binary mode so its bytes, line ends included, are compared exactly
    // against formatIniLine.
    std::string savedIni() {
        std::ifstream in(m_folder / "Velmora.ini", std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    bool shown() const { return m_view[kLauncherWindow].visible; }

    fs::path m_folder;
    Model m_state;
    ExchangeState m_exchange;
    Presentation m_view;
    test::ScriptedUser m_user;
    RecordingStarter m_starter;
    Launcher m_launcher;
    std::string m_regressi;
};

// Regressi's program exists, so no question is asked. The export file is passed shortened, as the
// single argument, and the launcher hides itself afterwards.
TEST_F(LauncherTest, StartsTheProgramOnTheShortenedExportFileAndCloses) {
    startProgram(m_launcher, AnalysisProgram::Regressi);
    ASSERT_EQ(m_starter.calls.size(), 1u);
    EXPECT_EQ(m_starter.calls[0].program, m_regressi);
    EXPECT_EQ(m_starter.calls[0].args, std::vector<std::string>{R"(C:\Mes do~1\chute.rrr)"});
    EXPECT_FALSE(shown());
    EXPECT_TRUE(m_user.messages.empty());
}

// Spaces, quotes, a semicolon, an ampersand and a tilde are all expected to reach the starter
// unchanged in one argument, not split or quoted.
TEST_F(LauncherTest, AFileNameStaysOneArgumentWhateverItHolds) {
    const std::string name = (m_folder / "tp 1" / "a \"b\"; rm -rf ~ & echo 'x'.rrr").string();
    m_exchange.exportFileName = name;
    startProgram(m_launcher, AnalysisProgram::Generis);
    ASSERT_EQ(m_starter.calls.size(), 1u);
    EXPECT_EQ(m_starter.calls[0].args, std::vector<std::string>{name});
}

// Excel is always started with an empty argument list. After openLauncherDirect the measure-file
// menu is disabled, and Regressi is then also started without a file, giving two recorded calls.
TEST_F(LauncherTest, ExcelAndTheTableurCommandStartWithoutAFile) {
    startProgram(m_launcher, AnalysisProgram::Excel);
    openLauncherDirect(m_exchange, m_view);
    EXPECT_FALSE(m_view[launcherControl(key::mnufichmesures)].enabled);
    startProgram(m_launcher, AnalysisProgram::Regressi);
    ASSERT_EQ(m_starter.calls.size(), 2u);
    EXPECT_EQ(m_starter.calls[0].program, m_state.ini.excelPath);
    EXPECT_TRUE(m_starter.calls[0].args.empty());
    EXPECT_EQ(m_starter.calls[1].program, m_regressi);
    EXPECT_TRUE(m_starter.calls[1].args.empty());
}

// Synchronie is missing, so the user is first told what to select, then shown a file dialog.
// Cancelling leaves the path as it was, writes no ini file, starts nothing and keeps the launcher
// open.
TEST_F(LauncherTest, AMissingProgramIsAskedForAndCancellingStartsNothing) {
    const std::string oldPath = m_state.ini.synchroniePath;
    // ScriptedUser answers file dialogs from `files` in order; a nullopt answers as a cancelled
    // dialog.
    m_user.files.push_back(std::nullopt);
    startProgram(m_launcher, AnalysisProgram::Synchronie);

    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text,
              "Sélectionner Synchron.exe, situé probablement dans le dossier Synchron");
    EXPECT_EQ(m_user.messages[0].title, "Chemin de Synchronie");
    EXPECT_EQ(m_user.messages[0].icon, MessageIcon::Information);
    ASSERT_EQ(m_user.fileRequests.size(), 1u);
    EXPECT_EQ(m_user.fileRequests[0].proposedName, "Sychron.exe");
    EXPECT_EQ(m_user.fileRequests[0].filter, "Fichiers exe (*.exe)|*.exe|Tous fichiers (*.*)|*.*");
    EXPECT_TRUE(m_starter.calls.empty());
    EXPECT_EQ(m_state.ini.synchroniePath, oldPath);
    EXPECT_FALSE(fs::exists(m_folder / "Velmora.ini"));
    EXPECT_TRUE(shown());
}

// An empty path counts as a missing program, just as one that does not exist. The chosen file is
// stored and written to Velmora.ini before the program is started, then the launcher closes.
TEST_F(LauncherTest, TheChosenLocationIsSavedAtOnceAndStarted) {
    m_state.ini.excelPath.clear();  // Excel has no location until the user gives one
    const std::string chosen = makeProgram("Excel 2000.exe");
    m_user.files.push_back(FileDialogResult{chosen, 1});
    startProgram(m_launcher, AnalysisProgram::Excel);

    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].title, "Chemin d'Excel");
    EXPECT_EQ(m_user.fileRequests[0].proposedName, "Excel.exe");
    EXPECT_EQ(m_state.ini.excelPath, chosen);
    EXPECT_EQ(savedIni(), formatIniLine(m_state.ini));
    ASSERT_EQ(m_starter.calls.size(), 1u);
    EXPECT_EQ(m_starter.calls[0].program, chosen);
    EXPECT_FALSE(shown());
}

// When the starter reports failure, the message is the program's "not found" text, the same as
// launcherErrorMessage(53, Generis). It is shown under "Gestion des erreurs", and the launcher
// still closes.
TEST_F(LauncherTest, AProgramThatFailsToStartIsReportedAndTheLauncherCloses) {
    m_starter.succeeds = false;
    startProgram(m_launcher, AnalysisProgram::Generis);
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text, "Generis.exe introuvable");
    EXPECT_EQ(m_user.messages[0].title, "Gestion des erreurs");
    EXPECT_EQ(m_user.messages[0].icon, MessageIcon::Information);
    EXPECT_FALSE(shown());
}

// A 300-character file name is too long to test, so it is first reported with the "Nom du fichier
// non valide" text. The launcher then asks for the program as if it were missing; the dialog is
// cancelled, so nothing starts.
TEST_F(LauncherTest, APathThatCannotBeTestedIsReportedThenAskedFor) {
    m_state.ini.regressiPath = (m_folder / std::string(300, 'r')).string();
    m_user.files.push_back(std::nullopt);
    startProgram(m_launcher, AnalysisProgram::Regressi);
    ASSERT_EQ(m_user.messages.size(), 2u);
    EXPECT_EQ(m_user.messages[0].text, "Nom du fichier non valide");
    EXPECT_EQ(m_user.messages[0].title, "Gestion des erreurs");
    EXPECT_EQ(m_user.messages[1].title, "Chemin de Regressi");
    EXPECT_TRUE(m_starter.calls.empty());
}

// Choosing a path from the menu stores the chosen file. When the dialog is cancelled, the proposed
// name "Synchron.exe" itself becomes the path. The ini is rewritten to match the state, and
// nothing is started in either case.
TEST_F(LauncherTest, ThePathMenuKeepsTheChosenNameOrElseItsProposedName) {
    const std::string chosen = makeProgram("Regressi32.exe");
    m_user.files.push_back(FileDialogResult{chosen, 1});
    choosePath(m_launcher, AnalysisProgram::Regressi);
    EXPECT_EQ(m_state.ini.regressiPath, chosen);
    EXPECT_EQ(m_user.fileRequests[0].proposedName, "Regressi.exe");

    m_user.files.push_back(std::nullopt);
    choosePath(m_launcher, AnalysisProgram::Synchronie);
    EXPECT_EQ(m_user.fileRequests[1].proposedName, "Synchron.exe");
    EXPECT_EQ(m_state.ini.synchroniePath, "Synchron.exe");
    EXPECT_EQ(savedIni(), formatIniLine(m_state.ini));
    EXPECT_TRUE(m_starter.calls.empty());
}

// The dialog proposes the current export file name. An accepted choice replaces it; a cancelled
// dialog leaves the previous choice in place.
TEST_F(LauncherTest, TheMeasureFileMenuReplacesTheExportFileUnlessCancelled) {
    m_user.files.push_back(FileDialogResult{"/data/tp/chute.rw3", 2});
    chooseMeasureFile(m_launcher);
    EXPECT_EQ(m_user.fileRequests[0].proposedName, R"(C:\Mes documents\chute.rrr)");
    EXPECT_EQ(m_exchange.exportFileName, "/data/tp/chute.rw3");
    m_user.files.push_back(std::nullopt);
    chooseMeasureFile(m_launcher);
    EXPECT_EQ(m_exchange.exportFileName, "/data/tp/chute.rw3");
}

}  // namespace
}  // namespace velmora
