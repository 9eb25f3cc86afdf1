// The table of marks beside a pointing window, and the messages about a doubtful time base.

#include "pointing/mark_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pointing/time_base_warnings.h"
#include "support/image_fixture.h"
#include "support/video_fixture.h"

namespace velmora {
namespace {

class MarkTableTest : public test::VideoTest {
protected:
    // Images 0 to 2 pointed on the fake video, 1 m for 1000 twips.
    void pointThree() {
        openVideo();
        setScale(0, 0, 1000, 0, "1");
        click(1000, 2000);
        click(1500, 1800);
        click(2000, 1700);
    }
    MarkTableRows rows() {
        VideoContext c = ctx();
        return markTableRows(c);
    }
    std::string v(double value) { return ctx().format(value, state().formats.formatValue); }
};

TEST_F(MarkTableTest, RowsHoldTimeAndPositionsInTheUnitsAndOrientationShown) {
    pointThree();
    MarkTableRows t = rows();
    ASSERT_EQ(t.headings, (std::vector<std::string>{"Image", "t (s)", "x (m)", "y (m)"}));
    ASSERT_EQ(t.rows.size(), 3U);
    EXPECT_EQ(t.rows[2].image, 2);
    // Relative to the first mark of image 0, y downward: 0.3 m lower on the screen is -0.3.
    EXPECT_EQ(t.rows[2].cells, (std::vector<std::string>{v(0.08), v(1.0), v(-0.3)}));
    menu(key::mnuyverslehaut);
    EXPECT_EQ(rows().rows[2].cells[2], v(0.3));
    // Tab-separated, the headings first, one line a row.
    const std::string text = markTableText(rows());
    EXPECT_EQ(text.substr(0, text.find('\n')), "Image\tt (s)\tx (m)\ty (m)");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
    EXPECT_NE(text.find("\n2\t" + v(0.08) + "\t" + v(1.0) + "\t" + v(0.3) + "\n"),
              std::string::npos);
}

TEST_F(MarkTableTest, TwoPointModeAddsTheSecondMarks) {
    openVideo();
    menu(key::mnu2points);
    setScale(0, 0, 1000, 0, "1");
    click(1000, 2000);
    click(3000, 2000);
    const MarkTableRows t = rows();
    EXPECT_EQ(t.headings.size(), 6U);
    ASSERT_EQ(t.rows.size(), 1U);
    EXPECT_EQ(t.rows[0].cells[3], v(2.0));
}

TEST_F(MarkTableTest, DeletingAMarkDrawsAgainAndTheOriginIsKept) {
    pointThree();
    {
        VideoContext c = ctx();
        deleteImageMarks(c, 1);
    }
    EXPECT_FALSE(hasMark(marks(), 1, false));
    const MarkTableRows t = rows();
    ASSERT_EQ(t.rows.size(), 2U);
    EXPECT_EQ(t.rows[1].image, 2);
    // The trajectory window drawn again: the crosses of images 0 and 2 only.
    const auto drawn = crosses();
    ASSERT_GE(drawn.size(), 2U);
    {
        VideoContext c = ctx();
        deleteImageMarks(c, 0);
    }
    EXPECT_TRUE(hasMark(marks(), 0, false));
    ASSERT_EQ(m_user.messages.size(), 1U);
    EXPECT_NE(m_user.messages[0].text.find("origine"), std::string::npos);
}

TEST_F(MarkTableTest, ARowChosenShowsItsImageAndTheNextClickPointsItAgain) {
    pointThree();
    {
        VideoContext c = ctx();
        repointImage(c, 1);
    }
    EXPECT_EQ(shownFrame(), 1);
    click(1200, 1900);
    EXPECT_DOUBLE_EQ(marks().x1[1], 1.2);
    EXPECT_DOUBLE_EQ(marks().y1[1], 1.9);
    // The video stays on the image re-pointed; the images counted do not change.
    EXPECT_EQ(shownFrame(), 1);
    EXPECT_EQ(count(), 3);
    EXPECT_DOUBLE_EQ(marks().x1[2], 2.0);
}

class PictureTableTest : public test::ImageTest {};

TEST_F(PictureTableTest, ARowChosenShowsThatPictureForACorrection) {
    pictures.files = {"chute1.bmp", "chute2.bmp", "chute3.bmp"};
    openWithOrigin("chute1.bmp");
    menu(key::mnusuivant);
    click(1500, 2000);
    menu(key::mnusuivant);
    click(2000, 2000);
    {
        ImageContext c = ctx();
        repointImage(c, 1);
    }
    EXPECT_EQ(shown(), "chute2.bmp");
    click(1600, 2100);
    EXPECT_DOUBLE_EQ(marks().x1[1], 1.6);
    EXPECT_DOUBLE_EQ(marks().y1[1], 2.1);
    EXPECT_DOUBLE_EQ(marks().x1[2], 2.0);
    // A correction: the image stays the one re-pointed.
    EXPECT_EQ(is().image, 1);
}

// The doubtful time bases of a video, each said once for a file.
TEST_F(MarkTableTest, AVideosDoubtfulTimeBaseIsToldOncePerFile) {
    struct Case {
        const char* name;
        std::vector<double> times;
        const char* told;  // nullptr: nothing
    };
    const std::vector<Case> cases = {
        {"lent.mpg", {}, kMpegDefaultFramesMessage},
        {"saccade.avi", {0, 0.04, 0.1, 0.12, 0.2}, kUnevenFramesMessage},
        {"bien.avi", {}, nullptr},
    };
    for (const Case& c : cases) {
        fake = test::FakeVideo{};
        fake.times = c.times;
        if (!c.times.empty()) fake.frames = static_cast<long>(c.times.size());
        for (int time = 0; time < 2; ++time) {
            m_user.messages.clear();
            openVideo(c.name);
            std::vector<std::string> texts;
            for (const auto& m : m_user.messages) {
                if (m.title == kTimeBaseTitle) texts.push_back(m.text);
            }
            const bool once = time == 0 && c.told != nullptr;
            EXPECT_EQ(texts.size(), once ? 1U : 0U) << c.name << " opening " << time;
            if (once && !texts.empty()) {
                EXPECT_EQ(texts[0], c.told);
            }
        }
    }
}

class SeriesWarningTest : public test::ImageTest {};

TEST_F(SeriesWarningTest, ASeriesStillAtTheOpeningStepIsToldOnce) {
    pictures.files = {"chute1.bmp", "chute2.bmp", "photo.bmp"};
    const auto told = [this] {
        long n = 0;
        for (const auto& m : m_user.messages) n += m.text == kSeriesDefaultDtMessage ? 1 : 0;
        return n;
    };
    openPicture("chute1.bmp");
    EXPECT_EQ(told(), 1);
    openPicture("chute1.bmp");
    EXPECT_EQ(told(), 1);
    // A single picture has no time between images to doubt.
    openPicture("photo.bmp");
    EXPECT_EQ(told(), 1);
}

}  // namespace
}  // namespace velmora
