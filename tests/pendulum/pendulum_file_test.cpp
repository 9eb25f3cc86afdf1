// A pendulum simulation through "&Enregistrer" and "&Ouvrir": its thread and initial angle in a
// trailing record, its table and its θ(t), and what a file without that record or with a value
// the set-up refuses gives.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/control_keys.h"
#include "exchange/simulation_file.h"
#include "pendulum/pendulum_fixture.h"
#include "pendulum/pendulum_state.h"
#include "pendulum/theta_graph.h"
#include "support/file_bytes.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

using test::readBytes;

// The record of a file that starts with `tag` (a quoted text), without its CR LF.
std::string recordTagged(const std::string& bytes, const std::string& tag) {
    const std::string start = "\"" + tag + "\",";
    const std::size_t at = bytes.find("\r\n" + start);
    if (at == std::string::npos) return {};
    const std::size_t end = bytes.find("\r\n", at + 2);
    return bytes.substr(at + 2, end - at - 2);
}

class PendulumFileTest : public PendulumTest {
protected:
    void SetUp() override {
        PendulumTest::SetUp();
        fs::create_directories(m_folder);
    }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }
    void save(const std::string& name) {
        m_user.files.push_back(FileDialogResult{path(name), 2});
        m_controller.command(key::mnusauve);
    }
    void open(const std::string& name) {
        m_user.files.push_back(FileDialogResult{path(name), 2});
        m_controller.command(key::mnucharge);
    }
};

TEST_F(PendulumFileTest, TrajectoryFileGivesBackThePendulumItsTableAndItsAngles) {
    setUpPendulum("1.1", "25");
    state().N = 1000;
    run();
    const PendulumState saved = document().pendulum;
    TrajectoryTable table0 = table();
    save("swing.tra");

    // Another pendulum, then a new simulation: the file brings its own back.
    setUpPendulum("0.3", "12");
    m_controller.command(key::mnunouveau);
    m_user.messages.clear();
    open("swing.tra");
    EXPECT_TRUE(m_user.messages.empty());
    const PendulumState& p = document().pendulum;
    EXPECT_EQ(state().motionKind, motion::kPendulum);
    EXPECT_DOUBLE_EQ(p.threadLength, 1.1);
    EXPECT_DOUBLE_EQ(p.initialAngle, saved.initialAngle);
    EXPECT_DOUBLE_EQ(forces().fields.gy, -state().g);
    EXPECT_TRUE(view()[key::mnutéta].enabled);
    EXPECT_FALSE(view()[key::mnux].enabled);
    ASSERT_EQ(table().pointCount(), 1000);
    PendulumContext pendulum = ctx().pendulumContext();
    for (long i = 1; i <= 1000; ++i) {
        ASSERT_EQ(table().x(i), table0.x(i));
        ASSERT_EQ(table().ay(i), table0.ay(i));
        // The angles were not saved: they come back from the positions.
        ASSERT_NEAR(thetaAt(pendulum, i), saved.theta[static_cast<std::size_t>(i)], 1e-12);
    }

    // Its θ(t) window opens on the file's swing: a cross of two strokes for each point.
    theta.forget();
    m_controller.command(key::mnutéta);
    EXPECT_TRUE(view()[key::téta].visible);
    EXPECT_GE(theta.ofKind(RecordingSurface::Kind::Line).size(), 2000u);
}

TEST_F(PendulumFileTest, RecordHoldsTheThreadAndTheAngleAndOnlyAPendulumHasIt) {
    save("nothing.dat");
    EXPECT_EQ(recordTagged(readBytes(path("nothing.dat")), "pendule"), "");

    setUpPendulum("0.75", "-30");
    save("pendulum.dat");
    const std::string record = recordTagged(readBytes(path("pendulum.dat")), "pendule");
    std::istringstream items(record.substr(record.find(',') + 1));
    double length = 0, angle = 0;
    char comma = 0;
    items >> length >> comma >> angle;
    EXPECT_EQ(length, 0.75);
    EXPECT_EQ(angle, document().pendulum.initialAngle);
    EXPECT_DOUBLE_EQ(angle, -30 * 3.14159 / 180);
}

TEST_F(PendulumFileTest, FileWithoutTheRecordOpensWithTheFirstSetUpsPendulum) {
    // A pendulum saved by a writer that knows nothing of the record.
    setUpPendulum("0.6", "20");
    std::ofstream(path("older.dat"), std::ios::binary) << [&] {
        std::ostringstream out;
        writeSimulation(out, state(), forces(), document().annotations, table(), false);
        return out.str();
    }();
    document().pendulum = PendulumState{};
    open("older.dat");
    EXPECT_EQ(state().motionKind, motion::kPendulum);
    EXPECT_DOUBLE_EQ(document().pendulum.threadLength, kDefaultThreadLength);
    EXPECT_DOUBLE_EQ(document().pendulum.initialAngle, kDefaultInitialAngle);
    EXPECT_TRUE(view()[key::mnutéta].enabled);
}

TEST_F(PendulumFileTest, ValuesTheSetUpRefusesMakeTheFileUnreadable) {
    setUpPendulum("1", "10");
    const char* const bad[][2] = {{"1.3", "0.5"}, {"0.1", "0.5"}, {"1", "0.75"}, {"1", "0.02"}};
    for (const auto& values : bad) {
        SCOPED_TRACE(std::string(values[0]) + ", " + values[1]);
        std::ostringstream out;
        writeSimulation(out, state(), forces(), document().annotations, table(), false,
                        &document().pendulum);
        std::string bytes = out.str();
        const std::string good = recordTagged(bytes, "pendule");
        ASSERT_FALSE(good.empty());
        bytes.replace(bytes.find(good), good.size(),
                      std::string("\"pendule\",") + values[0] + "," + values[1]);
        Model model;
        ForcesState f;
        Annotations a;
        PendulumState p;
        TrajectoryTable t;
        std::istringstream in(bytes);
        try {
            readSimulation(in, SimulationParts{model, f, a, &p}, t, false);
            ADD_FAILURE() << "read without error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), err::kBadFileFormat);
        }
        EXPECT_EQ(p.threadLength, 0);
    }
}

}  // namespace
}  // namespace velmora::test
