// The fields g, g·sin(alpha), E and B, their modification and their deletion.
#include "forces/field_commands.h"

#include <cmath>

#include "core/control_keys.h"
#include "forces/field_law_fixture.h"
#include "session/scene_redraw.h"

namespace velmora::test {
namespace {

using Kind = RecordingSurface::Kind;

class FieldCommandsTest : public FieldLawTest {
protected:
    // Lines of the B cross centred on the symbol, in `colour`.
    int crossLines(Colour colour) {
        const double y = top() + 400;
        int n = 0;
        for (const auto& l : m_surface.ofKind(Kind::Line)) {
            const bool horizontal =
                l.y1 == y && l.y2 == y && l.x1 == symbolX() - 100 && l.x2 == symbolX() + 100;
            const bool vertical =
                l.x1 == symbolX() && l.x2 == symbolX() && l.y1 == y - 100 && l.y2 == y + 100;
            if ((horizontal || vertical) && l.colour == colour) ++n;
        }
        return n;
    }
    int dots(Colour colour) {
        int n = 0;
        for (const auto& p : m_surface.ofKind(Kind::Point)) {
            if (p.x1 == symbolX() && p.y1 == top() + 400 && p.colour == colour) ++n;
        }
        return n;
    }
    void dragE(double x0, double y0, double x1, double y1) {
        command(key::mnue);
        drag(x0, y0, x1, y1);
    }
    // What was drawn in the background colour: erased.
    std::vector<RecordingSurface::Primitive> inBackground() {
        std::vector<RecordingSurface::Primitive> out;
        for (const Kind kind : {Kind::Line, Kind::Text, Kind::Circle, Kind::Point}) {
            for (const auto& p : m_surface.ofKind(kind)) {
                if (p.colour == m_surface.backColour()) out.push_back(p);
            }
        }
        return out;
    }
};

TEST_F(FieldCommandsTest, FirstBIsOneMilliteslaIntoThePlaneAndMinusStopsAtZero) {
    const Colour field = state().ini.fieldColour;
    command(key::mnub);
    EXPECT_DOUBLE_EQ(forces().fields.b, -0.001);
    EXPECT_DOUBLE_EQ(forces().fields.bValue, 0.001);
    EXPECT_EQ(state().motionKind, 9);
    EXPECT_EQ(view()[key::cmdB3].caption, "<");
    EXPECT_TRUE(view()[key::cadreB].visible);
    EXPECT_EQ(view()[key::lblv].caption, "B(T)");
    EXPECT_FALSE(view()[key::lblvalvx].visible);
    EXPECT_DOUBLE_EQ(view()[key::cadre3].geometry.width, 1680);
    EXPECT_EQ(view().panel(1).text.substr(0, 33), "+/- pour augmenter ou diminuer B ");
    EXPECT_EQ(crossLines(field), 2);
    EXPECT_EQ(dots(field), 0);
    ASSERT_EQ(m_surface.ofKind(Kind::Circle).size(), 1u);
    EXPECT_DOUBLE_EQ(m_surface.ofKind(Kind::Circle)[0].x2, 100);
    ASSERT_EQ(texts("B").size(), 1u);
    EXPECT_EQ(texts("B")[0].colour, kBlack);

    // "-" twice: the magnitude stops at 0 and B itself waits for OK.
    bMinusClick(ctx());
    bMinusClick(ctx());
    EXPECT_EQ(forces().fields.bValue, 0);
    EXPECT_EQ(view()[key::lblvalv].caption, "0,00E0");
    EXPECT_DOUBLE_EQ(forces().fields.b, -0.001);
    bStepTimes10Click(ctx());
    bPlusClick(ctx());
    EXPECT_DOUBLE_EQ(forces().fields.bValue, 0.01);
    bStepBy10Click(ctx());
    bPlusClick(ctx());
    EXPECT_DOUBLE_EQ(forces().fields.bValue, 0.011);

    // Reversing: the dot out of the plane, then back into it.
    m_surface.forget();
    bDirectionClick(ctx());
    EXPECT_EQ(view()[key::cmdB3].caption, ">");
    EXPECT_DOUBLE_EQ(forces().fields.b, 0.011);
    EXPECT_EQ(crossLines(kLightGrey), 2);
    EXPECT_EQ(dots(field), 1);
    bDirectionClick(ctx());
    EXPECT_DOUBLE_EQ(forces().fields.b, -0.011);
    EXPECT_EQ(view()[key::cmdB3].caption, "<");

    bOkClick(ctx());
    EXPECT_DOUBLE_EQ(forces().fields.b, -0.011);
    EXPECT_FALSE(view()[key::cadreB].visible);
    EXPECT_DOUBLE_EQ(view()[key::cadre3].geometry.width, 5040);
    EXPECT_EQ(view().panel(1).text, interaction().statusHint);
}

TEST_F(FieldCommandsTest, DeletionRemembersTheSignedB) {
    command(key::mnub);
    for (int i = 0; i < 19; ++i) bPlusClick(ctx());
    bOkClick(ctx());
    EXPECT_NEAR(forces().fields.b, -0.02, 1e-15);
    dragE(3000, 3000, 3390, 3000);
    const double fieldScale = state().frame.fieldScale;
    const double pointX = forces().fields.ePointX;

    command(key::mnuchampsuppr);
    EXPECT_EQ(forces().fields.b, 0);
    EXPECT_EQ(forces().fields.ex, 0);
    EXPECT_EQ(state().motionKind, 0);
    EXPECT_EQ(state().frame.fieldScale, fieldScale);
    EXPECT_EQ(forces().fields.ePointX, pointX);

    m_surface.forget();
    command(key::mnub);
    EXPECT_NEAR(forces().fields.b, -0.02, 1e-15);
    EXPECT_NEAR(forces().fields.bValue, 0.02, 1e-15);
    EXPECT_EQ(view()[key::cmdB3].caption, "<");
    EXPECT_EQ(crossLines(state().ini.fieldColour), 2);

    // A press on the drawing closes the frame without the "+" made since.
    bPlusClick(ctx());
    press(5000, 5000);
    EXPECT_FALSE(view()[key::cadreB].visible);
    EXPECT_NEAR(forces().fields.b, -0.02, 1e-15);
}

TEST_F(FieldCommandsTest, EClickWithoutDragLeavesItsMarksButNoField) {
    command(key::mnue);
    EXPECT_TRUE(interaction().armedWith(ToolKind::ElectricField));
    EXPECT_EQ(state().motionKind, 10);
    EXPECT_EQ(view()[key::lblvalv].caption, "0,00E0");  // 0, not the pattern itself
    EXPECT_EQ(view()[key::lblvalalpha].caption, " 0");
    EXPECT_TRUE(view()[key::txtechelle].enabled);
    m_surface.forget();
    press(4000, 3000);
    release(4000, 3000);
    EXPECT_EQ(forces().fields.ex, 0);
    EXPECT_EQ(forces().fields.ey, 0);
    EXPECT_FALSE(interaction().armedWith(ToolKind::ElectricField));
    ASSERT_EQ(texts("E").size(), 1u);
    EXPECT_DOUBLE_EQ(texts("E")[0].x1, 4000);
    // The arrowhead's legs meet at the click point in the field colour.
    int legs = 0;
    for (const auto& l : m_surface.ofKind(Kind::Line)) {
        if (l.x1 == 4000 && l.y1 == 3000 && l.colour == state().ini.fieldColour) ++legs;
    }
    EXPECT_EQ(legs, 2);

    m_surface.forget();
    redessinetout(ctx());
    EXPECT_TRUE(texts("E").empty());
}

TEST_F(FieldCommandsTest, EDraggedThenModifiedRescalesByPowersOfFive) {
    const double fs0 = state().frame.fieldScale;
    dragE(3000, 3000, 3390, 2610);
    EXPECT_NEAR(forces().fields.ex, 390 * fs0, 1e-9);
    EXPECT_NEAR(forces().fields.ey, 390 * fs0, 1e-9);
    EXPECT_EQ(view()[key::lblvalalpha].caption, "45,0");
    EXPECT_EQ(view()[key::lblv].caption, "E(V/m)");
    EXPECT_DOUBLE_EQ(forces().fields.ePointX, fs0 * 3000);

    command(key::mnumodifE);
    EXPECT_TRUE(view()[key::Frmmodif].visible);
    EXPECT_EQ(view()[key::Frmmodif].caption, "Modification du champ électrique");
    EXPECT_EQ(view()[key::Txtmodifangle].caption, "45,0");

    // An angle beyond a full turn is refused; the box takes the current angle back.
    modifyFrame("1000", "400");
    EXPECT_EQ(m_user.texts().back(), "Réessayer");
    EXPECT_EQ(view()[key::Txtmodifangle].caption, "45,0");

    // 100 times the magnitude along 0°: the larger component ends between 390 and 1950 units.
    const double magnitude = 100 * std::hypot(forces().fields.ex, forces().fields.ey);
    modifyFrame(ctx().format(magnitude, "0.000000000E-0"), "0");
    EXPECT_FALSE(view()[key::Frmmodif].visible);
    EXPECT_NEAR(forces().fields.ex, magnitude, magnitude * 1e-9);
    EXPECT_EQ(forces().fields.ey, 0);
    const double fs = state().frame.fieldScale;
    const double power = std::log(fs / fs0) / std::log(5.0);
    EXPECT_NEAR(power, std::round(power), 1e-9);
    EXPECT_GT(power, 0);
    EXPECT_GE(forces().fields.ex / fs, 390);
    EXPECT_LE(forces().fields.ex / fs, 1950);
    // The arrow still starts where it was drawn.
    EXPECT_NEAR(forces().fields.ePointX / fs, 3000, 1e-9);
    EXPECT_EQ(view()[key::txtechelle].caption, ctx().format(390 * fs, "0.00E-0"));
}

TEST_F(FieldCommandsTest, BModificationAcceptsOnlyTheTwoSenses) {
    command(key::mnub);
    bOkClick(ctx());
    command(key::mnumodifB);
    EXPECT_EQ(view()[key::Txtmodifangle].caption, "180");
    modifyFrame("0,5", "45");
    EXPECT_EQ(m_user.texts().back(), "Réessayer");
    EXPECT_EQ(view()[key::Txtmodifangle].caption, "180");
    EXPECT_DOUBLE_EQ(forces().fields.b, -0.001);
    modifyFrame("0,5", "0");
    EXPECT_DOUBLE_EQ(forces().fields.b, 0.5);
    EXPECT_DOUBLE_EQ(forces().fields.bValue, 0.5);
    EXPECT_EQ(view()[key::lblvalv].caption, "5,00E-1");
}

TEST_F(FieldCommandsTest, GAndGSinAlphaArrows) {
    const double sa = 5.0 / 390;
    const Colour field = state().ini.fieldColour;
    auto arrowShaftLength = [&]() {
        double length = -1;
        for (const auto& l : m_surface.ofKind(Kind::Line)) {
            if (l.colour == field && l.x1 == symbolX() && l.x2 == symbolX() &&
                l.y1 == top() + 500) {
                length = l.y2 - l.y1;
            }
        }
        return length;
    };
    command(key::mnug);
    EXPECT_DOUBLE_EQ(forces().fields.gy, -9.81);
    EXPECT_EQ(state().motionKind, 8);
    EXPECT_EQ(view()[key::lblv].caption, "g(m/s2)");
    EXPECT_EQ(view()[key::lblvalvy].caption, "-9,81");
    EXPECT_EQ(view()[key::txtechelle].caption, "5");
    EXPECT_NEAR(arrowShaftLength(), 9.81 / sa, 1e-9);
    // No arrow was shown: nothing is drawn over in the background colour, which would cut a gap
    // in the lines crossing the arrow's place. The new arrow is labelled.
    EXPECT_TRUE(inBackground().empty());
    ASSERT_EQ(texts("g").size(), 1u);

    // Each arrow takes the place of the one shown, which alone is erased.
    struct Case {
        const char* angle;
        double gy;
        const char* erased;
    };
    for (const Case& c : {Case{"90", -9.81, "g"}, Case{"0", 0, "g'"}}) {
        SCOPED_TRACE(c.angle);
        m_surface.forget();
        m_user.inputs = {c.angle};
        command(key::mnugsinalpha);
        EXPECT_NEAR(forces().fields.gy, c.gy, 1e-9);
        EXPECT_EQ(state().motionKind, 8);
        std::vector<std::string> erased;
        std::vector<std::string> drawn;
        for (const auto& t : m_surface.ofKind(Kind::Text)) {
            (t.colour == m_surface.backColour() ? erased : drawn).push_back(t.text);
        }
        EXPECT_EQ(erased, std::vector<std::string>{c.erased});
        // alpha = 0 is no field (gy = 0): nothing is drawn, as the redraw shows nothing.
        if (c.gy != 0) {
            EXPECT_NEAR(arrowShaftLength(), -c.gy / sa, 1e-6);
            EXPECT_EQ(drawn, std::vector<std::string>{"g'"});
        } else {
            EXPECT_EQ(arrowShaftLength(), -1);
            EXPECT_TRUE(drawn.empty());
        }
    }
    // Then nothing is shown, and g erases nothing.
    m_surface.forget();
    command(key::mnug);
    EXPECT_TRUE(inBackground().empty());
    // With alpha = 0 the redraw shows no field arrow.
    m_user.inputs = {"0"};
    command(key::mnugsinalpha);
    m_surface.forget();
    redessinetout(ctx());
    EXPECT_TRUE(texts("g'").empty());
    EXPECT_TRUE(texts("g").empty());

    // The wrong separator asks again; a text that is not a number keeps alpha.
    m_user.prompts.clear();
    m_user.inputs = {"12.5", "abc"};
    command(key::mnugsinalpha);
    EXPECT_EQ(m_user.prompts.size(), 2u);
    EXPECT_EQ(m_user.messages.front().text, "Utiliser la virgule au lieu du point");
    EXPECT_EQ(forces().fields.alpha, 0);
    EXPECT_EQ(m_user.prompts.back().defaultText, "0");
}

// The deletion draws over, in the background colour, only the symbols that are shown: the
// others' places may be crossed by an axis or a force, which would be cut.
TEST_F(FieldCommandsTest, DeletingTheFieldsErasesOnlyWhatIsShown) {
    command(key::mnuchampsuppr);
    EXPECT_TRUE(inBackground().empty());

    dragE(3000, 3000, 3390, 3000);
    m_surface.forget();
    command(key::mnuchampsuppr);
    std::vector<std::string> erased;
    for (const auto& p : inBackground()) {
        if (p.kind == Kind::Text) erased.push_back(p.text);
        EXPECT_NE(p.kind, Kind::Circle);  // no B symbol was shown
    }
    EXPECT_EQ(erased, std::vector<std::string>{"E"});

    command(key::mnug);
    command(key::mnub);
    bOkClick(ctx());
    m_surface.forget();
    command(key::mnuchampsuppr);
    erased.clear();
    for (const auto& p : inBackground()) {
        if (p.kind == Kind::Text) erased.push_back(p.text);
    }
    EXPECT_EQ(erased, (std::vector<std::string>{"g", "B"}));
    EXPECT_EQ(crossLines(m_surface.backColour()), 2);
}

// The readout frame is narrowed while B is set or modified; every way out of the B frame or of
// its modification gives the readout back its full width, so that x, y, vx, vy and t show again.
TEST_F(FieldCommandsTest, ReadoutGetsItsWidthBackOnEveryWayOutOfB) {
    const double full = 5040;
    auto width = [this] { return view()[key::cadre3].geometry.width; };
    auto openB = [this] { command(key::mnub); };
    auto modifyB = [this] {
        command(key::mnub);
        bOkClick(ctx());
        command(key::mnumodifB);
    };
    struct Case {
        const char* label;
        std::function<void()> enter;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"OK", openB, [this] { bOkClick(ctx()); }},
        {"B chosen twice, then OK", openB,
         [this] {
             command(key::mnub);
             bOkClick(ctx());
         }},
        {"click on the drawing", openB,
         [this] {
             press(6000, 5000);
             release(6000, 5000);
         }},
        {"Trajectoire", openB, [this] { command(key::mnutracé); }},
        // Both first ask about the changes not saved: not saved.
        {"Nouveau", openB,
         [this] {
             m_user.answers.push_front(Answer::No);
             command(key::mnunouveau);
         }},
        {"Ouvrir", openB,
         [this] {
             m_user.answers.push_front(Answer::No);
             m_user.files.push_back(FileDialogResult{
                 std::string(VELMORA_TEST_DATA_DIR) + "/scenes/field_g_horizontal.dat", 1});
             command(key::mnucharge);
         }},
        {"Echelle", openB, [this] { command(key::mnucadre); }},
        {"modification, Annuler", modifyB, [this] { cmdmodifannuler(ctx()); }},
        {"modification, OK", modifyB, [this] { modifyFrame("0,5", "0"); }},
        {"modification by coordinates, Bz not given", modifyB,
         [this] {
             view()[key::Checkmodifcoordonnees].checked = true;
             m_user.inputs.push_back("");
             modifyFrame("0,5", "0");
             view()[key::Checkmodifcoordonnees].checked = false;
         }},
    };
    for (const Case& c : cases) {
        placeOrigin(5000, 4000);
        c.enter();
        EXPECT_LT(width(), full) << c.label;
        m_user.answers.push_back(Answer::Yes);  // the scale command asks before its reset
        c.leave();
        m_user.answers.clear();
        EXPECT_FALSE(view()[key::cadreB].visible) << c.label;
        EXPECT_FALSE(view()[key::Frmmodif].visible) << c.label;
        EXPECT_DOUBLE_EQ(width(), full) << c.label;
    }
}

TEST_F(FieldCommandsTest, GKeepsThePendulumKind) {
    state().motionKind = 7;
    command(key::mnug);
    EXPECT_EQ(state().motionKind, 7);
    EXPECT_DOUBLE_EQ(forces().fields.gy, -9.81);
}

}  // namespace
}  // namespace velmora::test
