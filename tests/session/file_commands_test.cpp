// "&Enregistrer" and "&Ouvrir" driven through the controller as the window drives them.
#include "session/file_commands.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "exchange/simulation_file.h"
#include "exchange/simulation_fixture.h"
#include "support/controller_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

class FileCommandsTest : public test::ControllerTest {
protected:
    FileCommandsTest() : ControllerTest("velmora-file-", "ini") {
        fs::create_directories(m_folder);
        start();
    }

    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    void save(const std::string& name, int filterIndex = 1) {
        m_user.files.push_back(FileDialogResult{path(name), filterIndex});
        m_controller.command("mnusauve");
    }
    void open(const std::string& name, int filterIndex = 1) {
        m_user.files.push_back(FileDialogResult{path(name), filterIndex});
        m_controller.command("mnucharge");
    }
};

TEST_F(FileCommandsTest, SaveThenOpenGivesBackTheSimulationAndItsTable) {
    Document expected;
    TrajectoryTable expectedTable;
    test::fillRichSimulation(expected);
    test::fillRichTable(expectedTable);

    struct Case {
        const char* name;
        bool trajectory;
        bool throughCommands;
    };
    for (const Case& c : {Case{"rich.dat", false, true}, Case{"rich.tra", true, true},
                          Case{"batch.tra", true, false}}) {
        SCOPED_TRACE(c.name);
        test::fillRichSimulation(document());
        test::fillRichTable(table());
        if (c.throughCommands) {
            save(c.name);
        } else {
            ASSERT_TRUE(saveSimulationPath(m_controller.context(), path(c.name)));
        }
        m_controller.command("mnunouveau");
        ASSERT_EQ(table().pointCount(), 0);
        if (c.throughCommands) {
            open(c.name);
        } else {
            ASSERT_TRUE(openSimulationPath(m_controller.context(), path(c.name)));
        }
        EXPECT_TRUE(m_user.messages.empty());
        test::expectSameSimulation(document(), expected);
        if (c.trajectory) {
            test::expectSameTable(table(), expectedTable);
            EXPECT_EQ(state().ini.filterIndex, 2);
            EXPECT_EQ(document().files.fileDialogExtension, ".tra");
            EXPECT_TRUE(view()["mnufenetres"].enabled);
        } else {
            EXPECT_EQ(table().pointCount(), 0);
            EXPECT_EQ(state().ini.filterIndex, 1);
            EXPECT_EQ(document().files.fileDialogExtension, ".dat");
        }
        EXPECT_EQ(interaction().commandNumber, 11);
        // The window is no longer "Sans nom": it shows the file just opened.
        EXPECT_FALSE(state().untitled);
        EXPECT_EQ(view().panel(2).text, c.name);
        EXPECT_FALSE(state().measuredData);
        EXPECT_FALSE(state().simplified);
        // The origin in drawing units follows from the metres read.
        EXPECT_DOUBLE_EQ(state().frame.originX,
                         expected.model.frame.originXm / expected.model.frame.lengthScale);
        // The dialog's boxes took the parameters as they are displayed.
        EXPECT_EQ(view()["txtparam(1)"].caption, "2.5E00");
        EXPECT_EQ(view()["txtparam(3)"].caption, "9.81");
        EXPECT_EQ(view()["txtparam(4)"].caption, "30000");
    }
}

TEST_F(FileCommandsTest, SaveProposesDataFilesWithoutATrajectoryAndTrajectoryFilesAfterARun) {
    m_controller.command("mnusauve");  // cancelled
    table().redimension(10);
    table().setPointCount(5);
    m_controller.command("mnusauve");  // cancelled too
    ASSERT_EQ(m_user.fileRequests.size(), 2u);
    const char* const filter = "Fichiers données (*.dat)|*.dat|Fichiers trajectoires (*.tra)|*.tra";
    EXPECT_EQ(m_user.fileRequests[0].filter, filter);
    EXPECT_EQ(m_user.fileRequests[0].filterIndex, 1);
    EXPECT_EQ(m_user.fileRequests[0].defaultExtension, ".dat");
    EXPECT_EQ(m_user.fileRequests[1].filterIndex, 2);
    EXPECT_EQ(m_user.fileRequests[1].defaultExtension, ".tra");
    // A cancelled dialog ends the command silently, writing nothing.
    EXPECT_TRUE(m_user.messages.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1)
        << "only the settings folder";
    EXPECT_EQ(interaction().commandNumber, 12);
}

TEST_F(FileCommandsTest, UpperCaseTraIsWrittenAndReadWithoutItsTrajectory) {
    test::fillRichTable(table());
    save("run.TRA");
    save("run.tra");
    const std::string upper = readBytes(path("run.TRA"));
    const std::string lower = readBytes(path("run.tra"));
    EXPECT_EQ(lower.substr(0, upper.size()), upper);
    EXPECT_EQ(lower.substr(upper.size(), 4), "40\r\n");
    EXPECT_EQ(state().ini.filterIndex, 2);

    open("run.TRA");
    EXPECT_TRUE(m_user.messages.empty());
    EXPECT_EQ(table().pointCount(), 0);
    EXPECT_EQ(state().ini.filterIndex, 1);
    EXPECT_FALSE(view()["mnufenetres"].enabled);
}

TEST_F(FileCommandsTest, OpenDispatchesOnTheLastThreeCharacters) {
    struct Case {
        const char* name;
        int filterIndex;  // after the command; the dialog answers with filter 5
        bool measured;
        double dt;
        const char* message;
    };
    const Case cases[] = {
        {"clip.avi", 4, true, 0.04, ""},
        {"clip.mpg", 4, true, 0.12, ""},
        {"clip.m1v", 4, true, 0.12, ""},
        {"IMG01.BMP", 3, true, 0.04, ""},
        {"img.Gif", 3, true, 0.04, ""},
        {"photo.dib", 3, true, 0.04, ""},
        {"notes.TXT", 5, false, 0.01, ""},
        {"mesure.rw3", 5, false, 0.01, ""},
        // Videos are recognised in lower case only: this one is taken as a simulation file.
        {"clip.AVI", 1, false, 0.01, "Fichier introuvable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_controller.command("mnunouveau");
        state().dt = 0.01;
        m_user.messages.clear();
        open(c.name, 5);
        EXPECT_EQ(m_user.fileRequests.back().filterIndex, 1);
        EXPECT_EQ(state().ini.filterIndex, c.filterIndex);
        EXPECT_EQ(state().measuredData, c.measured);
        EXPECT_DOUBLE_EQ(state().dt, c.dt);
        if (c.message[0] == '\0') {
            EXPECT_TRUE(m_user.messages.empty());
        } else {
            ASSERT_EQ(m_user.messages.size(), 1u);
            EXPECT_EQ(m_user.messages[0].text, c.message);
            EXPECT_EQ(m_user.messages[0].buttons, MessageButtons::RetryCancel);
        }
        if (c.measured) {
            EXPECT_EQ(state().fileName, c.name);
            EXPECT_EQ(table().pointCount(), 0);
        }
    }
}

TEST_F(FileCommandsTest, ReplacingAFileAsksFirstAndNoLeavesItUntouched) {
    const std::string previous = "ancien contenu\r\n";
    writeBytes(path("old.dat"), previous);
    m_user.answers.push_back(Answer::No);
    save("old.dat");
    ASSERT_EQ(m_user.messages.size(), 1u);
    const auto& question = m_user.messages[0];
    EXPECT_EQ(question.text, "old.dat existe déjà. Voulez-vous le remplacer ? ");
    EXPECT_EQ(question.title, "Enregistrement");
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(readBytes(path("old.dat")), previous);

    m_user.answers.push_back(Answer::Yes);
    save("old.dat");
    EXPECT_EQ(m_user.messages.size(), 2u);
    std::ostringstream expected;
    writeSimulation(expected, state(), forces(), document().annotations, table(), false);
    EXPECT_EQ(readBytes(path("old.dat")), expected.str());
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 2)
        << "the settings folder and old.dat, no temporary file left";
}

TEST_F(FileCommandsTest, ParametersTakeTheirDisplayedPrecisionAndUniformFieldGetsGyFromG) {
    state().m = 1.26;
    state().g = 9.806;
    state().motionKind = 8;
    forces().fields.gy = 0;
    save("g.dat");
    open("g.dat");
    EXPECT_EQ(state().m, 1.3);
    EXPECT_EQ(state().g, 9.81);
    EXPECT_EQ(forces().fields.gy, -9.81);
    EXPECT_EQ(state().motionKind, 8);

    state().motionKind = 3;
    forces().fields.gy = 0;
    save("h.dat");
    open("h.dat");
    EXPECT_EQ(forces().fields.gy, 0);
}

TEST_F(FileCommandsTest, AnEmptySimulationWritesTheShortestFile) {
    save("vide.dat");
    // Written from the record list: record 6 with counts 0, no force record, the resultant, one
    // rectangle, two circle records and one line record for slot 0, no text record.
    const std::string expected =
        "1000,11700,7200,900,65535\r\n"
        "0.0025641026,0.012820513,25.641026,0.0025641026\r\n"
        "0,0,0,0\r\n"
        "0,0,65535,0,0,0,0,16711680\r\n"
        "0,0,0,0,0,0,0,16776960\r\n"
        "0,0,0,0,0\r\n"
        "0.0025641026,0.012820513,0.0025641026,25.641026\r\n"
        "0,0,0,0,0,0,16776960,0,0,0,0,0\r\n"
        "0,0,0,0,0\r\n"
        "0,0,0,0\r\n"
        "0,0,0\r\n"
        "0,0,0,0,0\r\n"
        "1,0.01,1.6e-19,9.81,8000,0\r\n"
        "0,20,0,0\r\n"
        "0,0,0,0,0,0\r\n"
        "\"\",\"\",\"\"\r\n";
    const std::string bytes = readBytes(path("vide.dat"));
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 16);
    EXPECT_EQ(view().panel(2).text, "vide.dat");
    EXPECT_FALSE(state().untitled);
}

TEST_F(FileCommandsTest, DamagedFilesEndTheCommandAsTheErrorTableSays) {
    test::fillRichSimulation(document());
    test::fillRichTable(table());
    save("good.tra");
    const std::string good = readBytes(path("good.tra"));
    const std::size_t afterRecord1 = good.find("\r\n") + 2;

    struct Case {
        const char* what;
        std::string bytes;
        double n;  // N in force when Open starts, which sizes the arrays
        std::vector<Answer> answers;
        std::vector<std::string> messages;
        long pointCount;
    };
    const Case cases[] = {
        {"empty file", "", 8000, {}, {}, 0},
        {"cut inside record 2", good.substr(0, afterRecord1 + 10), 8000, {}, {}, 0},
        {"cut inside the points", good.substr(0, good.size() - 40), 8000, {}, {}, 40},
        {"a text where a number belongs", "\"mille\"" + good.substr(4), 8000, {}, {}, 0},
        {"more points than the arrays",
         good,
         20,
         {Answer::Retry, Answer::Cancel},
         {"Indice en dehors des limites", "Indice en dehors des limites"},
         20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(path("bad.tra"), c.bytes);
        m_controller.command("mnunouveau");
        state().N = c.n;
        m_user.messages.clear();
        m_user.answers.assign(c.answers.begin(), c.answers.end());
        open("bad.tra");
        EXPECT_EQ(m_user.texts(), c.messages);
        for (const auto& shown : m_user.messages) {
            EXPECT_EQ(shown.title, "Gestion des erreurs");
            EXPECT_EQ(shown.buttons, MessageButtons::RetryCancel);
        }
        EXPECT_EQ(table().pointCount(), c.pointCount);
        EXPECT_LE(table().pointCount(), table().lastIndex());
        // A later redraw replays what there is and stays inside the arrays.
        EXPECT_NO_THROW(m_controller.command("mnuredessine"));
    }
}

TEST_F(FileCommandsTest, AFailedSaveLeavesThePreviousFileIntact) {
    const std::string previous = "version précédente\r\n";
    writeBytes(path("keep.tra"), previous);
    test::fillRichSimulation(document());
    test::fillRichTable(table());

    // A file-size limit makes the write fail part-way, as a full disk would.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    m_user.answers = {Answer::Cancel, Answer::Yes, Answer::Retry, Answer::Cancel};
    const bool written = saveSimulationPath(m_controller.context(), path("keep.tra"));
    save("keep.tra");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    // The save without dialog reported once (Cancel); the command asked to replace, then
    // reported twice (Retry, then Cancel).
    EXPECT_EQ(m_user.texts(),
              (std::vector<std::string>{"Disque saturé",
                                        "keep.tra existe déjà. Voulez-vous le remplacer ? ",
                                        "Disque saturé", "Disque saturé"}));
    EXPECT_EQ(readBytes(path("keep.tra")), previous);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 2)
        << "no temporary file left";
}

}  // namespace
}  // namespace velmora
