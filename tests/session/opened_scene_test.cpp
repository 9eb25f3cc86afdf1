// A simulation as a file or a set-up leaves it: what is drawn from it, which menus it opens, and
// the parameters a run could not use.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/control_keys.h"
#include "session/scene_redraw.h"
#include "support/controller_fixture.h"
#include "support/recording_surface.h"

namespace velmora {
namespace {

using Kind = RecordingSurface::Kind;

std::string scene(const std::string& name) {
    return std::string(VELMORA_TEST_DATA_DIR) + "/scenes/" + name;
}

class OpenedScene : public test::ControllerTest {
protected:
    OpenedScene() : ControllerTest("velmora-opened-") {}

    void open(const std::string& path) {
        m_user.files.push_back(FileDialogResult{path, 1});
        m_controller.command(key::mnucharge);
    }

    // A copy of a scene file with one record replaced (records counted from 1).
    std::string withRecord(const std::string& name, int record, const std::string& text) {
        std::ifstream in(scene(name), std::ios::binary);
        std::ostringstream out;
        std::string line;
        for (int i = 1; std::getline(in, line); ++i) {
            out << (i == record ? text + "\r" : line) << '\n';
        }
        std::filesystem::create_directories(m_folder);
        const std::string path = (m_folder / name).string();
        std::ofstream(path, std::ios::binary) << out.str();
        return path;
    }
};

// The spring's tension, kept by the file as components only, is drawn from G where it acts, and
// nothing starts from the window's corner.
TEST_F(OpenedScene, ALawForceFromAFileIsDrawnAtG) {
    start();
    m_surface.forget();
    open(scene("law_spring.dat"));
    const WorldFrame& f = state().frame;
    ASSERT_TRUE(f.originSet());
    const double gx = f.originXm / f.lengthScale;
    const double gy = f.originYm / f.lengthScale;
    const double sF = f.forceScale;
    const Force& spring = forces().list.springTension;
    ASSERT_NE(spring.fx, 0);
    bool shaftAtG = false;
    for (const auto& p : m_surface.ofKind(Kind::Line)) {
        EXPECT_FALSE(p.x1 < f.drawLeft && p.y1 < f.drawTop)
            << "a line from the corner: " << p.x1 << "," << p.y1 << " to " << p.x2 << "," << p.y2;
        if (std::fabs(p.x1 - gx) < 1e-6 && std::fabs(p.y1 - gy) < 1e-6 &&
            std::fabs(p.x2 - (gx + spring.fx / sF)) < 1e-6 &&
            std::fabs(p.y2 - (gy - spring.fy / sF)) < 1e-6) {
            shaftAtG = true;
        }
    }
    EXPECT_TRUE(shaftAtG);
}

// The graph windows need only G: a file that has one opens with "Fenêtres" available, and the
// pendulum's set-up, which places G0, makes its θ(t) window reachable.
TEST_F(OpenedScene, WindowsMenuFollowsTheOrigin) {
    start();
    EXPECT_FALSE(view()[key::mnufenetres].enabled);
    open(scene("field_g_horizontal.dat"));
    ASSERT_TRUE(state().frame.originSet());
    EXPECT_TRUE(view()[key::mnufenetres].enabled);

    m_controller.command(key::mnunouveau);
    EXPECT_FALSE(view()[key::mnufenetres].enabled);
    m_user.inputs = {"1", "10"};
    m_controller.command(key::mnupendule);
    EXPECT_TRUE(view()[key::mnufenetres].enabled);
    EXPECT_TRUE(view()[key::mnutéta].enabled);
}

// Setting the pendulum up forgets the trajectory of the motion before it: a redraw does not
// replay it from the new origin.
TEST_F(OpenedScene, PendulumSetUpClearsTheOldScene) {
    start();
    m_controller.command(key::mnupos);
    m_controller.pointerPress(1, 0, 3000, 5000);
    m_controller.pointerRelease(1, 0, 3000, 5000);
    state().vx0 = 5;
    state().N = 50;
    m_controller.command(key::mnutracé);
    ASSERT_EQ(table().pointCount(), 50);
    m_surface.forget();
    m_user.inputs = {"1", "10"};
    m_controller.command(key::mnupendule);
    EXPECT_EQ(table().pointCount(), 0);
    // The drawing was cleared before the pendulum was drawn.
    ASSERT_FALSE(m_surface.ofKind(Kind::Clear).empty());
}

// A step whose run would end at an infinite time is refused like a step of 0, from a file and in
// the parameter dialog.
TEST_F(OpenedScene, AStepWithoutAFiniteEndTimeIsRefused) {
    start();
    open(withRecord("law_spring.dat", 13, "1,1e308,1.6e-19,9.81,200,3"));
    EXPECT_EQ(m_user.texts(), std::vector<std::string>{"Format de fichier incorrect"});
    EXPECT_EQ(state().dt, 0.01);

    m_user.messages.clear();
    m_controller.command(key::mnuparam);
    view()[key::txtparam(0)].caption = "1E308";
    m_controller.parameterOk(0);
    EXPECT_EQ(m_user.texts(), std::vector<std::string>{"Saisie incorrecte : Réessayer"});
    EXPECT_EQ(state().dt, 0.01);
}

// G on one of the lines x = 0 or y = 0 of the window's coordinates is still a placed G: drawn,
// and the commands that need it enabled.
TEST_F(OpenedScene, AnOriginOnAnAxisLineIsPlaced) {
    start();
    struct Case {
        double x, y;
        bool placed;
    };
    for (const Case c :
         {Case{0, 3000, true}, Case{4000, 0, true}, Case{4000, 3000, true}, Case{0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        m_controller.command(key::mnunouveau);
        WorldFrame& f = state().frame;
        f.originX = c.x;
        f.originY = c.y;
        f.originXm = f.lengthScale * c.x;
        f.originYm = f.lengthScale * c.y;
        m_surface.forget();
        redessinetout(ctx());
        EXPECT_EQ(f.originSet(), c.placed);
        bool drawnG = false;
        for (const auto& t : m_surface.ofKind(Kind::Text)) drawnG = drawnG || t.text == "G";
        EXPECT_EQ(drawnG, c.placed);
        EXPECT_EQ(view()[key::mnuvitesse].enabled, c.placed);
    }
}

}  // namespace
}  // namespace velmora
