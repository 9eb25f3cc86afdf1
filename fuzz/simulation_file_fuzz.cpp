// Arbitrary bytes as a trajectory file, read into arrays sized for N = 100. Beyond the sanitizers,
// it checks what the rest of the program relies on after any read: no count beyond its array; a
// simulation that read completely holds only values the engine can use and writes a file that
// reads back to the same bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "exchange/simulation_file.h"

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

// What a simulation file holds.
struct Stored {
    velmora::Model model;
    velmora::ForcesState forces;
    velmora::Annotations annotations;
};

std::string written(const Stored& s, const velmora::TrajectoryTable& t) {
    std::ostringstream out;
    velmora::writeSimulation(out, s.model, s.forces, s.annotations, t, true);
    return out.str();
}

bool read(const std::string& bytes, Stored& s, velmora::TrajectoryTable& t) {
    t.redimension(100);
    std::istringstream in(bytes);
    try {
        velmora::readSimulation(in, {s.model, s.forces, s.annotations}, t, true);
    } catch (const velmora::VbError&) {
        return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    Stored state;
    TrajectoryTable table;
    const bool complete =
        read(std::string(reinterpret_cast<const char*>(data), size), state, table);

    require(table.pointCount() >= 0 && table.pointCount() <= table.lastIndex());
    require(state.forces.list.count >= 0 && state.forces.list.count <= ForceList::kCapacity);
    const Annotations& a = state.annotations;
    require(a.rectangleCount >= 0 && a.rectangleCount <= Annotations::kRectangleCapacity);
    require(a.circleCount >= 0 && a.circleCount <= Annotations::kCircleCapacity);
    require(a.lineCount >= 0 && a.lineCount <= Annotations::kLineCapacity);
    require(a.textCount >= 0 && a.textCount <= Annotations::kTextCapacity);
    // Every row a reader may visit is inside the arrays (the table throws otherwise).
    double sum = 0;
    for (long i = 1; i <= table.pointCount(); ++i) sum += table.x(i) + table.ay(i);
    (void)sum;

    if (complete) {
        const Model& m = state.model;
        require(m.dt > 0 && std::isfinite(m.dt));
        require(m.N >= 0 && m.N <= 1000000);
        require(m.motionKind >= motion::kConstantForces && m.motionKind <= motion::kElectricField);
        require(m.frictionMode == friction::kNone || m.frictionMode == friction::kFluid ||
                m.frictionMode == friction::kSolid);
        for (double scale :
             {m.frame.lengthScale, m.frame.velocityScale, m.frame.forceScale, m.frame.fieldScale}) {
            require(scale > 0 && std::isfinite(scale));
        }
        const std::string once = written(state, table);
        Stored again;
        TrajectoryTable againTable;
        require(read(once, again, againTable));
        require(written(again, againTable) == once);
    }
    return 0;
}
