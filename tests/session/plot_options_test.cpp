// The plot-options window "Options de tracé": opening, choosing a style, slowing down, OK.
#include "session/plot_options.h"

#include <gtest/gtest.h>

#include "core/control_keys.h"
#include "support/controller_fixture.h"

namespace velmora {
namespace {

// Palette entry 11 marks the marker of the current plot style. Every other marker must keep −1,
// the window's own background.
constexpr int kLightCyan = paletteColour(11);

class PlotOptionsTest : public test::ControllerTest {
protected:
    // Each test starts from a start-up with the point as decimal separator.
    PlotOptionsTest() : ControllerTest("velmora-plotoptions-") { m_controller.load("9.81"); }

    void open() { m_controller.command(key::munoptionstracé); }

    // The index of every marker shown in light cyan; the others must show the window's own
    // background.
    std::vector<int> highlighted() {
        // There are eight markers, one per plot style. A colour other than light cyan or −1 fails
        // the test through the EXPECT.
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) {
            const int colour = view()[markerControlName(i)].backColour;
            if (colour == kLightCyan) {
                out.push_back(i);
            } else {
                EXPECT_EQ(colour, -1) << "marker " << i;
            }
        }
        return out;
    }
};

// Opening sets the command number to 71 and shows the window OPTIONT. Exactly one marker, that of
// style 4, is highlighted; its label shows the drawn shape "+.+" and the style's name.
TEST_F(PlotOptionsTest, OpeningHighlightsTheCurrentStyle) {
    interaction().commandNumber = 0;
    state().plotStyle = 4;
    open();
    EXPECT_EQ(interaction().commandNumber, 71);
    EXPECT_TRUE(view()[key::OPTIONT].visible);
    EXPECT_EQ(highlighted(), std::vector<int>{4});
    EXPECT_EQ(view()[key::lbltraject(4)].caption, "+.+");
    EXPECT_EQ(view()[key::lbltrace(4)].caption, "croix espacées");
    EXPECT_EQ(view()[key::lbltrace(7)].caption, "pavés espacés");
}

// The first two fields are the state before opening; the last three are what the check box and the
// scroll bar must show.
struct OpeningCase {
    bool slowDown;
    int interval;
    bool checked;
    bool scrollEnabled;
    int scrollValue;
};

class PlotOptionsOpeningTest : public PlotOptionsTest,
                               public ::testing::WithParamInterface<OpeningCase> {};

// Opening only reads the slow-down state: the timer interval is left as it was.
TEST_P(PlotOptionsOpeningTest, CheckBoxAndScrollBarFollowTheSlowDown) {
    const OpeningCase& c = GetParam();
    state().slowDown = c.slowDown;
    state().timerIntervalMs = c.interval;
    open();
    EXPECT_EQ(view()[key::Checkminuterie].checked, c.checked);
    EXPECT_EQ(view()[key::HScrolltempo].enabled, c.scrollEnabled);
    EXPECT_EQ(view()[key::HScrolltempo].value, c.scrollValue);
    EXPECT_EQ(state().timerIntervalMs, c.interval);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotOptionsOpeningTest,
                         ::testing::Values(OpeningCase{true, 250, true, true, 250},
                                           // Without slowing down the scroll bar keeps its
                                           // design state, whatever the timer holds.
                                           OpeningCase{false, 250, false, false, 1}));

// A click on a marker stores its index as the plot style and moves the single highlight to it.
TEST_F(PlotOptionsTest, ChoosingAStyleMovesTheHighlight) {
    open();
    m_controller.plotStyleClick(7);
    EXPECT_EQ(state().plotStyle, 7);
    EXPECT_EQ(highlighted(), std::vector<int>{7});
    m_controller.plotStyleClick(2);
    EXPECT_EQ(state().plotStyle, 2);
    EXPECT_EQ(highlighted(), std::vector<int>{2});
}

// Ticking the check box turns slow-down on and enables the scroll bar, which then sets the timer
// interval. After OK hides the window, reopening shows the same settings. Unticking disables the
// scroll bar again.
TEST_F(PlotOptionsTest, TemporisationEnablesTheDelayAndTheScrollBarSetsIt) {
    open();
    m_controller.slowDownClick(true);
    EXPECT_TRUE(state().slowDown);
    EXPECT_TRUE(view()[key::HScrolltempo].enabled);
    m_controller.delayChange(1000);
    EXPECT_EQ(state().timerIntervalMs, 1000);
    EXPECT_EQ(view()[key::HScrolltempo].value, 1000);

    m_controller.plotOptionsOk();
    EXPECT_FALSE(view()[key::OPTIONT].visible);
    open();
    EXPECT_TRUE(view()[key::Checkminuterie].checked);
    EXPECT_EQ(view()[key::HScrolltempo].value, 1000);

    m_controller.slowDownClick(false);
    EXPECT_FALSE(state().slowDown);
    EXPECT_FALSE(view()[key::HScrolltempo].enabled);
    EXPECT_FALSE(view()[key::Checkminuterie].checked);
}

}  // namespace
}  // namespace velmora
