/*
 * Tests the energy analysis: the values `energiesAt` gives along computed motions, the
 * potential-energy offset command, the checks that five energy commands share, and the drawings
 * they produce. Each test sets a run up through the fixture's `s` and `forces`, calls `run()`,
 * then drives the controller and inspects the recorded surface, the view's captions and the queued
 * user dialogue. The fixture's `user` answers prompts and questions from queues filled in advance,
 * so `inputs` and `answers` must be set before the command that reads them. `surface.forget()`
 * empties the recording so later counts see only what follows.
 */
#include "analysis/energies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/control_keys.h"
#include "core/number_format.h"
#include "session/run_fixture.h"

namespace velmora {
namespace {

using Kind = RecordingSurface::Kind;
using test::RunFixture;

// Gravity in m/s², used both to set the uniform field and to build the expected values.
constexpr double kG = 9.81;

// Adds shortcuts over `RunFixture` for the analysis context, the document, and conversion of table
// points into drawing units.
class EnergyTest : public RunFixture {
protected:
    AnalysisContext& a() { return controller.context().analysis; }
    Document& document() { return controller.document(); }
    // Height of the drawing area in drawing units; the bar scale of the trajectory drawing is a
    // tenth of it per first-point energy.
    double H() const { return s.frame.drawBottom - s.frame.drawTop; }
    // Table positions are in metres; dividing by `lengthScale` (metres per unit) gives the drawing
    // coordinate where the tools expect a click.
    double px(long i) const { return table.x(i) / s.frame.lengthScale; }
    double py(long i) const { return table.y(i) / s.frame.lengthScale; }

    // A projectile from G at 10 m/s (m = 1, g = 9.81), point by point every `dt`.
    void projectile(double dt = 0.01, double n = 8000) {
        placeOrigin(2000, 6500);
        s.motionKind = motion::kUniformField;
        forces.fields.gy = -kG;
        s.m = 1;
        // With vy0 = 8 the launch speed is hypot(6, 8) = 10 m/s, so with m = 1 the kinetic energy
        // starts at 50 J.
        s.vx0 = 6;
        s.vy0 = 8;
        s.dt = dt;
        s.N = n;
        run();
    }
    // Energy bars are filled boxes told apart only by colour, so filtering by colour isolates one
    // kind of bar.
    std::vector<RecordingSurface::Primitive> boxesIn(Colour colour) const {
        std::vector<RecordingSurface::Primitive> found;
        for (const auto& p : surface.ofKind(Kind::FilledBox)) {
            if (p.colour == colour) found.push_back(p);
        }
        return found;
    }
};

// ---------------------------------------------------------------------------------------------
// Physics: the energies along computed motions.

TEST_F(EnergyTest, ProjectileKeepsItsMechanicalEnergy) {
    projectile();
    ASSERT_GT(table.pointCount(), 100);
    // Point 1 is one step after launch: vy = 8 − g·0.01, so Ec = ½(36 + (8 − g·dt)²) = 50 − 8g·dt
    // + ½g²dt² ≈ 49.2157 J.
    const Energies first = energiesAt(a(), 1);
    // Launched at 10 m/s: 50 J of kinetic energy, almost no height yet.
    EXPECT_NEAR(first.kinetic, 50 - kG * 8 * 0.01 + 0.5 * kG * kG * 1e-4, 1e-9);
    // Every point through the last must hold E = 50 J to a relative 1e-6, which bounds the
    // integrator's drift in a uniform field.
    for (long i = 1; i <= table.pointCount(); ++i) {
        ASSERT_NEAR(energiesAt(a(), i).total(), 50, 50 * 1e-6) << i;
    }
}

// A damped spring: what the mechanical energy loses is the work of the friction −h·v, summed
// over the motion.
TEST_F(EnergyTest, DampedSpringLosesTheWorkOfFriction) {
    placeOrigin(6000, 4000);
    s.motionKind = motion::kSpring;
    s.frictionMode = friction::kFluid;
    s.frictionCoefficient = 0.5;
    s.lawConstant = 20;
    s.m = 1;
    s.dt = 0.001;
    s.N = 3000;
    s.vx0 = 2;
    run();
    ASSERT_EQ(table.pointCount(), 3000);
    // Friction −h·v dissipates power h·v², so its work is the integral of h·v² over time,
    // estimated here by the trapezoid rule.
    double work = 0;  // trapezoids of h·v² dt
    auto power = [&](long i) {
        return s.frictionCoefficient * (table.vx(i) * table.vx(i) + table.vy(i) * table.vy(i));
    };
    // Points 1..N give N − 1 trapezoids of width dt; point i + 1 is read up to the last point,
    // never past it.
    for (long i = 1; i < table.pointCount(); ++i) work += (power(i) + power(i + 1)) / 2 * s.dt;
    const double loss = energiesAt(a(), 1).total() - energiesAt(a(), table.pointCount()).total();
    ASSERT_GT(loss, 0.5);  // a real loss, not rounding
    // The energy lost and the friction work must agree within 1 %, which leaves room for the
    // trapezoid estimate.
    EXPECT_NEAR(loss, work, 0.01 * work);
}

TEST_F(EnergyTest, OffsetShiftsEveryPotentialEnergyAndSurvivesARun) {
    projectile();
    const Energies before = energiesAt(a(), 40);
    // The single input answers the prompt the offset command opens; the assertions then check that
    // exactly one prompt was shown, with its title and default "0.0".
    user.inputs = {"100"};
    controller.command(key::mnudecalageEp);
    ASSERT_EQ(user.prompts.size(), 1u);
    EXPECT_EQ(user.prompts[0].title, "Energie potentielle initiale");
    EXPECT_EQ(user.prompts[0].defaultText, "0.0");
    const Energies after = energiesAt(a(), 40);
    // The offset adds to the potential energy only, so the total rises by the same 100 J and the
    // kinetic energy is untouched.
    EXPECT_DOUBLE_EQ(after.potential, before.potential + 100);
    EXPECT_DOUBLE_EQ(after.total(), before.total() + 100);
    // A new run must not reset the offset held in the document.
    run();
    EXPECT_EQ(document().analysis.potentialOffset, 100);
    // The wrong separator is refused and asked again; Cancel leaves the offset.
    user.inputs = {"2,5", ""};
    // "2,5" is refused with a message and asked again; the empty second input cancels, so the
    // offset stays at 100.
    controller.command(key::mnudecalageEp);
    ASSERT_FALSE(user.messages.empty());
    EXPECT_EQ(user.messages.back().text, "Utiliser le point au lieu de la virgule");
    EXPECT_EQ(document().analysis.potentialOffset, 100);
    // A new simulation forgets it.
    controller.command(key::mnunouveau);
    // Starting a new simulation resets the offset to 0.
    EXPECT_EQ(document().analysis.potentialOffset, 0);
}

// ---------------------------------------------------------------------------------------------
// The checks and messages of the five representations.

struct CheckCase {
    ControlKey menu;
    // True for the commands that ask before drawing on a short trajectory.
    bool asksWithFewPoints;
};

class EnergyChecks : public EnergyTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(EnergyChecks, NoTrajectoryNoPotentialAndTheFewPointsQuestion) {
    const CheckCase& c = GetParam();
    // Before any run there is no trajectory, and each command shows exactly one information
    // message titled "Outil énergies".
    controller.command(c.menu);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.messages[0].text, "Représentation impossible en l'absence de trajectoire");
    EXPECT_EQ(user.messages[0].title, "Outil énergies");

    // A motion with no field and no spring has no potential energy.
    placeOrigin(2000, 4000);
    s.vx0 = 1;
    s.dt = 0.1;
    // No motion kind is set, so the run has neither field nor spring.
    run();
    user.messages.clear();
    // Yes is queued so a few-points question, if one comes, is passed and the potential-energy
    // check is reached.
    user.answers = {Answer::Yes};
    controller.command(c.menu);
    ASSERT_FALSE(user.messages.empty());
    EXPECT_EQ(user.messages.back().text,
              "Représentation impossible : énergie potentielle non définie");

    // 25 points: the bars and envelopes ask first, and "Non" stops there.
    projectile(0.01, 25);
    // Twenty-five points is few enough to trigger the question for the bars and envelope.
    ASSERT_EQ(table.pointCount(), 25);
    user.messages.clear();
    user.answers = {Answer::No};
    surface.forget();
    controller.command(c.menu);
    if (c.asksWithFewPoints) {
        ASSERT_EQ(user.messages.size(), 1u);
        EXPECT_EQ(user.messages[0].buttons, MessageButtons::YesNo);
        // The question's text ends with a line joined by `\r`, found by search rather than
        // compared whole.
        EXPECT_NE(user.messages[0].text.find("\rVoulez-vous quand-même continuer ?"),
                  std::string::npos);
        // Answering No draws nothing at all.
        EXPECT_EQ(count(Kind::FilledBox), 0u);
    } else {
        EXPECT_TRUE(user.messages.empty());
    }
}

// Three commands (both bar drawings and the envelope) ask on few points; the window and point
// readout do not.
INSTANTIATE_TEST_SUITE_P(Commands, EnergyChecks,
                         ::testing::Values(CheckCase{key::mnuenergiecourbe1, true},
                                           CheckCase{key::mnuenergiecourbe2, true},
                                           CheckCase{key::mnuenergieenveloppe, true},
                                           CheckCase{key::mnufenetreenergie, false},
                                           CheckCase{key::mnuenergiepoint, false}));

// ---------------------------------------------------------------------------------------------
// The drawings.

TEST_F(EnergyTest, BarsAlongTheTrajectoryAreScaledOnTheFirstPoint) {
    // Forty points is short enough for a bar at every point.
    projectile(0.01, 40);
    surface.forget();
    controller.command(key::mnuenergiecourbe1);
    const auto kinetic = boxesIn(s.ini.velocityColour);
    ASSERT_EQ(kinetic.size(), 40u);  // every point of a short trajectory
    // u = H / (10·E1), E1 = 50 J: point 1's Ec bar rises Ec1/E1 of a tenth of the area.
    const double u = H() / (10 * energiesAt(a(), 1).total());
    // E1 = 50 J, so u = H / (10·50) = H / 500.
    EXPECT_NEAR(u, H() / 500, 1e-9 * H());
    // The bar's y1 sits 10 units from point 1's drawn position and its height y1 − y2 is u·Ec1.
    EXPECT_NEAR(kinetic[0].y1, py(1) - 10, 1e-9);
    EXPECT_NEAR(kinetic[0].y1 - kinetic[0].y2, u * energiesAt(a(), 1).kinetic, 1e-6);
    EXPECT_EQ(view[key::lblv].caption, "Ec(J)");
    EXPECT_EQ(view[key::lblvx].caption, "E(J)");
    EXPECT_FALSE(view[key::lblvy].visible);
}

// The window step is not simply n/20: 60 points give 5, and 2000 give 20 like 400.
TEST_F(EnergyTest, WindowStepsAndScale) {
    const std::pair<long, long> steps[] = {{400, 20}, {100, 5},  {40, 2},   {10, 1},
                                           {60, 5},   {300, 15}, {2000, 20}};
    for (const auto& [n, step] : steps) EXPECT_EQ(energyWindowStep(n), step) << n;

    // Four hundred points with step 20 put bars at points 1, 21, …, 381, twenty in all.
    projectile(0.004, 400);
    ASSERT_EQ(table.pointCount(), 400);
    RecordingSurface window;
    // The window draws on its own surface, so its bars are counted there and not on the main one.
    controller.attachEnergySurface(window);
    controller.command(key::mnufenetreenergie);
    EXPECT_TRUE(view[key::énergie].visible);
    EXPECT_EQ(view[ControlName::member(key::énergie, key::lblaidex)].caption,
              "Intervalle de représentation pour N : 20");
    // `rfind(prefix, 0) == 0` checks only the caption's start, since the maximum energy that
    // follows depends on the run.
    EXPECT_EQ(view[ControlName::member(key::énergie, key::lblaidey)].caption.rfind(
                  "Valeur maximale de l'énergie : ", 0),
              0u);
    EXPECT_EQ(window.scaleLeft(), -1);
    EXPECT_EQ(window.scaleTop(), 13);
    // Points 1, 21, …, 381: an Ec bar each, of height 10·Ec/Emax.
    long bars = 0;
    for (const auto& p : window.ofKind(Kind::FilledBox)) {
        if (p.colour == s.ini.velocityColour) ++bars;
    }
    EXPECT_EQ(bars, 20);
}

// Thirty points is the largest count at which a Ctrl click reads and keeps a single point.
TEST_F(EnergyTest, CtrlClickOnFewPointsReadsOnePointAndKeepsIt) {
    projectile(0.01, 30);
    ASSERT_EQ(table.pointCount(), 30);
    controller.command(key::mnuenergiepoint);
    ASSERT_TRUE(interaction.armedWith(ToolKind::EnergyPoint));
    surface.forget();
    // Modifier 2 is the Ctrl state passed with the press.
    controller.pointerPress(1, 2, px(12), py(12));
    controller.pointerRelease(1, 2, px(12), py(12));
    EXPECT_EQ(document().analysis.marks.energy, std::vector<long>{12});
    EXPECT_EQ(boxesIn(s.ini.velocityColour).size(), 1u);
    // The tool disarms after one click, so each readout needs the command chosen again.
    EXPECT_EQ(interaction.armed(), nullptr);  // one click per choice of the command

    // On more than 30 points Ctrl reads every point, keeping none.
    projectile(0.01, 60);
    // Marks left by the first half are cleared so emptiness afterwards comes from the Ctrl press
    // alone.
    document().analysis.marks.energy.clear();
    controller.command(key::mnuenergiepoint);
    surface.forget();
    // Press only: on 60 points the Ctrl press alone draws a bar for every point without keeping
    // any.
    controller.pointerPress(1, 2, px(12), py(12));
    EXPECT_TRUE(document().analysis.marks.energy.empty());
    EXPECT_EQ(boxesIn(s.ini.velocityColour).size(), 60u);
}

TEST_F(EnergyTest, PointReadoutsAreReplayedByTheRedraw) {
    projectile(0.01, 200);
    controller.command(key::mnuenergiepoint);
    // A plain click (modifier 0) keeps point 50 among the energy marks.
    controller.pointerPress(1, 0, px(50), py(50));
    controller.pointerRelease(1, 0, px(50), py(50));
    surface.forget();
    // The redraw replays the kept point's bars; its kinetic bar sits 10 units left of the point.
    controller.command(key::mnuredessine);
    const auto kinetic = boxesIn(s.ini.velocityColour);
    ASSERT_EQ(kinetic.size(), 1u);
    EXPECT_NEAR(kinetic[0].x1, px(50) - 10, 1e-9);
    // Erasing the tools also forgets the kept energy marks.
    controller.command(key::mnueffaceoutils);
    EXPECT_TRUE(document().analysis.marks.energy.empty());
}

TEST_F(EnergyTest, ColouredLabelsLeaveTheOriginLetterInItsColour) {
    projectile(0.01, 200);
    // The envelope's last label is cyan, so a later "G" drawn without its own colour would come
    // out cyan.
    controller.command(key::mnuenergieenveloppe);  // ends on its cyan "Ep" label
    controller.command(key::mnuenergiepoint);
    surface.forget();
    // The release draws the origin's mark again over whatever the press drew.
    controller.pointerPress(1, 0, px(50), py(50));
    controller.pointerRelease(1, 0, px(50), py(50));
    bool sawG = false;
    for (const auto& t : surface.ofKind(Kind::Text)) {
        if (t.text != "G") continue;
        sawG = true;
        // Every "G" drawn during the press and release must be black.
        EXPECT_EQ(t.colour, kBlack);
    }
    EXPECT_TRUE(sawG);
}

// Whatever redraws the scene, the energies replayed at a chosen point are shown under their own
// captions, never under the run's x(m), y(m), vx(m/s).
TEST_F(EnergyTest, RedrawsShowTheReplayedEnergiesUnderTheirCaptions) {
    projectile(0.01, 200);
    // Three different paths redraw the scene: the redraw command, a zoom chosen by dragging, and a
    // return to normal size.
    const std::vector<std::function<void()>> redraws = {
        [&] { controller.command(key::mnuredessine); },
        [&] {
            controller.command(key::mnuzoom);
            controller.pointerPress(1, 0, 1500, 1500);
            controller.pointerMove(1, 0, 8000, 6000);
            controller.pointerRelease(1, 0, 8000, 6000);
        },
        [&] { controller.command(key::mnutailllenormale); },
    };
    controller.command(key::mnuenergiepoint);
    controller.pointerPress(1, 0, px(50), py(50));
    controller.pointerRelease(1, 0, px(50), py(50));
    const Energies e = energiesAt(a(), 50);
    // Captions are expected in the "0.00E-0" format with a point as decimal separator.
    const auto shown = [&](double value) { return formatNumber(value, "0.00E-0", '.'); };
    for (std::size_t k = 0; k < redraws.size(); ++k) {
        redraws[k]();
        EXPECT_EQ(view[key::lblv].caption, "Ec(J)") << k;
        EXPECT_EQ(view[key::lblalpha].caption, "Ep(J)") << k;
        EXPECT_EQ(view[key::lblvx].caption, "E(J)") << k;
        EXPECT_EQ(view[key::lblvalv].caption, shown(e.kinetic)) << k;
        EXPECT_EQ(view[key::lblvalalpha].caption, shown(e.potential)) << k;
        EXPECT_EQ(view[key::lblvalvx].caption, shown(e.total())) << k;
        // The vy value labels stay hidden, so only three energy values show.
        EXPECT_FALSE(view[key::lblvalvy].visible) << k;
        EXPECT_FALSE(view[key::lblvalvy2].visible) << k;
    }
}

}  // namespace
}  // namespace velmora
