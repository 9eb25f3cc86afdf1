#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

namespace velmora {

// A video trajectory file (".vid"): the pointing's settings and its marks, as comma-separated
// values, one record per line ended by CR LF. Strings are quoted, booleans are #TRUE# or #FALSE#,
// numbers use the point, and a second mark never placed is written as two empty values.
struct TrajectoryFile {
    bool onePoint = true;      // line 1: one mark per image
    bool relative = false;     // line 1: the relative display was chosen (read, never applied)
    double lengthScale = 0;    // line 2: metres per twip
    std::string distanceText;  // line 2: the scale distance as the user typed it
    // Line 3: the scale segment, twips of the video window.
    double startX = 0, endX = 0, startY = 0, endY = 0;
    double dt = 0;          // line 4: seconds between two images
    bool yDownward = true;  // line 4
    long count = 0;         // line 5: images pointed; count + 1 rows follow
    // The rows read or to write: x1, y1, x2, y2 in metres. A file cut short holds fewer than
    // count + 1 of them.
    std::vector<std::array<double, 4>> rows;
};

// The most images a file may hold: rows 0 to 200 of the marks table.
inline constexpr long kMostTrajectoryCount = 200;

// Writes `file` with rows 0 to count (missing rows are written as zeros).
void writeTrajectoryFile(std::ostream& out, const TrajectoryFile& file);
std::string trajectoryFileText(const TrajectoryFile& file);

// What reading found. A file whose five heading lines are not whole and valid is refused
// (`valid` false) and nothing of it may be used. A file whose rows stop early (a missing line,
// or a row that does not read) keeps the rows before that point (`complete` false).
struct TrajectoryFileRead {
    bool valid = false;
    bool complete = false;
    int badLine = 0;  // 1-based line that stopped the reading; 0 when none did
    TrajectoryFile file;
};
TrajectoryFileRead readTrajectoryFile(std::istream& in);
TrajectoryFileRead readTrajectoryFileText(const std::string& text);

}  // namespace velmora
