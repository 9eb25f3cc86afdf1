// Arbitrary bytes as a video trajectory file. Beyond the sanitizers, it checks what the windows
// rely on after any read: a refused file gives nothing to use; an accepted one has a count the
// marks table can hold, no more rows than count + 1, only finite values and a positive length
// scale and time step; and what it holds writes a file that reads back to the same bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "pointing/trajectory_file.h"

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const velmora::TrajectoryFileRead read = velmora::readTrajectoryFileText(bytes);
    if (!read.valid) {
        require(!read.complete && read.file.rows.empty() && read.badLine >= 1);
        return 0;
    }
    const velmora::TrajectoryFile& f = read.file;
    require(f.count >= 0 && f.count <= velmora::kMostTrajectoryCount);
    require(f.rows.size() <= static_cast<std::size_t>(f.count) + 1);
    require(read.complete == (f.rows.size() == static_cast<std::size_t>(f.count) + 1));
    require(std::isfinite(f.lengthScale) && f.lengthScale > 0);
    require(std::isfinite(f.dt) && f.dt > 0);
    for (double v : {f.startX, f.endX, f.startY, f.endY}) require(std::isfinite(v));
    for (const auto& row : f.rows) {
        for (double v : row) require(std::isfinite(v));
    }
    if (read.complete) {
        // What was read writes a file that reads back whole and writes the same bytes again.
        const std::string once = velmora::trajectoryFileText(f);
        const velmora::TrajectoryFileRead again = velmora::readTrajectoryFileText(once);
        require(again.valid && again.complete);
        require(velmora::trajectoryFileText(again.file) == once);
    }
    return 0;
}
