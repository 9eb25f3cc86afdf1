// The main window's Exporter menu and Tableur command, driven through the controller with a
// scripted user and real files in a temporary folder.
#include "exchange/export_commands.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/control_keys.h"
#include "exchange/launcher.h"
#include "support/controller_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary so CR LF line ends are compared byte for byte; a file that cannot
// be opened reads as an empty string, which then fails any comparison with a golden file.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Expected exports are files written by hand under the test data folder's exports directory, the
// same files the format tests compare against.
std::string golden(const std::string& name) {
    return readFile(fs::path(VELMORA_TEST_DATA_DIR) / "exports" / name);
}

class ExportCommandsTest : public test::ControllerTest {
protected:
    // Builds the same trajectory as the format tests' main table: origin G at (1, 2), dt 0.01 s,
    // rows 0 to 3 filled and four points counted. The Exporter menus can therefore be checked
    // against the main_* golden files.
    ExportCommandsTest() : ControllerTest("velmora-export-", "ini") {
        fs::create_directories(m_folder);
        // The trajectory of the hand-written main-window files: G at (1, 2), dt 0.01 s.
        Model& s = m_controller.state();
        s.dt = 0.01;
        s.frame.originXm = 1;
        s.frame.originYm = 2;
        TrajectoryTable& t = m_controller.table();
        t.redimension(10);
        const double xs[] = {0, 1.5, 2.0, 0.75};
        const double ys[] = {0, 1.75, 2.25, 2.0};
        for (long i = 0; i < 4; ++i) {
            t.x(i) = xs[i];
            t.y(i) = ys[i];
        }
        t.setPointCount(4);
    }

    // Queues one scripted answer to the next file dialog. The filter index is the file type the
    // user picks, 1 by default.
    void answerFile(const fs::path& p, int filterIndex = 1) {
        m_user.files.push_back(FileDialogResult{p.string(), filterIndex});
    }
    bool launcherShown() { return view()[kLauncherWindow].visible; }
};

// The title "chute.dat" loses its last four characters and takes the menu's extension, giving
// "chute.xls". Filter index 4 is picked but the Excel bytes are still written. Afterwards the
// command number goes from 10 to 14, the settings record index 1, the direct-launch flag is
// cleared, the measures control is re-enabled and the launcher is shown.
TEST_F(ExportCommandsTest, ExcelProposesTheNameOfTheSavedSimulationAndWritesTheMenusFormat) {
    document().files.lastDialogTitle = "chute.dat";
    document().files.launcherDirect = true;
    view()[launcherControl(key::mnufichmesures)].enabled = false;
    interaction().commandNumber = 10;
    // The user picks the Synchronie type in the dialog: the menu's format is written all the same.
    answerFile(m_folder / "chute.xls", 4);

    m_controller.command(key::mnuexcel);

    ASSERT_EQ(m_user.fileRequests.size(), 1u);
    const FileDialogRequest& r = m_user.fileRequests[0];
    EXPECT_EQ(r.proposedName, "chute.xls");
    EXPECT_EQ(r.defaultExtension, ".xls");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.filter,
              "Excel (*.xls)|*.xls|Regressi (*.rrr)|*.rrr|Regressi pour Windows "
              "(*.rw3)|*.rw3|Synchronie (*.txt)|*.txt");
    EXPECT_EQ(readFile(m_folder / "chute.xls"), golden("main_point.xls"));
    EXPECT_EQ(document().files.exportFileName, (m_folder / "chute.xls").string());
    EXPECT_EQ(document().files.lastDialogTitle, "chute.xls");
    EXPECT_EQ(interaction().commandNumber, 14);
    EXPECT_EQ(state().ini.filterIndex, 1);
    EXPECT_FALSE(document().files.launcherDirect);
    EXPECT_TRUE(view()[launcherControl(key::mnufichmesures)].enabled);
    EXPECT_TRUE(launcherShown());
    EXPECT_TRUE(m_user.messages.empty());
}

// Only Excel and Synchronie change with the decimal comma, so the Regressi rows use a single flag
// each. The last check runs the same writer directly and expects the same bytes as the menu.
TEST_F(ExportCommandsTest, EachMenuWritesItsFormatWithTheRegionalSeparator) {
    struct Case {
        ControlKey menu;
        bool comma;
        const char* file;
        ExportFormat format;
        int filterIndex;
    };
    const Case cases[] = {
        {key::mnuexcel, true, "main_comma.xls", ExportFormat::Excel, 1},
        {key::mnuregressi, true, "main.rrr", ExportFormat::RegressiDos, 2},
        {key::mnuregwin, false, "main.rw3", ExportFormat::RegressiWindows, 3},
        {key::mnusynchron, false, "main_point.txt", ExportFormat::Synchronie, 4},
        {key::mnusynchron, true, "main_comma.txt", ExportFormat::Synchronie, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.menu.name()) + " " + c.file);
        state().commaDecimal = c.comma;
        const fs::path out = m_folder / (std::string("out-") + c.file);
        answerFile(out);
        m_controller.command(c.menu);
        EXPECT_EQ(m_user.fileRequests.back().filterIndex, c.filterIndex);
        EXPECT_EQ(state().ini.filterIndex, c.filterIndex);
        EXPECT_EQ(readFile(out), golden(c.file));
        EXPECT_EQ(exportMainTable(state(), m_controller.table(), c.format), golden(c.file));
    }
}

// Without its menu, the export takes the format at the filter index of the settings; a number no
// format has (another dialog's, or a damaged settings file's) asks nothing and writes nothing.
TEST_F(ExportCommandsTest, ExporteWritesTheFormatAtTheSettingsFilterIndex) {
    struct Case {
        int filterIndex;
        const char* file;  // null: no dialog, no file
    };
    const Case cases[] = {
        {2, "main.rrr"}, {4, "main_point.txt"}, {0, nullptr}, {5, nullptr}, {-1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filterIndex);
        // The settings hold the index as a 16-bit integer, hence the cast; a damaged file could
        // hold 0, 5 or a negative number.
        state().ini.filterIndex = static_cast<std::int16_t>(c.filterIndex);
        // Taking the request count before each case means each case checks only the dialogs it
        // caused itself.
        const std::size_t asked = m_user.fileRequests.size();
        const fs::path out = m_folder / ("out-" + std::to_string(c.filterIndex));
        if (c.file != nullptr) answerFile(out);
        exporte(m_controller.filesContext());
        if (c.file != nullptr) {
            ASSERT_EQ(m_user.fileRequests.size(), asked + 1);
            EXPECT_EQ(m_user.fileRequests.back().filterIndex, c.filterIndex);
            EXPECT_EQ(readFile(out), golden(c.file));
        } else {
            EXPECT_EQ(m_user.fileRequests.size(), asked);
            EXPECT_FALSE(fs::exists(out));
        }
    }
}

// The second export finds the file the first one wrote. The user answers Yes to the replace
// question, so exactly one message is expected. The rewritten bytes equal the first ones, and the
// second dialog proposes "chute.rw3" again from the title the first export left.
TEST_F(ExportCommandsTest, ExportingTwiceAsksBeforeReplacingAndGivesTheSameFile) {
    const fs::path out = m_folder / "chute.rw3";
    answerFile(out);
    m_controller.command(key::mnuregwin);
    const std::string first = readFile(out);
    answerFile(out);
    m_user.answers.push_back(Answer::Yes);
    m_controller.command(key::mnuregwin);

    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text, "chute.rw3 existe déjà. Voulez-vous le remplacer ? ");
    EXPECT_EQ(m_user.messages[0].title, "Enregistrement");
    EXPECT_EQ(m_user.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(m_user.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(readFile(out), first);
    EXPECT_EQ(first, golden("main.rw3"));
    EXPECT_EQ(m_user.fileRequests[1].proposedName, "chute.rw3");
}

// The pre-written "old" file must survive a No answer. The export name stays empty, yet the
// launcher still opens.
TEST_F(ExportCommandsTest, AnsweringNoLeavesTheOldFileAndStillShowsTheLauncher) {
    const fs::path out = m_folder / "chute.xls";
    std::ofstream(out, std::ios::binary) << "old";
    answerFile(out);
    m_user.answers.push_back(Answer::No);
    m_controller.command(key::mnuexcel);
    EXPECT_EQ(readFile(out), "old");
    EXPECT_EQ(document().files.exportFileName, "");
    EXPECT_TRUE(launcherShown());
}

TEST_F(ExportCommandsTest, CancelWritesNothingAndStillShowsTheLauncher) {
    document().files.launcherDirect = true;
    // A nullopt answer is the user cancelling the file dialog.
    m_user.files.push_back(std::nullopt);
    m_controller.command(key::mnuregressi);
    EXPECT_TRUE(fs::is_empty(m_folder));
    EXPECT_EQ(document().files.exportFileName, "");
    EXPECT_FALSE(document().files.launcherDirect);
    EXPECT_TRUE(launcherShown());
}

// Rows are checked through the replace question, the error message and its title, the untouched
// old file and the launcher.
TEST_F(ExportCommandsTest, AFailedWriteIsReportedAndKeepsThePreviousFile) {
    const fs::path out = m_folder / "chute.txt";
    std::ofstream(out, std::ios::binary) << "old";
    // A file-size limit makes the write fail part-way, as a full disk would.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // With the soft limit at 8 bytes, any write past the eighth byte fails. SIGXFSZ is ignored so
    // the failure comes back as an error instead of killing the test process.
    small.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    answerFile(out);
    // The user answers Yes to replace, then Retry to the first "Disque saturé" message and Cancel
    // to the second. That is why the message appears twice.
    m_user.answers = {Answer::Yes, Answer::Retry, Answer::Cancel};
    m_controller.command(key::mnusynchron);
    // The limit and signal handler are restored before any expectation runs, so the rest of the
    // test and later tests can write normally.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(m_user.texts(),
              (std::vector<std::string>{"chute.txt existe déjà. Voulez-vous le remplacer ? ",
                                        "Disque saturé", "Disque saturé"}));
    EXPECT_EQ(m_user.messages[1].title, "Gestion des erreurs");
    EXPECT_EQ(readFile(out), "old");
    EXPECT_TRUE(launcherShown());

    // A folder that does not exist: reported, and nothing is created.
    m_user.messages.clear();
    // A path whose parent folder does not exist must report "Chemin d'accès introuvable". The
    // export must create neither the folder nor any file: only the earlier chute.txt remains.
    answerFile(m_folder / "missing" / "chute.txt");
    m_controller.command(key::mnusynchron);
    EXPECT_EQ(m_user.texts(), std::vector<std::string>{"Chemin d'accès introuvable"});
    EXPECT_FALSE(fs::exists(m_folder / "missing"));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1)
        << "chute.txt alone, no temporary file left";
}

TEST_F(ExportCommandsTest, ALinkPlantedBesideTheExportIsNotWrittenThrough) {
    // Another user of a shared folder plants links at the names a temporary file could take,
    // pointing at a file of ours outside it.
    const fs::path victim = m_folder / "ini" / "victim.txt";
    // The victim sits outside the export's own names. Three links at likely temporary names point
    // at it.
    fs::create_directories(victim.parent_path());
    std::ofstream(victim, std::ios::binary) << "precious";
    const fs::path out = m_folder / "chute.rw3";
    for (const char* planted : {"chute.rw3.velmora-tmp", "chute.rw3.tmp", "chute.rw3~"}) {
        fs::create_symlink(victim, m_folder / planted);
    }
    answerFile(out);
    // The export must write a regular file at the target, leave the victim's bytes alone and raise
    // no message.
    m_controller.command(key::mnuregwin);
    EXPECT_EQ(readFile(victim), "precious");
    EXPECT_EQ(readFile(out), golden("main.rw3"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(out)));
    EXPECT_TRUE(m_user.messages.empty());
}

// Tableur opens no file dialog. It sets the direct-launch flag and disables the measures control,
// the reverse of what a file export leaves behind, and still moves the command number from 10 to
// 14.
TEST_F(ExportCommandsTest, TableurStartsTheProgramsWithoutAFile) {
    interaction().commandNumber = 10;
    m_controller.command(key::mnutableur);
    EXPECT_EQ(interaction().commandNumber, 14);
    EXPECT_TRUE(document().files.launcherDirect);
    EXPECT_FALSE(view()[launcherControl(key::mnufichmesures)].enabled);
    EXPECT_TRUE(launcherShown());
}

// The last four characters are cut, counted as characters, so the two-byte "é" counts once.
// "chute" keeps "c", and "tp.1" keeps nothing before ".txt". A title shorter than four characters,
// or an empty one, is returned as it is without an extension.
TEST(ProposedExportName, DropsTheLastFourCharactersOfThePreviousTitle) {
    struct Case {
        const char* title;
        const char* extension;
        const char* proposed;
    };
    const Case cases[] = {
        {"chute.dat", ".xls", "chute.xls"},
        {"élan.tra", ".rw3", "élan.rw3"},  // characters, not bytes
        {"chute", ".rrr", "c.rrr"},
        {"tp.1", ".txt", ".txt"},
        {"abc", ".xls", "abc"},
        {"", ".xls", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(proposedExportName(c.title, c.extension), c.proposed) << c.title;
    }
}

}  // namespace
}  // namespace velmora
