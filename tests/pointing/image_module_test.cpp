// The image window's commands on fake picture files: loading, the series and its fall-backs,
// the scale, the origin and the marks, correction, erasing, alignment, the ruler, the exports,
// the return and the window's other commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/control_keys.h"
#include "core/key_codes.h"
#include "core/number_format.h"
#include "core/status_prompts.h"
#include "exchange/launcher.h"
#include "pointing/image_drawing.h"
#include "pointing/video_commands.h"
#include "session/pointing_events.h"
#include "support/image_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::ImageTest;

class ImageModuleTest : public ImageTest {
protected:
    // chute05.bmp to chute09.bmp.
    void makeSeries() {
        for (int k = 5; k <= 9; ++k) pictures.files.insert("chute0" + std::to_string(k) + ".bmp");
    }
    void next() { menu(key::mnusuivant); }
    void previous() { menu(key::mnuprécédent); }
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST_F(ImageModuleTest, OpenShowsTheWindowWithAResetMainWindowAndTheOrientationSign) {
    makeSeries();
    state().dt = 0.01;
    openPicture("chute05.bmp");
    EXPECT_TRUE(win()[kImageWindow].visible);
    EXPECT_EQ(win()[kImageWindow].caption, "Traitement d'images");
    EXPECT_DOUBLE_EQ(state().dt, 0.04);
    EXPECT_TRUE(state().measuredData);
    EXPECT_EQ(state().ini.filterIndex, 3);
    EXPECT_TRUE(document().files.launcherDirect);
    EXPECT_EQ(shown(), "chute05.bmp");
    EXPECT_EQ(win().panel(1).text, "chute05.bmp");
    EXPECT_EQ(win().panel(2).text, "dt = 40 ms");
    EXPECT_EQ(win().panel(4).text, "y vers le bas");
    EXPECT_EQ(win().panel(5).text, "1 point");
    EXPECT_EQ(win()[key::lblvalN].caption, "0");
    // The picture in twips, and the sign for y downward in light red on it.
    EXPECT_EQ(picture.scaleRight(), 640 * 15);
    EXPECT_EQ(picture.scaleBottom(), 480 * 15);
    const auto lines = onPicture(RecordingSurface::Kind::Line);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].x1, 100);
    EXPECT_EQ(lines[0].y1, 100);
    EXPECT_EQ(lines[0].x2, 400);
    EXPECT_EQ(lines[3].y2, 400);
    for (const auto& l : lines) EXPECT_EQ(l.colour, paletteColour(12));
    // The menus of a new window.
    EXPECT_FALSE(win()[key::mnuorigine].enabled);
    for (ControlKey m : {key::mnuprécédent, key::mnusuivant, key::mnueffacer, key::mnualigner}) {
        EXPECT_FALSE(win()[m].enabled) << m;
    }
    EXPECT_TRUE(win()[key::mnu1point].checked);
    EXPECT_FALSE(win()[key::mnusecondpoint].visible);
}

TEST_F(ImageModuleTest, PngAndJpegOpenTheWindowToo) {
    for (const char* name : {"balle.PNG", "balle.jpeg", "balle.DIB"}) {
        pictures.files.insert(name);
        openPicture(name);
        EXPECT_TRUE(win()[kImageWindow].visible) << name;
        EXPECT_EQ(shown(), name);
    }
}

TEST_F(ImageModuleTest, APictureMissingOrUnreadableIsReportedAndTheWindowStaysClosed) {
    pictures.unreadable.insert("abime.bmp");
    m_user.answers = {Answer::Cancel, Answer::Cancel};
    openPicture("abime.bmp");
    openPicture("absente.bmp");
    ASSERT_EQ(m_user.messages.size(), 2u);
    EXPECT_EQ(m_user.messages[0].text, "Format de fichier incorrect");
    EXPECT_EQ(m_user.messages[1].text, "Fichier introuvable");
    EXPECT_FALSE(win()[kImageWindow].visible);
    // From the window's own "&Ouvrir", the picture shown stays.
    pictures.files.insert("chrono.bmp");
    openPicture("chrono.bmp");
    m_user.files.push_back(FileDialogResult{"abime.bmp", 1});
    menu(key::mnuouvrir);
    ASSERT_EQ(m_user.messages.size(), 3u);
    EXPECT_EQ(m_user.messages[2].text, "Format de fichier incorrect");
    EXPECT_EQ(m_user.messages[2].title, "Gestion des erreurs");
    EXPECT_EQ(shown(), "chrono.bmp");
    EXPECT_EQ(win().panel(1).text, "chrono.bmp");
}

TEST_F(ImageModuleTest, TheVideoAndImageWindowsAreNeverOpenTogether) {
    pictures.files.insert("chrono.bmp");
    openPicture("chrono.bmp");
    ASSERT_TRUE(win()[kImageWindow].visible);
    // A video that cannot be read still closes the image window before it is tried.
    m_user.answers.push_back(Answer::Cancel);
    m_user.files.push_back(FileDialogResult{"absente.avi", 1});
    m_controller.command(key::mnuvidéo);
    EXPECT_FALSE(win()[kImageWindow].visible);

    m_controller.video().view[kVideoWindow].visible = true;
    openPicture("chrono.bmp");
    EXPECT_FALSE(m_controller.video().view[kVideoWindow].visible);
    EXPECT_TRUE(win()[kImageWindow].visible);
    EXPECT_EQ(state().ini.filterIndex, 3);
}

TEST_F(ImageModuleTest, ScaleDragSetsTheLengthScaleAndEnablesTheOrigin) {
    pictures.files.insert("chrono.bmp");
    openPicture("chrono.bmp");
    menu(key::mnuechelle);
    EXPECT_EQ(view().panel(1).text, kTwoPointDragPrompt);
    press(500, 400);
    move(1500, 400);
    // The drag's dotted line follows the pointer over the picture.
    EXPECT_TRUE(module().band.shown);
    EXPECT_EQ(module().band.x1, 1500);
    // A drag of no length is refused and the scale waits no more.
    release(500, 400);
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text, "Saisie de l'échelle incorrecte. Recommencer !");
    EXPECT_EQ(is().armed, PointingTool::None);
    EXPECT_FALSE(win()[key::mnuorigine].enabled);

    const double before = state().frame.lengthScale;
    setScale(500, 400, 1500, 400, "");
    EXPECT_EQ(state().frame.lengthScale, before);
    EXPECT_FALSE(win()[key::mnuorigine].enabled);

    setScale(500, 400, 1100, 1200, "0.5");
    EXPECT_FALSE(module().band.shown);
    EXPECT_DOUBLE_EQ(state().frame.lengthScale, 0.5 / 1000);
    EXPECT_EQ(win().panel(3).text, "Echelle : 0.5 m");
    EXPECT_TRUE(win()[key::mnuorigine].enabled);
    EXPECT_TRUE(win()[key::mnuorientation].enabled);
    EXPECT_FALSE(win()[key::mnuechelle].enabled);
    EXPECT_EQ(m_user.prompts.back().prompt,
              "Distance réelle entre les 2 points sélectionnés (en m ) : ");
    // The segment on the picture: crosses of half-width 150 at its ends, and its distance.
    const auto c = crosses();
    ASSERT_GE(c.size(), 2u);
    const Colour pointer = document().analysis.pointerColour;
    EXPECT_EQ(c[c.size() - 2].x, 500);
    EXPECT_EQ(c[c.size() - 2].half, 150);
    EXPECT_EQ(c.back().y, 1200);
    EXPECT_EQ(c.back().colour, pointer);
    const auto texts = onPicture(RecordingSurface::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "0.5 m");
}

TEST_F(ImageModuleTest, OriginThenMarksAdvanceTheImageNumber) {
    pictures.files.insert("chrono.bmp");
    openWithOrigin("chrono.bmp");
    EXPECT_DOUBLE_EQ(marks().x1[0], 1);
    EXPECT_DOUBLE_EQ(marks().y1[0], 2);
    // The origin's cross in the field colour and "G" below it.
    const auto c = crosses();
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c.back().x, 1000);
    EXPECT_EQ(c.back().half, 100);
    EXPECT_EQ(c.back().colour, state().ini.fieldColour);
    const auto texts = onPicture(RecordingSurface::Kind::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, "G");
    EXPECT_EQ(is().image, 1);
    EXPECT_EQ(is().count, 0);
    // The origin is settled: it cannot be chosen again, nor the scale or the orientation.
    EXPECT_FALSE(win()[key::mnuorigine].enabled);
    EXPECT_FALSE(win()[key::mnuechelle].enabled);
    EXPECT_FALSE(win()[key::mnuorientation].enabled);
    for (ControlKey m : {key::mnuprécédent, key::mnusuivant, key::mnueffacer, key::mnualigner}) {
        EXPECT_TRUE(win()[m].enabled) << m;
    }
    // A click before "Suivant" points nothing.
    click(3000, 3000);
    EXPECT_EQ(marks().x1[1], 0);

    // Each "Suivant" + click points the next image on the same chronophotograph.
    for (int k = 1; k <= 3; ++k) {
        next();
        EXPECT_EQ(view().panel(1).text, kImageNextPrompt);
        EXPECT_EQ(shown(), "chrono.bmp");
        EXPECT_EQ(is().image, k);
        EXPECT_EQ(is().count, k);
        EXPECT_EQ(win()[key::lblvalN].caption, std::to_string(k));
        click(1000 + 100 * k, 2000 + 300 * k);
        EXPECT_EQ(is().image, k + 1);
    }
    EXPECT_DOUBLE_EQ(marks().x1[3], 1.3);
    EXPECT_DOUBLE_EQ(marks().y1[3], 2.9);
    // The labels: relative to the origin, y downward, t = N·dt.
    EXPECT_EQ(win()[key::lblvalx].caption, "3.00E-1");
    EXPECT_EQ(win()[key::lblvaly].caption, "9.00E-1");
    EXPECT_EQ(win()[key::lblvalt].caption, "1.20E-1");
    // After "Suivant" the marks pointed so far are drawn again: image N in the field colour, the
    // others (the origin too) in the text colour.
    next();
    int field = 0, text = 0;
    for (const auto& cross : crosses()) {
        field += cross.colour == state().ini.fieldColour;
        text += cross.colour == kBlack;
    }
    EXPECT_EQ(text, 4);
    EXPECT_EQ(field, 0);
}

TEST_F(ImageModuleTest, ANumberedSeriesStepsThroughItsFilesAndStaysOnTheLast) {
    makeSeries();
    openWithOrigin("chute05.bmp");
    for (int k = 6; k <= 9; ++k) {
        next();
        EXPECT_EQ(shown(), "chute0" + std::to_string(k) + ".bmp");
        EXPECT_EQ(is().image, k - 5);
        click(1000, 2000 + 100 * k);
    }
    // After chute09 the name built is chute010.bmp, which does not exist: chute09 stays, and
    // the image pointed again is its own.
    next();
    EXPECT_NE(std::find(pictures.asked.begin(), pictures.asked.end(), "chute010.bmp"),
              pictures.asked.end());
    EXPECT_EQ(shown(), "chute09.bmp");
    EXPECT_EQ(is().image, 4);
    EXPECT_EQ(is().count, 4);
    click(1000, 3000);
    EXPECT_DOUBLE_EQ(marks().y1[4], 3);
    EXPECT_EQ(is().count, 4);
}

// The series as an image source: image k is the file numbered k after the chosen one, k·dt
// later, for as long as the numbers follow each other; reading it never changes the picture shown.
TEST_F(ImageModuleTest, ASeriesGivesThePictureAndTimeOfEachImage) {
    makeSeries();
    {
        ImageContext before = ctx();
        EXPECT_EQ(before.facts.images.imageCount(), 0);
    }
    openPicture("chute06.bmp");
    // The step between pictures typed in the parameters.
    state().dt = 0.02;
    ImageContext c = ctx();
    ImageSource& images = c.facts.images;
    ASSERT_EQ(images.imageCount(), 4);
    EXPECT_DOUBLE_EQ(images.imageTime(3), 0.06);
    const std::string shownBefore = shown();
    for (long k : {2L, 0L, 3L}) {
        const SourcePicture p = images.picture(k);
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p.width, pictures.size.width);
        EXPECT_EQ(pictures.decoded.back(), "chute0" + std::to_string(6 + k) + ".bmp");
        // The picture handed back is the one just decoded.
        EXPECT_EQ(p.pixels[0], pictures.decoded.size());
    }
    EXPECT_EQ(shown(), shownBefore);
    const auto decodedBefore = pictures.decoded.size();
    EXPECT_TRUE(images.picture(4).empty());
    EXPECT_TRUE(images.picture(-1).empty());
    EXPECT_EQ(pictures.decoded.size(), decodedBefore);
    // A picture of the series that cannot be decoded is an empty picture, not a failure.
    pictures.files.erase("chute08.bmp");
    pictures.unreadable.insert("chute08.bmp");
    EXPECT_TRUE(images.picture(2).empty());
}

// The keys step as "Suivant" and "Précédent" do, Home goes back to the first picture and End on
// to the image where the pointing stands; before the origin they do nothing.
TEST_F(ImageModuleTest, KeysStepThroughTheSeries) {
    const std::pair<int, int> keys[] = {{key::kRight, key::kLeft}, {key::kPageDown, key::kPageUp}};
    for (const auto& [forward, back] : keys) {
        SCOPED_TRACE(forward);
        makeSeries();
        auto press = [this](int code) {
            pointingKey(m_controller.context(), PointingWindow::Picture, code);
        };
        openPicture("chute05.bmp");
        press(forward);
        EXPECT_EQ(is().image, 0);
        EXPECT_EQ(shown(), "chute05.bmp");
        setScale(0, 0, 1000, 0, "1");
        menu(key::mnuorigine);
        click(1000, 2000);
        press(forward);
        EXPECT_EQ(is().image, 1);
        EXPECT_EQ(shown(), "chute06.bmp");
        click(1100, 2000);
        press(forward);
        press(forward);
        EXPECT_EQ(is().image, 3);
        EXPECT_EQ(shown(), "chute08.bmp");
        press(back);
        EXPECT_EQ(is().image, 2);
        EXPECT_EQ(shown(), "chute07.bmp");
        press(key::kHome);
        EXPECT_EQ(is().image, 0);
        EXPECT_EQ(shown(), "chute05.bmp");
        press(key::kEnd);
        EXPECT_EQ(is().image, 3);
        EXPECT_EQ(shown(), "chute08.bmp");
        // Stepping marks nothing: image 1 keeps its mark, the images only looked at have none.
        EXPECT_DOUBLE_EQ(marks().x1[1], 1.1);
        EXPECT_FALSE(hasMark(marks(), 2, false));
    }
}

// Esc abandons a drag: its line goes, its release asks for nothing, and the tool can be armed
// again.
TEST_F(ImageModuleTest, EscapeAbandonsTheScaleDragAndTheRuler) {
    pictures.files.insert("photo.bmp");
    openPicture("photo.bmp");
    auto escape = [this] {
        pointingKey(m_controller.context(), PointingWindow::Picture, key::kEscape);
    };
    menu(key::mnuechelle);
    press(0, 0);
    move(1500, 0);
    EXPECT_TRUE(module().band.shown);
    escape();
    EXPECT_FALSE(module().band.shown);
    EXPECT_EQ(is().armed, PointingTool::None);
    release(1500, 0);
    EXPECT_TRUE(m_user.prompts.empty());
    EXPECT_FALSE(is().scale.isSet());
    setScale(0, 0, 1000, 0, "1");
    EXPECT_TRUE(is().scale.isSet());
    // The ruler, between the scale and the origin.
    press(0, 500);
    move(2000, 500);
    escape();
    release(2000, 500);
    EXPECT_FALSE(module().band.shown);
    EXPECT_EQ(is().lastDistance, 0);
}

TEST_F(ImageModuleTest, AChronophotographIsThePictureOfEveryImage) {
    pictures.files.insert("IMG_0042.jpg");
    openPicture("IMG_0042.jpg");
    ImageContext c = ctx();
    ImageSource& images = c.facts.images;
    // As many images as the table can hold marks for, all on the one picture.
    EXPECT_EQ(images.imageCount(), MeasureTable::kRows);
    EXPECT_FALSE(images.picture(MeasureTable::kRows - 1).empty());
    EXPECT_EQ(pictures.decoded.back(), "IMG_0042.jpg");
}

TEST_F(ImageModuleTest, AChronophotographWhoseNameEndsInDigitsIsPointedImageAfterImage) {
    pictures.files.insert("IMG_0042.jpg");
    openWithOrigin("IMG_0042.jpg");
    for (int k = 1; k <= 3; ++k) {
        next();
        EXPECT_EQ(shown(), "IMG_0042.jpg");
        EXPECT_EQ(is().image, k);
        click(1000 + 100 * k, 2000);
    }
    EXPECT_EQ(is().count, 3);
    EXPECT_DOUBLE_EQ(marks().x1[3], 1.3);
}

TEST_F(ImageModuleTest, PreviousCorrectsAnImageWithoutMovingOn) {
    makeSeries();
    openWithOrigin("chute05.bmp");
    for (int k = 1; k <= 3; ++k) {
        next();
        click(1000, 2000 + 100 * k);
    }
    previous();
    EXPECT_EQ(view().panel(1).text, kImagePreviousPrompt);
    EXPECT_EQ(is().image, 2);
    EXPECT_EQ(shown(), "chute07.bmp");
    EXPECT_EQ(win()[key::lblvaly].caption, "2.00E-1");
    click(1500, 2500);
    EXPECT_DOUBLE_EQ(marks().x1[2], 1.5);
    EXPECT_DOUBLE_EQ(marks().y1[2], 2.5);
    EXPECT_EQ(is().image, 2);
    EXPECT_EQ(is().count, 3);
    // Back to the origin, not below it.
    previous();
    previous();
    previous();
    EXPECT_EQ(is().image, 0);
    EXPECT_EQ(shown(), "chute05.bmp");
    // "Suivant" goes on from the corrected image.
    next();
    EXPECT_EQ(is().image, 1);
    EXPECT_EQ(shown(), "chute06.bmp");
}

TEST_F(ImageModuleTest, TwoPointsTakeTwoClicksPerImage) {
    pictures.files.insert("chrono.bmp");
    openPicture("chrono.bmp");
    menu(key::mnu2points);
    EXPECT_EQ(win().panel(5).text, "2 points");
    EXPECT_TRUE(win()[key::mnusecondpoint].visible);
    EXPECT_TRUE(win()[key::mnu2points].checked);
    EXPECT_FALSE(win()[key::mnu1point].checked);
    setScale(0, 0, 1000, 0, "1");
    menu(key::mnuorigine);
    click(1000, 2000);
    // The origin waits for its second mark.
    EXPECT_EQ(is().armed, PointingTool::Origin);
    EXPECT_EQ(is().image, 0);
    click(3000, 2000);
    EXPECT_EQ(is().armed, PointingTool::None);
    EXPECT_DOUBLE_EQ(marks().x2[0], 3);
    EXPECT_EQ(crosses().back().colour, state().ini.velocityColour);
    EXPECT_EQ(win()[key::lblvalx].caption, "2.00E0");
    EXPECT_EQ(is().image, 1);
    next();
    click(1200, 2400);
    EXPECT_EQ(is().image, 1);
    click(3200, 2400);
    EXPECT_EQ(is().image, 2);
    EXPECT_DOUBLE_EQ(marks().x1[1], 1.2);
    EXPECT_DOUBLE_EQ(marks().x2[1], 3.2);
    // Back to one point.
    menu(key::mnu1point);
    EXPECT_EQ(win().panel(5).text, "1 point");
    EXPECT_FALSE(win()[key::mnusecondpoint].visible);
}

TEST_F(ImageModuleTest, EraseForgetsTheMarksAndWindsTheSeriesBack) {
    makeSeries();
    openWithOrigin("chute05.bmp");
    for (int k = 1; k <= 3; ++k) {
        next();
        click(1000, 2000 + 100 * k);
    }
    pictures.loaded.clear();
    menu(key::mnueffacer);
    // Every picture back to the first, one after the other.
    EXPECT_EQ(pictures.loaded.front(), "chute07.bmp");
    EXPECT_EQ(shown(), "chute05.bmp");
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(marks().x1[static_cast<std::size_t>(k)], 0) << k;
    EXPECT_EQ(is().count, 0);
    EXPECT_EQ(is().image, 0);
    EXPECT_EQ(is().fileNumber, 5);
    EXPECT_EQ(win()[key::lblvalx].caption, "0");
    // The origin can be chosen again; the images cannot be moved through yet.
    EXPECT_TRUE(win()[key::mnuorigine].enabled);
    EXPECT_TRUE(win()[key::mnuechelle].enabled);
    EXPECT_FALSE(win()[key::mnusuivant].enabled);
    EXPECT_FALSE(win()[key::mnualigner].enabled);
    menu(key::mnuorigine);
    click(2000, 1000);
    EXPECT_DOUBLE_EQ(marks().x1[0], 2);
}

TEST_F(ImageModuleTest, AlignPutsEveryMarkOnTheLineOfTheOrigin) {
    pictures.files.insert("chrono.bmp");
    openWithOrigin("chrono.bmp");
    for (int k = 1; k <= 2; ++k) {
        next();
        click(1000 + 500 * k, 2000 + 100 * k);
    }
    menu(key::mnuaxex);
    EXPECT_DOUBLE_EQ(marks().y1[1], 2);
    EXPECT_DOUBLE_EQ(marks().y1[2], 2);
    EXPECT_DOUBLE_EQ(marks().x1[2], 2);
    EXPECT_EQ(win()[key::lblvaly].caption, "0.00E0");
    menu(key::mnuaxey);
    EXPECT_DOUBLE_EQ(marks().x1[1], 1);
    EXPECT_DOUBLE_EQ(marks().x1[2], 1);
    // The picture shows the aligned marks.
    for (const auto& cross : crosses()) {
        if (cross.half == 100) EXPECT_EQ(cross.x, 1000);
    }
}

TEST_F(ImageModuleTest, RulerMeasuresBetweenTheScaleAndTheOrigin) {
    pictures.files.insert("chrono.bmp");
    openPicture("chrono.bmp");
    setScale(0, 0, 1000, 0, "1");
    press(1000, 1000);
    move(1300, 1400);
    EXPECT_TRUE(view()[key::lblvx2].visible);
    EXPECT_EQ(view()[key::lblvx2].caption, "D(m)");
    EXPECT_EQ(view()[key::lblvalvx2].caption, "5.00E-1");
    release(1600, 1800);
    EXPECT_DOUBLE_EQ(is().lastDistance, 1);
    EXPECT_EQ(view()[key::lblvalvx2].caption, "1.00E0");
    const auto texts = onPicture(RecordingSurface::Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "1 m");     // the scale segment drawn again
    EXPECT_EQ(texts[1].text, "1.00 m");  // the measured segment
    // The area tools propose the distance measured.
    m_user.inputs.push_back("");
    menu(key::mnusurfcercle);
    EXPECT_EQ(m_user.prompts.back().defaultText, "1.00");
    EXPECT_EQ(m_user.prompts.back().title, "Surface Cercle");
    // Once the origin is pointed a drag measures nothing.
    menu(key::mnuorigine);
    EXPECT_FALSE(view()[key::lblvx2].visible);
    click(500, 500);
    press(1000, 1000);
    move(2000, 1000);
    release(2000, 1000);
    EXPECT_DOUBLE_EQ(is().lastDistance, 1);
    EXPECT_FALSE(module().band.shown);
}

TEST_F(ImageModuleTest, ExportWritesImagesZeroToTheLastPointed) {
    pictures.files.insert("chrono.bmp");
    openWithOrigin("chrono.bmp");
    for (int k = 1; k <= 2; ++k) {
        next();
        click(1000 + 100 * k, 2000 + 200 * k);
    }
    fs::create_directories(m_folder);
    const fs::path file = m_folder / "mesures.xls";
    m_user.files.push_back(FileDialogResult{file.string(), 1});
    menu(key::mnuexcel);
    EXPECT_EQ(m_user.fileRequests.back().proposedName, "chrono.xls");
    const std::string written = readFile(file);
    EXPECT_NE(written.find("\"8.00E-2\",\"2.00E-1\",\"4.00E-1\""), std::string::npos);
    EXPECT_EQ(written.find("\"1.20E-1\""), std::string::npos);
    // "Suivant" without a click: the image reached has no mark and is not written.
    next();
    m_user.files.push_back(FileDialogResult{file.string(), 1});
    m_user.answers.push_back(Answer::Yes);
    menu(key::mnuexcel);
    EXPECT_EQ(readFile(file), written);
}

// A mark placed between source pixels (a zoomed click) keeps its fraction in the table, and the
// exports write it to as many figures as the value pattern asks.
TEST_F(ImageModuleTest, AMarkBetweenPixelsKeepsItsFraction) {
    pictures.files.insert("chrono.bmp");
    openWithOrigin("chrono.bmp");
    next();
    // 10.25 source pixels right of the origin, 15 twips a pixel, 1 mm a twip.
    click(1000 + kTwipsPerSourcePixel * 10.25, 2000);
    EXPECT_DOUBLE_EQ(marks().x1[1] - marks().x1[0], 0.001 * kTwipsPerSourcePixel * 10.25);
    state().formats.formatValue = "0.00000E-0";
    fs::create_directories(m_folder);
    const fs::path file = m_folder / "fin.xls";
    m_user.files.push_back(FileDialogResult{file.string(), 1});
    menu(key::mnuexcel);
    EXPECT_NE(readFile(file).find("\"1.53750E-1\""), std::string::npos) << readFile(file);
}

TEST_F(ImageModuleTest, ReturnSendsEveryPointedImageToTheMainWindow) {
    pictures.files.insert("chrono.bmp");
    openWithOrigin("chrono.bmp");
    // Two images only: the window is unloaded and the table left alone.
    next();
    click(1100, 2100);
    table().setPointCount(0);
    menu(key::mnupremierpoint);
    EXPECT_FALSE(win()[kImageWindow].visible);
    EXPECT_EQ(table().pointCount(), 0);

    openWithOrigin("chrono.bmp");
    for (int k = 1; k <= 3; ++k) {
        next();
        click(1000 + 100 * k, 2000 + 200 * k);
    }
    view().panel(1).text = "";
    menu(key::mnupremierpoint);
    EXPECT_EQ(win()[kImageWindow].value, kWindowMinimised);
    EXPECT_TRUE(win()[kImageWindow].visible);
    // Images 0 to 3: the last one pointed is in the table.
    ASSERT_EQ(table().pointCount(), 3);
    EXPECT_DOUBLE_EQ(table().x(3), 0.3);
    EXPECT_DOUBLE_EQ(table().y(3), 0.6);
    EXPECT_NEAR(table().vx(1), 0.1 / 0.04, 1e-9);
    EXPECT_TRUE(state().measuredData);
    EXPECT_EQ(view().panel(1).text, kDefaultStatusHint);
}

TEST_F(ImageModuleTest, OrientationChangesTheShownSignsAndTheSign) {
    pictures.files.insert("chrono.bmp");
    openPicture("chrono.bmp");
    menu(key::mnuyverslehaut);
    EXPECT_EQ(win().panel(4).text, "y vers le haut");
    EXPECT_TRUE(win()[key::mnuyverslehaut].checked);
    EXPECT_FALSE(win()[key::mnuyverslebas].checked);
    const auto lines = onPicture(RecordingSurface::Kind::Line);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].y1, 400);
    setScale(0, 0, 1000, 0, "1");
    menu(key::mnuorigine);
    click(1000, 2000);
    next();
    click(1000, 2500);
    EXPECT_EQ(win()[key::lblvaly].caption, "-5.00E-1");
}

TEST_F(ImageModuleTest, CloseHelpTheParametersAndTheSpreadsheet) {
    pictures.files.insert("chrono.bmp");
    openPicture("chrono.bmp");
    // The main window's dt shows in panel 2.
    m_controller.command(key::mnuparam);
    view()[key::txtparam(0)].caption = "0.02";
    m_controller.parameterOk(0);
    EXPECT_EQ(win().panel(2).text, "dt = 20 ms");

    view()[launcherControl(key::mnufichmesures)].enabled = false;
    menu(key::mnutableur);
    EXPECT_EQ(win()[kImageWindow].value, kWindowMinimised);
    EXPECT_TRUE(view()[launcherControl(key::mnufichmesures)].enabled);

    interaction().commandNumber = 44;
    ImageContext c = ctx();
    pointingKeyDown(c, key::kF1);
    EXPECT_TRUE(view().helpRequested);
    EXPECT_EQ(interaction().commandNumber, 44);
    view().helpRequested = false;
    menu(key::mnuaide);
    EXPECT_TRUE(view().helpRequested);
    EXPECT_EQ(interaction().commandNumber, 105);

    view().panel(1).text = "";
    ImageContext opened = ctx();
    imageMenuOpened(opened, key::mnuexporter);
    EXPECT_EQ(view().panel(1).text, kDefaultStatusHint);

    state().ini.filterIndex = 1;
    menu(key::mnufermer);
    EXPECT_FALSE(win()[kImageWindow].visible);
    EXPECT_EQ(state().ini.filterIndex, 3);
}

TEST_F(ImageModuleTest, OpenFromTheWindowStartsAgainOnAnotherPicture) {
    pictures.files.insert("chrono.bmp");
    makeSeries();
    openWithOrigin("chrono.bmp");
    next();
    click(1200, 2200);
    // Cancel: the pointing is forgotten, the picture stays.
    m_user.files.push_back(std::nullopt);
    menu(key::mnuouvrir);
    EXPECT_EQ(m_user.fileRequests.back().filter.rfind(
                  "Fichiers images (*.bmp;*.gif;*.jpg;*.dib)|*.bmp;*.gif;*.jpg;*.dib", 0),
              0u);
    EXPECT_EQ(is().count, 0);
    EXPECT_EQ(marks().x1[1], 0);
    EXPECT_TRUE(win()[key::mnuorigine].enabled);
    EXPECT_EQ(shown(), "chrono.bmp");
    m_user.files.push_back(FileDialogResult{"chute07.bmp", 1});
    menu(key::mnuouvrir);
    EXPECT_EQ(shown(), "chute07.bmp");
    EXPECT_EQ(win().panel(1).text, "chute07.bmp");
    // The scale stays: the origin can be pointed at once.
    menu(key::mnuorigine);
    click(1000, 1000);
    next();
    EXPECT_EQ(shown(), "chute08.bmp");
}

}  // namespace
}  // namespace velmora
