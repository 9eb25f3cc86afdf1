// Start-up, reset, resize, keys, New, Quit and the version switch of the main window, driven
// through the controller as the window drives it.
#include "session/window_lifecycle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/control_keys.h"
#include "core/vb_error.h"
#include "session/main_window_controls.h"
#include "session/menu_table.h"
#include "session/parameters.h"
#include "support/controller_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class MainWindowTest : public test::ControllerTest {
protected:
    MainWindowTest() : ControllerTest("velmora-") {}

    void writeIni(const std::string& line) {
        fs::create_directories(m_folder);
        std::ofstream(m_folder / "Velmora.ini", std::ios::binary) << line;
    }
};

TEST_F(MainWindowTest, FirstStartCreatesTheFolderAndUsesTheDefaults) {
    ASSERT_FALSE(fs::exists(m_folder));
    start();
    EXPECT_TRUE(fs::is_directory(m_folder));
    EXPECT_FALSE(fs::exists(m_folder / "Velmora.ini"));
    EXPECT_TRUE(m_user.messages.empty());
    const IniSettings& ini = state().ini;
    EXPECT_EQ(ini.regressiPath, "c:\\regressi\\regressi.exe");
    EXPECT_EQ(ini.excelPath, "");
    EXPECT_EQ(ini.trajectoryColour, 65535);
    EXPECT_EQ(ini.newForceColour, 255);
    EXPECT_EQ(state().defaultForceColour, 255);
    EXPECT_EQ(interaction().commandNumber, 10);
    EXPECT_EQ(view().panel(1).text, "Click gauche pour sélectionner une option");
    EXPECT_EQ(view().panel(2).text, "Sans nom");
    EXPECT_EQ(view().panel(3).text, "13/12/2026");
    EXPECT_TRUE(view().statusBarVisible);
}

TEST_F(MainWindowTest, SettingsFileIsReadAndTheFilterIndexStartsAtOne) {
    writeIni(
        "\"r.exe\",\"g.exe\",\"x.exe\",\"s.exe\",\"c:\\windows\\mplayer.exe\",\"d.htm\","
        "3,255,65280,16711680,65535\r\n");
    start();
    EXPECT_EQ(state().ini.regressiPath, "r.exe");
    EXPECT_EQ(state().ini.excelPath, "x.exe");
    // The browser that no longer exists is replaced by the default one.
    EXPECT_EQ(state().ini.browserPath, "c:\\program files\\Internet Explorer\\Iexplore.exe");
    EXPECT_EQ(state().ini.trajectoryColour, 255);
    EXPECT_EQ(state().defaultForceColour, 65535);
    // Reset makes the index 1 whatever the file held; Quit writes the index in use.
    EXPECT_EQ(state().ini.filterIndex, 1);
    state().ini.filterIndex = 4;
    m_controller.command(key::mnuquitte);
    EXPECT_EQ(interaction().commandNumber, 16);
    EXPECT_TRUE(view().quitRequested);
    EXPECT_EQ(readFile(m_folder / "Velmora.ini"),
              "\"r.exe\",\"g.exe\",\"x.exe\",\"s.exe\","
              "\"c:\\program files\\Internet Explorer\\Iexplore.exe\",\"d.htm\","
              "4,255,65280,16711680,65535\r\n");
}

TEST_F(MainWindowTest, DamagedSettingsFileBringsBackTheDefaultsButExcelsPath) {
    writeIni("\"r.exe\",\"g.exe\",\"x.exe\",\"s.exe\",\"b.exe\",\"d.htm\",oops\r\n");
    start();
    EXPECT_TRUE(m_user.messages.empty());
    EXPECT_EQ(state().ini.regressiPath, "c:\\regressi\\regressi.exe");
    EXPECT_EQ(state().ini.browserPath, "c:\\program files\\Internet Explorer\\Iexplore.exe");
    EXPECT_EQ(state().ini.excelPath, "x.exe");
    EXPECT_EQ(state().ini.trajectoryColour, 65535);
}

TEST_F(MainWindowTest, RegionalSeparatorDecidesTheNumberForms) {
    start("9,81");
    EXPECT_TRUE(state().commaDecimal);
    EXPECT_EQ(view()[key::txtechelle].caption, "1,00E0");
    EXPECT_EQ(view()[key::lbldt].caption, "1,0E-02");
    EXPECT_EQ(view()[key::lblm].caption, "1,0E00");

    MainController pointController(m_surface, m_user, iniLocationIn(m_folder.string()));
    pointController.load("9.81");
    EXPECT_FALSE(pointController.state().commaDecimal);
    EXPECT_EQ(pointController.view()[key::txtechelle].caption, "1.00E0");
}

TEST_F(MainWindowTest, ResetReturnsEveryRegisterToItsResetValue) {
    start();
    Model& s = state();
    // Dirty everything that reset is responsible for.
    s.frame.originX = 3000;
    s.frame.originY = 4000;
    s.frame.originXm = 3000 * s.frame.lengthScale;
    s.frame.originYm = 4000 * s.frame.lengthScale;
    forces().frameRegisters.centreX = 1;
    forces().fields.gy = -9.81;
    forces().fields.gSinAlpha = 4.905;  // a g·sin(alpha) of 30°
    forces().fields.alpha = 45;
    forces().fields.ex = 5;
    forces().fields.b = 0.1;
    forces().fields.bStep = 0.5;
    s.vx0 = 3;
    s.vy0 = 4;
    forces().list.count = 3;
    forces().list.springTension = {"T", 2, 1};
    forces().list.fluidFriction.fx = 0.5;
    s.frictionCoefficient = 2;
    s.motionKind = 9;
    s.frictionMode = 1;
    interaction().printWait = 1;
    s.pendingColour = 12;
    s.areaFrameColour = kBlack;
    s.frame.velocityScale = 2;
    s.frame.forceScale = 1;
    s.frame.scaleWindow = {100, 100, 1600, 1100};
    s.frame.zoomFactor = 8;
    document().analysis.marks.velocity.push_back(3);
    document().analysis.graphs.assigned[0] = graph::kX;
    document().analysis.graphs.shown[graph::kX] = true;
    document().annotations.lineCount = 4;
    s.untitled = false;
    m_controller.table().redimension(100);
    m_controller.table().setPointCount(50);
    view()[key::mnux].checked = true;
    view()[key::mnuaxes].enabled = true;
    view()[key::mnutracé].enabled = false;
    view()[key::cmdstopper].visible = true;
    view()[key::MSFlexGrid].visible = true;
    view()[iconControlName(18)].border = true;

    reinitialise(m_controller.context());

    EXPECT_TRUE(s.untitled);
    EXPECT_EQ(s.frame.originXm, 0);
    EXPECT_EQ(s.frame.originYm, 0);
    EXPECT_EQ(forces().frameRegisters.centreX, 0);
    EXPECT_EQ(forces().fields.gy, 0);
    EXPECT_EQ(forces().fields.gSinAlpha, 0);
    EXPECT_EQ(forces().fields.alpha, 45);  // the angle is only the next command's proposal
    EXPECT_EQ(forces().fields.ex, 0);
    EXPECT_EQ(forces().fields.b, 0);
    EXPECT_EQ(forces().fields.bStep, 0.001);
    EXPECT_EQ(s.vx0, 0);
    EXPECT_EQ(s.vy0, 0);
    EXPECT_EQ(forces().list.count, 0);
    EXPECT_EQ(forces().list.springTension.fx, 0);
    EXPECT_EQ(forces().list.springTension.fy, 0);
    EXPECT_EQ(forces().list.fluidFriction.fx, 0);
    EXPECT_EQ(s.frictionCoefficient, 0);
    EXPECT_EQ(s.motionKind, 0);
    EXPECT_EQ(s.frictionMode, 0);
    EXPECT_EQ(interaction().printWait, 0);
    EXPECT_EQ(s.pendingColour, kNoColour);
    EXPECT_EQ(s.areaFrameColour, kYellow);
    EXPECT_EQ(s.frame.velocityScale, 0.012820513);
    EXPECT_EQ(s.frame.forceScale, 0.0025641026);
    EXPECT_TRUE(s.frame.scaleWindow.isNormal());
    EXPECT_EQ(s.frame.zoomFactor, 1);
    EXPECT_TRUE(document().analysis.marks.velocity.empty());
    EXPECT_EQ(document().analysis.graphs.assigned[0], graph::kNone);
    EXPECT_FALSE(document().analysis.graphs.shown[graph::kX]);
    EXPECT_EQ(document().annotations.lineCount, 0);
    EXPECT_EQ(m_controller.table().pointCount(), 0);
    EXPECT_FALSE(view()[key::mnux].checked);
    EXPECT_TRUE(view()[key::mnux].enabled);
    EXPECT_FALSE(view()[key::mnuaxes].enabled);
    EXPECT_FALSE(view()[key::mnufenetres].enabled);
    EXPECT_TRUE(view()[key::mnutracé].enabled);
    EXPECT_FALSE(view()[key::cmdstopper].visible);
    EXPECT_FALSE(view()[key::MSFlexGrid].visible);
    EXPECT_FALSE(view()[iconControlName(18)].border);
    EXPECT_EQ(s.ini.filterIndex, 1);
    // The stop-at limits sit on the edges of the area so that no stop happens.
    EXPECT_DOUBLE_EQ(s.stopX, s.frame.lengthScale * s.frame.drawRight);
    EXPECT_DOUBLE_EQ(s.stopY, -s.frame.lengthScale * s.frame.drawTop);
    EXPECT_EQ(s.stopXDirection, 0);
    // The readout shows the area in metres.
    EXPECT_EQ(view()[key::lblv].caption, "L(m)");
    EXPECT_EQ(view()[key::lblalpha].caption, "h(m)");
    EXPECT_TRUE(view()[key::lblvalv].visible);
    EXPECT_FALSE(view()[key::lblvx].visible);
    EXPECT_FALSE(view()[key::txtechelle].enabled);
    // The parameters survive a reset.
    EXPECT_EQ(s.dt, 0.01);
}

// The strength of g·sin(alpha) goes with the simulation: a file of the field g opened after it
// shows the arrow "g" of the file's g, not a "g'" of the old strength.
TEST_F(MainWindowTest, GSinAlphaOfThePreviousSimulationDoesNotLabelTheNextField) {
    start();
    for (ControlKey next : {key::mnunouveau, key::mnucharge}) {
        SCOPED_TRACE(next);
        m_user.inputs.push_back("30");
        m_controller.command(key::mnugsinalpha);
        ASSERT_NEAR(forces().fields.gSinAlpha, 4.905, 1e-3);
        if (ControlName(next) == key::mnucharge) {
            m_user.files.push_back(FileDialogResult{
                std::string(VELMORA_TEST_DATA_DIR) + "/scenes/field_g_horizontal.dat", 1});
        }
        m_controller.command(next);
        EXPECT_EQ(forces().fields.gSinAlpha, 0);
    }
    ASSERT_TRUE(m_user.files.empty());
    ASSERT_EQ(forces().fields.gy, -9.81);
    m_surface.forget();
    m_controller.command(key::mnuredessine);
    std::vector<std::string> labels;
    for (const auto& p : m_surface.ofKind(RecordingSurface::Kind::Text)) {
        if (p.text == "g" || p.text == "g'") labels.push_back(p.text);
    }
    EXPECT_EQ(labels, std::vector<std::string>{"g"});
}

// "Réinitialiser" erases a trajectory drawn from G: it starts disabled, placing G or opening a
// file with its G enables it, and a new simulation disables it again.
TEST_F(MainWindowTest, ResetOfTheTrajectoryWaitsForG) {
    start();
    EXPECT_FALSE(view()[key::mnureinit].enabled);
    m_controller.command(key::mnupos);
    m_controller.pointerPress(1, 0, 5000, 4000);
    m_controller.pointerRelease(1, 0, 5000, 4000);
    EXPECT_TRUE(view()[key::mnureinit].enabled);
    m_controller.command(key::mnunouveau);
    EXPECT_FALSE(view()[key::mnureinit].enabled);
    m_user.files.push_back(
        FileDialogResult{std::string(VELMORA_TEST_DATA_DIR) + "/scenes/field_g_horizontal.dat", 1});
    m_controller.command(key::mnucharge);
    ASSERT_NE(state().frame.originXm, 0);
    EXPECT_TRUE(view()[key::mnureinit].enabled);
}

TEST_F(MainWindowTest, NewKeepsOnlyLargeStepCounts) {
    start();
    struct Case {
        double chosen;
        double afterNew;
    };
    for (const Case c :
         {Case{500, 8000}, Case{19999, 8000}, Case{20000, 20000}, Case{50000, 50000}}) {
        state().N = c.chosen;
        m_controller.command(key::mnunouveau);
        EXPECT_EQ(state().N, c.afterNew) << c.chosen;
    }
    EXPECT_EQ(interaction().commandNumber, 10);
    EXPECT_TRUE(view()[key::frmParamètres].visible);
    EXPECT_TRUE(view()[key::Cmdokpar].visible);
}

TEST_F(MainWindowTest, LengthScaleOutsideItsRangeIsResetToOneCentimetrePerCentimetre) {
    start("9,81");
    struct Case {
        double scale;
        bool reset;
    };
    for (const Case c :
         {Case{0, true}, Case{0.0002, true}, Case{2600, true}, Case{0.0002564102564102564, false},
          Case{2564.102564102564, false}, Case{0.01, false}}) {
        state().frame.lengthScale = c.scale;
        m_controller.command(key::mnunouveau);
        EXPECT_EQ(state().frame.lengthScale, c.reset ? 0.0025641026 : c.scale) << c.scale;
    }
    state().frame.lengthScale = 0;
    m_controller.command(key::mnunouveau);
    EXPECT_EQ(view()[key::txtechelle].caption, "1,00E0");
    EXPECT_EQ(view()[key::lblunite].caption, "m");
}

TEST_F(MainWindowTest, ResizeLaysOutTheAreaAndThePanels) {
    start();
    const WorldFrame& f = state().frame;
    EXPECT_EQ(f.drawLeft, 1000);
    EXPECT_EQ(f.drawRight, 11700);
    EXPECT_EQ(f.drawTop, 900);
    EXPECT_EQ(f.drawBottom, 7200);
    // Square units in a 24000 × 14000-twip window: the 8010 units down fill the height, so a
    // unit is 14000/8010 twips both ways. The scale frame's right edge sits on drawRight.
    const double twipsPerUnit = 14000.0 / 8010;
    const double right = 11700 * twipsPerUnit;
    const ControlState& scaleBox = view()[key::cadreechelle];
    EXPECT_DOUBLE_EQ(scaleBox.geometry.left + scaleBox.geometry.width, right);
    EXPECT_DOUBLE_EQ(view()[key::cadreB].geometry.left, right - 2775 - 2130 - 100 * twipsPerUnit);
    // The area outline in the area frame colour.
    bool outlined = false;
    for (const auto& p : m_surface.ofKind(RecordingSurface::Kind::Box)) {
        outlined |=
            p.x1 == 1000 && p.y1 == 900 && p.x2 == 11700 && p.y2 == 7200 && p.colour == kYellow;
    }
    EXPECT_TRUE(outlined);
    EXPECT_EQ(view()[key::lblvalv].caption, "2.74E1");  // 10700 units of 1/390 m
    EXPECT_EQ(view()[key::lblvalalpha].caption, "1.62E1");
    // A large maximised window shows the four parameters.
    EXPECT_TRUE(view()[key::lblg].visible);
    EXPECT_EQ(view()[key::lblg].caption, "9.81");

    // Minimising closes the graph windows.
    document().analysis.graphs.assigned[0] = graph::kX;
    document().analysis.graphs.shown[graph::kX] = true;
    view()[key::mnux].checked = true;
    WindowMetrics minimised = m_controller.window();
    minimised.minimised = true;
    m_controller.resize(minimised);
    EXPECT_FALSE(document().analysis.graphs.shown[graph::kX]);
    EXPECT_EQ(document().analysis.graphs.assigned[0], graph::kNone);
    EXPECT_FALSE(view()[key::mnux].checked);
}

TEST_F(MainWindowTest, KeysOfTheMainWindow) {
    start();
    Model& s = state();
    m_controller.keyDown(key::kI);
    EXPECT_EQ(interaction().printWait, 2);

    interaction().printWait = 1;
    m_controller.keyDown(key::kAsterisk);
    EXPECT_EQ(interaction().printWait, 0);
    interaction().printWait = 1;
    s.runTime = 1;
    m_controller.keyDown(key::kEscape);
    EXPECT_EQ(interaction().printWait, 0);
    EXPECT_EQ(s.runTime, 1);  // this Esc released the print wait, nothing else

    // Any other Esc ends a running trajectory.
    m_controller.keyDown(key::kEscape);
    EXPECT_EQ(s.runTime, s.endTime());

    m_controller.keyDown(key::kF1);
    EXPECT_TRUE(view().helpRequested);

    // While annotations blink for selection, Enter, Tab and Esc belong to the selection.
    interaction().textSelectMode = true;
    s.runTime = 0;
    m_controller.keyDown(key::kEscape);
    EXPECT_EQ(interaction().pendingSelectionKey, key::kEscape);
    EXPECT_EQ(s.runTime, 0);
}

TEST_F(MainWindowTest, SimplifiedVersionHidesMenusAndShortensNumbers) {
    start();
    m_controller.command(key::mnusimplifié);
    EXPECT_EQ(interaction().commandNumber, 15);
    EXPECT_TRUE(view()[key::mnusimplifié].checked);
    EXPECT_FALSE(view()[key::mnucomplete].checked);
    for (ControlKey hidden :
         {key::mnutableur, key::mnuarc, key::mnuarcconnecté, key::mnuchangeaxes, key::mnudefinforce,
          key::mnusomme, key::mnupendule, key::mnuchamp, key::mnuarret, key::mnutéta,
          key::mnuenergies, key::mnuvaleurs, key::mnusaut9, key::mnusaut10}) {
        EXPECT_FALSE(view()[hidden].visible) << hidden;
    }
    EXPECT_TRUE(view()[key::mnucerclecomplet].visible);
    EXPECT_FALSE(view()[key::SSTab(2)].visible);
    EXPECT_FALSE(view()[key::SSTab(3)].visible);
    EXPECT_EQ(view().parameterTabsPerRow, 3);
    EXPECT_EQ(state().formats.formatValue, "###0.00");
    EXPECT_EQ(state().formats.formatAngle, "#0.0");
    EXPECT_EQ(view()[key::lblvalv].caption, "27.44");
    // The small "Valeurs" layout: q and g hidden.
    EXPECT_FALSE(view()[key::lblg].visible);

    m_controller.command(key::mnucomplete);
    EXPECT_TRUE(view()[key::mnucomplete].checked);
    EXPECT_TRUE(view()[key::mnuchamp].visible);
    EXPECT_TRUE(view()[key::SSTab(3)].visible);
    EXPECT_EQ(view().parameterTabsPerRow, 5);
    EXPECT_EQ(state().formats.formatValue, "0.00E-0");
    EXPECT_EQ(state().formats.formatShort, "0.0E-0");
    EXPECT_EQ(state().formats.formatParam, "0.0E-00");
    EXPECT_EQ(view()[key::lblvalv].caption, "2.74E1");
}

// Every command records its help topic before acting, even those built later.
TEST_F(MainWindowTest, CommandsRecordTheirNumber) {
    start();
    struct Case {
        ControlKey key;
        int number;
    };
    // "téta(t)" records 81, then, its window shown for the pendulum set up above, the position
    // tool's 90 under which its pointer reads the curve.
    const Case cases[] = {
        {key::mnucharge, 11},       {key::mnusauve, 12},        {key::mnucopieecran, 13},
        {key::mnuvaleurs, 14},      {key::mnusynchron, 14},     {key::mnuarcconnecté, 23},
        {key::mnudéplacer, 25},     {key::mnufond, 27},         {key::mnusupprime, 31},
        {key::mnuredessine, 32},    {key::mnuvitdefin, 43},     {key::mnucoulomb, 55},
        {key::mnu2F, 57},           {key::mnupendule, 58},      {key::mnumodifB, 64},
        {key::mnuchampsuppr, 65},   {key::munoptionstracé, 71}, {key::mnuarrety, 72},
        {key::mnutéta, 90},         {key::mnusupprfenetre, 84}, {key::MnuAngle, 92},
        {key::mnuaccélération, 94}, {key::mnuenergiepoint, 95}, {key::mnutailllenormale, 97},
        {key::mnuvidéo, 100},
    };
    for (const Case& c : cases) {
        interaction().commandNumber = 0;
        // The screen copy waits for a key: the user presses Esc at once.
        if (ControlName(c.key) == key::mnucopieecran) {
            m_user.at(m_user.processEventsCalls + 1, [this] { interaction().printWait = 0; });
        }
        m_controller.command(c.key);
        EXPECT_EQ(interaction().commandNumber, c.number) << c.key;
    }
    // Opening the energies submenu is itself the command; opening the forces submenu is not.
    interaction().commandNumber = 0;
    m_controller.menuOpened(key::mnuenergies);
    EXPECT_EQ(interaction().commandNumber, 95);
    interaction().commandNumber = 0;
    m_controller.menuOpened(key::mnuforces);
    EXPECT_EQ(interaction().commandNumber, 0);
    // The help commands leave the topic alone, so the help shows the last real command.
    interaction().commandNumber = 44;
    m_controller.command(key::mnuaide);
    EXPECT_EQ(interaction().commandNumber, 44);
}

TEST_F(MainWindowTest, ToolIconsRunTheirMenuCommands) {
    start();
    struct Case {
        int icon;
        int number;
    };
    for (const Case c : {Case{1, 11}, Case{8, 50}, Case{12, 29}, Case{16, 70}, Case{17, 32},
                         Case{18, 91}, Case{21, 94}}) {
        interaction().commandNumber = 0;
        m_controller.iconClick(c.icon);
        EXPECT_EQ(interaction().commandNumber, c.number) << c.icon;
    }
    state().N = 500;
    m_controller.iconClick(0);
    EXPECT_EQ(state().N, 8000);
    EXPECT_TRUE(view()[key::frmParamètres].visible);
}

TEST_F(MainWindowTest, PresetsAfterNew) {
    start();
    // Options do nothing while the preset frame's OK button is hidden.
    m_controller.presetOption(3);
    EXPECT_EQ(state().dt, 0.01);

    m_controller.command(key::mnunouveau);
    m_controller.presetOption(2);
    EXPECT_EQ(state().dt, 1e-11);
    EXPECT_EQ(state().m, 9.1e-31);
    EXPECT_EQ(state().q, -1.6e-19);
    EXPECT_TRUE(view()[key::Optparam(2)].checked);
    m_controller.presetOption(3);
    EXPECT_FALSE(view()[key::Optparam(2)].checked);
    EXPECT_EQ(state().dt, 5);
    EXPECT_EQ(state().m, 720);
    EXPECT_EQ(state().q, -1.6e-19);  // Satellite leaves the charge alone
    EXPECT_EQ(state().N, 30000);
    EXPECT_EQ(state().plotStyle, 4);
    m_controller.presetOk();
    EXPECT_FALSE(view()[key::frmParamètres].visible);
    EXPECT_FALSE(view()[key::Optparam(3)].visible);
    EXPECT_FALSE(view()[key::Cmdokpar].visible);
    EXPECT_EQ(view()[key::lbldt].caption, "5.0E00");
    EXPECT_EQ(view()[key::lblm].caption, "7.2E02");
    EXPECT_EQ(view()[key::txtechelle].caption, "1.00E7");  // 1e7 m per centimetre
    // The area of 10700 × 6300 units in the preset's scale.
    EXPECT_EQ(view()[key::lblv].caption, "L(m)");
    EXPECT_EQ(view()[key::lblvalv].caption, "2.74E8");
    EXPECT_EQ(view()[key::lblvalalpha].caption, "1.62E8");

    // Satellite then New keeps N = 30000.
    m_controller.command(key::mnunouveau);
    EXPECT_EQ(state().N, 30000);
    m_controller.presetOption(0);
    EXPECT_EQ(state().dt, 5);  // "Inchangés"

    // The Electron's area: 27.4 cm by 16.2 cm at 0.01 m per centimetre.
    m_controller.command(key::mnunouveau);
    m_controller.presetOption(2);
    m_controller.presetOk();
    EXPECT_EQ(view()[key::txtechelle].caption, "1.00E-2");
    EXPECT_EQ(view()[key::lblv].caption, "L(m)");
    EXPECT_EQ(view()[key::lblvalv].caption, "2.74E-1");
    EXPECT_EQ(view()[key::lblalpha].caption, "h(m)");
    EXPECT_EQ(view()[key::lblvalalpha].caption, "1.62E-1");
}

TEST(TrajectoryTableTest, ReadersStayInsideTheArrays) {
    TrajectoryTable t;
    EXPECT_EQ(t.lastIndex(), -1);
    t.setPointCount(5);
    EXPECT_EQ(t.pointCount(), 0);
    t.redimension(10);
    t.x(10) = 1.5;
    EXPECT_EQ(t.x(10), 1.5);
    t.setPointCount(50);
    EXPECT_EQ(t.pointCount(), 10);
    try {
        t.vy(11) = 1;
        FAIL() << "index 11 of a table of 10 was accepted";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), err::kSubscript);
    }
    t.redimension(3);
    EXPECT_EQ(t.x(3), 0);
    EXPECT_EQ(t.pointCount(), 0);
}

TEST(PresentationTest, ControlsOfAnotherWindowAreRefused) {
    Presentation view;
    defineMainWindowControls(view);
    // A misspelt name does not compile; a name of the video window is still refused here.
    EXPECT_THROW(view[key::TxtvalN], std::out_of_range);
    EXPECT_FALSE(view[key::mnuaxes].enabled);
    EXPECT_TRUE(view[key::mnucomplete].checked);
    EXPECT_EQ(view[key::mnuarcconnecté].caption, "Arc&Connecté");
}

}  // namespace
}  // namespace velmora
