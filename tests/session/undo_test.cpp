// Undo and redo on the controller, as the window drives it: every kind of change, the drag
// merged into one entry, the bound, the history cleared by a new or an opened simulation, the
// run, and the question about unsaved changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/control_keys.h"
#include "core/key_codes.h"
#include "forces/field_commands.h"
#include "forces/law_commands.h"
#include "forces/modification_frame.h"
#include "session/file_commands.h"
#include "session/parameter_dialog.h"
#include "support/controller_fixture.h"
#include "support/file_bytes.h"
#include "support/image_fixture.h"

namespace velmora::test {
namespace {

class UndoTest : public ControllerTest {
public:
    UndoTest() : ControllerTest("velmora-undo-") {}

    void start() {
        ControllerTest::start("9,81");
        m_user.messages.clear();
    }
    void command(const ControlName& key) { m_controller.command(key); }
    void press(double x, double y) { m_controller.pointerPress(1, 0, x, y); }
    void move(double x, double y) { m_controller.pointerMove(1, 0, x, y); }
    void release(double x, double y) { m_controller.pointerRelease(1, 0, x, y); }
    void drag(double x0, double y0, double x1, double y1) {
        press(x0, y0);
        move((x0 + x1) / 2, (y0 + y1) / 2);
        move(x1, y1);
        release(x1, y1);
    }
    void click(double x, double y) {
        press(x, y);
        release(x, y);
    }
    void placeOrigin(double x, double y) {
        command(key::mnupos);
        click(x, y);
    }
    void addForce(const std::string& name, double x0, double y0, double x1, double y1) {
        m_user.inputs.push_back(name);
        command(key::mnuajout);
        drag(x0, y0, x1, y1);
    }
    void write(const std::string& text, double x, double y) {
        m_user.inputs.push_back(text);
        command(key::mnuecrire);
        click(x, y);
    }
    // The frames the window shows call the subsystems directly; the window's mirror then closes
    // the event, as here.
    void modifyForce(const std::string& name, const std::string& value, const std::string& angle) {
        m_user.inputs.push_back(name);
        command(key::mnumodif);
        view()[key::Txtmodifvaleur].caption = value;
        view()[key::Txtmodifangle].caption = angle;
        cmdmodifok(ctx());
        m_controller.afterEvent();
    }
    void fluidFriction(const std::string& coefficient) {
        m_user.inputs.push_back("Ff");
        m_user.at(m_user.processEventsCalls + 1, [this, coefficient] {
            view()[key::Txth].caption = coefficient;
            frictionTextEnter(ctx());
            frictionOkClick(ctx());
        });
        command(key::mnufrottfluide);
    }

    // What the history keeps of the simulation shown now: the saved bytes and the edited values
    // the file does not hold.
    std::string keptBytes() { return editableBytes(takeEditable(document())); }
    // What "Enregistrer" writes for the simulation shown now.
    std::string savedBytes() {
        const auto path = m_folder / "saved.dat";
        std::filesystem::create_directories(m_folder);
        EXPECT_TRUE(saveSimulationPath(ctx(), path.string()));
        return readBytes(path);
    }
    EditHistory& edits() { return m_controller.edits(); }
    ScriptedUser& user() { return m_user; }
    MainController& controller() { return m_controller; }
    Presentation& presentation() { return view(); }
    // `event` happens during the n-th yield of the command that runs next.
    void during(long n, std::function<void()> event) {
        m_user.at(m_user.processEventsCalls + n, std::move(event));
    }

    // A simulation to change: G placed, one force, one text, nothing unsaved. G moves only
    // through a reset, so that its own case starts without it and without the force.
    void startWithASimulation(bool withOrigin = true) {
        start();
        if (withOrigin) {
            placeOrigin(5000, 4000);
            addForce("F1", 5000, 4000, 5800, 4000);
        }
        write("Bille", 3000, 2000);
        m_controller.documentOpened();
    }
};

struct ChangeCase {
    const char* name;  // what the menu names it after "Annuler : "
    std::function<void(UndoTest&)> change;
    bool withOrigin = true;
    // What the simulation needs beyond the common one before the change (a field to delete).
    std::function<void(UndoTest&)> prepare = nullptr;
    // The background and the plot options are edited but not saved in the file: for them the
    // bytes compared are those of the state the history keeps.
    bool notSaved = false;
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class EveryChange : public UndoTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(EveryChange, UndoGivesBackTheSavedBytesOfBeforeAndRedoThoseOfAfter) {
    const ChangeCase& c = GetParam();
    startWithASimulation(c.withOrigin);
    if (c.prepare) {
        c.prepare(*this);
        m_controller.documentOpened();
    }
    const auto bytes = [this, &c] { return c.notSaved ? keptBytes() : savedBytes(); };
    const std::string before = bytes();
    ASSERT_FALSE(edits().canUndo());
    EXPECT_FALSE(view()[key::mnuannuler].enabled);

    c.change(*this);
    const std::string after = bytes();
    ASSERT_NE(after, before) << "the change changed nothing";
    EXPECT_EQ(edits().undoCount(), 1u);
    EXPECT_TRUE(view()[key::mnuannuler].enabled);
    EXPECT_EQ(view()[key::mnuannuler].caption, std::string("&Annuler : ") + c.name);
    EXPECT_TRUE(m_controller.modified());

    command(key::mnuannuler);
    EXPECT_EQ(bytes(), before);
    EXPECT_FALSE(m_controller.modified());
    EXPECT_FALSE(view()[key::mnuannuler].enabled);
    EXPECT_EQ(view()[key::mnuretablir].caption, std::string("&Rétablir : ") + c.name);

    command(key::mnuretablir);
    EXPECT_EQ(bytes(), after);
    EXPECT_TRUE(m_controller.modified());
    EXPECT_FALSE(view()[key::mnuretablir].enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EveryChange,
    ::testing::Values(
        ChangeCase{"ajouter la force F2",
                   [](UndoTest& t) { t.addForce("F2", 5000, 4000, 5000, 3000); }},
        ChangeCase{"déplacer la force F1",
                   [](UndoTest& t) {
                       t.user().inputs.push_back("F1");
                       t.command(key::mnudeplaceforce);
                       t.click(7000, 5000);
                   }},
        ChangeCase{"modifier la force F1", [](UndoTest& t) { t.modifyForce("F1", "3", "45"); }},
        ChangeCase{"supprimer la force F1",
                   [](UndoTest& t) {
                       t.user().inputs.push_back("F1");
                       t.command(key::mnusuppr);
                   }},
        ChangeCase{"modifier g", [](UndoTest& t) { t.command(key::mnug); }},
        ChangeCase{"modifier E",
                   [](UndoTest& t) {
                       t.command(key::mnue);
                       t.drag(3000, 3000, 3390, 3000);
                   }},
        ChangeCase{"modifier la vitesse initiale",
                   [](UndoTest& t) {
                       t.command(key::mnuvitdefin);
                       t.drag(5000, 4000, 5600, 3700);
                   }},
        ChangeCase{"modifier les axes", [](UndoTest& t) { t.command(key::mnuaxes); }},
        ChangeCase{"placer l'origine", [](UndoTest& t) { t.placeOrigin(6000, 5000); }, false},
        ChangeCase{"modifier la loi de force", [](UndoTest& t) { t.fluidFriction("2"); }},
        ChangeCase{"régler le pendule",
                   [](UndoTest& t) {
                       t.user().inputs = {"1", "10"};
                       t.command(key::mnupendule);
                   }},
        ChangeCase{"écrire un texte", [](UndoTest& t) { t.write("Plan incliné", 3000, 6000); }},
        ChangeCase{"tracer une ligne",
                   [](UndoTest& t) {
                       t.command(key::mnulignes);
                       t.drag(2000, 2000, 3000, 2500);
                   }},
        ChangeCase{"tracer un rectangle",
                   [](UndoTest& t) {
                       t.command(key::mnurec);
                       t.drag(2000, 2000, 3000, 2500);
                   }},
        ChangeCase{"tracer un cercle",
                   [](UndoTest& t) {
                       t.command(key::mnucerclecomplet);
                       t.drag(4000, 5000, 4500, 5000);
                   }},
        ChangeCase{"modifier g*sin(alpha)",
                   [](UndoTest& t) {
                       t.user().inputs.push_back("20");
                       t.command(key::mnugsinalpha);
                   }},
        ChangeCase{"modifier B", [](UndoTest& t) { t.command(key::mnub); }},
        ChangeCase{"supprimer les champs", [](UndoTest& t) { t.command(key::mnuchampsuppr); }, true,
                   [](UndoTest& t) { t.command(key::mnug); }},
        ChangeCase{"modifier les axes",
                   [](UndoTest& t) {
                       t.user().inputs.push_back("30");
                       t.command(key::mnuchangeaxes);
                   }},
        ChangeCase{"modifier la loi de force",
                   [](UndoTest& t) {
                       t.user().inputs = {"T", "20", "0,1", "0"};
                       t.command(key::mnutensionressort);
                   }},
        ChangeCase{"modifier les paramètres",
                   [](UndoTest& t) {
                       t.command(key::mnuparam);
                       t.presentation()[parameterBoxName(0)].caption = "0,02";
                       t.controller().parameterOk(0);
                   }},
        ChangeCase{"déplacer un texte",
                   [](UndoTest& t) {
                       t.during(1, [&t] { t.move(6000, 5000); });
                       t.during(3, [&t] {
                           t.controller().pointerPress(2, 0, 6000, 5000);
                           t.controller().pointerRelease(2, 0, 6000, 5000);
                       });
                       t.command(key::mnudéplacer);
                   }},
        ChangeCase{"supprimer un élément du dessin",
                   [](UndoTest& t) {
                       t.during(1, [&t] { t.controller().keyDown(key::kEnter); });
                       t.command(key::mnusupprime);
                   }},
        ChangeCase{"changer l'arrière-plan",
                   [](UndoTest& t) {
                       t.user().colours.push_back(paletteColour(14));
                       t.command(key::mnufond);
                   },
                   true, nullptr, true},
        ChangeCase{"modifier les options du tracé",
                   [](UndoTest& t) {
                       t.command(key::munoptionstracé);
                       t.controller().plotStyleClick(3);
                       t.controller().afterEvent();
                   },
                   true, nullptr, true},
        ChangeCase{"modifier les options du tracé",
                   [](UndoTest& t) {
                       t.command(key::munoptionstracé);
                       t.controller().slowDownClick(!t.controller().state().slowDown);
                       t.controller().afterEvent();
                   },
                   true, nullptr, true}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) {
        return "Case" + std::to_string(info.index);
    });

TEST_F(UndoTest, OneDragIsOneEntryHoweverManyMovesItTakes) {
    startWithASimulation();
    m_user.inputs.push_back("F2");
    command(key::mnuajout);
    press(5000, 4000);
    for (int i = 1; i <= 30; ++i) move(5000 + 20 * i, 4000 - 10 * i);
    // While the button is held nothing is recorded, whatever the window mirrors.
    m_controller.afterEvent();
    EXPECT_EQ(edits().undoCount(), 0u);
    release(5600, 3700);
    EXPECT_EQ(edits().undoCount(), 1u);
    EXPECT_EQ(edits().undoName(), "ajouter la force F2");
    command(key::mnuannuler);
    EXPECT_EQ(forces().list.count, 1);
    // A redo gives the force where the drag ended, not at one of its steps.
    command(key::mnuretablir);
    ASSERT_EQ(forces().list.count, 2);
    EXPECT_EQ(forces().list.at(2).name, "F2");
    EXPECT_GT(forces().list.at(2).fx, 0);
}

TEST_F(UndoTest, TheOldestChangesGoBeyondTheBoundAndTheNewestAreKept) {
    start();
    m_controller.documentOpened();
    const std::size_t bound = History<EditableState>::kDefaultMaxEntries;
    ASSERT_GE(bound, 100u);
    for (std::size_t i = 1; i <= bound + 20; ++i) {
        state().vx0 = static_cast<double>(i);
        m_controller.afterEvent();
    }
    EXPECT_EQ(edits().undoCount(), bound);
    while (edits().canUndo()) command(key::mnuannuler);
    // Back to the oldest state kept: the 20 first changes are gone.
    EXPECT_EQ(state().vx0, 20);
    command(key::mnuretablir);
    EXPECT_EQ(state().vx0, 21);

    // The byte bound holds too: with room for three and a half states, three entries stay.
    edits().setBounds(1000, 0);
    state().vy0 = 1;
    m_controller.afterEvent();
    const std::size_t entryBytes = edits().bytes();
    ASSERT_GT(entryBytes, sizeof(EditableState));
    edits().setBounds(1000, 3 * entryBytes + entryBytes / 2);
    for (int i = 2; i <= 12; ++i) {
        state().vy0 = i;
        m_controller.afterEvent();
    }
    EXPECT_EQ(edits().undoCount(), 3u);
    while (edits().canUndo()) command(key::mnuannuler);
    EXPECT_EQ(state().vy0, 9);
}

TEST_F(UndoTest, NouveauAsksAboutUnsavedChangesThenClearsTheHistory) {
    startWithASimulation();
    write("Deux", 3000, 3000);
    ASSERT_TRUE(edits().canUndo());

    // "Annuler" keeps everything as it is.
    m_user.answers = {Answer::Cancel};
    command(key::mnunouveau);
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text,
              "Enregistrer les modifications de la simulation « Sans nom » ?");
    EXPECT_EQ(m_user.messages[0].buttons, MessageButtons::SaveDiscardCancel);
    EXPECT_EQ(document().annotations.textCount, 2);
    EXPECT_TRUE(edits().canUndo());

    // "Ne pas enregistrer": a new simulation, nothing to undo, nothing unsaved.
    m_user.answers = {Answer::No};
    command(key::mnunouveau);
    EXPECT_EQ(document().annotations.textCount, 0);
    EXPECT_FALSE(edits().canUndo());
    EXPECT_FALSE(edits().canRedo());
    EXPECT_FALSE(m_controller.modified());
    EXPECT_FALSE(view()[key::mnuannuler].enabled);

    // Nothing changed since: no question.
    m_user.messages.clear();
    command(key::mnunouveau);
    EXPECT_TRUE(m_user.messages.empty());
}

TEST_F(UndoTest, SavingFromTheQuestionWritesTheFileAndOuvrirClearsTheHistory) {
    startWithASimulation();
    write("Deux", 3000, 3000);
    const auto path = (m_folder / "deux.dat").string();
    std::filesystem::create_directories(m_folder);

    // "Enregistrer" asks for a name, writes the file, then opens the one chosen.
    const auto other = (m_folder / "other.dat").string();
    ASSERT_TRUE(saveSimulationPath(ctx(), other));  // a file to open, with two texts
    m_user.answers = {Answer::Yes};
    m_user.files.push_back(FileDialogResult{path, 1});
    m_user.files.push_back(FileDialogResult{other, 1});
    command(key::mnucharge);
    EXPECT_FALSE(readBytes(path).empty());
    EXPECT_FALSE(edits().canUndo());
    EXPECT_FALSE(m_controller.modified());

    // A change, undone, is not unsaved any more; Ouvrir then asks nothing.
    write("Trois", 3000, 4000);
    EXPECT_TRUE(m_controller.modified());
    command(key::mnuannuler);
    EXPECT_FALSE(m_controller.modified());
    m_user.messages.clear();
    m_user.files.push_back(FileDialogResult{other, 1});
    command(key::mnucharge);
    EXPECT_TRUE(m_user.messages.empty());
    EXPECT_FALSE(edits().canRedo());

    // Cancelling the save dialog of the question leaves the simulation open.
    write("Quatre", 3000, 5000);
    m_user.answers = {Answer::Yes};
    command(key::mnunouveau);  // no file given: the save dialog is cancelled
    EXPECT_EQ(document().annotations.textCount, 3);
    EXPECT_TRUE(m_controller.modified());
}

TEST_F(UndoTest, QuitWithUnsavedChangesCanBeCancelled) {
    startWithASimulation();
    write("Deux", 3000, 3000);
    m_user.answers = {Answer::Cancel};
    EXPECT_FALSE(m_controller.closeRequested());
    EXPECT_FALSE(view().quitRequested);
    m_user.answers = {Answer::No};
    EXPECT_TRUE(m_controller.closeRequested());
    EXPECT_TRUE(view().quitRequested);
}

// A run is not an edit, and undo is refused while it goes on (greyed, a beep): the run's own
// loop keeps values read from the state. After it, undoing a change of the forces takes the
// trajectory away; undoing a text keeps it.
TEST_F(UndoTest, ARunIsNotAnEntryAndRefusesUndoWhileItGoesOn) {
    startWithASimulation();
    command(key::mnug);
    write("Deux", 3000, 3000);
    const std::size_t entries = edits().undoCount();
    ASSERT_EQ(entries, 2u);

    bool greyedDuringRun = true;
    int textsDuringRun = -1;
    m_user.at(m_user.processEventsCalls + 5, [&] {
        ASSERT_TRUE(state().running);
        m_controller.afterEvent();
        greyedDuringRun = !view()[key::mnuannuler].enabled;
        command(key::mnuannuler);
        textsDuringRun = document().annotations.textCount;
    });
    command(key::mnutracé);
    EXPECT_TRUE(greyedDuringRun);
    EXPECT_EQ(textsDuringRun, 2);
    EXPECT_GE(m_user.beeps, 1);
    ASSERT_GT(table().pointCount(), 0);
    EXPECT_EQ(edits().undoCount(), entries) << edits().undoName();
    EXPECT_TRUE(view()[key::mnuannuler].enabled);

    const long points = table().pointCount();
    command(key::mnuannuler);  // the text
    EXPECT_EQ(document().annotations.textCount, 1);
    EXPECT_EQ(table().pointCount(), points);
    command(key::mnuannuler);  // g
    EXPECT_EQ(forces().fields.gy, 0);
    EXPECT_EQ(table().pointCount(), 0);
    // G is still placed: the graph windows stay available, as G alone makes them.
    EXPECT_TRUE(view()[key::mnufenetres].enabled);
}

// The marks pointed in the video and picture windows are part of the history: whatever window
// changes them, the next event records it.
TEST_F(UndoTest, PointedMarksAreUndone) {
    startWithASimulation();
    document().measures.x1[1] = 0.25;
    document().measures.y1[1] = 0.5;
    m_controller.afterEvent();
    EXPECT_EQ(edits().undoName(), "pointer les marques");
    command(key::mnuannuler);
    EXPECT_EQ(document().measures.x1[1], 0);
    EXPECT_EQ(document().measures.y1[1], 0);
    command(key::mnuretablir);
    EXPECT_EQ(document().measures.x1[1], 0.25);
}

// Undo and redo put back what the window shows of the state, not only the state: the menus that
// wait for G, the readout G shows, and the background on the drawing and the frames around it.
TEST_F(UndoTest, TheWindowFollowsTheStateUndoneAndRedone) {
    start();
    m_controller.documentOpened();
    const auto originMenus = {key::mnufenetres, key::mnuaxes, key::mnuvitesse, key::mnureinit};
    placeOrigin(5000, 4000);
    command(key::mnuecrire);  // another command ends the origin's
    for (ControlKey menu : originMenus) ASSERT_TRUE(view()[menu].enabled) << menu;

    command(key::mnuannuler);
    EXPECT_EQ(edits().redoName(), "placer l'origine");
    for (ControlKey menu : originMenus) EXPECT_FALSE(view()[menu].enabled) << menu;
    EXPECT_EQ(view()[key::lblv].caption, "L(m)");
    command(key::mnuretablir);
    for (ControlKey menu : originMenus) EXPECT_TRUE(view()[menu].enabled) << menu;
    EXPECT_EQ(view()[key::lblv].caption, "x(m)");
    EXPECT_EQ(view()[key::lblalpha].caption, "y(m)");
    EXPECT_TRUE(view()[key::lblvalv].visible);

    const Colour yellow = paletteColour(14);
    m_user.colours.push_back(yellow);
    command(key::mnufond);
    ASSERT_EQ(m_surface.backColour(), yellow);
    command(key::mnuannuler);
    EXPECT_EQ(m_surface.backColour(), kLightGrey);
    EXPECT_EQ(view()[key::Cadre2].backColour, -1);  // the window's own again
    command(key::mnuretablir);
    EXPECT_EQ(m_surface.backColour(), yellow);
    EXPECT_EQ(view()[key::Cadre2].backColour, yellow);
    // A new simulation keeps the background, as it keeps the window's look.
    m_user.answers = {Answer::No};
    command(key::mnunouveau);
    EXPECT_EQ(m_surface.backColour(), yellow);
}

// A change taken back within its own event does not name the entry: a weight refused or a
// central law given up leaves no entry when nothing else changed, and one named after what did.
TEST_F(UndoTest, AForceTakenBackInItsEventDoesNotNameTheEntry) {
    startWithASimulation();
    // A weight far from m g, refused: nothing changed, nothing to undo.
    m_user.answers = {Answer::Cancel};
    addForce("P", 5000, 4000, 5000, 5500);
    EXPECT_EQ(forces().list.count, 1);
    EXPECT_FALSE(edits().canUndo()) << edits().undoName();

    // With a spring law in force, the refused weight still made the motion one of constant
    // forces: the entry says so.
    m_user.inputs = {"T", "20", "0,1", "0"};
    command(key::mnutensionressort);
    ASSERT_EQ(state().motionKind, motion::kSpring);
    edits().checkpoint(ctx(), true);  // the law is one entry of its own
    const std::size_t entries = edits().undoCount();
    ASSERT_EQ(edits().undoName(), "modifier la loi de force");
    m_user.answers = {Answer::Cancel};
    addForce("P", 5000, 4000, 5000, 5500);
    EXPECT_EQ(forces().list.count, 1);
    ASSERT_EQ(edits().undoCount(), entries + 1);
    EXPECT_EQ(edits().undoName(), "modifier la loi de force");

    // Coulomb's law given up at its charge: its force goes, the law it set stays and names it.
    m_user.inputs = {""};
    command(key::mnucoulomb);
    EXPECT_EQ(forces().list.count, 1);
    EXPECT_EQ(state().motionKind, motion::kCoulomb);
    ASSERT_EQ(edits().undoCount(), entries + 2);
    EXPECT_EQ(edits().undoName(), "modifier la loi de force");
    command(key::mnuannuler);
    EXPECT_EQ(state().motionKind, motion::kConstantForces);
}

// A change made after an undo forgets what could be redone.
TEST_F(UndoTest, ANewChangeAfterUndoForgetsTheRedo) {
    startWithASimulation();
    write("Deux", 3000, 3000);
    write("Trois", 3000, 4000);
    command(key::mnuannuler);
    ASSERT_TRUE(edits().canRedo());
    command(key::mnuaxes);
    EXPECT_FALSE(edits().canRedo());
    EXPECT_FALSE(view()[key::mnuretablir].enabled);
    EXPECT_EQ(view()[key::mnuretablir].caption, "&Rétablir");
    command(key::mnuannuler);
    command(key::mnuannuler);
    EXPECT_EQ(document().annotations.textCount, 1);
}

// The picture window draws its marks from the table: an undone mark leaves the picture, with
// the values shown for it, and a redone one comes back there.
class MarksUndoTest : public ImageTest {};

TEST_F(MarksUndoTest, UndoingAPointedMarkRedrawsThePictureAndItsValues) {
    pictures.files.insert("chute05.bmp");
    pictures.files.insert("chute06.bmp");
    openWithOrigin("chute05.bmp");
    m_controller.documentOpened();
    menu(key::mnusuivant);
    const long pointed = is().image;
    click(1500, 1500);
    m_controller.afterEvent();
    ASSERT_EQ(m_controller.edits().undoName(), "pointer les marques");
    ASSERT_TRUE(hasMark(marks(), pointed, false));
    const std::size_t withMark = crosses().size();
    const std::string x = win()[key::lblvalx].caption;

    // The image whose mark is undone is the one shown, so its values are seen going.
    is().image = pointed;
    m_controller.command(key::mnuannuler);
    EXPECT_FALSE(hasMark(marks(), pointed, false));
    EXPECT_EQ(crosses().size(), withMark - 1);
    EXPECT_NE(win()[key::lblvalx].caption, x);
    m_controller.command(key::mnuretablir);
    EXPECT_TRUE(hasMark(marks(), pointed, false));
    EXPECT_EQ(crosses().size(), withMark);
    EXPECT_EQ(win()[key::lblvalx].caption, x);
}

}  // namespace
}  // namespace velmora::test
