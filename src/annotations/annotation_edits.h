#pragma once

#include "annotations/annotation_context.h"
#include "annotations/annotation_state.h"
#include "core/edit_log.h"

namespace velmora {

// The one way the stored drawing changes: its items, where a text stands, the look the next
// item of each kind takes, and the background. A stored item, a move, a deletion and the
// background name themselves in the edit log ("écrire un texte", "tracer une ligne", "déplacer
// un texte"...); the look of the next item only prepares the item that follows, and leaves the
// name to it.
class AnnotationEdits {
public:
    AnnotationEdits(Annotations& annotations, EditLog* log) : m_a(annotations), m_log(log) {}

    const Annotations& annotations() const { return m_a; }

    // `text` stored after the last text, in the colour its slot carries; the next text takes its
    // colour, with `nextFont` and `nextForeColour`. Refused with error 9 when the list is full.
    void addText(const AnnotationText& text, const FontSpec& nextFont, Colour nextForeColour);
    // A line or a rectangle from (x1, y1) to (x2, y2), a circle (centre, radius in metres), each
    // in the colour its slot carries, which the next one of its kind keeps. Error 9 when full.
    void addLine(double x1, double y1, double x2, double y2);
    void addRectangle(double x1, double y1, double x2, double y2);
    void addCircle(double x, double y, double radius);
    // Text `index`'s top-left corner.
    void moveText(int index, double x, double y);
    // Item `index` of its kind goes; those after it, and the next item's look, move down.
    void remove(AnnotationKind kind, int index);

    // The look of the next item of a kind: its colour; for the next circle its kind and arc
    // angles (radians); for the next text its font and fore colour.
    void setNextColour(AnnotationKind kind, Colour colour);
    void setNextCircle(int kind, double startAngle, double endAngle);
    void setNextCircleKind(int kind);
    void setNextTextLook(const FontSpec& font, Colour foreColour);

    // The drawing's background; kNoColour: the window's own.
    void setBackground(Colour colour);

private:
    void named(const char* what) {
        if (m_log != nullptr) m_log->name(what);
    }

    Annotations& m_a;
    EditLog* m_log;
};

inline AnnotationEdits annotationEdits(AnnotationContext& ctx) {
    return AnnotationEdits(ctx.annotations, ctx.editLog);
}

// A colour chosen beforehand becomes the colour of the next item of `kind`; false when none
// waited.
bool takeNextColour(AnnotationContext& ctx, AnnotationKind kind);

}  // namespace velmora
