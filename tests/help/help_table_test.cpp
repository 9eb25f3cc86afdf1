// The help table and the help window's choice of topic, menu name and see-also list.
#include "help/help_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/control_keys.h"
#include "help/help_module.h"
#include "pointing/video_commands.h"
#include "session/video_session.h"
#include "support/controller_fixture.h"

namespace velmora {
namespace {

using Names = std::vector<std::string>;

// The sets catch repeats: 63 entries giving 63 distinct numbers and 63 distinct names means no
// number or name occurs twice, and each number lies in 10..106.
TEST(HelpTable, HoldsSixtyThreeTopicsEachWithAName) {
    const auto& entries = helpEntries();
    EXPECT_EQ(entries.size(), 63u);
    std::set<int> numbers;
    std::set<std::string> names;
    for (const auto& e : entries) {
        numbers.insert(e.number);
        names.insert(e.name);
        EXPECT_GE(e.number, 10);
        EXPECT_LE(e.number, 106);
        ASSERT_FALSE(e.lines.empty()) << e.name;
        // The first line says what the command is for: "Permet de" (or "Permet d'").
        EXPECT_EQ(std::string(e.lines.front()).rfind("Permet d", 0), 0u) << e.name;
    }
    EXPECT_EQ(numbers.size(), 63u);
    EXPECT_EQ(names.size(), 63u);
    // 30 lies inside that range yet has no entry, so the lookup yields a null pointer and the text
    // an empty string rather than an error.
    EXPECT_EQ(findHelpEntry(30), nullptr);
    EXPECT_EQ(helpText(30), "");
}

// Topic 29 spans several lines; finding the quoted line with a leading "\r" shows it is not the
// first, and the missing '\n' shows that no CR LF pair is used.
TEST(HelpTable, TextLinesAreJoinedByCarriageReturnsOnly) {
    const std::string text = helpText(29);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(text.find("\rLes actions de la gomme ne sont pas mémorisées : elles sont sans effet "
                        "sur les options 'Redessiner' et 'Sauver'."),
              std::string::npos);
}

// The main order is fixed by the table, not sorted: "Enregistrer" follows "Rétablir" and "Vitesse
// (affichage)" precedes "Version".
TEST(HelpTable, ListShowsTheMainTopicsInTheirOrderThenTheModules) {
    const Names mainOrder{"Accélération",
                          "Afficher",
                          "Ajouter",
                          "Angle",
                          "Annuler",
                          "Arrêt pour...",
                          "Arrière-plan",
                          "B",
                          "Cercle",
                          "Changement d'axes",
                          "Couleur",
                          "Courbe",
                          "Définir (1/2)",
                          "Définir (2/2)",
                          "Déplacer",
                          "Distance",
                          "E",
                          "Echelle",
                          "Energies",
                          "g",
                          "g*sin(alpha)",
                          "Gomme",
                          "Imprimer",
                          "Ligne",
                          "Modifier (champ)",
                          "Modifier (force)",
                          "Nouveau",
                          "Options",
                          "Origine",
                          "Ouvrir",
                          "Paramètres",
                          "Pendule simple",
                          "Police",
                          "Position",
                          "Quitter",
                          "Rectangle",
                          "Redessiner",
                          "Réinitialiser",
                          "Rétablir",
                          "Enregistrer",
                          "Somme",
                          "Supprimer (champ)",
                          "Supprimer (contrôle)",
                          "Supprimer (fenêtre)",
                          "Supprimer (force)",
                          "Tableur",
                          "Taille normale",
                          "Texte",
                          "Tracé (trajectoire)",
                          "Tracé axes",
                          "Vitesse (affichage)",
                          "Version",
                          "Vitesse (initiale)",
                          "vx(t)",
                          "vy(t)",
                          "x(t)",
                          "y(t)",
                          "Zoom"};
    // Numbers 10 and 99 both give only the 58 main topics; 100 and 105 give the same 58 followed
    // by the five module topics, 63 in all, which is the table's full size.
    EXPECT_EQ(HelpTopics(10).listNames(), mainOrder);
    EXPECT_EQ(HelpTopics(99).listNames(), mainOrder);
    Names withModules = mainOrder;
    for (const char* name :
         {"Traitement d'images (1/2)", "Traitement d'images (2/2)", "Traitement vidéo (1/3)",
          "Traitement vidéo (2/3)", "Traitement vidéo (3/3)"}) {
        withModules.push_back(name);
    }
    EXPECT_EQ(HelpTopics(100).listNames(), withModules);
    EXPECT_EQ(HelpTopics(105).listNames(), withModules);
}

// One creation of HelpTopics from a recorded command number: the expected row count (58 or 63),
// the selected topic, its menu, and the menu's other topics in display order.
struct OpeningCase {
    int commandNumber;
    std::size_t lines;
    std::string topic;
    std::string menu;
    Names seeAlso;
};

TEST(HelpTopics, OpensOnTheLastCommandsTopic) {
    const std::vector<OpeningCase> cases{
        {24,
         58,
         "Courbe",
         "Dessin",
         {"Echelle", "Ligne", "Rectangle", "Cercle", "Texte", "Couleur", "Arrière-plan", "Police",
          "Gomme"}},
        // Clearing the drawing area has no topic: the default one stays.
        {30,
         58,
         "Options",
         "Trajectoire",
         {"Tracé (trajectoire)", "Arrêt pour...", "Réinitialiser"}},
        {10,
         58,
         "Nouveau",
         "Fichier",
         {"Ouvrir", "Enregistrer", "Imprimer", "Tableur", "Version", "Quitter", "Annuler",
          "Rétablir"}},
        {100,
         63,
         "Traitement vidéo (1/3)",
         "Traitements",
         {"Traitement vidéo (2/3)", "Traitement vidéo (3/3)", "Traitement d'images (1/2)",
          "Traitement d'images (2/2)"}},
        // At creation the image topic is shown under its own menu.
        {105,
         63,
         "Traitement d'images (1/2)",
         "Traitements",
         {"Traitement vidéo (1/3)", "Traitement vidéo (2/3)", "Traitement vidéo (3/3)",
          "Traitement d'images (2/2)"}},
        {31, 58, "Supprimer (contrôle)", "Dessin", {"Redessiner"}},
        {32, 58, "Redessiner", "Dessin", {"Supprimer (contrôle)"}},
        {43,
         58,
         "Vitesse (initiale)",
         "Initialiser",
         {"Origine", "Tracé axes", "Changement d'axes", "Paramètres"}},
    };
    // For each case the selected number, looked up by name, and the row at selectedRow must agree,
    // so the selection and the list's index stay in step.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandNumber);
        const HelpTopics help(c.commandNumber);
        EXPECT_EQ(help.listNumbers().size(), c.lines);
        EXPECT_EQ(helpName(help.selectedNumber()), c.topic);
        EXPECT_EQ(help.listNames().at(static_cast<std::size_t>(help.selectedRow())), c.topic);
        EXPECT_EQ(help.menuName(), c.menu);
        EXPECT_EQ(help.seeAlso(), c.seeAlso);
        // The text shown at creation ends with one more line break.
        EXPECT_EQ(help.text(), helpText(help.selectedNumber()) + "\r");
    }
}

// rowOf returns the row of a name in the current list, or the list's length when the name is
// absent.
TEST(HelpTopics, ChoosingInTheListShowsTheTopicsMenu) {
    HelpTopics help(100);
    const auto rowOf = [&help](const std::string& name) {
        const Names names = help.listNames();
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    };
    help.choose(rowOf("Courbe"));
    EXPECT_EQ(help.text(), helpText(24));
    EXPECT_EQ(help.menuName(), "Dessin");
    // Nine see-also names, the same Dessin topics that command 24 gave at creation.
    EXPECT_EQ(help.seeAlso().size(), 9u);

    // The one exception: the image topic chosen in the list is shown under "Fichier", with the
    // nine topics of that menu.
    help.choose(rowOf("Traitement d'images (1/2)"));
    EXPECT_EQ(help.text(), helpText(105));
    EXPECT_EQ(help.menuName(), "Fichier");
    EXPECT_EQ(help.seeAlso(), (Names{"Nouveau", "Ouvrir", "Enregistrer", "Imprimer", "Tableur",
                                     "Version", "Quitter", "Annuler", "Rétablir"}));
    // Only the first image topic is moved to "Fichier"; the second stays under "Traitements".
    help.choose(rowOf("Traitement d'images (2/2)"));
    EXPECT_EQ(help.menuName(), "Traitements");

    // A see-also name leads to its topic; a name the list does not show changes nothing.
    EXPECT_TRUE(help.chooseName("Traitement vidéo (1/3)"));
    EXPECT_EQ(helpName(help.selectedNumber()), "Traitement vidéo (1/3)");
    HelpTopics mainOnly(10);
    EXPECT_FALSE(mainOnly.chooseName("Traitement vidéo (1/3)"));
    EXPECT_EQ(helpName(mainOnly.selectedNumber()), "Nouveau");
    // Row 99 lies past the last of the 58 rows, and the selection is left as it was.
    mainOnly.choose(99);
    EXPECT_EQ(helpName(mainOnly.selectedNumber()), "Nouveau");
}

// ControllerTest with its own prefix, giving m_controller, view() and interaction() to the tests
// below.
class HelpCommandsTest : public test::ControllerTest {
protected:
    HelpCommandsTest() : ControllerTest("help_commands_") {}
};

// After start-up the recorded command is 10, whose topic is "Nouveau"; the drawing menu's curve
// item then records 24, and the help menu only raises the request without recording its own
// number.
TEST_F(HelpCommandsTest, MenusAndF1AskForTheHelpOnTheLastCommand) {
    start();
    EXPECT_EQ(interaction().commandNumber, 10);
    EXPECT_EQ(helpName(HelpTopics(interaction().commandNumber).selectedNumber()), "Nouveau");

    m_controller.command(key::mnucourbes);
    m_controller.command(key::mnuaide);
    EXPECT_TRUE(view().helpRequested);
    EXPECT_EQ(interaction().commandNumber, 24);
    view().helpRequested = false;

    // F1, the model page and the about box leave the topic alone.
    m_controller.keyDown(112);
    EXPECT_TRUE(view().helpRequested);
    m_controller.command(key::mnualgorithmes);
    m_controller.command(key::mnuapropos);
    EXPECT_TRUE(view()[kModelPageWindow].visible);
    EXPECT_TRUE(view()[kAboutWindow].visible);
    EXPECT_EQ(interaction().commandNumber, 24);
    // The topic read back after these steps is still the curve one, shown under "Dessin".
    const HelpTopics help(interaction().commandNumber);
    EXPECT_EQ(helpName(help.selectedNumber()), "Courbe");
    EXPECT_EQ(help.menuName(), "Dessin");
}

// The video window's help records a command that opens like command 100 in the opening cases: 63
// rows with the first video topic selected.
TEST_F(HelpCommandsTest, TheVideoWindowsHelpMenuOpensOnTheVideoTopics) {
    start();
    m_controller.command(key::mnuredessine);
    VideoContext video = videoContext(ctx());
    videoMenuCommand(video, key::mnuaide);
    EXPECT_TRUE(view().helpRequested);
    const HelpTopics help(interaction().commandNumber);
    EXPECT_EQ(help.listNumbers().size(), 63u);
    EXPECT_EQ(helpName(help.selectedNumber()), "Traitement vidéo (1/3)");

    // The topic stays until a command of the main window records another one.
    view().helpRequested = false;
    // F1 pressed in the video window keeps that command, so the list still has 63 rows; the next
    // main-window redraw records a main command and the list drops back to 58.
    pointingKeyDown(video, 112);
    EXPECT_TRUE(view().helpRequested);
    EXPECT_EQ(HelpTopics(interaction().commandNumber).listNumbers().size(), 63u);
    m_controller.command(key::mnuredessine);
    EXPECT_EQ(HelpTopics(interaction().commandNumber).listNumbers().size(), 58u);
}

}  // namespace
}  // namespace velmora
