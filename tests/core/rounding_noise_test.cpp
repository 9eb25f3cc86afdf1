#include "core/rounding_noise.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// A body pointed at uniform speed in images 0.04 s apart, around 3 m from the drawing's corner,
// and its velocities and accelerations by central differences, as the pointing modules hand
// them back: the accelerations come out as rounding residues, not as 0.
TrajectoryTable uniformMotion(long n, double dt) {
    TrajectoryTable t;
    t.redimension(n);
    t.setPointCount(n);
    for (long k = 0; k <= n; ++k) {
        t.x(k) = 3.1 + 0.37 * static_cast<double>(k) * dt;
        t.y(k) = 2.9 - 0.11 * static_cast<double>(k) * dt;
    }
    for (long k = 1; k < n; ++k) {
        t.vx(k) = (t.x(k + 1) - t.x(k - 1)) / (2 * dt);
        t.vy(k) = -(t.y(k + 1) - t.y(k - 1)) / (2 * dt);
    }
    for (long k = 2; k < n - 1; ++k) {
        t.ax(k) = (t.vx(k + 1) - t.vx(k - 1)) / (2 * dt);
        t.ay(k) = (t.vy(k + 1) - t.vy(k - 1)) / (2 * dt);
    }
    return t;
}

TEST(RoundingNoise, ResiduesOfAUniformMotionReadZeroAndTheMotionStays) {
    const double dt = 0.04;
    TrajectoryTable t = uniformMotion(40, dt);
    bool residue = false;
    for (long k = 2; k < 39; ++k) residue = residue || t.ax(k) != 0 || t.ay(k) != 0;
    ASSERT_TRUE(residue) << "the fixture must leave rounding residues to clear";
    clearRoundingNoise(t, 0, 40, dt);
    for (long k = 2; k < 39; ++k) {
        EXPECT_EQ(t.ax(k), 0) << k;
        EXPECT_EQ(t.ay(k), 0) << k;
        EXPECT_NEAR(t.vx(k), 0.37, 1e-12) << k;
        EXPECT_NEAR(t.vy(k), 0.11, 1e-12) << k;
    }
}

// Values well above the noise stay as they are, whatever their size: a real small acceleration,
// a small velocity of a slow body, and the huge values of an electron's tiny steps.
TEST(RoundingNoise, RealValuesStay) {
    struct Case {
        double position, dt, velocity, acceleration;
    };
    const Case cases[] = {
        {3.0, 0.04, 1e-9, 1e-6},      // a slow drift pointed on a video
        {20.0, 0.01, 1e-8, 1e-7},     // a projectile's scale, a faint force
        {3e-4, 1e-11, 1e3, 1.76e11},  // an electron in a field of 1 V/m
        {2.5e6, 5.0, 1e-6, 1e-8},     // a satellite
    };
    for (const Case& c : cases) {
        TrajectoryTable t;
        t.redimension(4);
        t.setPointCount(4);
        for (long k = 0; k <= 4; ++k) {
            t.x(k) = t.y(k) = c.position;
            t.vx(k) = t.vy(k) = c.velocity;
            t.ax(k) = t.ay(k) = c.acceleration;
        }
        clearRoundingNoise(t, 0, 4, c.dt);
        EXPECT_EQ(t.vx(2), c.velocity) << c.position;
        EXPECT_EQ(t.ay(2), c.acceleration) << c.position;
    }
}

// Rows with their own times take the noise from the steps around them: the same small value is
// real between images 0.1 s apart and noise between images 0.1 ms apart.
TEST(RoundingNoise, OwnTimesGiveEachRowItsStep) {
    TrajectoryTable t;
    t.redimension(6);
    t.setPointCount(6);
    for (long k = 0; k <= 6; ++k) t.x(k) = t.y(k) = 1.0;
    t.setOwnTimes({0, 0.1, 0.2, 0.3, 0.4, 0.4001, 0.4002});
    t.ax(1) = t.ax(5) = 1e-12;
    clearRoundingNoise(t, 0, 6, 0.04);
    EXPECT_EQ(t.ax(1), 1e-12);  // 16·ε·1 m / (0.1 s)² ≈ 3.6e-13
    EXPECT_EQ(t.ax(5), 0);      // 16·ε·1 m / (0.1 ms)² ≈ 3.6e-7
}

}  // namespace
}  // namespace velmora
