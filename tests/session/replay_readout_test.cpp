// The redraw replays the stored trajectory and ends with the last point's readouts: they must be
// exactly those a fresh run of the same points leaves, whether the replay shows every point (slowed
// down) or only the last, and when the table is cut back to N.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/control_keys.h"
#include "run_fixture.h"

namespace velmora::test {
namespace {

using Readouts = std::array<std::string, 10>;

struct ReplayCase {
    const char* name;
    bool slowDown;
    long runPoints;
    long redrawN;  // N when the scene is redrawn; below runPoints it cuts the table back
};

void PrintTo(const ReplayCase& c, std::ostream* out) { *out << c.name; }

class ReplayReadout : public RunFixture, public ::testing::WithParamInterface<ReplayCase> {
protected:
    Readouts readouts() {
        constexpr ControlKey keys[] = {key::lblv,   key::lblvalv,  key::lblalpha, key::lblvalalpha,
                                       key::lblvx,  key::lblvalvx, key::lblvy,    key::lblvalvy,
                                       key::lblvy2, key::lblvalvy2};
        Readouts out;
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = view[keys[i]].caption;
        return out;
    }

    // A throw of `points` steps from G, the timer ticking at every yield when slowed down.
    Readouts freshRun(long points, bool slowDown) {
        s.N = static_cast<double>(points);
        s.vx0 = 3;
        s.vy0 = 4;
        s.slowDown = slowDown;
        forces.fields.gy = -9.81;
        s.motionKind = motion::kUniformField;
        run();
        EXPECT_EQ(table.pointCount(), points);
        return readouts();
    }
};

TEST_P(ReplayReadout, LastPointReadoutsEqualAFreshRuns) {
    const ReplayCase& c = GetParam();
    // The pacing timer ticks whenever the events get their turn.
    user.everyCall = [this] { interaction.timerTick = -1; };
    placeOrigin(3000, 5000);

    const Readouts expected = freshRun(c.redrawN, c.slowDown);
    freshRun(c.runPoints, c.slowDown);
    s.N = static_cast<double>(c.redrawN);
    // Something else shown in the value labels first, so that the redraw must write them.
    for (ControlKey key :
         {key::lblvalv, key::lblvalalpha, key::lblvalvx, key::lblvalvy, key::lblvalvy2}) {
        view[key].caption = "?";
    }
    controller.command(key::mnuredessine);

    EXPECT_EQ(table.pointCount(), c.redrawN);
    EXPECT_EQ(readouts(), expected);
    EXPECT_NE(expected[1], "?");
}

const ReplayCase kCases[] = {
    {"Replayed", false, 40, 40},
    {"ReplayedSlowedDown", true, 40, 40},
    {"CutBackToALowerN", false, 40, 25},
    {"CutBackSlowedDown", true, 40, 25},
};

INSTANTIATE_TEST_SUITE_P(Redraw, ReplayReadout, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::test
