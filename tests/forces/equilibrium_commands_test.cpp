// Resultant S, one unknown X and two unknowns X1, X2 by the sine rule.
#include "forces/equilibrium_commands.h"

#include <cmath>

#include "core/control_keys.h"
#include "forces/field_law_fixture.h"
#include "session/scene_redraw.h"

namespace velmora::test {
namespace {

using Kind = RecordingSurface::Kind;

// Each test starts a session and places the origin at (5000, 4000), the drawing point where both
// test forces act.
class EquilibriumTest : public FieldLawTest {
protected:
    void SetUp() override {
        start();
        placeOrigin(5000, 4000);
    }
    // The weight (0, −9,81) and a push (3, 0), both applied at (5000, 4000).
    void twoForces() {
        ForceList& list = forces().list;
        // The force points are given as drawing coordinates times the force scale, so they land on
        // (5000, 4000) in the drawing.
        const double sF = state().frame.forceScale;
        list.count = 2;
        list.at(1) = Force{"P", 0, -9.81, sF * 5000, sF * 4000, kBlack};
        list.at(2) = Force{"F", 3, 0, sF * 5000, sF * 4000, kBlack};
        // Clears the recorded primitives, so later checks see only what the command under test
        // draws.
        m_surface.forget();
    }
    // The shaft drawn in the resultant colour from force 1's point towards (rx, ry) newtons.
    bool shaftTo(double rx, double ry) {
        const double sF = state().frame.forceScale;
        for (const auto& l : m_surface.ofKind(Kind::Line)) {
            if (l.colour != forces().resultant.colour) continue;
            const bool fromForce1 = std::abs(l.x1 - 5000) < 1e-6 && std::abs(l.y1 - 4000) < 1e-6;
            const bool toTip = std::abs(l.x2 - (5000 + rx / sF)) < 1e-3 &&
                               std::abs(l.y2 - (4000 - ry / sF)) < 1e-3;
            if (fromForce1 && toTip) return true;
        }
        return false;
    }
    void solveTwo(const std::string& theta1, const std::string& theta2) {
        // The prompts consume the inputs in order: the first angle, then the second.
        m_user.inputs = {theta1, theta2};
        command(key::mnu2F);
    }
};

TEST_F(EquilibriumTest, ResultantAndSingleUnknown) {
    // The first call runs before any force exists; twoForces is added afterwards.
    command(key::mnunonnulle);  // no force: zeros and nothing drawn
    EXPECT_EQ(view()[key::lblvalv].caption, "0,00E0");
    EXPECT_TRUE(texts("S").empty());

    twoForces();
    command(key::mnunonnulle);
    EXPECT_TRUE(forces().resultant.resultantShown);
    // The sum is (0 + 3, −9.81 + 0).
    EXPECT_DOUBLE_EQ(forces().resultant.sx, 3);
    EXPECT_DOUBLE_EQ(forces().resultant.sy, -9.81);
    EXPECT_EQ(view()[key::lblvalvx].caption, "3,00E0");
    EXPECT_EQ(view()[key::lblvalvy].caption, "-9,81E0");
    EXPECT_EQ(view()[key::lblv].caption, "F(N)");
    EXPECT_TRUE(shaftTo(3, -9.81));
    EXPECT_EQ(texts("S").size(), 1u);

    m_surface.forget();
    // The single unknown is −S, so it balances the two forces; the S shaft and label are not
    // drawn.
    command(key::mnu1F);
    EXPECT_FALSE(forces().resultant.resultantShown);
    EXPECT_TRUE(forces().resultant.oneUnknownSolved);
    EXPECT_EQ(view()[key::lblvalvx].caption, "-3,00E0");
    EXPECT_EQ(view()[key::lblvalvy].caption, "9,81E0");
    EXPECT_TRUE(shaftTo(-3, 9.81));
    EXPECT_TRUE(texts("S").empty());
    // The redraw shows X again.
    m_surface.forget();
    // A full redraw after forget must reproduce X from the stored state, not only from the
    // command's own drawing.
    redessinetout(ctx());
    EXPECT_TRUE(shaftTo(-3, 9.81));

    command(key::mnuaffichforce);
    EXPECT_EQ(view().grid.rows, 4);
    EXPECT_EQ(view().grid.cell(3, 0), "X");
    EXPECT_EQ(view().grid.cell(3, 3), "-3,00E0");
}

TEST_F(EquilibriumTest, TwoUnknownsBySineRule) {
    twoForces();
    // X1 along 90° must cancel the weight's −9.81, and X2 along 180° must cancel the push's +3.
    // That gives (0, 9.81) and (−3, 0).
    solveTwo("90", "180");
    const ResultantModes& r = forces().resultant;
    EXPECT_TRUE(r.twoUnknownsSolved);
    EXPECT_NEAR(r.x1x, 0, 1e-4);
    EXPECT_NEAR(r.x1y, 9.81, 1e-4);
    EXPECT_NEAR(r.x2x, -3, 1e-4);
    EXPECT_NEAR(r.x2y, 0, 1e-4);
    EXPECT_EQ(m_user.prompts[0].prompt, "Angle de la 1ère force/Ox :");
    EXPECT_EQ(m_user.prompts[1].defaultText, "120");
    // The readout ends on X2; both are drawn from force 1's point.
    EXPECT_EQ(view()[key::lblvalalpha].caption, "180,0");
    EXPECT_EQ(view()[key::lblvalv].caption, "3,00E0");
    EXPECT_TRUE(shaftTo(r.x1x, r.x1y));
    EXPECT_TRUE(shaftTo(r.x2x, r.x2y));

    command(key::mnuaffichforce);
    // Rows 3 and 4 hold X1 and X2, following rows 1 and 2 for the two forces.
    ASSERT_EQ(view().grid.rows, 5);
    EXPECT_EQ(view().grid.cell(3, 0), "X1");
    EXPECT_EQ(view().grid.cell(3, 2), "90,0");
    EXPECT_EQ(view().grid.cell(4, 0), "X2");
    EXPECT_EQ(view().grid.cell(4, 1), "3,00E0");

    // Opposite directions: sin 180° is not 0 with π = 3,14159, so the results are huge.
    solveTwo("30", "210");
    EXPECT_TRUE(m_user.messages.empty());
    EXPECT_NEAR(std::hypot(r.x1x, r.x1y), 3.8e6, 0.1e6);
    EXPECT_NEAR(std::hypot(r.x2x, r.x2y), 3.8e6, 0.1e6);
}

TEST_F(EquilibriumTest, EqualAnglesAreADivisionByZero) {
    twoForces();
    solveTwo("30", "30");
    // Equal angles make the sine-rule divisor zero. The results stay at 0 and nothing labelled X1
    // is drawn.
    ASSERT_EQ(m_user.texts(), std::vector<std::string>{"Division par zéro"});
    EXPECT_EQ(m_user.messages[0].buttons, MessageButtons::RetryCancel);
    EXPECT_EQ(forces().resultant.x1x, 0);
    EXPECT_EQ(forces().resultant.x2x, 0);
    EXPECT_TRUE(texts("X1").empty());

    // Retry runs the failing step again; the user gives up the second time.
    m_user.messages.clear();
    // Each answer is consumed by one message, so Retry repeats the step and the second failure is
    // cancelled, giving two messages.
    m_user.answers = {Answer::Retry, Answer::Cancel};
    solveTwo("30", "30");
    EXPECT_EQ(m_user.messages.size(), 2u);
}

TEST_F(EquilibriumTest, AnglesAreReadWithThePointOnly) {
    twoForces();
    solveTwo("30,5", "120");
    // With a comma, only the whole part is taken: "30,5" gives 30.
    EXPECT_EQ(forces().resultant.theta1, 30);
    EXPECT_EQ(view()[key::lblvalalpha].caption, "120,0");
}

TEST_F(EquilibriumTest, WithAUniformFieldNothingIsSolved) {
    twoForces();
    command(key::mnunonnulle);
    command(key::mnug);
    m_surface.forget();
    // With the uniform field g set, mnu1F sets both flags but draws nothing until the next redraw.
    command(key::mnu1F);
    EXPECT_TRUE(forces().resultant.resultantShown);
    EXPECT_TRUE(forces().resultant.oneUnknownSolved);
    EXPECT_TRUE(m_surface.primitives().empty());
    // The next redraw shows S and X from the last sum.
    redessinetout(ctx());
    EXPECT_TRUE(shaftTo(3, -9.81));
    EXPECT_TRUE(shaftTo(-3, 9.81));

    // With the field present, mnu2F asks no angles, sets twoUnknownsSolved and clears
    // oneUnknownSolved.
    command(key::mnu2F);
    EXPECT_TRUE(m_user.prompts.empty());
    EXPECT_TRUE(forces().resultant.twoUnknownsSolved);
    EXPECT_FALSE(forces().resultant.oneUnknownSolved);
}

}  // namespace
}  // namespace velmora::test
