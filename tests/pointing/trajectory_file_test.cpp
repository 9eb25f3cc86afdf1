// The ".vid" trajectory file on its own: the exact bytes written, the forms of numbers read, the
// headings refused and the files cut short.
#include "pointing/trajectory_file.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

TrajectoryFile twoPointFile() {
    TrajectoryFile f;
    f.onePoint = false;
    f.relative = true;
    f.lengthScale = 0.002;
    f.distanceText = "0,5";
    f.startX = 100;
    f.endX = 350;
    f.startY = 900;
    f.endY = 900;
    f.dt = 0.04;
    f.yDownward = false;
    f.count = 2;
    f.rows = {{0.25, 1.5, 0.5, 1.5}, {-0.125, 1e-7, 0, 0}, {3, 4, 0, 2.5}};
    return f;
}

// The comma inside the quoted distance is kept as written. The row of zeros shows that a pair of
// second-mark coordinates both at zero is written empty, while a single zero is written as 0.
TEST(TrajectoryFileTest, WritesEachLineInItsFormWithCrLf) {
    const std::string expected =
        "#FALSE#,#TRUE#\r\n"
        "0.002,\"0,5\"\r\n"
        "100,350,900,900\r\n"
        "0.04,#FALSE#\r\n"
        "2\r\n"
        "0.25,1.5,0.5,1.5\r\n"
        // A second mark never placed is two empty values.
        "-0.125,1E-07,,\r\n"
        // One coordinate of 0 is a value.
        "3,4,0,2.5\r\n";
    EXPECT_EQ(trajectoryFileText(twoPointFile()), expected);
}

TEST(TrajectoryFileTest, WhatIsWrittenReadsBackToTheSameValuesAndBytes) {
    TrajectoryFile f = twoPointFile();
    // Values whose shortest digits are long, and the rows a window writes past its last image.
    f.lengthScale = 1.0 / 1500;
    f.rows[0][0] = 0.1 + 0.2;
    // Setting count to 4 with only three rows makes the writer pad to count + 1 rows, so five rows
    // come back and the last one is all zeros. A window does this when it writes rows past its
    // last image.
    f.count = 4;
    const std::string once = trajectoryFileText(f);
    const TrajectoryFileRead read = readTrajectoryFileText(once);
    ASSERT_TRUE(read.valid);
    ASSERT_TRUE(read.complete);
    EXPECT_EQ(read.file.lengthScale, 1.0 / 1500);
    EXPECT_EQ(read.file.rows[0][0], 0.1 + 0.2);
    EXPECT_EQ(read.file.distanceText, "0,5");
    EXPECT_FALSE(read.file.onePoint);
    EXPECT_TRUE(read.file.relative);
    EXPECT_FALSE(read.file.yDownward);
    ASSERT_EQ(read.file.rows.size(), 5u);
    EXPECT_EQ(read.file.rows[4], (std::array<double, 4>{0, 0, 0, 0}));
    // Writing the file that was read gives the first text again, byte for byte.
    EXPECT_EQ(trajectoryFileText(read.file), once);
}

// Each number form below reads as its plain value: "+10" is 10, ".5" is 0.5, "2e1" is 20, "1." is
// 1. Blanks around values are dropped. Count 1 expects two rows, and the empty second mark of the
// first row reads as zeros.
TEST(TrajectoryFileTest, ReadsNumbersAsOtherWritersWriteThem) {
    // Exponents, a leading point or sign, blanks around values and lines ended by LF alone.
    const std::string text =
        "#TRUE#,#FALSE#\n"
        " 1.5E-03 , \"2\"\n"
        "+10,.5,-0.5,2e1\n"
        "4E-02,#TRUE#\n"
        "1\n"
        "-.25, 1 ,,\n"
        "1.,2,3,4\n";
    const TrajectoryFileRead read = readTrajectoryFileText(text);
    ASSERT_TRUE(read.valid);
    ASSERT_TRUE(read.complete);
    const TrajectoryFile& f = read.file;
    EXPECT_DOUBLE_EQ(f.lengthScale, 0.0015);
    EXPECT_EQ(f.distanceText, "2");
    EXPECT_EQ(f.startX, 10);
    EXPECT_EQ(f.endX, 0.5);
    EXPECT_EQ(f.startY, -0.5);
    EXPECT_EQ(f.endY, 20);
    EXPECT_DOUBLE_EQ(f.dt, 0.04);
    EXPECT_EQ(f.rows[0], (std::array<double, 4>{-0.25, 1, 0, 0}));
    EXPECT_EQ(f.rows[1], (std::array<double, 4>{1, 2, 3, 4}));
}

TEST(TrajectoryFileTest, RefusesHeadingsThatAreNotWhole) {
    const std::string rows = "0,0,,\r\n";
    struct Case {
        const char* why;
        std::string text;
        int badLine;
    };
    const Case cases[] = {
        {"empty file", "", 1},
        {"a boolean as text", "TRUE,#FALSE#\r\n", 1},
        {"a missing value", "#TRUE#\r\n", 1},
        {"the distance unquoted", "#TRUE#,#FALSE#\r\n0.001,2\r\n", 2},
        {"a zero length scale", "#TRUE#,#FALSE#\r\n0,\"2\"\r\n", 2},
        {"a scale that is not a number", "#TRUE#,#FALSE#\r\nabc,\"2\"\r\n", 2},
        {"an unclosed quote", "#TRUE#,#FALSE#\r\n0.001,\"2\r\n", 2},
        {"three segment ends", "#TRUE#,#FALSE#\r\n0.001,\"2\"\r\n1,2,3\r\n", 3},
        {"an infinite end", "#TRUE#,#FALSE#\r\n0.001,\"2\"\r\n1,2,3,1E999\r\n", 3},
        {"a negative dt", "#TRUE#,#FALSE#\r\n0.001,\"2\"\r\n1,2,3,4\r\n-0.04,#TRUE#\r\n", 4},
        {"a count past the table",
         "#TRUE#,#FALSE#\r\n0.001,\"2\"\r\n1,2,3,4\r\n0.04,#TRUE#\r\n201\r\n" + rows, 5},
        {"a fractional count",
         "#TRUE#,#FALSE#\r\n0.001,\"2\"\r\n1,2,3,4\r\n0.04,#TRUE#\r\n1.5\r\n" + rows, 5},
        {"a negative count",
         "#TRUE#,#FALSE#\r\n0.001,\"2\"\r\n1,2,3,4\r\n0.04,#TRUE#\r\n-1\r\n" + rows, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const TrajectoryFileRead read = readTrajectoryFileText(c.text);
        EXPECT_FALSE(read.valid);
        EXPECT_FALSE(read.complete);
        EXPECT_EQ(read.badLine, c.badLine);
        EXPECT_TRUE(read.file.rows.empty());
    }
}

TEST(TrajectoryFileTest, AFileCutShortKeepsTheRowsBeforeTheCut) {
    const std::string heading = "#FALSE#,#FALSE#\r\n0.001,\"2\"\r\n1,2,3,4\r\n0.04,#TRUE#\r\n3\r\n";
    struct Case {
        const char* why;
        std::string rows;
        std::size_t kept;
        int badLine;
    };
    const Case cases[] = {
        {"two rows of four", "1,2,3,4\r\n5,6,7,8\r\n", 2, 8},
        {"the last row cut in its middle", "1,2,3,4\r\n5,6\r\n", 1, 7},
        {"a first mark left empty", "1,2,3,4\r\n,6,7,8\r\n9,9,9,9\r\n9,9,9,9\r\n", 1, 7},
        {"a row that is text", "1,2,3,4\r\n5,6,7,8\r\n\"x\",6,7,8\r\n", 2, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const TrajectoryFileRead read = readTrajectoryFileText(heading + c.rows);
        EXPECT_TRUE(read.valid);
        EXPECT_FALSE(read.complete);
        EXPECT_EQ(read.file.count, 3);
        EXPECT_EQ(read.file.rows.size(), c.kept);
        EXPECT_EQ(read.badLine, c.badLine);
    }
}

}  // namespace
}  // namespace velmora
