#pragma once

#include <functional>
#include <istream>
#include <ostream>

#include "annotations/annotation_state.h"
#include "core/error_report.h"
#include "core/model.h"
#include "core/trajectory_table.h"
#include "core/vb_error.h"
#include "forces/forces_state.h"

namespace velmora {

struct PendulumState;

// The simulation file (".dat"), and with the computed table the trajectory file (".tra"): one
// record per line ending with CR LF, comma-separated items, texts in double quotes (a quote inside
// a text is doubled), numbers with a point whatever the locale. Doubles are written with the
// shortest digits that read back to the same double, singles likewise as singles, 16-bit integers
// and colours as plain integers, so every record reads back to the value that was written.

// The states a simulation file stores: the model's base, the forces with the fields and the
// frame, the annotations and, when given, the pendulum's thread and initial angle.
struct SimulationParts {
    Model& model;
    ForcesState& forces;
    Annotations& annotations;
    PendulumState* pendulum = nullptr;
};

// Writes records 1 to 17, with `withTrajectory` the point count and the points 1 to
// `pointCount` (records 18 and 19), and last, when there is one, the friction mode in a record of
// its own tagged "frottement" that an older reader never reaches; then, for a simple pendulum
// that has been set up, its thread's length and initial angle in a record tagged "pendule".
// Never throws for a good stream.
void writeSimulation(std::ostream& out, const Model& model, const ForcesState& forces,
                     const Annotations& annotations, const TrajectoryTable& table,
                     bool withTrajectory, const PendulumState* pendulum = nullptr);

// Reads the same records in the same order, assigning each item as soon as it is read; a UTF-8
// byte order mark before the first record is skipped, a file without the friction record has no
// friction mode, and a file without the pendulum record leaves the pendulum as it was. Throws
// VbError at the first missing or unreadable item: 62 (input past end of file), 13 (a text or a
// malformed number where a number belongs), 6 (a number too large for its field), 57 (stream
// failure), 321 (an item longer than kMaxItemLength, or a value the engine cannot use: a time
// step or a scale that is not positive, a negative count or N beyond its range, an unknown motion
// kind or friction mode, a thread or an initial angle the pendulum's set-up refuses); and 9 at
// the first trajectory point, force or annotation that does not fit its array. What was read
// before the error stays. The table is not re-dimensioned: the points go into the arrays it has,
// and its point count never exceeds them.
void readSimulation(std::istream& in, SimulationParts parts, TrajectoryTable& table,
                    bool withTrajectory);

// What a caller does when a record fails: the action codes of gestionerreurs. Retry reads the
// record again from where the file now stands, Next goes on with the next record, the others
// leave.
using RecordErrorHandler = std::function<ErrorAction(const VbError&)>;

// The same reading, one record at a time, asking `onError` what to do when a record fails.
// Returns false when the handler chose to leave.
// `beforeTrajectory`, when given, runs once records 1 to 17 are read and before the trajectory
// part, so that Open can mark the file kind at that point.
bool readSimulation(std::istream& in, SimulationParts parts, TrajectoryTable& table,
                    bool withTrajectory, const RecordErrorHandler& onError,
                    const std::function<void()>& beforeTrajectory = {});

}  // namespace velmora
