/*
 * Aligning the marks names itself in the edit log before the marks move.
 */
#include "pointing/mark_edits.h"

#include "pointing/pointing_marks.h"

namespace velmora {

void MarkEdits::align(long last, bool twoPoints, bool horizontal) {
    named("aligner les marques");
    alignMarks(m_marks, last, twoPoints, horizontal);
}

}  // namespace velmora
