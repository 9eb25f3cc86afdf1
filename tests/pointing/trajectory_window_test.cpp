// The trajectory window beside a video being pointed: the display modes of a 2-point table, the
// relative display and its zoom steps, the grid, the ruler, the width commands, the keys of the
// waits, the screen copy, the print, and its ".vid" files saved and opened.
#include "pointing/trajectory_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/control_keys.h"
#include "core/key_codes.h"
#include "pointing/trajectory_drawing.h"
#include "pointing/trajectory_file.h"
#include "printing/printing_fixture.h"
#include "session/video_trajectory_print.h"
#include "support/video_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The scale drag: 1000 twips across are 1 m.
constexpr double kS = 0.001;

class TrajectoryWindowTest : public test::VideoTest {
protected:
    // A video in 2-point mode with its scale, and two images pointed: image 0 with its marks at
    // (300, 600) and (500, 600) twips, image 1 at (400, 500) and (700, 400) unless told otherwise.
    void pointTwoImages(double firstX1 = 400) {
        openVideo();
        menu(key::mnu2points);
        setScale(100, 100, 1100, 100, "1");
        click(300, 600);
        click(500, 600);
        click(firstX1, 500);
        click(700, 400);
        m_user.messages.clear();
        m_user.prompts.clear();
    }
    void item(const ControlName& name) {
        trajectoryWindowCommand(m_controller.context(), printer, name);
    }
    ControlState& control(const ControlName& name) { return win()[trajectoryControl(name)]; }
    double f() { return vs().xFactor; }
    // The crosses of the marks, without those of the scale segment.
    std::vector<Cross> markCrosses() const {
        std::vector<Cross> out;
        for (const Cross& c : crosses()) {
            if (c.colour != document().analysis.pointerColour) out.push_back(c);
        }
        return out;
    }
    const Document& document() const {
        return const_cast<TrajectoryWindowTest*>(this)->m_controller.document();
    }
    Colour trajectoryColour() { return state().ini.trajectoryColour; }
    Colour velocityColour() { return state().ini.velocityColour; }
    std::string readFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    void writeFile(const fs::path& p, const std::string& bytes) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    void saveAs(const fs::path& p) {
        m_user.files.push_back(FileDialogResult{p.string(), 1});
        item(key::mnusauve);
    }
    void openFile(const fs::path& p) {
        m_user.files.push_back(FileDialogResult{p.string(), 1});
        item(key::mnuouvrir);
    }

    // The crosses drawn are those expected, in any order.
    static void expectCrosses(const std::vector<Cross>& actual,
                              const std::vector<Cross>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (const auto& e : expected) {
            const bool found = std::any_of(actual.begin(), actual.end(), [&](const auto& a) {
                return std::abs(a.x - e.x) < 1e-6 && std::abs(a.y - e.y) < 1e-6 &&
                       a.colour == e.colour;
            });
            EXPECT_TRUE(found) << "no cross at (" << e.x << ", " << e.y << ") in colour "
                               << e.colour;
        }
    }

    test::PrintLog log;
    test::PrintLog pdfLog;
    test::RecordingPrinter printer{log, &pdfLog};
};

TEST_F(TrajectoryWindowTest, LoadsBesideTheVideoWithItsMenusAndCoordinateSystem) {
    pointTwoImages();
    const ControlState& w = win()[kTrajectoryWindow];
    EXPECT_EQ(w.caption, "Trajectoire (vidéo)");
    EXPECT_TRUE(w.visible);
    // A main window larger than 15000 × 11000 twips: the large size and the x-factor 0.8.
    EXPECT_EQ(w.geometry.left, 8700);
    EXPECT_EQ(w.geometry.width, 6700);
    EXPECT_EQ(w.geometry.height, 6800);
    EXPECT_EQ(f(), 0.8);
    EXPECT_EQ(trajectory.scaleRight(), 6700);
    EXPECT_EQ(trajectory.scaleBottom(), 6800 - 615);
    EXPECT_TRUE(control(key::mnutailleréduite).checked);
    EXPECT_TRUE(control(key::mnules2points).checked);
    EXPECT_TRUE(control(key::mnuafficher).visible);
    EXPECT_FALSE(control(key::mnuoptions).visible);
    EXPECT_FALSE(control(key::lblD).visible);
    EXPECT_EQ(control(key::lblD).caption, "D(m)");
}

TEST_F(TrajectoryWindowTest, EachDisplayModeDrawsItsMarksInTheirColours) {
    pointTwoImages();
    const Colour t = trajectoryColour();
    const Colour v = velocityColour();
    const double F = f();
    // The relative display's reference: the middle of the first mark's x range (0.3 to 0.4 m),
    // at the height of image 0's first mark; each second mark about it, x taking the factor.
    const double cx = F * 350;
    struct Case {
        ControlKey item;
        std::vector<Cross> crosses;
    };
    const Case cases[] = {
        {key::mnules2points,
         {{F * 300, 600, v}, {F * 400, 500, v}, {F * 500, 600, t}, {F * 700, 400, t}}},
        {key::mnupoint1, {{F * 300, 600, v}, {F * 400, 500, v}}},
        {key::mnupoint2, {{F * 500, 600, t}, {F * 700, 400, t}}},
        {key::mnurelatif, {{cx, 600, v}, {cx + F * 200, 600, t}, {cx + F * 300, 500, t}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        trajectory.forget();
        item(c.item);
        EXPECT_TRUE(control(c.item).checked);
        expectCrosses(markCrosses(), c.crosses);
        // Every mode starts from a cleared window with its orientation sign.
        ASSERT_FALSE(trajectory.primitives().empty());
        EXPECT_EQ(trajectory.primitives()[0].kind, RecordingSurface::Kind::Clear);
        // "Rafraîchir" draws the checked mode again.
        trajectory.forget();
        item(key::mnurafraichir);
        expectCrosses(markCrosses(), c.crosses);
    }
    // Only the relative display offers the zoom, and hides the grid.
    EXPECT_TRUE(control(key::mnuoptions).visible);
    EXPECT_FALSE(control(key::mnuquadrillage).visible);
}

TEST_F(TrajectoryWindowTest, TheCurrentImageStandsOutWhenItIsNotTheLast) {
    pointTwoImages();
    previous();
    previous();
    ASSERT_EQ(vs().image, 0);
    trajectory.forget();
    item(key::mnurafraichir);
    const auto all = markCrosses();
    const auto red = std::count_if(all.begin(), all.end(),
                                   [](const Cross& c) { return c.colour == kCurrentMarkColour; });
    EXPECT_EQ(red, 2);
    EXPECT_EQ(all.back().x, f() * 500);
    EXPECT_EQ(all.back().colour, kCurrentMarkColour);
}

TEST_F(TrajectoryWindowTest, TheReferenceIsTheMiddleOfTheFirstMarksExtremesWhenTheyMoveLeft) {
    // Image 1's first mark lies left of image 0's: x1[n] < x1[0].
    pointTwoImages(200);
    trajectory.forget();
    item(key::mnurelatif);
    const auto all = markCrosses();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all[0].colour, velocityColour());
    EXPECT_DOUBLE_EQ(all[0].x, f() * 250);
    EXPECT_DOUBLE_EQ(video().trajectoryWindow.centre, 0.25);
    EXPECT_EQ(all[0].y, 600);
}

TEST_F(TrajectoryWindowTest, ZoomStepsInTwoPointMode) {
    pointTwoImages();
    item(key::mnurelatif);
    struct Step {
        ControlKey item;
        int k;
        bool zoomInEnabled;
        bool zoomOutEnabled;
    };
    const Step steps[] = {
        {key::mnuzoom2, 2, true, true},       {key::mnuzoom2, 4, true, true},
        {key::mnuzoom2, 8, true, true},       {key::mnuzoom2, 8, false, true},
        {key::mnuzoomreduit, 4, true, true},  {key::mnuzoomreduit, 2, true, true},
        {key::mnuzoomreduit, 1, true, false}, {key::mnuzoomreduit, 1, true, false},
    };
    EXPECT_EQ(video().trajectoryWindow.zoom, 1);
    EXPECT_TRUE(control(key::mnuzoom2).enabled);
    EXPECT_FALSE(control(key::mnuzoomreduit).enabled);
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.item.name()) + " to " + std::to_string(s.k));
        trajectory.forget();
        item(s.item);
        EXPECT_EQ(video().trajectoryWindow.zoom, s.k);
        EXPECT_EQ(control(key::mnuzoom2).enabled, s.zoomInEnabled);
        EXPECT_EQ(control(key::mnuzoomreduit).enabled, s.zoomOutEnabled);
        // Image 1's second mark sits k times its offset from the first mark away.
        const double cx = f() * 350;
        expectCrosses(markCrosses(),
                      {{cx, 600, velocityColour()},
                       {cx + s.k * f() * 200, 600, trajectoryColour()},
                       {cx + s.k * f() * 300, 600 - s.k * 100.0, trajectoryColour()}});
    }
}

TEST_F(TrajectoryWindowTest, InOnePointModeTheRelativeItemsOnlySetTheirMenus) {
    pointTwoImages();
    item(key::mnurelatif);
    item(key::mnuzoom2);
    VideoContext c = ctx();
    videoMenuCommand(c, key::mnu1point);
    EXPECT_FALSE(control(key::mnuafficher).visible);
    trajectory.forget();
    item(key::mnurelatif);
    // k back to 1 and the menus of the relative display, nothing drawn.
    EXPECT_EQ(video().trajectoryWindow.zoom, 1);
    EXPECT_TRUE(control(key::mnurelatif).checked);
    EXPECT_FALSE(control(key::mnuzoomreduit).enabled);
    EXPECT_TRUE(trajectory.primitives().empty());
    for (ControlKey name : {key::mnuzoom2, key::mnuzoomreduit, key::mnujoindre}) {
        SCOPED_TRACE(name);
        item(name);
        EXPECT_EQ(video().trajectoryWindow.zoom, 1);
        EXPECT_TRUE(control(key::mnuzoom2).enabled);
        EXPECT_FALSE(control(key::mnuzoomreduit).enabled);
        EXPECT_TRUE(trajectory.primitives().empty());
    }
    // The window still shows the first marks, in the one-point colour.
    item(key::mnurafraichir);
    expectCrosses(markCrosses(),
                  {{f() * 300, 600, trajectoryColour()}, {f() * 400, 500, trajectoryColour()}});
}

TEST_F(TrajectoryWindowTest, JoinedPointsFollowTheRelativePositionsInOrder) {
    pointTwoImages();
    click(350, 450);  // image 2: first mark
    click(450, 300);  // and second mark, 100 right and 150 up of it
    item(key::mnurelatif);
    trajectory.forget();
    item(key::mnujoindre);
    std::vector<RecordingSurface::Primitive> joins;
    for (const auto& l : trajectory.ofKind(RecordingSurface::Kind::Line)) {
        if (l.colour == trajectoryColour() && l.x2 - l.x1 != 200 && l.y2 - l.y1 != 200) {
            joins.push_back(l);
        }
    }
    // The first mark's x runs from 300 (image 0) to 350 (image 2).
    const double cxNow = f() * 325;
    ASSERT_EQ(joins.size(), 2u);
    EXPECT_DOUBLE_EQ(joins[0].x1, cxNow + f() * 200);
    EXPECT_DOUBLE_EQ(joins[0].y1, 600);
    EXPECT_DOUBLE_EQ(joins[0].x2, cxNow + f() * 300);
    EXPECT_DOUBLE_EQ(joins[0].y2, 500);
    EXPECT_DOUBLE_EQ(joins[1].x1, joins[0].x2);
    EXPECT_DOUBLE_EQ(joins[1].y1, joins[0].y2);
    EXPECT_DOUBLE_EQ(joins[1].x2, cxNow + f() * 100);
    EXPECT_DOUBLE_EQ(joins[1].y2, 600 - 150);
}

TEST_F(TrajectoryWindowTest, TheGridRunsThroughTheMarksShown) {
    pointTwoImages();
    auto gridLines = [&] {
        std::vector<RecordingSurface::Primitive> out;
        for (const auto& l : trajectory.ofKind(RecordingSurface::Kind::Line)) {
            if (l.colour == kBlack) out.push_back(l);
        }
        return out;
    };
    trajectory.forget();
    item(key::mnuquadrillage);
    EXPECT_TRUE(video().trajectoryWindow.gridOn);
    const auto frame = trajectory.ofKind(RecordingSurface::Kind::Box);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].colour, kYellow);
    EXPECT_EQ(frame[0].x2, 6700 - 20);
    // Both marks shown: through the second marks, one vertical and one horizontal line each.
    auto lines = gridLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_DOUBLE_EQ(lines[0].x1, f() * 500);
    EXPECT_DOUBLE_EQ(lines[1].y1, 600);
    EXPECT_DOUBLE_EQ(lines[2].x1, f() * 700);
    EXPECT_DOUBLE_EQ(lines[3].y1, 400);
    // "Point n°1" keeps the grid, through the first marks.
    trajectory.forget();
    item(key::mnupoint1);
    lines = gridLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_DOUBLE_EQ(lines[2].x1, f() * 400);
    // Off: the mode drawn again without it.
    trajectory.forget();
    item(key::mnuquadrillage);
    EXPECT_FALSE(video().trajectoryWindow.gridOn);
    EXPECT_TRUE(trajectory.ofKind(RecordingSurface::Kind::Box).empty());
    EXPECT_TRUE(gridLines().empty());
    EXPECT_EQ(markCrosses().size(), 2u);
}

TEST_F(TrajectoryWindowTest, AWaitingColourGoesToEachMarkColourInTurn) {
    pointTwoImages();
    state().pendingColour = paletteColour(13);
    item(key::mnurafraichir);
    EXPECT_EQ(trajectoryColour(), paletteColour(13));
    EXPECT_EQ(state().pendingColour, kNoColour);
    state().pendingColour = paletteColour(10);
    item(key::mnurafraichir);
    EXPECT_EQ(velocityColour(), paletteColour(10));
    EXPECT_EQ(trajectoryColour(), paletteColour(13));
    // "Point n°2" takes it into the colour of the marks it shows.
    state().pendingColour = paletteColour(9);
    item(key::mnupoint2);
    EXPECT_EQ(trajectoryColour(), paletteColour(9));
}

TEST_F(TrajectoryWindowTest, TheRulerMeasuresInMetresWithXDividedByTheFactor) {
    pointTwoImages();
    // The main window's distance tool is armed: the ruler's release clears it.
    m_controller.command(key::mnudistance);
    ASSERT_TRUE(interaction().armedWith(ToolKind::Distance));
    VideoContext c = ctx();
    const double F = f();
    trajectoryMouseDown(c, 1, 1000, 1000);
    EXPECT_TRUE(control(key::lblD).visible);
    EXPECT_TRUE(control(key::lblvalD).visible);
    // 300 twips of the video across (240 units) and 400 down: 0.5 m.
    trajectoryMouseMove(c, true, 1000 + F * 300, 1400);
    const std::string shown = c.format(0.5, state().formats.formatValue);
    EXPECT_EQ(control(key::lblvalD).caption, shown);
    EXPECT_EQ(view()[key::lblvx2].caption, "D(m)");
    EXPECT_TRUE(view()[key::lblvalvx2].visible);
    EXPECT_EQ(view()[key::lblvalvx2].caption, shown);
    EXPECT_EQ(trajectory.pointer(), PointerShape::Crosshair);
    // The rubber line is dotted, then dotted over in the background colour at the next move.
    const auto dots = trajectory.ofKind(RecordingSurface::Kind::Point);
    EXPECT_GE(dots.size(), 15u);
    EXPECT_LE(dots.size(), 25u);
    trajectory.forget();
    trajectoryMouseMove(c, true, 1000, 1600);
    const auto moved = trajectory.ofKind(RecordingSurface::Kind::Point);
    EXPECT_TRUE(std::any_of(moved.begin(), moved.end(),
                            [&](const auto& p) { return p.colour == trajectory.backColour(); }));
    trajectoryMouseUp(c, 1, 1000 + F * 600, 1800);
    EXPECT_DOUBLE_EQ(video().trajectoryWindow.rulerLength, std::hypot(0.6, 0.8));
    EXPECT_FALSE(interaction().armedWith(ToolKind::Distance));
    EXPECT_FALSE(view()[key::mnudistance].checked);
    // A redraw hides the ruler's labels.
    item(key::mnurafraichir);
    EXPECT_FALSE(control(key::lblD).visible);
}

TEST_F(TrajectoryWindowTest, NormalAndReducedWidthsKeepTheCoordinateSystem) {
    pointTwoImages();
    Geometry& g = win()[kTrajectoryWindow].geometry;
    item(key::mnutaillenormale);
    EXPECT_DOUBLE_EQ(g.width, 6700 / 0.8);
    EXPECT_DOUBLE_EQ(g.left, 8700 * 0.8);
    EXPECT_TRUE(control(key::mnutaillenormale).checked);
    EXPECT_FALSE(control(key::mnutailleréduite).checked);
    EXPECT_EQ(trajectory.scaleRight(), 6700);
    // Chosen again, it changes nothing.
    item(key::mnutaillenormale);
    EXPECT_DOUBLE_EQ(g.width, 6700 / 0.8);
    item(key::mnutailleréduite);
    EXPECT_DOUBLE_EQ(g.width, 6700);
    EXPECT_DOUBLE_EQ(g.left, 8700);
    EXPECT_EQ(trajectory.scaleRight(), 6700);
    EXPECT_EQ(trajectory.scaleBottom(), 6185);
}

TEST_F(TrajectoryWindowTest, ALargeVideoFitsInAnEnlargedCoordinateSystem) {
    fake.width = 1920;  // 28800 twips across, 21600 down
    fake.height = 1080;
    pointTwoImages();
    const double a = std::max(0.8 * 1920 * 15 / 6700, 1080.0 * 15 / 6185);
    EXPECT_DOUBLE_EQ(video().trajectoryWindow.magnification, a);
    EXPECT_DOUBLE_EQ(trajectory.scaleRight(), 6700 * a);
    EXPECT_DOUBLE_EQ(trajectory.scaleBottom(), 6185 * a);
}

TEST_F(TrajectoryWindowTest, KeysActOnlyDuringAWait) {
    openVideo();
    struct Case {
        int wait;
        int key;
        int after;
    };
    const Case cases[] = {
        {1, key::kEscape, 0}, {1, key::kI, 2}, {1, 65, 1}, {0, key::kI, 0}, {2, key::kEscape, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wait) + " then key " + std::to_string(c.key));
        interaction().printWait = c.wait;
        VideoContext v = ctx();
        trajectoryKeyDown(v, c.key);
        EXPECT_EQ(interaction().printWait, c.after);
    }
}

TEST_F(TrajectoryWindowTest, TheScreenCopyWaitsForEscOrI) {
    pointTwoImages();
    test::CountingClipboard clipboard;
    struct Case {
        int key;
        std::string panel;
    };
    const Case cases[] = {{key::kEscape, kDefaultStatusHint}, {key::kI, kTrajectoryCopyPrompt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const long calls = m_user.processEventsCalls;
        // The Print key during the wait copies the window; the key then ends it.
        m_user.at(calls + 1, [&] { trajectoryCopyKey(m_controller.context(), clipboard); });
        m_user.at(calls + 2, [&, key = c.key] {
            VideoContext v = ctx();
            trajectoryKeyDown(v, key);
        });
        item(key::mnucopieecran);
        EXPECT_EQ(interaction().commandNumber, 13);
        EXPECT_EQ(view().panel(1).text, c.panel);
        EXPECT_FALSE(document().printing.waitRunning);
    }
    EXPECT_EQ(clipboard.copies, 2);
    // Outside the wait the Print key copies nothing.
    trajectoryCopyKey(m_controller.context(), clipboard);
    EXPECT_EQ(clipboard.copies, 2);
}

TEST_F(TrajectoryWindowTest, ThePrintSwapsTheColoursAndPlacesTitleAndComment) {
    pointTwoImages();
    const Colour trajectoryBefore = trajectoryColour();
    const std::string longTitle(60, 'T');
    m_user.inputs = {longTitle, "Chute"};
    item(key::mnuimprime);
    ASSERT_EQ(m_user.prompts.size(), 2u);
    EXPECT_EQ(m_user.prompts[0].title, "Copie d'écran");
    EXPECT_EQ(m_user.prompts[0].defaultText, "Chute libre");
    EXPECT_EQ(m_user.prompts[0].prompt,
              "Titre du graphique (50 caractères maxi) : \n\nLe titre sera affiché en haut du "
              "graphique.\nCliquer sur Annuler si ne vous ne souhaitez pas de titre.");
    EXPECT_EQ(m_user.prompts[1].defaultText, "Enregistremement vidéo exploité avec Velmora");
    ASSERT_EQ(log.pages.size(), 1u);
    EXPECT_EQ(log.ended, 1);
    const RecordingSurface& page = *log.pages[0];
    EXPECT_EQ(page.scaleRight(), 6700);
    EXPECT_EQ(page.scaleBottom(), 6185);
    // The first marks in green, the second in blue; the window's colours are given back.
    int green = 0, blue = 0;
    for (const auto& l : page.ofKind(RecordingSurface::Kind::Line)) {
        green += l.colour == paletteColour(2);
        blue += l.colour == paletteColour(1);
    }
    EXPECT_EQ(green, 4);
    EXPECT_GE(blue, 4);
    EXPECT_EQ(trajectoryColour(), trajectoryBefore);
    EXPECT_EQ(video().trajectory, &trajectory);
    const auto frame = page.ofKind(RecordingSurface::Kind::Box);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].colour, kBlack);
    EXPECT_EQ(frame[0].x2, 6700 - 20);
    EXPECT_EQ(frame[0].y2, 6185 - 25);
    const auto texts = page.ofKind(RecordingSurface::Kind::Text);
    ASSERT_EQ(texts.size(), 3u);  // the scale's, the title and the comment
    EXPECT_EQ(texts[1].text, std::string(50, 'T'));
    EXPECT_TRUE(texts[1].font.bold);
    EXPECT_TRUE(texts[1].font.underline);
    EXPECT_EQ(texts[1].colour, paletteColour(4));
    EXPECT_DOUBLE_EQ(texts[1].x1, 6700 / 2.0 - 6700 * 50 / 100.0);
    EXPECT_EQ(texts[1].y1, 50);
    EXPECT_EQ(texts[2].text, "Chute");
    EXPECT_FALSE(texts[2].font.bold);
    EXPECT_EQ(texts[2].colour, kBlack);
    // A main window larger than 15000 × 11000 twips places the comment with 150.
    EXPECT_DOUBLE_EQ(texts[2].x1, 6700 / 2.0 - 5 * 6700 / 150.0);
    EXPECT_EQ(texts[2].y1, 6800 - 840);
}

TEST_F(TrajectoryWindowTest, WithoutAPrinterThePageCanGoToAPdfFile) {
    pointTwoImages();
    printer.failures = {err::kNoDefaultPrinter};
    m_user.inputs = {"", ""};
    m_user.answers = {Answer::Yes};
    m_user.files.push_back(FileDialogResult{(m_folder / "page.pdf").string(), 1});
    item(key::mnuimprime);
    EXPECT_TRUE(log.pages.empty());
    ASSERT_EQ(pdfLog.pdfPaths.size(), 1u);
    ASSERT_EQ(pdfLog.pages.size(), 1u);
    // No title and no comment: only the scale's text.
    EXPECT_EQ(pdfLog.pages[0]->ofKind(RecordingSurface::Kind::Text).size(), 1u);
    // Any other printer failure is told.
    printer.failures = {err::kPrinterFailure};
    m_user.inputs = {"", ""};
    item(key::mnuimprime);
    ASSERT_FALSE(m_user.messages.empty());
    EXPECT_EQ(m_user.messages.back().text, "Erreur d'imprimante");
}

TEST_F(TrajectoryWindowTest, ASavedFileOpensAndSavesToTheSameBytes) {
    pointTwoImages();
    menu(key::mnuyverslehaut);
    const fs::path first = m_folder / "chute.vid";
    saveAs(first);
    EXPECT_TRUE(m_user.messages.empty());
    const std::string bytes = readFile(first);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.substr(0, 16), "#FALSE#,#FALSE#\r");
    EXPECT_EQ(vs().dialogTitle, "chute.vid");

    // Another pointing in between, then the file again.
    const MeasureTable saved = marks();
    menu(key::mnureinitialiser);
    menu(key::mnu1point);
    menu(key::mnuyverslebas);
    click(900, 900);
    marks().x2[1] = 0.123;
    openFile(first);
    EXPECT_TRUE(m_user.messages.empty());
    EXPECT_EQ(marks().x1, saved.x1);
    EXPECT_EQ(marks().y2, saved.y2);
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(vs().image, 2);
    EXPECT_TRUE(vs().twoPoints);
    EXPECT_TRUE(win()[key::mnu2points].checked);
    EXPECT_TRUE(win()[key::mnusecondpoint].visible);
    EXPECT_TRUE(control(key::mnuafficher).visible);
    EXPECT_EQ(win().panel(5).text, "2 points");
    EXPECT_FALSE(vs().yDownward);
    EXPECT_EQ(win().panel(4).text, "y vers le haut");
    EXPECT_EQ(win().panel(3).text, "Echelle : 1.0 m");
    EXPECT_EQ(win().panel(2).text, "dt = 40 ms");
    EXPECT_TRUE(win()[key::mnualigner].enabled);
    EXPECT_DOUBLE_EQ(state().frame.lengthScale, kS);

    const fs::path second = m_folder / "copie.vid";
    saveAs(second);
    EXPECT_EQ(readFile(second), bytes);
}

TEST_F(TrajectoryWindowTest, ReplacingAsksOnlyForAFileOfThatTitleInTheChosenFolder) {
    pointTwoImages();
    // A file of the same title in another folder (where the dialog was before) is no concern.
    const fs::path elsewhere = m_folder / "avant" / "mesure.vid";
    writeFile(elsewhere, "ancien");
    vs().dialogFolder = elsewhere.parent_path().string();
    const fs::path target = m_folder / "ici" / "mesure.vid";
    fs::create_directories(target.parent_path());
    saveAs(target);
    EXPECT_TRUE(m_user.messages.empty());
    EXPECT_EQ(readFile(elsewhere), "ancien");
    const std::string written = readFile(target);

    // The same title in the folder chosen: the question, and "Non" keeps the file.
    click(800, 800);
    click(900, 700);
    m_user.answers = {Answer::No};
    saveAs(target);
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text, "mesure.vid existe déjà. Voulez-vous le remplacer ? ");
    EXPECT_EQ(m_user.messages[0].title, "Enregistrement");
    EXPECT_EQ(m_user.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(readFile(target), written);
    m_user.answers = {Answer::Yes};
    saveAs(target);
    EXPECT_NE(readFile(target), written);
}

TEST_F(TrajectoryWindowTest, AShortFileReadsItsRowsAndSaysWhatItLeft) {
    pointTwoImages();
    const MeasureTable before = marks();
    const fs::path file = m_folder / "court.vid";
    writeFile(file,
              "#FALSE#,#FALSE#\r\n0.002,\"2\"\r\n10,1010,20,20\r\n0.1,#TRUE#\r\n3\r\n"
              "0.5,0.6,0.7,0.8\r\n0.9,1,,\r\n");
    openFile(file);
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text,
              "Le fichier court.vid est incomplet : 2 lignes de mesures lues sur 4 (ligne 8). Les "
              "autres mesures sont restées telles qu'elles étaient.");
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(marks().x1[0], 0.5);
    EXPECT_EQ(marks().y2[0], 0.8);
    EXPECT_EQ(marks().x1[1], 0.9);
    EXPECT_EQ(marks().x2[1], 0);
    // The rows past the end of the file keep their values.
    EXPECT_EQ(marks().x1[2], before.x1[2]);
    EXPECT_EQ(marks().x2[3], before.x2[3]);
    EXPECT_DOUBLE_EQ(state().dt, 0.1);
    EXPECT_DOUBLE_EQ(state().frame.lengthScale, 0.002);
}

TEST_F(TrajectoryWindowTest, ADamagedFileChangesNothing) {
    pointTwoImages();
    const MeasureTable before = marks();
    const double dt = state().dt;
    const fs::path file = m_folder / "abime.vid";
    writeFile(file, "#FALSE#,#FALSE#\r\n0.002,\"2\"\r\n10,1010,20\r\n0.1,#TRUE#\r\n1\r\n");
    openFile(file);
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text,
              "Le fichier abime.vid n'est pas un fichier de trajectoire vidéo lisible (ligne 3) "
              ": rien n'a été modifié.");
    EXPECT_EQ(marks().x1, before.x1);
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(state().dt, dt);
    EXPECT_DOUBLE_EQ(state().frame.lengthScale, kS);
    // A file that is not there is told as well.
    m_user.messages.clear();
    openFile(m_folder / "absent.vid");
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].title, "Gestion des erreurs");
}

TEST_F(TrajectoryWindowTest, ClosingUnloadsAndShowingAgainLoadsAfresh) {
    pointTwoImages();
    item(key::mnurelatif);
    item(key::mnuzoom2);
    item(key::mnufermer);
    EXPECT_FALSE(win()[kTrajectoryWindow].visible);
    trajectory.forget();
    menu(key::mnutrajectoire);
    EXPECT_TRUE(win()[kTrajectoryWindow].visible);
    EXPECT_EQ(video().trajectoryWindow.zoom, 1);
    EXPECT_TRUE(control(key::mnules2points).checked);
    // Still in 2-point mode: the display modes are offered, and the marks are drawn at once.
    EXPECT_TRUE(control(key::mnuafficher).visible);
    EXPECT_EQ(markCrosses().size(), 4u);
    // "Effacer Trajectoire" leaves the orientation sign alone.
    trajectory.forget();
    item(key::mnueffacer);
    EXPECT_TRUE(markCrosses().empty());
    EXPECT_EQ(trajectory.primitives()[0].kind, RecordingSurface::Kind::Clear);
    EXPECT_EQ(trajectory.ofKind(RecordingSurface::Kind::Line).size(), 12u);
}

}  // namespace
}  // namespace velmora
