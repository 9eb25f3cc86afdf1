// The blinking selection of "&Déplacer" and "&Supprimer": the keys Enter, Tab and Esc and the
// mouse buttons, the order of the lists, the move of a text, the deletion with the later items
// moving down, and what ends the loop from outside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annotations/annotations_fixture.h"
#include "core/control_keys.h"

namespace velmora::test {
namespace {

// Colours handed to the colour dialog through m_user.colours; the deletion test also looks for
// kRed among drawn boxes to prove the deleted rectangle is not drawn again.
constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kBlue = rgb(0, 0, 255);

// Matched exactly against status panel 1 while the selection blinks, so any change to the shown
// wording must be made here too.
const char* const kSelectPrompt =
    "Entrée(click gauche)pour sélectionner;Tab(click droit)pour passer au suivant;Echap pour "
    "annuler";
// Compared character for character, including the trailing space after the last semicolon.
const char* const kMovePrompt =
    "Déplacer à la souris le texte qui clignote ; click droit pour sortir. ";
const char* const kDeletePrompt =
    "Entrée ou click gauche pour effacer;Tab ou click droit pour passer au suivant;Echap pour "
    "annuler";

// Shared helpers that answer the blinking prompts and check the common end state of every
// selection loop.
class Selection : public AnnotationsTest {
protected:
    // How the user answers the blinking: with the keys or with the mouse.
    void choose(bool mouse) {
        // The click position does not pick the item: in the mouse run of MoveChoice the click at
        // (3000,3000) chooses "Deux" at (3000,4000), so the item blinking at that wait is the one
        // chosen.
        if (mouse) {
            click(3000, 3000);
        } else {
            key(key::kEnter);
        }
    }
    // A right click or Tab skips the blinking item; the skipped item is drawn again in black
    // before the next one blinks.
    void passOn(bool mouse) {
        if (mouse) {
            click(3000, 3000, kRightButton);
        } else {
            key(key::kTab);
        }
    }
    // Counts Clear primitives recorded since the last forget(), each taken as one full redraw of
    // the scene.
    std::size_t redraws() const { return m_surface.ofKind(Kind::Clear).size(); }
    // The state every ending must leave: text-select mode off, nothing armed, panel 1 back to the
    // status hint, and at least one redraw.
    void expectEnded() {
        EXPECT_FALSE(interaction().textSelectMode);
        EXPECT_EQ(interaction().armed(), nullptr);
        EXPECT_EQ(view().panel(1).text, interaction().statusHint);
        EXPECT_GE(redraws(), 1u);
    }
};

// ---- Moving a text ----------------------------------------------------------------------------

TEST_F(Selection, MovingWithNoTextSelectsNothingAndRedrawsTheScene) {
    // With no text, the command returns without a single wait and redraws exactly once.
    command(key::mnudéplacer);
    EXPECT_EQ(m_user.pausedSeconds, 0);
    expectEnded();
    EXPECT_EQ(redraws(), 1u);
}

TEST_F(Selection, ASingleTextIsChosenAtOnceAndFollowsThePointerUntilARightClick) {
    write("Bille", 3000, 3000);
    // Drops what write() drew, so textsDrawn() below starts with the move's own drawing and
    // shown[0] is the first erase at x 3000.
    m_surface.forget();
    std::string statusWhileMoving;
    // The actions are tied to numbered waits of the loop that command() runs below; a single text
    // needs no choice, so the first wait already moves it.
    during(1, [&] { moveTo(6000, 5000); });
    // A left click does not end the move.
    during(2, [&] {
        statusWhileMoving = view().panel(1).text;
        click(7000, 2000);
    });
    during(3, [&] { moveTo(6500, 5500); });
    // Nothing is queued for wait 4; the right click at wait 5 ends the move, and the text stays at
    // the last pointer position (6500,5500), not at the left click's (7000,2000).
    during(5, [&] { click(6500, 5500, kRightButton); });
    command(key::mnudéplacer);
    EXPECT_EQ(statusWhileMoving, kMovePrompt);
    EXPECT_TRUE(view().popupMenu.empty());
    const AnnotationText& t = annotations().texts[0];
    EXPECT_EQ(t.x, 6500);
    EXPECT_EQ(t.y, 5500);
    expectEnded();
    // Shown where each move took it, erased where it was shown; drawn again by the redraw.
    const auto shown = textsDrawn("Bille");
    // Trace: [0] erases "Bille" at 3000, [1] draws it black at 6000, [2] erases it at 6000, and
    // the last entry is the redraw in black at 6500.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[0].colour, m_surface.backColour());
    EXPECT_EQ(shown[0].x1, 3000);
    EXPECT_EQ(shown[1].colour, kBlack);
    EXPECT_EQ(shown[1].x1, 6000);
    EXPECT_EQ(shown[2].colour, m_surface.backColour());
    EXPECT_EQ(shown[2].x1, 6000);
    EXPECT_EQ(shown.back().x1, 6500);
    EXPECT_EQ(shown.back().colour, kBlack);
}

TEST_F(Selection, AMovedTextStopsByItselfAfterItsLastStep) {
    write("Bille", 3000, 3000);
    // With no queued answers, the moved text runs through all its steps and the loop ends by
    // itself.
    command(key::mnudéplacer);
    // A hundred steps of 0.3 s each.
    EXPECT_NEAR(m_user.pausedSeconds, 30, 1e-9);
    expectEnded();
}

// The parameter chooses the answers: false uses Enter and Tab, true uses left and right clicks.
class MoveChoice : public Selection, public ::testing::WithParamInterface<bool> {};

TEST_P(MoveChoice, TabOrARightClickPassesToTheNextTextAndEnterOrALeftClickChoosesIt) {
    const bool mouse = GetParam();
    write("Un", 3000, 3000);
    write("Deux", 3000, 4000);
    write("Trois", 3000, 5000);
    m_surface.forget();
    std::string statusWhileSelecting;
    // Wait 1 skips "Un", wait 2 chooses "Deux", wait 3 moves it, and the right click at wait 5
    // ends the move; only texts[1] changes.
    during(1, [&] {
        statusWhileSelecting = view().panel(1).text;
        passOn(mouse);
    });
    during(2, [&] { choose(mouse); });
    during(3, [&] { moveTo(8000, 6000); });
    during(5, [&] { click(8000, 6000, kRightButton); });
    command(key::mnudéplacer);
    EXPECT_EQ(statusWhileSelecting, kSelectPrompt);
    EXPECT_EQ(annotations().texts[0].x, 3000);
    EXPECT_EQ(annotations().texts[1].x, 8000);
    EXPECT_EQ(annotations().texts[1].y, 6000);
    EXPECT_EQ(annotations().texts[2].x, 3000);
    // The text passed over is shown again before the next one blinks.
    const auto un = textsDrawn("Un");
    ASSERT_GE(un.size(), 2u);
    EXPECT_EQ(un[0].colour, m_surface.backColour());
    EXPECT_EQ(un[1].colour, kBlack);
    expectEnded();
}

// The name generator gives the two instances readable names instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(KeysOrMouse, MoveChoice, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "mouse" : "keys"; });

TEST_F(Selection, EscGivesTheMoveUpAndEachTextBlinksAHundredTimesBeforeTheNextOne) {
    write("Un", 3000, 3000);
    write("Deux", 3000, 4000);
    m_surface.forget();
    command(key::mnudéplacer);
    // Nobody answered: each text blinked its hundred times, then the selection ended.
    EXPECT_EQ(drawn(Kind::Text, m_surface.backColour()).size(), 200u);
    // Each blink is two 0.3 s waits: 2 texts × 100 blinks × 2 waits × 0.3 s = 120 s.
    EXPECT_NEAR(m_user.pausedSeconds, 2 * 100 * 2 * 0.3, 1e-9);
    expectEnded();

    // pausedSeconds adds up across commands, so the second run is measured from this value.
    const double before = m_user.pausedSeconds;
    during(1, [&] { key(key::kEscape); });
    command(key::mnudéplacer);
    // Esc at the first wait ends the loop after that single 0.3 s wait, and the text stays at x
    // 3000.
    EXPECT_NEAR(m_user.pausedSeconds - before, 0.3, 1e-9);
    EXPECT_EQ(annotations().texts[0].x, 3000);
    expectEnded();
}

TEST_F(Selection, ANewSimulationDuringTheSelectionEndsItAndASecondSelectionDoesNotNest) {
    write("Un", 3000, 3000);
    write("Deux", 3000, 4000);
    // A delete command issued at wait 1 and a new simulation at wait 2 interrupt the move.
    during(1, [&] { command(key::mnusupprime); });
    during(2, [&] { command(key::mnunouveau); });
    command(key::mnudéplacer);
    EXPECT_EQ(annotations().textCount, 0);
    // The selection stopped at the reset: two waits, no more.
    EXPECT_NEAR(m_user.pausedSeconds, 0.6, 1e-9);
    expectEnded();
}

// ---- Deleting an item -------------------------------------------------------------------------

TEST_F(Selection, DeletingTheOnlyRectangleEmptiesItsList) {
    // The queued colour answers the colour dialog, so the rectangle dragged next is red.
    m_user.colours.push_back(kRed);
    command(key::mnucouleur);
    command(key::mnurec);
    drag(4000, 3000, 5000, 4000);
    std::string statusWhileSelecting;
    during(1, [&] {
        statusWhileSelecting = view().panel(1).text;
        key(key::kEnter);
    });
    // Forgotten after the drag, so the primitives checked below come only from the deletion and
    // its redraw.
    m_surface.forget();
    command(key::mnusupprime);
    EXPECT_EQ(statusWhileSelecting, kDeletePrompt);
    EXPECT_EQ(annotations().rectangleCount, 0);
    // The colour of the next rectangle stays.
    EXPECT_EQ(annotations().rectangles[0].colour, kRed);
    expectEnded();
    EXPECT_EQ(view()[key::lblv].caption, "L(m)");
    EXPECT_EQ(view()[key::lblalpha].caption, "h(m)");
    // Blinked out, erased once more, then gone from the redraw.
    std::size_t afterRedraw = 0;
    bool redrawn = false;
    // Counts red boxes drawn after the first Clear; a nonzero count would mean the deleted
    // rectangle came back in the redraw.
    for (const Primitive& p : m_surface.primitives()) {
        if (p.kind == Kind::Clear) redrawn = true;
        if (redrawn && p.kind == Kind::Box && p.colour == kRed) ++afterRedraw;
    }
    EXPECT_TRUE(redrawn);
    EXPECT_EQ(afterRedraw, 0u);
    // Two back-colour boxes: the blink that hides it and the erase when it is deleted.
    EXPECT_EQ(drawn(Kind::Box, m_surface.backColour()).size(), 2u);
}

struct DeleteCase {
    const char* name;
    int passes;                             // items passed over with Tab before Enter
    int rectangles, circles, lines, texts;  // what is left
    const char* textLeft;                   // the first text left
};

class DeleteOrder : public Selection, public ::testing::WithParamInterface<DeleteCase> {};

// The blinking order is the one rectangle, the circle, two lines, then two texts, so `passes`
// indexes that order: 2 passes reach the first line, 4 passes reach "Un" and leave "Deux" first,
// and 6 passes run past all six items and delete nothing.
TEST_P(DeleteOrder, TheRectanglesBlinkFirstThenTheCirclesTheLinesAndTheTexts) {
    const DeleteCase& c = GetParam();
    command(key::mnurec);
    drag(2000, 2000, 2500, 2500);
    command(key::mnucerclecomplet);
    drag(5000, 4000, 5400, 4000);
    command(key::mnulignes);
    drag(6000, 2000, 7000, 2000);
    command(key::mnulignes);
    drag(6000, 2500, 7000, 2500);
    write("Un", 3000, 6000);
    write("Deux", 3000, 6500);
    // Tab fills waits 1 to passes, and Enter comes at the next wait.
    for (int i = 1; i <= c.passes; ++i) during(i, [&] { key(key::kTab); });
    during(c.passes + 1, [&] { key(key::kEnter); });
    command(key::mnusupprime);
    const Annotations& a = annotations();
    EXPECT_EQ(a.rectangleCount, c.rectangles);
    EXPECT_EQ(a.circleCount, c.circles);
    EXPECT_EQ(a.lineCount, c.lines);
    EXPECT_EQ(a.textCount, c.texts);
    EXPECT_EQ(a.texts[0].text, c.textLeft);
    expectEnded();
}

INSTANTIATE_TEST_SUITE_P(Passes, DeleteOrder,
                         ::testing::Values(DeleteCase{"rectangle", 0, 0, 1, 2, 2, "Un"},
                                           DeleteCase{"circle", 1, 1, 0, 2, 2, "Un"},
                                           DeleteCase{"first_line", 2, 1, 1, 1, 2, "Un"},
                                           DeleteCase{"second_line", 3, 1, 1, 1, 2, "Un"},
                                           DeleteCase{"first_text", 4, 1, 1, 2, 1, "Deux"},
                                           DeleteCase{"nothing_after_the_last", 6, 1, 1, 2, 2,
                                                      "Un"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Selection, DeletingAMiddleTextMovesTheLaterTextsDownWithTheirFontsAndColours) {
    FontSpec big;
    big.name = "Courier New";
    big.size = 16;
    big.bold = true;
    FontSpec small;
    small.name = "Verdana";
    small.size = 7;
    small.underline = true;
    small.strikeOut = true;
    write("Un", 3000, 3000);
    // A font or colour chosen after a text applies to the next text written: "Un" keeps the
    // default, "Deux" gets big and red, and "Trois" gets small and blue.
    m_user.fonts.push_back(big);
    command(key::mnupolice);
    m_user.colours.push_back(kRed);
    command(key::mnucouleur);
    write("Deux", 3000, 4000);
    m_user.fonts.push_back(small);
    command(key::mnupolice);
    m_user.colours.push_back(kBlue);
    command(key::mnucouleur);
    write("Trois", 3000, 5000);
    const AnnotationText third = annotations().texts[2];
    // texts[3] is the slot holding what the next text will get; after the deletion its settings
    // are expected in texts[2].
    const AnnotationText nextSlot = annotations().texts[3];
    EXPECT_EQ(third.font, small);

    // The right click skips "Un" and the left click deletes "Deux"; the position (1,1) plays no
    // part.
    during(1, [&] { click(1, 1, kRightButton); });
    during(2, [&] { click(1, 1); });
    command(key::mnusupprime);
    const Annotations& a = annotations();
    ASSERT_EQ(a.textCount, 2);
    EXPECT_EQ(a.texts[0].text, "Un");
    EXPECT_EQ(a.texts[0].font, FontSpec{});
    const AnnotationText& moved = a.texts[1];
    EXPECT_EQ(moved.text, "Trois");
    EXPECT_EQ(moved.x, third.x);
    EXPECT_EQ(moved.y, third.y);
    EXPECT_EQ(moved.font, small);
    EXPECT_EQ(moved.colour, kBlue);
    EXPECT_EQ(moved.foreColour, kBlue);
    // What the next text will get moved down too.
    EXPECT_EQ(a.texts[2].font, nextSlot.font);
    EXPECT_EQ(a.texts[2].colour, nextSlot.colour);
    EXPECT_EQ(a.texts[2].foreColour, nextSlot.foreColour);
    // The redraw writes what is left, each in its own font.
    const auto trois = textsDrawn("Trois");
    ASSERT_FALSE(trois.empty());
    EXPECT_EQ(trois.back().font, small);
    // The last drawing of "Deux" is its erase, so the redraw never wrote it again.
    EXPECT_TRUE(textsDrawn("Deux").back().colour == m_surface.backColour());
}

TEST_F(Selection, EscDeletesNothingAndAColourWaitingGoesToTheNextRectangle) {
    command(key::mnulignes);
    drag(6000, 2000, 7000, 2000);
    m_user.colours.push_back(kRed);
    command(key::mnucouleur);
    // Esc at the first wait ends the delete without removing the line.
    during(1, [&] { key(key::kEscape); });
    command(key::mnusupprime);
    EXPECT_EQ(annotations().lineCount, 1);
    // The waiting red is handed to the next rectangle and pendingColour is reset to kNoColour.
    EXPECT_EQ(annotations().rectangles[0].colour, kRed);
    EXPECT_EQ(state().pendingColour, kNoColour);
    expectEnded();
}

}  // namespace
}  // namespace velmora::test
