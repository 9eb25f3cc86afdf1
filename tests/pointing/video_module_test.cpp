// The video window's commands driven as a user drives them, on a fake video whose frames carry
// their number: loading, the scale, pointing in 1- and 2-point modes, navigation, the time
// interval, reinitialisation, alignment, exports, comments and the window commands.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/control_keys.h"
#include "core/error_report.h"
#include "core/key_codes.h"
#include "core/number_format.h"
#include "exchange/launcher.h"
#include "pointing/measured_return.h"
#include "pointing/time_base_warnings.h"
#include "pointing/trajectory_drawing.h"
#include "session/pointing_events.h"
#include "support/video_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The scale used by most tests: 100 source pixels across are 3 m.
constexpr double kDrag = 1500;  // twips
// 3 m over 1500 twips gives 0.002 m per twip; marks are stored in metres, so a click at x = 600 is
// kept as 1.2 m and one at 750 as 1.5 m.
constexpr double kScale = 3.0 / kDrag;

// Fixture built on test::VideoTest; it adds a helper that opens a video with the standard scale
// and a whole-file reader for exports.
class VideoModuleTest : public test::VideoTest {
protected:
    // A video opened, its scale set, nothing shown to the user yet.
    void openWithScale(const std::string& name = "clip.avi") {
        // setScale drags a horizontal segment of kDrag twips and types 3, so the length scale
        // comes out equal to kScale.
        openVideo(name);
        setScale(0, 0, kDrag, 0, "3");
        // Clearing the messages and forgetting the trajectory drawings means later assertions see
        // only what the test itself caused.
        m_user.messages.clear();
        trajectory.forget();
    }
    std::string readFile(const fs::path& p) {
        // Binary mode keeps the exported bytes as written, so searches for quoted fields match
        // exactly.
        std::ifstream in(p, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
};

// dt is the declared frame duration times the frames per image: 0.04 × 3 = 0.12 s for clip.mpg and
// (1/30) × 3 = 0.1 s for clip.m1v.
TEST_F(VideoModuleTest, LoadingTakesTheFrameDurationTheFileDeclares) {
    struct Case {
        const char* name;
        double declared;
        int framesPerImage;
        double dt;
        const char* panel;
    };
    // The MPEG-1 extensions get three frames per image; the other extensions get one, whatever
    // duration the file declares.
    const Case cases[] = {
        {"clip.avi", 0.04, 1, 0.04, "dt = 40 ms"},
        {"clip.mpg", 0.04, 3, 0.12, "dt = 120 ms"},
        {"clip.m1v", 1.0 / 30, 3, 0.1, "dt = 100 ms"},
        // A phone's video at 30 images per second: the 0.04 s of old would make every
        // acceleration 44 % too large.
        {"phone.MP4", 1.0 / 30, 1, 1.0 / 30, "dt = 33.3333333333333 ms"},
        {"phone.mov", 1.0 / 60, 1, 1.0 / 60, "dt = 16.6666666666667 ms"},
    };
    // The cases run one after another in the same fixture, each reopening a video over the state
    // the previous one left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.duration = c.declared;
        // Mark 7 gets a first mark at (1, 2) and a second at x = 3 before each load, so the test
        // can see which kind the load clears.
        marks().place(7, false, 1, 2);
        marks().place(7, true, 3, 0);
        openVideo(c.name);
        EXPECT_TRUE(win()[kVideoWindow].visible);
        EXPECT_EQ(vs().framesPerImage, c.framesPerImage);
        EXPECT_DOUBLE_EQ(vs().frameDuration, c.declared);
        EXPECT_NEAR(state().dt, c.dt, 1e-15);
        EXPECT_EQ(win().panel(2).text, c.panel);
        // The dt label uses the "0.0E-00" pattern with a dot separator, a different pattern from
        // the value labels' "0.00E-0".
        EXPECT_EQ(view()[key::lbldt].caption, formatNumber(state().dt, "0.0E-00", '.'));
        EXPECT_EQ(win().panel(1).text, c.name);
        EXPECT_EQ(win().panel(4).text, "y vers le bas");
        EXPECT_EQ(win().panel(5).text, "1 point");
        EXPECT_EQ(view().panel(1).text, kScaleFirstPrompt);
        EXPECT_TRUE(state().measuredData);
        EXPECT_TRUE(document().files.launcherDirect);
        EXPECT_EQ(count(), 0);
        // The first marks are forgotten; the second ones keep their values.
        EXPECT_EQ(marks().x1[7], 0);
        EXPECT_EQ(marks().y1[7], 0);
        EXPECT_FALSE(hasMark(marks(), 7, false));
        EXPECT_EQ(marks().x2[7], 3);
        EXPECT_TRUE(hasMark(marks(), 7, true));
        for (ControlKey label : {key::lblvalx, key::lblvaly, key::lblvalt}) {
            EXPECT_FALSE(win()[label].enabled);
            EXPECT_EQ(win()[label].caption, "0");
        }
        EXPECT_EQ(position(), 0);
        // Only an MPEG-1 file read one frame in three is told about its time base.
        const bool mpeg = c.framesPerImage == 3;
        ASSERT_EQ(m_user.messages.size(), mpeg ? 1U : 0U);
        if (mpeg) EXPECT_EQ(m_user.messages[0].text, kMpegDefaultFramesMessage);
        // Cleared so the next case's message count starts from zero.
        m_user.messages.clear();
    }
    // The main window is larger than 15000 × 11000 twips: the large window, x-factor 0.8.
    EXPECT_EQ(win()[kVideoWindow].geometry.width, 8700);
    EXPECT_EQ(win()[kVideoWindow].geometry.top, 1400);
    EXPECT_DOUBLE_EQ(vs().xFactor, 0.8);
}

TEST_F(VideoModuleTest, AFileThatCannotBeReadIsReportedAndRetriedOnDemand) {
    int attempts = 0;
    // The first call throws a bad-format error, and every later call returns a fake source built
    // from the fixture's fake video.
    video().openSource = [&](const std::string&) -> std::unique_ptr<FrameSource> {
        if (++attempts == 1) throw VbError(err::kBadFileFormat, "invalid data");
        return std::make_unique<test::FakeSource>(fake);
    };
    // The queued Retry answer makes the load try a second time, which succeeds, so attempts ends
    // at 2.
    m_user.answers.push_back(Answer::Retry);
    openVideo("broken.avi");
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text, "Format de fichier incorrect");
    EXPECT_EQ(m_user.messages[0].buttons, MessageButtons::RetryCancel);
    EXPECT_EQ(attempts, 2);
    EXPECT_TRUE(win()[kVideoWindow].visible);

    // Cancel leaves the window closed.
    menu(key::mnufermer);
    // attempts is reset so the first open throws again; this time no Retry is queued, and the
    // single message leaves the window hidden.
    attempts = 0;
    m_user.messages.clear();
    openVideo("broken.avi");
    EXPECT_EQ(m_user.messages.size(), 1u);
    EXPECT_FALSE(win()[kVideoWindow].visible);
}

TEST_F(VideoModuleTest, CancellingTheDialogLeavesTheTableEmptied) {
    // The table is given 100 rows, a value and five points, so the test can see that starting the
    // video command empties it even when no file is chosen.
    table().redimension(100);
    table().x(3) = 7;
    table().setPointCount(5);
    m_controller.command(key::mnuvidéo);
    EXPECT_EQ(interaction().commandNumber, kVideoCommand);
    EXPECT_EQ(table().pointCount(), 0);
    EXPECT_EQ(table().x(3), 0);
    EXPECT_FALSE(win()[kVideoWindow].visible);
    // rfind(prefix, 0) == 0 checks that the dialog's filter starts with the video file types.
    EXPECT_EQ(m_user.fileRequests.back().filter.rfind("Fichiers vidéo (*.avi;*.mpg;*.m1v)", 0), 0u);
}

TEST_F(VideoModuleTest, TheScaleDragAndItsDistance) {
    struct Case {
        const char* label;
        double length;        // twips across
        const char* answer;   // typed distance
        const char* message;  // "" for none
        bool accepted;
    };
    // Length 0 is refused before any prompt; a comma, a non-number, zero and a negative distance
    // are refused after the prompt; an empty answer is refused silently; only "2" is accepted.
    const Case cases[] = {
        {"zero length", 0, "", "Saisie de l'échelle incorrecte. Recommencer !", false},
        {"wrong separator", kDrag, "2,5", "Utiliser le point au lieu de la virgule", false},
        {"nothing typed", kDrag, "", "", false},
        {"not a number", kDrag, "deux", "Réessayer", false},
        {"zero", kDrag, "0", "Réessayer", false},
        {"negative", kDrag, "-2", "Réessayer", false},
        {"two metres", kDrag, "2", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        openVideo();
        // Saved so a refused case can be shown to leave the length scale as it was.
        const double before = state().frame.lengthScale;
        m_user.messages.clear();
        m_user.prompts.clear();
        m_user.inputs.clear();
        trajectory.forget();
        // The drag runs horizontally from (300, 450) for the case's length.
        setScale(300, 450, 300 + c.length, 450, c.answer);
        if (c.message[0] != '\0') {
            ASSERT_EQ(m_user.messages.size(), 1u);
            EXPECT_EQ(m_user.messages[0].text, c.message);
        } else {
            EXPECT_TRUE(m_user.messages.empty());
        }
        // A zero-length drag is refused with a message titled Echelle, and the distance prompt is
        // never shown.
        if (c.length == 0) {
            EXPECT_EQ(m_user.messages[0].title, "Echelle");
            EXPECT_TRUE(m_user.prompts.empty());
        } else {
            ASSERT_EQ(m_user.prompts.size(), 1u);
            EXPECT_EQ(m_user.prompts[0].prompt,
                      "Distance réelle entre les 2 points sélectionnés (en m ) : ");
            EXPECT_EQ(m_user.prompts[0].title, "Echelle");
            EXPECT_EQ(m_user.prompts[0].defaultText, "1.0E0");
        }
        // Only an accepted scale arms the point tool; every refusal leaves no tool armed.
        EXPECT_EQ(vs().armed, c.accepted ? PointingTool::Point : PointingTool::None);
        if (!c.accepted) {
            EXPECT_EQ(state().frame.lengthScale, before);
            EXPECT_FALSE(vs().scale.isSet());
            continue;
        }
        // 2 m over 1500 twips: s ≈ 0.001333 m per twip.
        const double s = 2 / kDrag;
        EXPECT_DOUBLE_EQ(state().frame.lengthScale, s);
        // The scale box shows 390 twips in metres: 390 × 2 / 1500 = 0.52 m.
        EXPECT_EQ(view()[key::txtechelle].caption, formatNumber(390 * s, "0.00E-0", '.'));
        EXPECT_EQ(vs().scale.distanceText, "2");
        EXPECT_EQ(win().panel(3).text, "Echelle : 2.0 m");
        EXPECT_EQ(view().panel(1).text,
                  "Sélectionner l'origine du mouvement (cliquer sur le point ou les 2 points "
                  "origine)");
        EXPECT_TRUE(win()[kTrajectoryWindow].visible);
        // The segment in the trajectory window, x multiplied by the x-factor, with its text.
        const auto texts = trajectory.ofKind(RecordingSurface::Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "2 m");
        bool segment = false;
        // In the trajectory window only x is multiplied by the 0.8 x-factor (300 becomes 240); y
        // stays at 450.
        for (const auto& l : trajectory.ofKind(RecordingSurface::Kind::Line)) {
            segment |= l.x1 == 0.8 * 300 && l.x2 == 0.8 * (300 + kDrag) && l.y1 == 450 &&
                       l.colour == document().analysis.pointerColour;
        }
        EXPECT_TRUE(segment);
    }
}

TEST_F(VideoModuleTest, OneMarkPerImageAdvancesTheVideoAndCountsTheImages) {
    openWithScale();
    // The first click fixes the time origin where the video is.
    VideoContext c = ctx();
    // Moving the position bar to frame 5 before the first click makes frame 5 the time origin.
    positionBarMoved(c, 5);
    const double xs[] = {600, 645, 690, 735};
    const double ys[] = {300, 330, 390, 480};
    for (int i = 0; i < 4; ++i) {
        click(xs[i], ys[i]);
        EXPECT_EQ(vs().originPosition, 5);
        EXPECT_EQ(count(), i + 1);
        // One frame per image: after the i-th click the video stands at frame 5 + i + 1, one past
        // the image just marked.
        EXPECT_EQ(position(), 5 + i + 1);
        EXPECT_EQ(shownFrame(), 5 + i + 1);
        EXPECT_EQ(vs().image, i + 1);
        EXPECT_DOUBLE_EQ(marks().x1[i], kScale * xs[i]);
        EXPECT_DOUBLE_EQ(marks().y1[i], kScale * ys[i]);
        // The values of the mark relative to the first one, y downward, t = i·dt.
        EXPECT_EQ(win()[key::lblvalx].caption,
                  formatNumber(kScale * (xs[i] - xs[0]), "0.00E-0", '.'));
        EXPECT_EQ(win()[key::lblvaly].caption,
                  formatNumber(kScale * (ys[i] - ys[0]), "0.00E-0", '.'));
        EXPECT_EQ(win()[key::lblvalt].caption, formatNumber(0.04 * i, "0.00E-0", '.'));
        // The point clicked is the main window's origin.
        EXPECT_DOUBLE_EQ(state().frame.originXm, kScale * xs[i]);
    }
    // Each new mark in light red; the one before it back in the trajectory colour.
    const auto drawn = crosses();
    // At least the four new crosses plus the recolouring of an earlier one have been drawn.
    ASSERT_GE(drawn.size(), 5u);
    EXPECT_EQ(drawn.back().colour, kCurrentMarkColour);
    // 0.8 × 735 = 588 in the trajectory window.
    EXPECT_DOUBLE_EQ(drawn.back().x, 0.8 * xs[3]);
    const auto& before = drawn[drawn.size() - 2];
    EXPECT_DOUBLE_EQ(before.x, 0.8 * xs[2]);
    EXPECT_EQ(before.colour, state().ini.trajectoryColour);
    // The orientation sign of y downward, drawn by the first click.
    EXPECT_FALSE(sign.ofKind(RecordingSurface::Kind::Line).empty());
    // Once pointing has started the orientation can no longer be chosen from the menu, and
    // alignment becomes available.
    EXPECT_FALSE(win()[key::mnuorientation].enabled);
    EXPECT_TRUE(win()[key::mnualigner].enabled);
}

TEST_F(VideoModuleTest, AClickOutsideTheSelectionOnlyFixesTheTimeOrigin) {
    openWithScale();
    // The selection is frames 10 to 50, while the video stands at frame 0, outside it.
    video().media.setSelectionStart(10);
    video().media.setSelectionEnd(50);
    // The click sets the origin, but it places no mark, draws no cross and does not advance the
    // video.
    click(600, 300);
    EXPECT_TRUE(vs().originSet);
    EXPECT_EQ(vs().originPosition, 0);
    EXPECT_EQ(marks().x1[0], 0);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(position(), 0);
    EXPECT_TRUE(crosses().empty());
}

TEST_F(VideoModuleTest, RePointingReplacesTheMarkAndErasesItsCross) {
    openWithScale();
    click(600, 300);
    // Going back to image 0 with the arrow puts the module into manual navigation on an image that
    // already has a mark.
    previous();
    ASSERT_EQ(vs().image, 0);
    // Forgotten so the crosses below are only those drawn by the second click.
    trajectory.forget();
    click(630, 310);
    EXPECT_DOUBLE_EQ(marks().x1[0], kScale * 630);
    EXPECT_EQ(count(), 1);
    // Image 0 is below the count: the video stays on it.
    EXPECT_EQ(position(), 0);
    const auto drawn = crosses();
    ASSERT_EQ(drawn.size(), 2u);
    // The old cross at 0.8 × 600 = 480 is redrawn in the background colour to erase it; the new
    // one at 0.8 × 630 = 504 is drawn in the current-mark colour.
    EXPECT_DOUBLE_EQ(drawn[0].x, 0.8 * 600);
    EXPECT_EQ(drawn[0].colour, trajectory.backColour());
    EXPECT_DOUBLE_EQ(drawn[1].x, 0.8 * 630);
    EXPECT_EQ(drawn[1].colour, kCurrentMarkColour);
}

TEST_F(VideoModuleTest, ManualNavigationStaysBelowTheCountAndAdvancesBeyondIt) {
    openWithScale();
    for (int i = 0; i < 3; ++i) click(600, 300 + 30 * i);
    ASSERT_EQ(count(), 3);
    // Two steps back from image 3 lead to image 1, which is below the count of 3.
    previous();
    previous();
    EXPECT_EQ(vs().image, 1);
    EXPECT_TRUE(vs().manualNavigation);
    // Re-pointing image 1 replaces its mark; the video stays at frame 1 and the count stays at 3.
    click(700, 333);
    EXPECT_DOUBLE_EQ(marks().x1[1], kScale * 700);
    EXPECT_EQ(position(), 1);
    EXPECT_EQ(count(), 3);
    next();
    next();
    // Two steps forward reach image 3, which equals the count; a click there adds a fourth mark,
    // leaves manual navigation and advances the video to frame 4.
    EXPECT_EQ(vs().image, 3);
    click(600, 400);
    EXPECT_FALSE(vs().manualNavigation);
    EXPECT_EQ(position(), 4);
    EXPECT_EQ(count(), 4);
    // The arrows light the image reached and give the one left its normal colour.
    previous();
    trajectory.forget();
    previous();
    const auto drawn = crosses();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].colour, state().ini.trajectoryColour);
    // Crosses keep their y untouched by the x-factor: image 3 was clicked at y = 400 and image 2
    // at 300 + 60 = 360.
    EXPECT_DOUBLE_EQ(drawn[0].y, 400);
    EXPECT_EQ(drawn[1].colour, kCurrentMarkColour);
    EXPECT_DOUBLE_EQ(drawn[1].y, 360);
}

TEST_F(VideoModuleTest, MpegImagesAreThreeFramesAndTypedImageNumbersGoThere) {
    openVideo("clip.mpg");
    // 0.04 s per frame × 3 frames per image = 0.12 s.
    EXPECT_NEAR(state().dt, 0.12, 1e-15);
    setScale(0, 0, kDrag, 0, "3");
    // Image 0 is frame 0: the first frame of the file can be pointed.
    EXPECT_EQ(position(), 0);
    click(600, 300);
    EXPECT_EQ(vs().originPosition, 0);
    // One image is three frames, so the first click moves the video from frame 0 to frame 3.
    EXPECT_EQ(position(), 3);
    EXPECT_EQ(shownFrame(), 3);
    // Typed image 4 goes to frame 4 × 3 = 12 and raises the count to 4; its time is 4 × 0.12 =
    // 0.48 s.
    typeImage("4");
    EXPECT_EQ(position(), 12);
    EXPECT_EQ(shownFrame(), 12);
    EXPECT_EQ(vs().image, 4);
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(win()[key::lblvalt].caption, formatNumber(4 * 0.12, "0.00E-0", '.'));
    // Numbers that are no image of the video are refused.
    for (const char* text : {"-1", "2.5", "quatre", "201", "40"}) {
        SCOPED_TRACE(text);
        m_user.messages.clear();
        typeImage(text);
        ASSERT_EQ(m_user.messages.size(), 1u);
        EXPECT_EQ(m_user.messages[0].text, "Réessayer");
        EXPECT_EQ(position(), 12);
    }
}

// A long video: any of its images can be looked at by number, far beyond the table's 201 rows;
// the images counted as pointed stay within the table, and a click there marks nothing.
TEST_F(VideoModuleTest, AnyImageOfALongVideoCanBeTypedIntoTheNumberBox) {
    // 3600 frames at one frame per image, so images 0 to 3599 exist.
    fake.frames = 3600;
    openWithScale();
    click(600, 300);
    typeImage("2500");
    EXPECT_TRUE(m_user.messages.empty());
    EXPECT_EQ(position(), 2500);
    EXPECT_EQ(shownFrame(), 2500);
    EXPECT_EQ(vs().image, 2500);
    EXPECT_EQ(win()[key::lblvalt].caption, formatNumber(2500 * 0.04, "0.00E-0", '.'));
    // Image 2500 lies beyond the table, so it has no mark and its x value stays the zero text,
    // while the count is held at the table's row count.
    EXPECT_EQ(win()[key::lblvalx].caption, "0.00E-0");
    EXPECT_EQ(count(), MeasureTable::kRows);
    typeImage("3599");
    EXPECT_EQ(shownFrame(), 3599);
    // 3600 is one past the last frame; 1e300 is far outside any image number. Both are refused,
    // and the video stays at frame 3599.
    for (const char* text : {"3600", "1e300"}) {
        SCOPED_TRACE(text);
        m_user.messages.clear();
        typeImage(text);
        ASSERT_EQ(m_user.messages.size(), 1u);
        EXPECT_EQ(m_user.messages[0].text, "Réessayer");
        EXPECT_EQ(position(), 3599);
    }
    m_user.messages.clear();
    // A click on an image beyond the table gives one message and places no mark; neither the count
    // nor the video moves.
    click(700, 400);
    EXPECT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(count(), MeasureTable::kRows);
    EXPECT_EQ(position(), 3599);
}

TEST_F(VideoModuleTest, TwoMarksPerImageWaitForTheSecondBeforeAdvancing) {
    openWithScale();
    // Switching to two points shows the second-point menu entry and changes the status panel text.
    menu(key::mnu2points);
    EXPECT_EQ(win().panel(5).text, "2 points");
    EXPECT_TRUE(win()[key::mnusecondpoint].visible);
    click(600, 300);
    // After the first click of an image the module waits for the second: the video does not move
    // and nothing is counted yet.
    EXPECT_EQ(vs().placedMarks, 1);
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(count(), 0);
    click(750, 330);
    EXPECT_EQ(vs().placedMarks, 0);
    EXPECT_EQ(position(), 1);
    EXPECT_EQ(count(), 1);
    // The second mark of image 0 is stored in metres: 0.002 × 750 = 1.5 m.
    EXPECT_DOUBLE_EQ(marks().x2[0], kScale * 750);
    // The second mark's values are read against the first mark of image 0.
    EXPECT_EQ(win()[key::lblvalx].caption, formatNumber(kScale * 150, "0.00E-0", '.'));
    EXPECT_EQ(win()[key::lblvaly].caption, formatNumber(kScale * 30, "0.00E-0", '.'));
    // A scale drag ending while a second mark is awaited is no scale.
    click(610, 310);
    menu(key::mnuechelle);
    press(0, 0);
    release(kDrag, 0);
    EXPECT_EQ(vs().armed, PointingTool::Scale);
    // The single prompt is the one from openWithScale; the drag made while a second mark was
    // awaited asked for no distance.
    EXPECT_TRUE(m_user.prompts.size() == 1);
    menu(key::mnu1point);
    EXPECT_FALSE(win()[key::mnusecondpoint].visible);
    EXPECT_EQ(win().panel(5).text, "1 point");
}

TEST_F(VideoModuleTest, YUpwardChangesOnlyTheSignsShownAndExported) {
    openWithScale();
    const fs::path folder = m_folder;
    fs::create_directories(folder);
    // The marks are at (600, 300), (630, 360) and (660, 420); the third one is 120 twips, 0.24 m,
    // below the first.
    for (int i = 0; i < 3; ++i) click(600 + 30 * i, 300 + 60 * i);
    // A copy of the marks, to show that changing the orientation leaves the stored values
    // untouched.
    const auto stored = marks();
    const auto exportExcel = [&](const std::string& name) {
        // Each export queues a file-dialog answer with filter index 1 and reads back the file
        // written.
        m_user.files.push_back(FileDialogResult{(folder / name).string(), 1});
        menu(key::mnuexcel);
        return readFile(folder / name);
    };
    const std::string down = exportExcel("down.xls");
    // The window's dialog proposes the video's name with the format's extension.
    EXPECT_EQ(m_user.fileRequests.back().proposedName, "clip.xls");
    EXPECT_EQ(state().ini.filterIndex, 1);
    // The captions still show the third mark's values, taken with y downward.
    const std::string shownDown = win()[key::lblvaly].caption;
    // The orientation menu is disabled after the first image; its commands still apply.
    menu(key::mnuyverslehaut);
    EXPECT_EQ(win().panel(4).text, "y vers le haut");
    EXPECT_TRUE(win()[key::mnuyverslehaut].checked);
    EXPECT_FALSE(win()[key::mnuyverslebas].checked);
    const std::string up = exportExcel("up.xls");
    // The y-up export differs from the y-down one only through the sign; the stored marks are the
    // same.
    EXPECT_EQ(marks().y1, stored.y1);
    EXPECT_EQ(marks().x1, stored.x1);
    previous();
    EXPECT_EQ(win()[key::lblvaly].caption, formatNumber(-kScale * 120, "0.00E-0", '.'));
    EXPECT_EQ(shownDown, formatNumber(kScale * 120, "0.00E-0", '.'));
    EXPECT_NE(down, up);
    // The row of image 2 begins with t = 2 × 0.04 = 0.08 s and x = 0.002 × 60 = 0.12 m, followed
    // by y, which is positive with y downward and negative with y upward.
    const std::string row2 = "\"8.00E-2\",\"" + formatNumber(kScale * 60, "0.00E-0", '.') + "\",\"";
    EXPECT_NE(down.find(row2 + formatNumber(kScale * 120, "0.00E-0", '.') + "\""),
              std::string::npos);
    EXPECT_NE(up.find(row2 + formatNumber(-kScale * 120, "0.00E-0", '.') + "\""),
              std::string::npos);
    // An export clears the direct-launch flag and keeps the path of the last file written.
    EXPECT_FALSE(document().files.launcherDirect);
    EXPECT_EQ(document().files.exportFileName, (folder / "up.xls").string());
}

TEST_F(VideoModuleTest, FramesNotEvenlySpacedAreSaidAndTimedByTheirTimestamps) {
    fake.frames = 20;
    // Odd frames are shifted 0.01 s late: frames 0 to 3 fall at 0, 0.05, 0.08 and 0.13 s.
    for (int k = 0; k < 20; ++k) fake.times.push_back(0.04 * k + (k % 2 ? 0.01 : 0));
    openVideo("phone.mp4");
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text, kUnevenFramesMessage);
    EXPECT_TRUE(vs().frameTimes);
    setScale(0, 0, kDrag, 0, "3");
    for (int i = 0; i < 4; ++i) click(600, 300 + 10 * i);
    // Image 3 is frame 3, so its time is its timestamp minus frame 0's: 0.13 − 0 = 0.13 s, not 3 ×
    // 0.04.
    EXPECT_EQ(win()[key::lblvalt].caption, formatNumber(0.13, "0.00E-0", '.'));
    // A typed interval sets the images evenly again.
    m_user.inputs.push_back("0.05");
    // A typed interval turns off timing by timestamps and sets dt to the typed 0.05 s at one frame
    // per image.
    menu(key::mnudt);
    EXPECT_FALSE(vs().frameTimes);
    EXPECT_DOUBLE_EQ(state().dt, 0.05);
}

// The video as an image source: image k is frame origin + k·(frames per image), as far as the
// file goes, and reading it shows it.
TEST_F(VideoModuleTest, AVideoGivesThePictureAndTimeOfEachImage) {
    fake.frames = 20;
    for (int k = 0; k < 20; ++k) fake.times.push_back(0.04 * k + (k % 2 ? 0.01 : 0));
    {
        VideoContext c = ctx();
        // Before any video is opened the image source has no images, and picture 0 comes back
        // empty.
        EXPECT_EQ(c.facts.images.imageCount(), 0);
        EXPECT_TRUE(c.facts.images.picture(0).empty());
    }
    openVideo("clip.mpg");
    // The origin is set directly to frame 2, and the MPEG file has three frames per image.
    vs().originPosition = 2;
    VideoContext c = ctx();
    ImageSource& images = c.facts.images;
    // Frames 2, 5, …, 17: the last image is the last whole step within frames 2 to 19.
    ASSERT_EQ(images.imageCount(), 6);
    // Read out of order, so each read is shown to move the video to its own frame.
    for (long k : {0L, 5L, 1L}) {
        const SourcePicture p = images.picture(k);
        ASSERT_FALSE(p.empty());
        // The fake frame's first pixel holds its frame number: image k is frame 2 + 3k.
        EXPECT_EQ(p.pixels[0], static_cast<std::uint32_t>(2 + 3 * k));
        EXPECT_EQ(shownFrame(), 2 + 3 * k);
        EXPECT_EQ(p.width, fake.width);
    }
    // Image 6 would be frame 20, which does not exist; the read returns empty and leaves frame 5,
    // from the last read, on display.
    EXPECT_TRUE(images.picture(6).empty());
    EXPECT_EQ(shownFrame(), 5);
    // Image 1 is frame 5, taken at 0.21 s; frame 2 at 0.08 s.
    EXPECT_NEAR(images.imageTime(1), 0.13, 1e-12);
}

// The keys step as the arrows do, and Home and End go to the selection's ends.
TEST_F(VideoModuleTest, KeysStepThroughTheVideoAndToTheSelectionsEnds) {
    // Sends a key code to the video window's key handler; inside this test it hides the fixture's
    // press(x, y).
    auto press = [this](int code) {
        pointingKey(m_controller.context(), PointingWindow::Video, code);
    };
    // MPEG, so each step moves three frames.
    openWithScale("clip.mpg");
    video().media.setSelectionStart(6);
    video().media.setSelectionEnd(60);
    // Home goes to the selection start, frame 6.
    press(key::kHome);
    EXPECT_EQ(position(), 6);
    // The click marks image 0 at frame 6 and advances three frames, to 9.
    click(600, 300);
    EXPECT_EQ(position(), 9);
    // Both key pairs, arrows and page keys, step one image of three frames: forward to 12, then
    // back to 9.
    for (const auto& [forward, back] :
         {std::pair{key::kRight, key::kLeft}, std::pair{key::kPageDown, key::kPageUp}}) {
        SCOPED_TRACE(forward);
        press(forward);
        EXPECT_EQ(position(), 12);
        EXPECT_EQ(shownFrame(), 12);
        press(back);
        EXPECT_EQ(position(), 9);
    }
    // End goes to the selection end, frame 60.
    press(key::kEnd);
    EXPECT_EQ(position(), 60);
    // Stepping by hand: the clicks that follow do not move the video on.
    EXPECT_TRUE(vs().manualNavigation);
}

TEST_F(VideoModuleTest, EscapeAbandonsTheScaleDrag) {
    openVideo();
    menu(key::mnuechelle);
    press(300, 450);
    // Escape during the drag disarms the scale tool, so the release that follows asks for no
    // distance.
    pointingKey(m_controller.context(), PointingWindow::Video, key::kEscape);
    EXPECT_EQ(vs().armed, PointingTool::None);
    release(300 + kDrag, 450);
    EXPECT_TRUE(m_user.prompts.empty());
    EXPECT_FALSE(vs().scale.isSet());
    // A complete drag after the abandoned one still sets the scale.
    setScale(0, 0, kDrag, 0, "3");
    EXPECT_TRUE(vs().scale.isSet());
}

TEST_F(VideoModuleTest, TimeIntervalAndFramesPerImageAreCheckedWhenTyped) {
    openVideo("clip.mpg");
    struct Case {
        ControlKey menu;
        const char* typed;
        const char* message;
        const char* title;
        double dt;
    };
    // An empty answer changes nothing and says nothing. "0.02" is the frame interval, so dt
    // becomes 0.02 × 3 = 0.06. "5.7" frames per image is taken as 5, making dt 0.02 × 5 = 0.1. The
    // other answers are refused.
    const Case cases[] = {
        {key::mnudt, "", "", "", 0.12},
        {key::mnudt, "2", "Saisie incorrecte", "Intervalle de temps", 0.12},
        {key::mnudt, "0", "Saisie incorrecte", "Intervalle de temps", 0.12},
        {key::mnudt, "0.02", "", "", 0.06},
        {key::mnuoptions, "31", "Saisie incorrecte", "Fréquence de lecture", 0.06},
        {key::mnuoptions, "0", "Saisie incorrecte", "Fréquence de lecture", 0.06},
        {key::mnuoptions, "5.7", "", "", 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.menu.name()) + " " + c.typed);
        m_user.messages.clear();
        // Each menu command takes the case's typed text from the input queue.
        m_user.inputs.push_back(c.typed);
        menu(c.menu);
        if (c.message[0] != '\0') {
            ASSERT_EQ(m_user.messages.size(), 1u);
            EXPECT_EQ(m_user.messages[0].text, c.message);
            EXPECT_EQ(m_user.messages[0].title, c.title);
            EXPECT_EQ(m_user.messages[0].icon, MessageIcon::Warning);
        } else {
            EXPECT_TRUE(m_user.messages.empty());
        }
        EXPECT_NEAR(state().dt, c.dt, 1e-15);
        EXPECT_EQ(view()[key::lbldt].caption, formatNumber(c.dt, "0.0E-00", '.'));
    }
    // 5.7 was kept as 5, not rounded up.
    EXPECT_EQ(vs().framesPerImage, 5);
    const auto& asked = m_user.prompts;
    EXPECT_EQ(asked[0].prompt, "Intervalle de temps entre 2 images successives (en s) : ");
    // The interval prompt proposes the frame duration, 0.04 s, not the 0.12 s dt of three frames.
    EXPECT_EQ(asked[0].defaultText, "4.0E-02");
    EXPECT_EQ(asked.back().prompt, "Fréquence des images lues (par défaut  avi : 1 ; mpg : 3) : ");
    EXPECT_EQ(asked.back().title, "Fréquence d'acquisition");
    // The frames-per-image prompt proposes the value current at that moment, 3, as the "5.7" case
    // had not yet been typed.
    EXPECT_EQ(asked.back().defaultText, "3");
}

TEST_F(VideoModuleTest, ReinitialisationStartsThePointingAgain) {
    openVideo("clip.mpg");
    setScale(0, 0, kDrag, 0, "3");
    // The selection starts at frame 0, where reinitialisation puts the video back.
    video().media.setSelectionStart(0);
    for (int i = 0; i < 3; ++i) click(600, 300 + 30 * i);
    trajectory.forget();
    // Forgotten so the drawings recorded below come only from reinitialisation.
    menu(key::mnureinitialiser);
    EXPECT_FALSE(vs().originSet);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(vs().image, 0);
    // The selection starts at 0, and so does image 0, MPEG file or not.
    EXPECT_EQ(vs().originPosition, 0);
    EXPECT_EQ(position(), 0);
    // The menus return to their state before any pointing: alignment off, orientation available.
    EXPECT_FALSE(win()[key::mnualigner].enabled);
    EXPECT_TRUE(win()[key::mnuorientation].enabled);
    EXPECT_EQ(win()[key::TxtvalN].caption, "0");
    // The trajectory window cleared, with the scale segment again.
    const auto all = trajectory.primitives();
    ASSERT_FALSE(all.empty());
    // The trajectory window is cleared first, and then the "3 m" scale segment is drawn again.
    EXPECT_EQ(all.front().kind, RecordingSurface::Kind::Clear);
    EXPECT_EQ(trajectory.ofKind(RecordingSurface::Kind::Text).at(0).text, "3 m");
    // The marks keep their values; the next click is image 0 again.
    EXPECT_NE(marks().x1[2], 0);
    click(900, 450);
    EXPECT_EQ(vs().originPosition, 0);
    EXPECT_DOUBLE_EQ(marks().x1[0], kScale * 900);
    EXPECT_EQ(count(), 1);
}

TEST_F(VideoModuleTest, AlignmentPutsEveryMarkOnTheLineOfTheFirst) {
    openWithScale();
    menu(key::mnu2points);
    for (int i = 0; i < 3; ++i) {
        // Three images with two marks each: the first mark at x 600, 610, 620 and the second at x
        // 800, 810, 820, each image 40 twips lower than the one before.
        click(600 + 10 * i, 300 + 40 * i);
        click(800 + 10 * i, 310 + 40 * i);
    }
    // Aligning on x gives every later row the y values of row 0 for both marks and leaves their x
    // unchanged: x1[2] stays 0.002 × 620 = 1.24 m.
    menu(key::mnuaxex);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(marks().y1[static_cast<std::size_t>(k)], marks().y1[0]);
        EXPECT_EQ(marks().y2[static_cast<std::size_t>(k)], marks().y2[0]);
    }
    EXPECT_DOUBLE_EQ(marks().x1[2], kScale * 620);
    menu(key::mnuaxey);
    EXPECT_EQ(marks().x1[2], marks().x1[0]);
    EXPECT_EQ(marks().x2[2], marks().x2[0]);
    // After three images the module stands on image 3, at t = 3 × 0.04 = 0.12 s.
    EXPECT_EQ(win()[key::lblvalt].caption, formatNumber(3 * 0.04, "0.00E-0", '.'));
}

TEST_F(VideoModuleTest, AMoveBeforeTheOriginDisablesTheValues) {
    openWithScale();
    VideoContext c = ctx();
    // The click at frame 10 makes frame 10 the origin.
    positionBarMoved(c, 10);
    click(600, 300);
    // Frame 5 lies before the origin: the image number and the values are disabled and show zero.
    positionBarMoved(c, 5);
    EXPECT_FALSE(win()[key::TxtvalN].enabled);
    EXPECT_EQ(win()[key::TxtvalN].caption, "0");
    EXPECT_FALSE(win()[key::lblvalx].enabled);
    EXPECT_EQ(win()[key::lblvalx].caption, "0.00E-0");
    // Frame 13 at one frame per image is image 13 − 10 = 3.
    positionBarMoved(c, 13);
    EXPECT_TRUE(win()[key::TxtvalN].enabled);
    EXPECT_EQ(win()[key::TxtvalN].caption, "3");
    EXPECT_EQ(vs().image, 3);
    // A move outside the selection is not followed.
    video().media.setSelectionEnd(20);
    positionBarMoved(c, 30);
    EXPECT_EQ(vs().image, 3);
}

TEST_F(VideoModuleTest, TheLastImageOfTheFileIsCountedAndTheVideoStaysThere) {
    // Frames 0 to 2 only.
    fake.frames = 3;
    openWithScale();
    for (int i = 0; i < 3; ++i) click(600, 300 + 30 * i);
    EXPECT_EQ(count(), 3);
    // The third click marks the last frame and is counted; the video cannot go past frame 2, so it
    // stays there.
    EXPECT_EQ(position(), 2);
}

TEST_F(VideoModuleTest, CommentsOpenInTheEditorWithTheFileAsItsOwnWord) {
    fs::create_directories(m_folder);
    // The video name has a space in it, so the test can check how the comment-file path is handed
    // to the editor.
    const std::string videoPath = (m_folder / "chute libre.avi").string();
    const std::string editor = (m_folder / "editeur").string();
    // Creates a file at the editor path; only the program path and arguments handed to the starter
    // are checked.
    std::ofstream(editor) << "#!/bin/sh\n";
    video().editor = editor;
    openVideo(videoPath);
    m_user.messages.clear();
    // Yes to the question whether to create the missing comment file.
    m_user.answers.push_back(Answer::Yes);
    menu(key::mnucommentaires);
    // The comment file has the video's name with .txt, in the video's folder.
    const std::string comments = (m_folder / "chute libre.txt").string();
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text, "Le fichier " + comments +
                                           " n'est pas dans le dossier courant. Voulez-vous le "
                                           "créer ?");
    EXPECT_EQ(m_user.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(fs::exists(comments));
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].program, editor);
    // The path with its space is passed as one argument, not split.
    EXPECT_EQ(starter.starts[0].args, std::vector<std::string>{comments});

    // No editor: the user is asked for one; a start that fails is told.
    video().editor.clear();
    starter.succeed = false;
    m_user.messages.clear();
    m_user.files.push_back(FileDialogResult{editor, 1});
    menu(key::mnucommentaires);
    ASSERT_EQ(m_user.messages.size(), 2u);
    EXPECT_EQ(m_user.messages[0].text,
              "Sélectionner Notepad.exe, situé probablement dans le dossier Windows");
    EXPECT_EQ(m_user.messages[0].title, "Chemin du Bloc-Notes");
    EXPECT_EQ(m_user.fileRequests.back().proposedName, "Notepad.exe");
    EXPECT_EQ(m_user.messages[1].text, "Bloc-Notes introuvable");
    EXPECT_EQ(starter.starts.back().program, editor);

    // "Non" to creating the file starts nothing.
    fs::remove(comments);
    m_user.answers.push_back(Answer::No);
    video().editor = editor;
    const auto starts = starter.starts.size();
    menu(key::mnucommentaires);
    EXPECT_EQ(starter.starts.size(), starts);
    EXPECT_FALSE(fs::exists(comments));
}

// A comment file that cannot be made is told with its name; a link left at its name that leads
// nowhere is not followed to create the file it names elsewhere.
TEST_F(VideoModuleTest, ACommentFileThatCannotBeMadeIsToldWithItsName) {
    fs::create_directories(m_folder);
    const std::string editor = (m_folder / "editeur").string();
    std::ofstream(editor) << "#!/bin/sh\n";
    const fs::path elsewhere = m_folder / "ailleurs.txt";
    // Removed first so create_symlink does not fail on a link left from an earlier run.
    fs::remove(m_folder / "lien.txt");
    // lien.txt points at ailleurs.txt, which does not exist, so the link leads nowhere.
    fs::create_symlink(elsewhere, m_folder / "lien.txt");
    struct Case {
        fs::path video;
        const char* text;
    };
    // A video next to the dangling link gets an access error; a video in a missing folder gets
    // "path not found".
    const Case cases[] = {
        {m_folder / "lien.avi", "Erreur d'accès au chemin ou au fichier"},
        {m_folder / "absent" / "chute.avi", "Chemin d'accès introuvable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.video.string());
        openVideo(c.video.string());
        video().editor = editor;
        m_user.messages.clear();
        m_user.answers.push_back(Answer::Yes);
        menu(key::mnucommentaires);
        const std::string comments = fs::path(c.video).replace_extension(".txt").string();
        ASSERT_EQ(m_user.messages.size(), 2u);
        // The first message is the creation question; the second is the error, with the comment
        // path in parentheses.
        EXPECT_EQ(m_user.messages[1].text, std::string(c.text) + " (" + comments + ")");
        EXPECT_EQ(m_user.messages[1].title, kErrorTitle);
        EXPECT_TRUE(starter.starts.empty());
    }
    // Creating through the link never made the file it points at.
    EXPECT_FALSE(fs::exists(elsewhere));
}

TEST_F(VideoModuleTest, WindowCommandsTableurFermerAndHelp) {
    openWithScale();
    // Set to 1 so closing the window can be seen to change it to 4.
    state().ini.filterIndex = 1;
    menu(key::mnutableur);
    // The spreadsheet command minimises the video window, shows the launcher and enables its
    // measurement-file command.
    EXPECT_EQ(win()[kVideoWindow].value, kWindowMinimised);
    EXPECT_TRUE(view()[kLauncherWindow].visible);
    EXPECT_TRUE(view()[launcherControl(key::mnufichmesures)].enabled);

    // F1 asks for help but keeps the command number, 12; the help menu sets the number to the
    // video command.
    interaction().commandNumber = 12;
    VideoContext c = ctx();
    pointingKeyDown(c, key::kF1);
    EXPECT_TRUE(view().helpRequested);
    EXPECT_EQ(interaction().commandNumber, 12);
    view().helpRequested = false;
    menu(key::mnuaide);
    EXPECT_TRUE(view().helpRequested);
    EXPECT_EQ(interaction().commandNumber, kVideoCommand);

    menu(key::mnutrajectoire);
    EXPECT_TRUE(win()[kTrajectoryWindow].visible);
    // Showing the trajectory window moves the video window to the left edge.
    EXPECT_EQ(win()[kVideoWindow].geometry.left, 0);

    menu(key::mnufermer);
    // Closing sets the filter index to 4, hides both windows and closes the video.
    EXPECT_EQ(state().ini.filterIndex, 4);
    EXPECT_FALSE(win()[kVideoWindow].visible);
    EXPECT_FALSE(win()[kTrajectoryWindow].visible);
    EXPECT_FALSE(video().media.isOpen());
}

TEST_F(VideoModuleTest, OpeningAnotherVideoForgetsTheScaleAndTakesItsFrameDuration) {
    openWithScale();
    click(600, 300);
    // The new file is MPEG at 1/30 s: three frames per image, so dt = 0.1 s.
    fake.duration = 1.0 / 30;
    m_user.files.push_back(FileDialogResult{"autre.mpg", 1});
    menu(key::mnuouvrir);
    // The new video forgets the scale, the origin and the count.
    EXPECT_FALSE(vs().scale.isSet());
    EXPECT_FALSE(vs().originSet);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(vs().framesPerImage, 3);
    EXPECT_NEAR(state().dt, 0.1, 1e-15);
    EXPECT_EQ(win().panel(1).text, "autre.mpg");
    EXPECT_EQ(win().panel(2).text, "dt = 100 ms");
    EXPECT_EQ(opened.back(), "autre.mpg");
    // A cancelled dialog changes nothing more.
    menu(key::mnuouvrir);
    EXPECT_EQ(opened.back(), "autre.mpg");
    EXPECT_EQ(vs().fileName, "autre.mpg");
}

TEST_F(VideoModuleTest, OpeningTheExportAndAlignMenusRestoresTheStatusHint) {
    openWithScale();
    for (ControlKey parent : {key::mnuexporter, key::mnualigner}) {
        // Each menu is opened with another text in the status panel, to show that opening it
        // restores the default hint.
        view().panel(1).text = "autre chose";
        VideoContext c = ctx();
        videoMenuOpened(c, parent);
        EXPECT_EQ(view().panel(1).text, kDefaultStatusHint);
    }
}

TEST_F(VideoModuleTest, TheMainWindowsOpenHandsAVideoToTheModule) {
    fs::create_directories(m_folder);
    // The main window's load command is answered with a .MOV file and filter index 5.
    m_user.files.push_back(FileDialogResult{(m_folder / "essai.MOV").string(), 5});
    m_controller.command(key::mnucharge);
    EXPECT_TRUE(win()[kVideoWindow].visible);
    // After the hand-over the filter index is 4, not the 5 the dialog returned.
    EXPECT_EQ(state().ini.filterIndex, 4);
    // The state keeps the bare file name, while the video module is given the full path.
    EXPECT_EQ(state().fileName, "essai.MOV");
    EXPECT_TRUE(state().measuredData);
    EXPECT_EQ(opened.back(), (m_folder / "essai.MOV").string());
}

}  // namespace
}  // namespace velmora
