// The print command's options frame and waits, the copies, the title, the printer's errors with
// the PDF file offered when no printer is installed, and the screen copy's wait.
#include "printing/print_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/control_keys.h"
#include "core/error_report.h"
#include "printing/printed_page.h"
#include "printing_fixture.h"

namespace velmora::test {
namespace {

using Kind = RecordingSurface::Kind;

TEST_F(PrintingTest, TheFrameShowsItsDefaultsWhileThePrintWaits) {
    during(key::mnuimprime, [this] {
        const Presentation& v = view();
        EXPECT_TRUE(v[key::cadreoptionimprimante].visible);
        EXPECT_EQ(v[key::cadreoptionimprimante].caption, "Paramètres de l'impression");
        EXPECT_EQ(interaction().printWait, 1);
        EXPECT_EQ(interaction().commandNumber, 13);
        EXPECT_TRUE(v[key::Optimpressioncouleur(0)].checked);
        EXPECT_FALSE(v[key::Optimpressioncouleur(1)].checked);
        EXPECT_FALSE(v[key::Optmiseenpage(0)].checked);
        EXPECT_TRUE(v[key::Optmiseenpage(1)].checked);
        EXPECT_EQ(v[key::Txtnumcopies].caption, "1");
        EXPECT_TRUE(v[key::Chktitre].checked);
        EXPECT_EQ(v[key::txttitre].caption, "Mouvement d'un projectile");
        EXPECT_TRUE(v[key::Chkcommentaire].checked);
        EXPECT_EQ(v[key::txtcommentaire].caption, "Simulation réalisée avec Velmora");
        view().panel(1).text = "autre chose";
        PrintingContext p = printing();
        printCancelClick(p);
    });
    EXPECT_TRUE(pages().empty());
    EXPECT_FALSE(view()[key::cadreoptionimprimante].visible);
    EXPECT_EQ(interaction().printWait, 0);
    EXPECT_EQ(view().panel(1).text, interaction().statusHint);
}

TEST_F(PrintingTest, OkPrintsTheFramesChoices) {
    printWithOk([](PrintingContext& p) {
        printModeClick(p, 1);
        printOrientationClick(p, 0);
        p.view[key::Chkcommentaire].checked = false;
        p.view[key::txttitre].caption = "Chute libre";
    });
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(m_log.orientations[0], PageOrientation::Portrait);
    EXPECT_FALSE(print().inColour);
    EXPECT_EQ(print().title, "Chute libre");
    EXPECT_EQ(print().comment, "");
    EXPECT_EQ(m_log.ended, 1);
    EXPECT_EQ(m_log.finished, std::vector<bool>{true});
    EXPECT_FALSE(view()[key::cadreoptionimprimante].visible);
    const auto texts = textsOf(*pages()[0]);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Chute libre"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Simulation réalisée avec Velmora"), 0);
}

// Only the last digit typed counts; other characters change nothing; 0 prints one copy.
TEST_F(PrintingTest, CopiesAreTheLastDigitTyped) {
    struct Case {
        std::string typed;
        std::size_t copies;
    };
    const Case cases[] = {{"0", 1}, {"35", 5}, {"7x", 7}, {"", 1}, {"9", 9}, {"a", 1}};
    for (const Case& c : cases) {
        m_log.pages.clear();
        print().copyCount = 0;
        printWithOk([&c](PrintingContext& p) {
            for (const char key : c.typed) copiesKeyPress(p, key);
        });
        EXPECT_EQ(pages().size(), c.copies) << "typed \"" << c.typed << '"';
        EXPECT_EQ(view()[key::Txtnumcopies].caption, std::to_string(c.copies));
    }
}

TEST_F(PrintingTest, TheKeyIBeforeAnyOkPrintsNothing) {
    during(key::mnuimprime, [this] { m_controller.keyDown(key::kI); });
    EXPECT_TRUE(pages().empty());
    EXPECT_TRUE(m_log.finished.empty());
    EXPECT_FALSE(view()[key::cadreoptionimprimante].visible);
}

// The key I prints with the settings of the last OK, whatever the frame shows meanwhile.
TEST_F(PrintingTest, TheKeyIPrintsWithTheLastOk) {
    printWithOk([](PrintingContext& p) {
        printOrientationClick(p, 0);
        copiesKeyPress(p, '2');
        p.view[key::txttitre].caption = "Premier titre";
    });
    m_log.pages.clear();
    m_log.orientations.clear();
    during(key::mnuimprime, [this] {
        view()[key::txttitre].caption = "Autre titre";
        m_controller.keyDown(key::kI);
    });
    ASSERT_EQ(pages().size(), 2u);
    EXPECT_EQ(m_log.orientations[1], PageOrientation::Portrait);
    const auto texts = textsOf(*pages()[1]);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Premier titre"), texts.end());
}

// Esc, and on the main window the key of code 42, give up the wait; Esc in the values grid too.
TEST_F(PrintingTest, EscapeGivesUpThePrint) {
    const std::function<void()> keys[] = {
        [this] { m_controller.keyDown(key::kEscape); },
        [this] { m_controller.keyDown(key::kAsterisk); },
        [this] { m_controller.gridKeyDown(key::kEscape); },
    };
    for (const auto& key : keys) {
        view().panel(1).text = "autre chose";
        during(key::mnuimprime, key);
        EXPECT_EQ(interaction().printWait, 0);
        EXPECT_EQ(view().panel(1).text, interaction().statusHint);
        EXPECT_FALSE(view()[key::cadreoptionimprimante].visible);
    }
    EXPECT_TRUE(pages().empty());
    EXPECT_EQ(m_clipboard.copies, 0);
}

// A title of 60 characters prints its first 50, which the next print by the key I prints again.
TEST_F(PrintingTest, TheTitleIsCutToFiftyCharacters) {
    const std::string sixty = "Étude de la chute d'une bille dans l'huile, à 20 °C — essais";
    const std::string fifty = firstCharacters(sixty, 50);
    EXPECT_EQ(fifty, "Étude de la chute d'une bille dans l'huile, à 20 °");
    printWithOk([&sixty](PrintingContext& p) { p.view[key::txttitre].caption = sixty; });
    EXPECT_EQ(print().title, fifty);
    during(key::mnuimprime, [this] { m_controller.keyDown(key::kI); });
    ASSERT_EQ(pages().size(), 2u);
    for (const auto& page : pages()) {
        const auto texts = textsOf(*page);
        EXPECT_NE(std::find(texts.begin(), texts.end(), fifty), texts.end());
        EXPECT_EQ(std::find(texts.begin(), texts.end(), sixty), texts.end());
    }
}

// Retry prints every copy again from the first; Cancel gives up the rest.
TEST_F(PrintingTest, PrinterErrorsAskWhatToDo) {
    struct Case {
        std::deque<int> failures;
        std::deque<Answer> answers;
        std::size_t pagesBegun;
    };
    const Case cases[] = {
        {{err::kPrinterFailure}, {Answer::Retry}, 3},
        {{0, err::kPrinterFailure}, {Answer::Retry}, 4},
        {{0, err::kPrinterFailure}, {Answer::Cancel}, 1},
        {{err::kNoPrinterDriver, err::kNoPrinterDriver}, {Answer::Retry, Answer::Cancel}, 0},
    };
    for (const Case& c : cases) {
        m_log = PrintLog{};
        m_user.messages.clear();
        m_printer.failures = c.failures;
        m_user.answers = c.answers;
        printWithOk([](PrintingContext& p) { copiesKeyPress(p, '3'); });
        EXPECT_EQ(pages().size(), c.pagesBegun);
        ASSERT_EQ(m_user.messages.size(), c.answers.size());
        for (const auto& shown : m_user.messages) {
            EXPECT_EQ(shown.title, kErrorTitle);
            EXPECT_EQ(shown.buttons, MessageButtons::RetryCancel);
        }
        EXPECT_EQ(m_user.messages[0].text, c.failures.back() == err::kPrinterFailure
                                               ? "Erreur d'imprimante"
                                               : "Gestionnaires de périphériques d'impression "
                                                 "introuvables");
    }
}

// With no printer installed the same page can go to a PDF file the user chooses.
TEST_F(PrintingTest, WithoutAPrinterThePageGoesToAPdfFile) {
    buildRichScene();
    m_printer.failures = {err::kNoDefaultPrinter};
    m_user.answers = {Answer::Yes};
    m_user.files.push_back(FileDialogResult{"/tmp/page.pdf", 1});
    printWithOk([](PrintingContext& p) {
        printOrientationClick(p, 0);
        copiesKeyPress(p, '2');
    });
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text.rfind("Aucune imprimante par défaut n'a été définie", 0), 0u);
    EXPECT_EQ(m_user.messages[0].buttons, MessageButtons::YesNo);
    ASSERT_EQ(m_user.fileRequests.size(), 1u);
    EXPECT_EQ(m_user.fileRequests[0].defaultExtension, "pdf");
    EXPECT_EQ(m_pdfLog.pdfPaths, std::vector<std::string>{"/tmp/page.pdf"});
    ASSERT_EQ(m_pdfLog.pages.size(), 2u);
    EXPECT_EQ(m_pdfLog.orientations[0], PageOrientation::Portrait);
    EXPECT_EQ(m_pdfLog.finished, std::vector<bool>{true});
    EXPECT_TRUE(pages().empty());

    // "Non", or no file chosen: nothing is written.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        m_pdfLog = PrintLog{};
        m_printer.failures = {err::kNoDefaultPrinter};
        m_user.answers = {answer};
        m_user.files.push_back(std::nullopt);
        during(key::mnuimprime, [this] { m_controller.keyDown(key::kI); });
        EXPECT_TRUE(m_pdfLog.pdfPaths.empty());
    }
}

// A printer that cannot write PDF files reports the missing printer as the error table says.
TEST_F(PrintingTest, WithoutAnyPrinterTheMessageIsTheErrorTables) {
    NoPrinter none;
    m_controller.attachPrinting(none, m_clipboard);
    m_user.answers = {Answer::Retry, Answer::Cancel};
    printWithOk();
    ASSERT_EQ(m_user.messages.size(), 2u);
    EXPECT_EQ(m_user.messages[0].text, "Aucune imprimante par défaut n'a été définie");
    EXPECT_EQ(m_user.messages[0].buttons, MessageButtons::RetryCancel);
    EXPECT_TRUE(m_user.fileRequests.empty());
}

// A second print or copy command while a wait runs does not nest a second wait in it.
TEST_F(PrintingTest, AWaitDoesNotNest) {
    during(key::mnuimprime, [this] {
        m_controller.command(key::mnuimprime);
        m_controller.command(key::mnucopieecran);
        PrintingContext p = printing();
        printOkClick(p);
    });
    EXPECT_EQ(pages().size(), 1u);
    EXPECT_EQ(m_user.beeps, 2);
    EXPECT_FALSE(print().waitRunning);
}

TEST_F(PrintingTest, TheScreenCopyWaitsForThePrintKeyOrEscape) {
    // The Print key copies the window; its code then ends the wait as Esc does.
    during(key::mnucopieecran, [this] {
        EXPECT_EQ(view().panel(1).text, kScreenCopyPrompt);
        EXPECT_EQ(interaction().commandNumber, 13);
        EXPECT_EQ(m_clipboard.copies, 0);
        m_controller.keyDown(key::kAsterisk);
    });
    EXPECT_EQ(m_clipboard.copies, 1);
    EXPECT_EQ(view().panel(1).text, interaction().statusHint);

    // Esc leaves without a copy; the key I ends the command and the prompt stays.
    during(key::mnucopieecran, [this] { m_controller.keyDown(key::kEscape); });
    EXPECT_EQ(view().panel(1).text, interaction().statusHint);
    during(key::mnucopieecran, [this] { m_controller.keyDown(key::kI); });
    EXPECT_EQ(view().panel(1).text, kScreenCopyPrompt);
    EXPECT_EQ(m_clipboard.copies, 1);
    EXPECT_TRUE(pages().empty());

    // Out of the wait, the Print key copies nothing.
    m_controller.keyDown(key::kAsterisk);
    EXPECT_EQ(m_clipboard.copies, 1);
}

TEST_F(PrintingTest, AFailedScreenCopyIsReported) {
    m_clipboard.works = false;
    during(key::mnucopieecran, [this] { m_controller.keyDown(key::kAsterisk); });
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].title, "Copie d'écran");
}

}  // namespace
}  // namespace velmora::test
