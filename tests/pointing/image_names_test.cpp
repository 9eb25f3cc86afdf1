// The names of a numbered series of pictures taken apart, and the areas of the shapes tool.
#include "pointing/image_names.h"

#include <gtest/gtest.h>

#include "pointing/area_tools.h"
#include "support/scripted_user.h"

namespace velmora {
namespace {

struct NameCase {
    const char* chosen;
    const char* stem;
    const char* numberText;
    long number;
    const char* extension;
    const char* next;  // the name of the file numbered number + 1
};

TEST(PictureNames, TakenApartAroundTheNumberBeforeTheExtension) {
    const NameCase cases[] = {
        // A leading zero stays in the stem: the next name after 09 is 010.
        {"chute05.bmp", "chute0", "5", 5, ".bmp", "chute06.bmp"},
        {"chute09.bmp", "chute0", "9", 9, ".bmp", "chute010.bmp"},
        {"chute1.bmp", "chute", "1", 1, ".bmp", "chute2.bmp"},
        {"chute15.gif", "chute", "15", 15, ".gif", "chute16.gif"},
        // Only two digits are read: the others belong to the stem.
        {"chute105.bmp", "chute10", "5", 5, ".bmp", "chute106.bmp"},
        {"chute110.bmp", "chute1", "10", 10, ".bmp", "chute111.bmp"},
        // No digit: number 0, the stem is the whole name.
        {"chrono.bmp", "chrono", "", 0, ".bmp", "chrono1.bmp"},
        {"7.jpg", "", "7", 7, ".jpg", "8.jpg"},
        // Dots in folders or earlier in the file name do not count; a longer extension stays
        // whole.
        {"/home/eleve/tp.2024/chute05.bmp", "/home/eleve/tp.2024/chute0", "5", 5, ".bmp",
         "/home/eleve/tp.2024/chute06.bmp"},
        {"c:\\tp.v2\\chrono.bmp", "c:\\tp.v2\\chrono", "", 0, ".bmp", "c:\\tp.v2\\chrono1.bmp"},
        {"balle.lente.12.jpeg", "balle.lente.", "12", 12, ".jpeg", "balle.lente.13.jpeg"},
        {"/photos.d/pendule3", "/photos.d/pendule", "3", 3, "", "/photos.d/pendule4"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.chosen);
        const PictureName name = analysePictureName(c.chosen);
        EXPECT_EQ(name.stem, c.stem);
        EXPECT_EQ(name.numberText, c.numberText);
        EXPECT_EQ(name.number, c.number);
        EXPECT_EQ(name.extension, c.extension);
        EXPECT_EQ(pictureFileName(name, c.number + 1), c.next);
        // The chosen file is the file of its own number.
        if (*c.numberText != '\0') EXPECT_EQ(pictureFileName(name, c.number), c.chosen);
    }
}

TEST(AreaTools, FormulasOfTheSixShapes) {
    struct Case {
        AreaShape shape;
        std::vector<double> lengths;
        double area;  // worked by hand, with π = 3.14159
    };
    const Case cases[] = {
        {AreaShape::Circle, {2}, 3.14159},
        {AreaShape::Square, {0.5}, 0.25},
        {AreaShape::Rectangle, {3, 0.5}, 1.5},
        {AreaShape::Triangle, {4, 3}, 6},
        // Large side 5, small side 3, height 2.
        {AreaShape::Trapezium, {5, 3, 2}, 8},
        {AreaShape::Ellipse, {4, 2}, 6.28318},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(shapeArea(c.shape, c.lengths), c.area, 1e-12);
    }
}

TEST(AreaTools, AsksEachLengthProposingTheLastDistanceThenShowsTheArea) {
    test::ScriptedUser user;
    user.inputs = {"5", "3", "2"};
    areaCommand(user, AreaShape::Trapezium, 1.234, false, "0.00E-0");
    ASSERT_EQ(user.prompts.size(), 3u);
    const char* prompts[] = {"Longueur du grand côté en m :", "Longueur du petit côté en m :",
                             "Longueur de la hauteur en m :"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(user.prompts[i].prompt, prompts[i]);
        EXPECT_EQ(user.prompts[i].title, "Surface Trapèze");
        EXPECT_EQ(user.prompts[i].defaultText, "1.23");
    }
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.messages[0].text, "Suface : S = 8.00E0 m2");
    EXPECT_EQ(user.messages[0].title, "Surface Trapèze");
    EXPECT_EQ(user.messages[0].icon, MessageIcon::Information);

    // With a comma as decimal separator: the default and the answer use it.
    test::ScriptedUser comma;
    comma.inputs = {"0,5"};
    areaCommand(comma, AreaShape::Circle, 0.3, true, "0.00E-0");
    EXPECT_EQ(comma.prompts[0].prompt, "Valeur du dimamètre en m :");
    EXPECT_EQ(comma.prompts[0].defaultText, "0,30");
    ASSERT_EQ(comma.messages.size(), 1u);
    EXPECT_EQ(comma.messages[0].text, "Suface : S = 1,96E-1 m2");
}

TEST(AreaTools, AnEmptyOrWrongLengthEndsTheCommand) {
    // An empty first length: nothing more is asked or shown.
    test::ScriptedUser empty;
    empty.inputs = {""};
    areaCommand(empty, AreaShape::Rectangle, 0, false, "0.00E-0");
    EXPECT_EQ(empty.prompts.size(), 1u);
    EXPECT_TRUE(empty.messages.empty());

    struct Case {
        const char* typed;
        bool commaDecimal;
        const char* message;
    };
    const Case cases[] = {
        {"abc", false, "Saisie incorrecte"},
        {"-2", false, "Saisie incorrecte"},
        {"1,5", false, "Utiliser le point au lieu de la virgule"},
        {"1.5", true, "Utiliser la virgule au lieu du point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        test::ScriptedUser user;
        user.inputs = {c.typed, "1"};
        areaCommand(user, AreaShape::Rectangle, 0, c.commaDecimal, "0.00E-0");
        EXPECT_EQ(user.prompts.size(), 1u);
        ASSERT_EQ(user.messages.size(), 1u);
        EXPECT_EQ(user.messages[0].text, c.message);
    }
}

}  // namespace
}  // namespace velmora
