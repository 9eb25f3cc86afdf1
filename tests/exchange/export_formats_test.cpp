// The four export formats, byte for byte, against files written by hand from the formats'
// description (tests/data/exports), and the rows each window hands to the writers.
#include "exchange/export_formats.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

std::string golden(const std::string& name) {
    std::ifstream in(std::string(VELMORA_TEST_DATA_DIR) + "/exports/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "missing golden file " << name;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

// Main window: origin G at (1, 2) screen metres, dt 0.01 s, four rows of which 1 to 3 are
// written. Row 4 holds values beyond pointCount - 1 that must not be written.
TrajectoryTable mainTable() {
    TrajectoryTable t;
    t.redimension(10);
    const double xs[] = {0, 1.5, 2.0, 0.75, 7};
    const double ys[] = {0, 1.75, 2.25, 2.0, 7};
    for (long i = 0; i <= 4; ++i) {
        t.x(i) = xs[i];
        t.y(i) = ys[i];
    }
    t.setPointCount(4);
    return t;
}

ExportSource mainSource(char separator) {
    return mainWindowSource(mainTable(), 0.01, 1.0, 2.0, "0.00E-0", separator);
}

// Video module, one mark per image, count 3 (rows 0..2); row 3 must not be written.
ExportSource videoSource(bool yUp, char separator) {
    MeasureTable m;
    m.x1 = {0.5, 0.75, 1.0, 9};
    m.y1 = {1.0, 1.25, 1.0, 9};
    return measureSource(m, MeasureModule::Video, 3, 0.04, true, yUp, "0.00E-0", separator);
}

// Image module, two marks per image, count 2 (rows 0..2); row 3 must not be written.
ExportSource imageSource(bool yUp) {
    MeasureTable m;
    m.x1 = {1, 1.25, 0.5, 9};
    m.y1 = {2, 1.5, 2.5, 9};
    m.x2 = {1.5, 2, 1, 9};
    m.y2 = {2.5, 1, 3, 9};
    return measureSource(m, MeasureModule::Image, 2, 0.5, false, yUp, "0.00E-0", '.');
}

struct GoldenCase {
    const char* file;
    ExportFormat format;
    ExportSource (*source)();
};

constexpr ExportFormat kExcel = ExportFormat::Excel;
constexpr ExportFormat kRegressiDos = ExportFormat::RegressiDos;
constexpr ExportFormat kRegressiWindows = ExportFormat::RegressiWindows;
constexpr ExportFormat kSynchronie = ExportFormat::Synchronie;

const GoldenCase kGoldenCases[] = {
    {"main_point.xls", kExcel, [] { return mainSource('.'); }},
    {"main_comma.xls", kExcel, [] { return mainSource(','); }},
    {"main.rrr", kRegressiDos, [] { return mainSource('.'); }},
    {"main.rw3", kRegressiWindows, [] { return mainSource('.'); }},
    {"main_point.txt", kSynchronie, [] { return mainSource('.'); }},
    {"main_comma.txt", kSynchronie, [] { return mainSource(','); }},
    {"video_1point_down_comma.xls", kExcel, [] { return videoSource(false, ','); }},
    {"video_1point_down.rrr", kRegressiDos, [] { return videoSource(false, '.'); }},
    {"video_1point_down.rw3", kRegressiWindows, [] { return videoSource(false, '.'); }},
    {"video_1point_down_comma.txt", kSynchronie, [] { return videoSource(false, ','); }},
    {"image_2points_up.xls", kExcel, [] { return imageSource(true); }},
    {"image_2points_up.rrr", kRegressiDos, [] { return imageSource(true); }},
    {"image_2points_up.rw3", kRegressiWindows, [] { return imageSource(true); }},
    {"image_2points_up.txt", kSynchronie, [] { return imageSource(true); }},
};

TEST(ExportFormats, MatchTheHandWrittenFilesByteForByte) {
    for (const auto& c : kGoldenCases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(writeExport(c.source(), c.format), golden(c.file));
    }
}

// The filter indices are stored in the settings file and the names typed on command lines: both
// must keep meaning the same format.
TEST(ExportFormats, EachFormatKeepsItsFilterIndexExtensionTitleAndName) {
    struct Case {
        ExportFormat format;
        int filterIndex;
        const char* extension;
        const char* title;
        const char* name;
    };
    const Case cases[] = {
        {kExcel, 1, ".xls", "Excel (*.xls)", "xls"},
        {kRegressiDos, 2, ".rrr", "Regressi (*.rrr)", "rrr"},
        {kRegressiWindows, 3, ".rw3", "Regressi pour Windows (*.rw3)", "rw3"},
        {kSynchronie, 4, ".txt", "Synchronie (*.txt)", "txt"},
    };
    ASSERT_EQ(std::size(kExportFormats), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ExportFormatRow& row = exportFormatRow(c.format);
        EXPECT_EQ(row.id, c.format);
        EXPECT_EQ(row.filterIndex, c.filterIndex);
        EXPECT_STREQ(row.filterTitle, c.title);
        EXPECT_EQ(exportExtension(c.format), c.extension);
        const ExportFormatRow* byIndex = exportFormatAtFilterIndex(c.filterIndex);
        ASSERT_NE(byIndex, nullptr);
        EXPECT_EQ(byIndex->id, c.format);
        const ExportFormatRow* byName = exportFormatNamed(c.name);
        ASSERT_NE(byName, nullptr);
        EXPECT_EQ(byName->id, c.format);
    }
}

TEST(ExportFormats, NumbersAndNamesNoFormatHasFindNothing) {
    for (int index : {0, 5, -1, 99}) EXPECT_EQ(exportFormatAtFilterIndex(index), nullptr) << index;
    for (const char* name : {"", ".xls", "xlsx", "xl", "csv", "Excel"}) {
        EXPECT_EQ(exportFormatNamed(name), nullptr) << name;
    }
}

// The dialog counts its types from 1 in the order of the filter, so each format's title and
// pattern stand at its filter index.
TEST(ExportFormats, DialogFilterListsTheFormatsInFilterIndexOrder) {
    EXPECT_EQ(exportDialogFilter(),
              "Excel (*.xls)|*.xls|Regressi (*.rrr)|*.rrr|Regressi pour "
              "Windows (*.rw3)|*.rw3|Synchronie (*.txt)|*.txt");
}

// Regressi reads points whatever the regional setting: the comma source writes the same bytes.
TEST(ExportFormats, RegressiIgnoresTheDecimalComma) {
    EXPECT_EQ(writeRegressiDos(mainSource(',')), golden("main.rrr"));
    EXPECT_EQ(writeRegressiWindows(mainSource(',')), golden("main.rw3"));
    const auto excel = linesOf(writeExcel(mainSource(',')));
    const auto regressi = linesOf(writeRegressiWindows(mainSource(',')));
    EXPECT_EQ(excel[2], "\"1,00E-2\",\"5,00E-1\",\"2,50E-1\"");
    EXPECT_EQ(regressi.back().substr(0, 6), "  0.03");
}

// The ordinate's meaning line follows the module's orientation in both modes.
TEST(ExportFormats, RegressiDosOrdinateLineFollowsOrientation) {
    EXPECT_EQ(linesOf(writeRegressiDos(videoSource(true, '.')))[5],
              "ordonnee en m (axe vers le haut)");
    EXPECT_EQ(linesOf(writeRegressiDos(imageSource(false)))[5],
              "ordonnee du premier point en m (axe vers le bas)");
    EXPECT_EQ(linesOf(writeRegressiDos(imageSource(true)))[5],
              "ordonnee du premier point en m (axe vers le haut)");
}

TEST(ExportFormats, TwoPointsWithYUpMeasureBothMarksFromTheFirstMarkOfRowZero) {
    const ExportSource up = imageSource(true);
    const ExportSource down = imageSource(false);
    ASSERT_EQ(up.rows.size(), 3u);
    // Row 1: y1 = 1.5, y2 = 1, x2 = 2 against the first mark (1, 2).
    EXPECT_EQ(up.rows[1], (std::vector<double>{0.5, 0.25, 0.5, 1, 1}));
    EXPECT_EQ(down.rows[1], (std::vector<double>{0.5, 0.25, -0.5, 1, -1}));
}

TEST(ExportFormats, VideoWritesRowsUpToCountMinusOneAndImageUpToCount) {
    MeasureTable m;
    for (int i = 0; i < 5; ++i) m.x1[static_cast<std::size_t>(i)] = i;
    const auto video = measureSource(m, MeasureModule::Video, 3, 1, true, true, "0", '.');
    const auto image = measureSource(m, MeasureModule::Image, 3, 1, true, true, "0", '.');
    ASSERT_EQ(video.rows.size(), 3u);
    ASSERT_EQ(image.rows.size(), 4u);
    EXPECT_EQ(video.rows.back()[1], 2);
    EXPECT_EQ(image.rows.back()[1], 3);
    // The image module's last row at a full table stays inside its 201 rows.
    EXPECT_EQ(measureSource(m, MeasureModule::Image, 201, 1, true, true, "0", '.').rows.size(),
              201u);
}

// Five points: the origin line and points 1 to 4, announced as five values.
TEST(ExportFormats, RegressiWindowsCountsEveryDataLine) {
    TrajectoryTable t;
    t.redimension(8);
    for (long i = 1; i <= 6; ++i) t.x(i) = 0.1 * static_cast<double>(i);
    t.setPointCount(5);
    const auto lines =
        linesOf(writeRegressiWindows(mainWindowSource(t, 0.01, 0, 0, "0.00E-0", '.')));
    ASSERT_EQ(lines.size(), 12u + 5u);
    EXPECT_EQ(lines[11], "&5 VALEUR VAR");
    EXPECT_EQ(lines[12], "  0  0  0");
    EXPECT_EQ(lines[16], "  0.04  0.4  0");
}

TEST(ExportFormats, PointFormKeepsFifteenDigitsWithoutBinaryNoise) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, " 0"},
        {-0.0, " 0"},
        {0.5, " 0.5"},
        {-2.75, "-2.75"},
        {3 * 0.01, " 0.03"},
        {1.0 / 3.0, " 0.333333333333333"},
        {-1234567.891, "-1234567.891"},
        {1.6e-19, " 1.6E-19"},
        {-0.00001, "-1E-05"},
        {2.5e15, " 2.5E+15"},
    };
    for (const auto& c : cases) EXPECT_EQ(pointForm(c.value), c.text) << c.value;
}

// An item of a whole zone or more pushes the next one a further zone; items never touch.
TEST(ExportFormats, SynchronieLongItemsPushTheNextZone) {
    ExportSource s;
    s.layout = ExportLayout::TwoPoints;
    s.valuePattern = "0.000000000000";  // 1.5 gives 14 characters, 12.5 gives 15
    s.rows = {{1.5, 12.5, 0.5, 1, 2}};
    const auto lines = linesOf(writeSynchronie(s));
    EXPECT_EQ(lines[3], std::string("1.500000000000") + std::string(14, ' ') + "12.500000000000" +
                            std::string(13, ' ') + "0.500000000000" + std::string(14, ' ') +
                            "1.000000000000" + std::string(14, ' ') + "2.000000000000");
}

}  // namespace
}  // namespace velmora
