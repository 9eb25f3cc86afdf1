/*
 * Checks that runHeadless fills a TrajectoryTable from a Document with no window or timer. The
 * projectile's rows follow the closed form, a stop-at limit neither shortens nor pauses the run,
 * and a law's failure comes back as a return code and message with an empty table.
 */
#include "session/headless_run.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/motion_equations.h"
#include "core/vb_error.h"

namespace velmora {
namespace {

// A state as a simulation file would leave it: origin placed, stop-at limits on the edges.
Document projectile() {
    Document d;
    Model& s = d.model;
    WorldFrame& f = s.frame;
    f.originX = 2000;
    f.originY = 6000;
    // The origin is converted from drawing units to metres by the length scale, and the stop-at
    // limits are the metre distances from it to the right and top drawing edges.
    f.originXm = f.lengthScale * f.originX;
    f.originYm = f.lengthScale * f.originY;
    s.stopX = f.lengthScale * f.drawRight - f.originXm;
    s.stopY = f.originYm - f.lengthScale * f.drawTop;
    s.motionKind = motion::kUniformField;
    d.forces.fields.gy = -9.81;
    s.vx0 = 6;
    s.vy0 = 7;
    return d;
}

TEST(HeadlessRun, ComputesTheProjectileWithoutAWindow) {
    Document d = projectile();
    Model& s = d.model;
    s.slowDown = true;  // nothing would tick the timer: the headless run must not wait for it
    TrajectoryTable table;
    std::string message = "?";
    // Success returns 0 and overwrites the preset "?" with an empty message.
    EXPECT_EQ(runHeadless(d, table, &message), 0);
    EXPECT_EQ(message, "");
    EXPECT_TRUE(s.slowDown);
    ASSERT_GT(table.pointCount(), 100);
    const long n = table.pointCount();
    const double t = static_cast<double>(n) * s.dt;
    // The horizontal motion is uniform, so x − originXm = 6·t at the last row.
    EXPECT_NEAR(table.x(n) - s.frame.originXm, 6 * t, 1e-9 * 6 * t);
    EXPECT_NEAR(table.vy(n), 7 - 9.81 * t, 1e-9);
}

TEST(HeadlessRun, PassesAStopAtLimitWithoutWaiting) {
    Document d = projectile();
    // A 1 m limit is crossed early, yet the row count equals that of the unlimited run.
    d.model.stopX = 1;
    TrajectoryTable withStop, without;
    Document plain = projectile();
    runHeadless(d, withStop);
    runHeadless(plain, without);
    EXPECT_EQ(withStop.pointCount(), without.pointCount());
    EXPECT_FALSE(d.model.paused);
}

TEST(HeadlessRun, ReportsWhatTheWindowWouldHaveShown) {
    Document inside = projectile();
    inside.model.motionKind = motion::kNewton;
    inside.model.lawConstant = 4e14;
    // O placed 10 m from G leaves the start inside the body, so no row is computed.
    inside.forces.frameRegisters.centreX = 10;
    TrajectoryTable table;
    std::string message;
    EXPECT_EQ(runHeadless(inside, table, &message), 0);
    EXPECT_EQ(message, "Distance inférieure au rayon de l'Astre");
    EXPECT_EQ(table.pointCount(), 0);

    Document onO = projectile();
    onO.model.motionKind = motion::kMagneticField;
    onO.model.frictionMode = friction::kSolid;
    onO.model.vx0 = onO.model.vy0 = 0;
    // Solid friction at zero speed divides by |v|, which comes back as err::kDivisionByZero.
    EXPECT_EQ(runHeadless(onO, table, &message), err::kDivisionByZero);
    EXPECT_EQ(message, "Division par zéro");
    EXPECT_EQ(table.pointCount(), 0);
}

}  // namespace
}  // namespace velmora
