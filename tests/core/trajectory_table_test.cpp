#include "core/trajectory_table.h"

#include <gtest/gtest.h>

#include "core/vb_error.h"

namespace velmora {
namespace {

TEST(TrajectoryTableTest, RowsAreEvenlySpacedUntilTheyCarryTheirOwnTimes) {
    TrajectoryTable table;
    table.redimension(3);
    EXPECT_FALSE(table.hasOwnTimes());
    EXPECT_DOUBLE_EQ(table.time(3, 0.04), 0.12);

    // A variable-rate recording: 40, 40 then 80 ms between images.
    table.setOwnTimes({0.0, 0.04, 0.08, 0.16});
    EXPECT_TRUE(table.hasOwnTimes());
    EXPECT_DOUBLE_EQ(table.time(3, 0.04), 0.16);
    EXPECT_THROW(table.time(4, 0.04), VbError);

    // A times column that does not cover every row would leave rows without a time.
    EXPECT_THROW(table.setOwnTimes({0.0, 0.04}), VbError);

    // A new trajectory starts evenly spaced again.
    table.redimension(5);
    EXPECT_FALSE(table.hasOwnTimes());
    EXPECT_DOUBLE_EQ(table.time(5, 0.1), 0.5);
}

}  // namespace
}  // namespace velmora
