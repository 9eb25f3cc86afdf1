/*
 * Reports how many items each annotation list holds and may hold, and clears the drawing for a new
 * simulation while keeping three user-facing values.
 */
#include "annotations/annotation_state.h"

namespace velmora {

int Annotations::count(AnnotationKind kind) const {
    switch (kind) {
        case AnnotationKind::Rectangle:
            return rectangleCount;
        case AnnotationKind::Circle:
            return circleCount;
        case AnnotationKind::Line:
            return lineCount;
        case AnnotationKind::Text:
            return textCount;
    }
    // Reached only for a value outside the four enumerators; such a kind counts as empty.
    return 0;
}

int Annotations::capacity(AnnotationKind kind) {
    switch (kind) {
        case AnnotationKind::Rectangle:
            return kRectangleCapacity;
        case AnnotationKind::Circle:
            return kCircleCapacity;
        case AnnotationKind::Line:
            return kLineCapacity;
        case AnnotationKind::Text:
            return kTextCapacity;
    }
    return 0;
}

void resetAnnotations(Annotations& a) {
    const std::string textDefault = a.textDefault;
    const Colour dialogColour = a.dialogColour;
    const Colour background = a.background;
    // Overwrites every list, count and slot with its default, so the three kept fields are copied
    // out above and written back after.
    a = Annotations{};
    a.textDefault = textDefault;
    a.dialogColour = dialogColour;
    a.background = background;
}

}  // namespace velmora
