// A mark pointed at uniform speed and handed back to the main window: its acceleration is zero,
// and the main window reads 0, not the residue of the finite differences.
#include <gtest/gtest.h>

#include "core/control_keys.h"
#include "support/video_fixture.h"

namespace velmora {
namespace {

class MeasuredNoise : public test::VideoTest {};

TEST_F(MeasuredNoise, AUniformMotionReadsZeroAccelerationOnceAtG) {
    openVideo();
    setScale(0, 0, 1500, 0, "1");
    // 37 twips right and 23 down per image: a straight line at constant speed.
    for (int k = 0; k < 12; ++k) click(613 + 37 * k, 311 + 23 * k);
    menu(key::mnupremierpoint);
    const long n = table().pointCount();
    ASSERT_EQ(n, 11);
    m_controller.command(key::mnupos);
    m_controller.pointerPress(1, 0, 3000, 2000);
    m_controller.pointerRelease(1, 0, 3000, 2000);
    const double dt = state().dt;
    for (long k = 0; k <= n; ++k) {
        EXPECT_EQ(table().ax(k), 0) << k;
        EXPECT_EQ(table().ay(k), 0) << k;
        EXPECT_NEAR(table().vx(k), 37.0 / 1500 / dt, 1e-9) << k;
        EXPECT_NEAR(table().vy(k), -23.0 / 1500 / dt, 1e-9) << k;
    }
}

}  // namespace
}  // namespace velmora
