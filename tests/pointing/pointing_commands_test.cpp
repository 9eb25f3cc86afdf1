// The pointing commands written once for both windows, run over a window of the test's own whose
// steps only record what they were asked, and over both kinds of image source: pictures dt
// apart and video frames timed by their own timestamps.

#include "pointing/pointing_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/control_keys.h"
#include "core/error_report.h"
#include "core/number_format.h"
#include "pointing/image_commands.h"
#include "pointing/image_window_controls.h"
#include "pointing/pointing_controls.h"
#include "pointing/video_commands.h"
#include "pointing/video_window_controls.h"
#include "support/controller_fixture.h"

namespace velmora {
namespace {

constexpr ControlKey kWindow = key::fenetre;

// Images whose times the test gives, as a video whose frames are not evenly spaced.
class TimedImages : public ImageSource {
public:
    explicit TimedImages(std::vector<double> times) : m_times(std::move(times)) {}
    long imageCount() const override { return static_cast<long>(m_times.size()); }
    double imageTime(long k) const override { return m_times.at(static_cast<std::size_t>(k)); }
    bool evenlySpaced() const override { return false; }
    SourcePicture picture(long) override { return {}; }

private:
    std::vector<double> m_times;
};

// Images dt apart, as pictures of a series.
class EvenImages : public ImageSource {
public:
    explicit EvenImages(double dt) : m_dt(dt) {}
    long imageCount() const override { return MeasureTable::kRows; }
    double imageTime(long k) const override { return static_cast<double>(k) * m_dt; }
    bool evenlySpaced() const override { return true; }
    SourcePicture picture(long) override { return {}; }

private:
    double m_dt;
};

// A pointing window that keeps a note of each step the commands call.
class RecordingWindow : public PointingContext, public MarkSteps {
public:
    RecordingWindow(const Context& main, MeasureTable& marks, ExchangeState& exchange,
                    PointingState& pointing, Presentation& view, ImageSource& images)
        : PointingContext(main, marks, exchange, pointing, view,
                          {kWindow, 42, MeasureModule::Video, images}) {}

    std::vector<std::string> steps;
    std::vector<double> returnedTimes;
    bool returnAccepted = true;

    void orientationShown() override { steps.push_back("orientation"); }
    void marksAligned(long last, bool) override {
        steps.push_back("aligned " + std::to_string(last));
    }
    bool returnMotion(bool, const std::vector<double>& times) override {
        returnedTimes = times;
        return returnAccepted;
    }
    void returnRefused() override { steps.push_back("refused"); }
    void markDrawn(long n, bool second, double, double) override {
        steps.push_back("drawn " + std::to_string(n) + (second ? " second" : " first"));
    }
    void imageCompleted() override {
        steps.push_back("completed");
        ++pointing.image;
        pointing.count = pointing.image;
    }
};

struct Source {
    const char* name;
    bool even;
};

class PointingCommandsTest : public test::ControllerTest,
                             public ::testing::WithParamInterface<Source> {
protected:
    PointingCommandsTest() : ControllerTest("velmora-pointing-") {
        start();
        definePointingControls(m_view, kWindow, "Fenêtre", pointingMenu({}, {}, false, {}, {}),
                               false);
        state().frame.lengthScale = kScale;
        state().dt = kDt;
    }

    RecordingWindow window() {
        ImageSource& images = GetParam().even ? static_cast<ImageSource&>(m_even)
                                              : static_cast<ImageSource&>(m_timed);
        return RecordingWindow(ctx(), m_marks, document().files, m_pointing, m_view, images);
    }
    std::string shown(double value) {
        return formatNumber(value, state().formats.formatValue, state().decimalSeparator());
    }

    static constexpr double kScale = 0.01;  // metres a twip
    static constexpr double kDt = 0.04;
    MeasureTable m_marks;
    PointingState m_pointing;
    Presentation m_view;
    EvenImages m_even{kDt};
    TimedImages m_timed{{0, 0.05, 0.09, 0.16, 0.2}};
};

INSTANTIATE_TEST_SUITE_P(Sources, PointingCommandsTest,
                         ::testing::Values(Source{"pictures", true}, Source{"video", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(PointingCommandsTest, AMarkAtTheCornerIsAMarkAndItsTimeIsItsImages) {
    RecordingWindow w = window();
    // A click at the image's very corner is a mark like any other.
    pointMark(w, w, 0, 0);
    EXPECT_TRUE(hasMark(m_marks, 0, false));
    EXPECT_FALSE(hasMark(m_marks, 0, true));
    pointMark(w, w, 300, 200);
    EXPECT_TRUE(hasMark(m_marks, 1, false));
    EXPECT_DOUBLE_EQ(m_marks.x1[1], kScale * 300);
    EXPECT_EQ(m_view[key::lblvalx].caption, shown(kScale * 300));
    // y downward, as the orientation is at first.
    EXPECT_EQ(m_view[key::lblvaly].caption, shown(kScale * 200));
    const double t1 = GetParam().even ? kDt : 0.05;
    EXPECT_EQ(m_view[key::lblvalt].caption, shown(t1));
    EXPECT_EQ(w.steps, (std::vector<std::string>{"drawn 0 first", "completed", "drawn 1 first",
                                                 "completed"}));
}

TEST_P(PointingCommandsTest, TwoPointsCompleteAnImageWithItsSecondMark) {
    RecordingWindow w = window();
    setPointMode(w, true);
    EXPECT_TRUE(m_view[key::mnusecondpoint].visible);
    EXPECT_EQ(m_view.panel(5).text, "2 points");
    pointMark(w, w, 100, 100);
    EXPECT_EQ(m_pointing.placedMarks, 1);
    pointMark(w, w, 150, 80);
    EXPECT_EQ(m_pointing.placedMarks, 0);
    EXPECT_TRUE(hasMark(m_marks, 0, true));
    // The second mark is read against the first mark of image 0.
    EXPECT_EQ(m_view[key::lblvalx].caption, shown(kScale * 50));
    EXPECT_EQ(w.steps, (std::vector<std::string>{"drawn 0 first", "drawn 0 second", "completed"}));
    // Choosing 2 points again forgets a first mark waiting for its second.
    pointMark(w, w, 100, 100);
    setPointMode(w, true);
    EXPECT_EQ(m_pointing.placedMarks, 0);
}

TEST_P(PointingCommandsTest, AnImageBeyondTheTableIsRefusedAndKeepsNoMark) {
    RecordingWindow w = window();
    m_pointing.image = MeasureTable::kRows;
    pointMark(w, w, 100, 100);
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text, errorMessageFor(err::kSubscript)->text);
    EXPECT_TRUE(w.steps.empty());
    for (long i = 0; i < MeasureTable::kRows; ++i) EXPECT_FALSE(hasMark(m_marks, i, false));
}

TEST_P(PointingCommandsTest, AligningLeavesImagesWithoutMarksWithoutMarks) {
    RecordingWindow w = window();
    pointMark(w, w, 100, 100);
    m_pointing.image = 2;
    pointMark(w, w, 300, 180);
    alignCommand(w, true);
    EXPECT_DOUBLE_EQ(m_marks.y1[2], m_marks.y1[0]);
    EXPECT_DOUBLE_EQ(m_marks.x1[2], kScale * 300);
    // Image 1 was never pointed: its row takes the line's y, as the files have always kept it,
    // but it carries no mark.
    EXPECT_DOUBLE_EQ(m_marks.y1[1], m_marks.y1[0]);
    EXPECT_FALSE(hasMark(m_marks, 1, false));
    EXPECT_EQ(w.steps.back(), "aligned 3");
}

TEST_P(PointingCommandsTest, TheReturnTakesTheImagesOwnTimesOnlyWhenTheyAreNotEvenlySpaced) {
    RecordingWindow w = window();
    m_pointing.count = 4;
    returnCommand(w, false);
    if (GetParam().even) {
        EXPECT_TRUE(w.returnedTimes.empty());
    } else {
        EXPECT_EQ(w.returnedTimes, (std::vector<double>{0, 0.05, 0.09, 0.16}));
    }
    EXPECT_EQ(m_view[kWindow].value, kWindowMinimised);

    m_view[kWindow].value = kWindowNormal;
    w.returnAccepted = false;
    returnCommand(w, false);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"refused"}));
    EXPECT_EQ(m_view[kWindow].value, kWindowNormal);
}

TEST_P(PointingCommandsTest, OrientationHelpAndSpreadsheetAreTheWindows) {
    RecordingWindow w = window();
    setOrientation(w, false);
    EXPECT_TRUE(m_view[key::mnuyverslehaut].checked);
    EXPECT_FALSE(m_view[key::mnuyverslebas].checked);
    EXPECT_EQ(m_view.panel(4).text, "y vers le haut");
    EXPECT_EQ(w.steps, (std::vector<std::string>{"orientation"}));
    EXPECT_TRUE(pointingMenuCommand(w, key::mnuaide));
    EXPECT_EQ(interaction().commandNumber, 42);
    EXPECT_TRUE(view().helpRequested);
    EXPECT_FALSE(pointingMenuCommand(w, key::mnuechelle));
}

// Every item of the two windows' menus that acts when chosen (not a parent, not a separator) has
// its command, the window's own or a shared one.
TEST(PointingMenus, EveryItemThatActsHasItsCommand) {
    const struct {
        const char* window;
        const PointingMenu& menu;
        bool (*hasCommand)(const ControlName&);
    } windows[] = {{"video", videoMenu(), videoMenuHasCommand},
                   {"pictures", imageMenu(), imageMenuHasCommand}};
    for (const auto& w : windows) {
        int acting = 0;
        for (const PointingMenuItem& item : w.menu) {
            const bool parent = std::any_of(w.menu.begin(), w.menu.end(), [&](const auto& i) {
                return ControlName(i.parent) == ControlName(item.name);
            });
            if (parent || *item.caption == '\0') continue;
            ++acting;
            EXPECT_TRUE(w.hasCommand(item.name)) << w.window << ": " << item.name.name();
        }
        EXPECT_GT(acting, 10) << w.window;
    }
}

}  // namespace
}  // namespace velmora
