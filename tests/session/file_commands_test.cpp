// "&Enregistrer" and "&Ouvrir" driven through the controller as the window drives them.
#include "session/file_commands.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/control_keys.h"
#include "exchange/simulation_file.h"
#include "exchange/simulation_fixture.h"
#include "pointing/trajectory_file.h"
#include "session/window_lifecycle.h"
#include "support/controller_fixture.h"
#include "support/file_bytes.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using test::readBytes;
using test::writeBytes;

class FileCommandsTest : public test::ControllerTest {
protected:
    FileCommandsTest() : ControllerTest("velmora-file-", "ini") {
        fs::create_directories(m_folder);
        start();
    }

    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    void save(const std::string& name, int filterIndex = 1) {
        m_user.files.push_back(FileDialogResult{path(name), filterIndex});
        m_controller.command(key::mnusauve);
    }
    // The values a scenario sets by hand before opening stand for where the session is, not for
    // changes of the user's that Open would first ask to save.
    void open(const std::string& name, int filterIndex = 1) {
        m_controller.documentOpened();
        m_user.files.push_back(FileDialogResult{path(name), filterIndex});
        m_controller.command(key::mnucharge);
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
        m_controller.command(key::mnunouveau);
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
            EXPECT_TRUE(view()[key::mnufenetres].enabled);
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
        EXPECT_EQ(view()[key::txtparam(1)].caption, "2.5E00");
        EXPECT_EQ(view()[key::txtparam(3)].caption, "9.81");
        EXPECT_EQ(view()[key::txtparam(4)].caption, "30000");
    }
}

TEST_F(FileCommandsTest, SaveProposesDataFilesWithoutATrajectoryAndTrajectoryFilesAfterARun) {
    m_controller.command(key::mnusauve);  // cancelled
    table().redimension(10);
    table().setPointCount(5);
    m_controller.command(key::mnusauve);  // cancelled too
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
    EXPECT_FALSE(view()[key::mnufenetres].enabled);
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
        // The videos go to the video module, which tells that these files do not exist.
        {"clip.avi", 4, true, 0.04, "Fichier introuvable"},
        {"clip.mpg", 4, true, 0.12, "Fichier introuvable"},
        {"clip.m1v", 4, true, 0.12, "Fichier introuvable"},
        // So do the pictures, to the image module.
        {"IMG01.BMP", 3, true, 0.04, "Fichier introuvable"},
        {"img.Gif", 3, true, 0.04, "Fichier introuvable"},
        {"photo.dib", 3, true, 0.04, "Fichier introuvable"},
        {"notes.TXT", 5, false, 0.01, ""},
        {"mesure.rw3", 5, false, 0.01, ""},
        // Videos are recognised in lower case only: this one is taken as a simulation file.
        {"clip.AVI", 1, false, 0.01, "Fichier introuvable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_controller.command(key::mnunouveau);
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

// A pointing saved as a trajectory file opens on its own as the measured motion: a free fall
// pointed every 40 ms gives back g at every image, the file's dt and scale; a file too short to
// study or damaged says so and leaves no motion behind.
TEST_F(FileCommandsTest, APointingsTrajectoryFileOpensAsTheMeasuredMotion) {
    constexpr double g = 9.81;
    TrajectoryFile fall;
    fall.lengthScale = 0.5 / 3000;
    fall.distanceText = "0.5";
    fall.dt = 0.04;
    fall.count = 9;
    for (long k = 0; k <= fall.count; ++k) {
        const double t = k * fall.dt;
        fall.rows.push_back({0.3 + 0.5 * t, 0.1 + 0.5 * g * t * t, 0, 0});
    }
    writeBytes(path("chute.vid"), trajectoryFileText(fall));
    open("chute.vid");
    EXPECT_TRUE(m_user.messages.empty());
    EXPECT_TRUE(state().measuredData);
    EXPECT_EQ(state().fileName, "chute.vid");
    EXPECT_DOUBLE_EQ(state().dt, 0.04);
    EXPECT_DOUBLE_EQ(state().frame.lengthScale, fall.lengthScale);
    ASSERT_GE(table().pointCount(), 7);
    for (long i = 1; i < table().pointCount(); ++i) {
        SCOPED_TRACE(i);
        // y upward in the main window.
        EXPECT_NEAR(table().vy(i), -g * i * 0.04, 1e-9);
        EXPECT_NEAR(table().ay(i), -g, 1e-9);
        EXPECT_NEAR(table().vx(i), 0.5, 1e-9);
    }

    fall.count = 2;
    fall.rows.resize(3);
    writeBytes(path("court.vid"), trajectoryFileText(fall));
    open("court.vid");
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_NE(m_user.messages[0].text.find("trois images"), std::string::npos);
    EXPECT_EQ(table().pointCount(), 0);

    m_user.messages.clear();
    writeBytes(path("abime.vid"), "\"1 point\",#FALSE#\r\n");
    open("abime.vid");
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text, "Format de fichier incorrect");
    EXPECT_FALSE(state().measuredData);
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

// Replaces the first occurrence of `from` in `text`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A damaged file is reported, and once the user gives up the window is as a reset leaves it:
// unnamed, with nothing of the file in it.
TEST_F(FileCommandsTest, ADamagedFileIsReportedAndLeavesTheResetStateNeverHalfAFile) {
    test::fillRichSimulation(document());
    test::fillRichTable(table());
    save("good.tra");
    const std::string good = readBytes(path("good.tra"));
    const std::size_t afterRecord1 = good.find("\r\n") + 2;
    const std::string parameters = "2.5,0.02,-1.6e-19,9.81,30000,3\r\n";
    const char* const pastEnd = "Lecture au-delà de la fin du fichier";
    const char* const badFormat = "Format de fichier incorrect";
    const char* const outside = "Indice en dehors des limites";

    struct Case {
        const char* what;
        std::string bytes;
        std::vector<Answer> answers;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"empty file", "", {}, {pastEnd}},
        {"cut inside record 2", good.substr(0, afterRecord1 + 10), {}, {pastEnd}},
        {"cut inside the points", good.substr(0, good.size() - 40), {}, {pastEnd}},
        {"a text where a number belongs", "\"mille\"" + good.substr(4), {}, {"Type incompatible"}},
        {"random bytes",
         std::string("\x8f\x01zq\xff\xfe\x00\x7f,\r\n\x90", 12),
         {},
         {"Type incompatible"}},
        {"a time step of zero",
         replaced(good, parameters, "2.5,0,-1.6e-19,9.81,30000,3\r\n"),
         {},
         {badFormat}},
        {"a force count of -1",
         replaced(good, "\r\n3,2,3,2,2\r\n", "\r\n-1,2,3,2,2\r\n"),
         {},
         {badFormat}},
        // Neither the file's own N (20) nor the N in force when Open starts (20) holds its 40
        // points; Retry reads the next record in its place and fails again.
        {"more points than the file's N",
         replaced(good, parameters, "2.5,0.02,-1.6e-19,9.81,20,3\r\n"),
         {Answer::Retry, Answer::Cancel},
         {outside, outside}},
    };
    state().N = 8000;
    m_controller.command(key::mnunouveau);
    const Document reset = document();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(path("bad.tra"), c.bytes);
        m_controller.command(key::mnunouveau);
        state().N = 20;  // sizes the arrays when Open starts
        m_user.messages.clear();
        m_user.answers.assign(c.answers.begin(), c.answers.end());
        open("bad.tra");
        EXPECT_EQ(m_user.texts(), c.messages);
        for (const auto& shown : m_user.messages) {
            EXPECT_EQ(shown.title, "Gestion des erreurs");
            EXPECT_EQ(shown.buttons, MessageButtons::RetryCancel);
        }
        test::expectSameSimulation(document(), reset);
        EXPECT_EQ(table().pointCount(), 0);
        EXPECT_TRUE(state().untitled);
        EXPECT_EQ(view().panel(2).text, "Sans nom");
        EXPECT_FALSE(view()[key::mnufenetres].enabled);
        EXPECT_EQ(state().ini.filterIndex, 1);
        // A later redraw finds nothing of the file and stays inside the arrays.
        EXPECT_NO_THROW(m_controller.command(key::mnuredessine));
    }
}

TEST_F(FileCommandsTest, OnlyRegularFilesAreOpened) {
    writeBytes(path("plain.dat"), "");
    fs::create_directory(path("dossier.dat"));
    ASSERT_EQ(mkfifo(path("tube.dat").c_str(), 0600), 0);
    const char* const access = "Erreur d'accès au chemin ou au fichier";
    struct Case {
        std::string path;
        const char* message;
    };
    // A pipe would block the opening until someone writes to it, and a device such as
    // /dev/zero never ends: neither is read.
    const Case cases[] = {
        {path("dossier.dat"), access},
        {path("tube.dat"), access},
        {"/dev/zero", access},
        {path("absent.dat"), "Fichier introuvable"},
        {path("plain.dat") + "/dans.dat", "Chemin d'accès introuvable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        m_user.messages.clear();
        m_user.files.push_back(FileDialogResult{c.path, 1});
        m_controller.command(key::mnucharge);
        EXPECT_EQ(m_user.texts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(state().untitled);
        EXPECT_EQ(view().panel(2).text, "Sans nom");
    }
}

// The "Valeurs" panel shows the file's parameters, the sign of q and the g of the file included,
// and a damped motion reopens damped.
TEST_F(FileCommandsTest, OpenShowsTheFilesParametersAndKeepsItsFrictionMode) {
    state().dt = 0.02;
    state().m = 2;
    state().q = -1.6e-19;
    state().g = 1.62;
    state().motionKind = motion::kSpring;
    state().frictionMode = friction::kFluid;
    save("ressort.dat");
    m_controller.command(key::mnunouveau);
    state().q = 1.6e-19;
    state().g = 9.81;
    showParameterLabels(ctx());
    ASSERT_EQ(view()[key::lblq].caption, "1.6E-19");

    open("ressort.dat");
    EXPECT_TRUE(m_user.messages.empty());
    EXPECT_EQ(view()[key::lbldt].caption, "2.0E-02");
    EXPECT_EQ(view()[key::lblm].caption, "2.0E00");
    EXPECT_EQ(view()[key::lblq].caption, "-1.6E-19");
    EXPECT_EQ(view()[key::lblg].caption, "1.62");
    EXPECT_EQ(state().motionKind, motion::kSpring);
    EXPECT_EQ(state().frictionMode, friction::kFluid);
}

// The arrays take a trajectory of the file's own N, so that a trajectory file opens whole
// whatever N the session had when it opened it.
TEST_F(FileCommandsTest, ATrajectoryLongerThanTheNInForceOpensWhole) {
    test::fillRichSimulation(document());
    test::fillRichTable(table());
    save("long.tra");
    Document expected;
    TrajectoryTable expectedTable;
    test::fillRichSimulation(expected);
    test::fillRichTable(expectedTable);

    m_controller.command(key::mnunouveau);
    state().N = 20;
    open("long.tra");
    EXPECT_TRUE(m_user.messages.empty());
    test::expectSameSimulation(document(), expected);
    test::expectSameTable(table(), expectedTable);
    EXPECT_EQ(table().lastIndex(), 30000);
}

TEST_F(FileCommandsTest, APendulumFileOpensAsAPendulum) {
    state().motionKind = motion::kPendulum;
    save("pendule.dat");
    m_controller.command(key::mnunouveau);
    open("pendule.dat");
    EXPECT_TRUE(m_user.messages.empty());
    EXPECT_EQ(state().motionKind, motion::kPendulum);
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

TEST_F(FileCommandsTest, SaveAfterAnExportProposesTheSimulationsOwnNameInTheFolderLastUsed) {
    fs::create_directories(m_folder / "cours");
    fs::create_directories(m_folder / "exports");
    // A simulation never named proposes no name, in the dialog's own folder.
    save("cours/s3.dat");
    EXPECT_EQ(m_user.fileRequests.back().proposedName, "");
    EXPECT_EQ(m_user.fileRequests.back().directory, "");

    // Opened, run, then exported to another folder.
    open("cours/s3.dat");
    EXPECT_EQ(m_user.fileRequests.back().directory, (m_folder / "cours").string());
    test::fillRichTable(table());
    m_user.files.push_back(FileDialogResult{path("exports/s3exp.rw3"), 3});
    m_controller.command(key::mnuregwin);
    const FileDialogRequest exportRequest = m_user.fileRequests.back();
    EXPECT_EQ(exportRequest.proposedName, "s3.rw3");
    EXPECT_EQ(exportRequest.directory, (m_folder / "cours").string());
    const std::string exported = readBytes(path("exports/s3exp.rw3"));
    ASSERT_FALSE(exported.empty());

    // Enregistrer proposes the simulation's name with the trajectory files' extension, in the
    // folder of the export; accepting it writes the simulation beside the export.
    m_controller.command(key::mnusauve);  // cancelled
    const FileDialogRequest request = m_user.fileRequests.back();
    EXPECT_EQ(request.proposedName, "s3.tra");
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.defaultExtension, ".tra");
    EXPECT_EQ(request.directory, (m_folder / "exports").string());
    m_user.files.push_back(
        FileDialogResult{(fs::path(request.directory) / request.proposedName).string(), 2});
    m_controller.command(key::mnusauve);
    EXPECT_TRUE(m_user.messages.empty()) << "no file of that name to replace";
    EXPECT_EQ(readBytes(path("exports/s3exp.rw3")), exported);
    std::ostringstream expected;
    writeSimulation(expected, state(), forces(), document().annotations, table(), true);
    EXPECT_EQ(readBytes(path("exports/s3.tra")), expected.str());

    // Without a trajectory the same name comes with the data files' extension; after Nouveau
    // the simulation has no name to propose.
    table().setPointCount(0);
    m_controller.command(key::mnusauve);
    EXPECT_EQ(m_user.fileRequests.back().proposedName, "s3.dat");
    m_controller.command(key::mnunouveau);
    m_controller.command(key::mnusauve);
    EXPECT_EQ(m_user.fileRequests.back().proposedName, "");
    EXPECT_EQ(m_user.fileRequests.back().directory, (m_folder / "exports").string());
}

}  // namespace
}  // namespace velmora
