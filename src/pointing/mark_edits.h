#pragma once

#include "core/edit_log.h"
#include "core/measure_table.h"
#include "pointing/pointing_context.h"

namespace velmora {

// The one way the marks pointed in the video and picture windows change. Each change names
// itself in the edit log ("pointer les marques", "effacer les marques", "aligner les marques").
class MarkEdits {
public:
    MarkEdits(MeasureTable& marks, EditLog* log) : m_marks(marks), m_log(log) {}

    // Image i's first (or second) mark at (x, y), metres of the length scale, y downward.
    void place(long i, bool second, double x, double y) {
        named("pointer les marques");
        m_marks.place(i, second, x, y);
    }
    // A row read back from a trajectory file, whose positions alone say which marks exist.
    void placeRead(long i, double xFirst, double yFirst, double xSecond, double ySecond) {
        named("pointer les marques");
        m_marks.placeRead(i, xFirst, yFirst, xSecond, ySecond);
    }
    void forget(long i, bool second) {
        named("effacer les marques");
        m_marks.forget(i, second);
    }
    // Images 1 to `last` on the line of image 0's marks: horizontal or vertical.
    void align(long last, bool twoPoints, bool horizontal);

private:
    void named(const char* what) {
        if (m_log != nullptr) m_log->name(what);
    }

    MeasureTable& m_marks;
    EditLog* m_log;
};

inline MarkEdits markEdits(PointingContext& ctx) { return MarkEdits(ctx.marks, ctx.editLog); }

}  // namespace velmora
