// The full redraw of the main window: a rich scene through the recording surface, each item drawn
// and in its order.
#include "session/scene_redraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/control_keys.h"
#include "support/controller_fixture.h"
#include "support/rich_scene.h"

namespace velmora::test {
namespace {

class SceneRedrawTest : public ControllerTest {
protected:
    SceneRedrawTest() : ControllerTest("velmora-redraw-") {}

    // The forces and the trajectory of the support's scene, E at its angle.
    void buildRichScene() {
        start();
        buildForcesAndTrajectory(state(), forces(), table());
        forces().fields.eAngle = 26.6;
        m_surface.forget();
        redessinetout(ctx());
    }
};

// The labels the redraw writes, in the order it writes them.
std::vector<std::string> labels(const RecordingSurface& surface) {
    std::vector<std::string> out;
    for (const auto& p : surface.primitives()) {
        if (p.kind == RecordingSurface::Kind::Text) out.push_back(p.text);
    }
    return out;
}

// The index of the first (or last) primitive that satisfies `match`, or -1.
template <class Match>
long indexOf(const RecordingSurface& surface, Match match, bool last = false) {
    const auto& all = surface.primitives();
    long found = -1;
    for (long i = 0; i < static_cast<long>(all.size()); ++i) {
        if (!match(all[static_cast<std::size_t>(i)])) continue;
        found = i;
        if (!last) break;
    }
    return found;
}

long textIndex(const RecordingSurface& surface, const std::string& text, bool last = false) {
    return indexOf(
        surface,
        [&text](const RecordingSurface::Primitive& p) {
            return p.kind == RecordingSurface::Kind::Text && p.text == text;
        },
        last);
}

TEST_F(SceneRedrawTest, EveryItemOfARichSceneIsDrawnInItsOrder) {
    buildRichScene();
    const RecordingSurface& s = m_surface;

    // The area's outline comes first, in its colour.
    const long outline = indexOf(s, [this](const RecordingSurface::Primitive& p) {
        return p.kind == RecordingSurface::Kind::Box && p.x1 == state().frame.drawLeft &&
               p.y2 == state().frame.drawBottom && p.colour == state().areaFrameColour;
    });
    ASSERT_GE(outline, 0);

    // Then each labelled item once, in the redraw's order: G, the axes, the rotated axes, g, E,
    // B, the three forces, their resultant, the spring tension, V0, G again over the trajectory,
    // point O.
    const std::vector<std::string> order = {"G", "x", " y", "x'", " y'", "g", "E",
                                            "B", "P", "R",  "F",  "S",   "T", "V0"};
    long previous = outline;
    for (const std::string& label : order) {
        const long at = textIndex(s, label);
        ASSERT_GE(at, 0) << label << " is not drawn";
        EXPECT_GT(at, previous) << label << " is out of order";
        previous = at;
    }
    const long lastG = textIndex(s, "G", true);
    EXPECT_GT(lastG, previous) << "G is drawn again over the trajectory and V0";
    EXPECT_GT(textIndex(s, "O"), lastG) << "point O comes last";

    // The forces in their own colours, before the resultant.
    for (int i = 1; i <= 3; ++i) {
        const long shaft = indexOf(s, [this, i](const RecordingSurface::Primitive& p) {
            return p.kind == RecordingSurface::Kind::Line && p.colour == forces().list.at(i).colour;
        });
        EXPECT_GE(shaft, 0) << "force " << i;
        EXPECT_LT(shaft, textIndex(s, "S")) << "force " << i;
    }

    // Every stored point replayed as a cross in the trajectory colour, after the law forces and
    // before V0.
    const double scale = state().frame.lengthScale;
    for (long i = 1; i <= table().pointCount(); ++i) {
        const double x = table().x(i) / scale;
        const double y = table().y(i) / scale;
        const long cross = indexOf(s, [&](const RecordingSurface::Primitive& p) {
            return p.kind == RecordingSurface::Kind::Line &&
                   p.colour == state().ini.trajectoryColour && std::abs(p.y1 - y) < 1e-6 &&
                   std::abs(p.y2 - y) < 1e-6 && p.x1 < x && x < p.x2;
        });
        ASSERT_GE(cross, 0) << "point " << i;
        EXPECT_GT(cross, textIndex(s, "T")) << "point " << i;
        EXPECT_LT(cross, textIndex(s, "V0")) << "point " << i;
    }
    // The readout ends on the last point: x, y, vx, vy and its time.
    EXPECT_EQ(view()[key::lblvalvy2].caption, ctx().format(40 * state().dt, "0.00E-0"));
}

TEST_F(SceneRedrawTest, WithNoStepsNothingAfterTheForcesIsDrawn) {
    buildRichScene();
    state().N = 0;
    m_surface.forget();
    redessinetout(ctx());
    const auto drawn = labels(m_surface);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "T"), drawn.end());
    for (const char* label : {"V0", "O"}) {
        EXPECT_EQ(std::find(drawn.begin(), drawn.end(), label), drawn.end()) << label;
    }
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "G"), 3) << "G and the axes' own G only";
}

}  // namespace
}  // namespace velmora::test
