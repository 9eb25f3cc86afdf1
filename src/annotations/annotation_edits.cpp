/*
 * Edits the fixed-size annotation lists. For each kind, the slot at index count (one past the last
 * item) holds the settings of the next item: its colour, and for circles the kind and angles, for
 * texts the font and fore colour. The setNext* methods write into that slot, and each add fills
 * it, bumps the count and carries the colour forward into the new next slot. Adds, moves, removals
 * and the background change pass a description to named before changing anything. setNext* calls
 * do not, since only the pending settings change.
 */
#include "annotations/annotation_edits.h"

#include <cstddef>

#include "core/pending_colour.h"
#include "core/vb_error.h"

namespace velmora {

namespace {

std::size_t slot(int index) { return static_cast<std::size_t>(index); }

void requireRoom(const Annotations& a, AnnotationKind kind) {
    // A full list throws a subscript error before named is called, so a refused add changes
    // nothing.
    if (a.count(kind) >= Annotations::capacity(kind)) throw VbError(err::kSubscript);
}

// A line or a rectangle stored in its list, in the colour its slot carries.
template <typename Items>
void addSegment(Items& items, int& count, double x1, double y1, double x2, double y2) {
    auto& item = items[slot(count)];
    item.x1 = x1;
    item.y1 = y1;
    item.x2 = x2;
    item.y2 = static_cast<float>(y2);
    ++count;
    // The colour the user had chosen stays in force for the item after this one.
    items[slot(count)].colour = item.colour;
}

template <typename Items>
void removeFrom(Items& items, int& count, int index) {
    // The copy reaches slot count, the next-item slot, so its settings move down with the list.
    // Worked example: count 3, remove index 1 copies 2→1 and 3→2, count becomes 2, and slot 2
    // keeps the pending settings.
    for (int k = index; k < count; ++k) items[slot(k)] = items[slot(k + 1)];
    --count;
}

}  // namespace

void AnnotationEdits::addText(const AnnotationText& text, const FontSpec& nextFont,
                              Colour nextForeColour) {
    requireRoom(m_a, AnnotationKind::Text);
    named("écrire un texte");
    AnnotationText& t = m_a.texts[slot(m_a.textCount)];
    // The whole text is copied in, its colour included; the new next slot then inherits that
    // colour along with the caller's font and fore colour.
    t = text;
    ++m_a.textCount;
    AnnotationText& next = m_a.texts[slot(m_a.textCount)];
    next.colour = t.colour;
    next.font = nextFont;
    next.foreColour = nextForeColour;
}

void AnnotationEdits::addLine(double x1, double y1, double x2, double y2) {
    requireRoom(m_a, AnnotationKind::Line);
    named("tracer une ligne");
    addSegment(m_a.lines, m_a.lineCount, x1, y1, x2, y2);
}

void AnnotationEdits::addRectangle(double x1, double y1, double x2, double y2) {
    requireRoom(m_a, AnnotationKind::Rectangle);
    named("tracer un rectangle");
    addSegment(m_a.rectangles, m_a.rectangleCount, x1, y1, x2, y2);
}

void AnnotationEdits::addCircle(double x, double y, double radius) {
    requireRoom(m_a, AnnotationKind::Circle);
    named("tracer un cercle");
    AnnotationCircle& c = m_a.circles[slot(m_a.circleCount)];
    c.x = x;
    c.y = y;
    c.radius = static_cast<float>(radius);
    ++m_a.circleCount;
    m_a.circles[slot(m_a.circleCount)].colour = c.colour;
}

void AnnotationEdits::moveText(int index, double x, double y) {
    // An index outside the list is ignored before named, so nothing is recorded.
    if (index < 0 || index >= m_a.textCount) return;
    named("déplacer un texte");
    AnnotationText& t = m_a.texts[slot(index)];
    t.x = x;
    t.y = static_cast<float>(y);
}

void AnnotationEdits::remove(AnnotationKind kind, int index) {
    // Same range check as moveText: an out-of-range index leaves the lists and the named record
    // untouched.
    if (index < 0 || index >= m_a.count(kind)) return;
    named("supprimer un élément du dessin");
    switch (kind) {
        case AnnotationKind::Rectangle:
            removeFrom(m_a.rectangles, m_a.rectangleCount, index);
            break;
        case AnnotationKind::Circle:
            removeFrom(m_a.circles, m_a.circleCount, index);
            break;
        case AnnotationKind::Line:
            removeFrom(m_a.lines, m_a.lineCount, index);
            break;
        case AnnotationKind::Text:
            removeFrom(m_a.texts, m_a.textCount, index);
            break;
    }
}

void AnnotationEdits::setNextColour(AnnotationKind kind, Colour colour) {
    switch (kind) {
        case AnnotationKind::Rectangle:
            m_a.rectangles[slot(m_a.rectangleCount)].colour = colour;
            break;
        case AnnotationKind::Circle:
            m_a.circles[slot(m_a.circleCount)].colour = colour;
            break;
        case AnnotationKind::Line:
            m_a.lines[slot(m_a.lineCount)].colour = colour;
            break;
        case AnnotationKind::Text:
            m_a.texts[slot(m_a.textCount)].colour = colour;
            break;
    }
}

void AnnotationEdits::setNextCircle(int kind, double startAngle, double endAngle) {
    AnnotationCircle& next = m_a.circles[slot(m_a.circleCount)];
    next.startAngle = startAngle;
    next.endAngle = static_cast<float>(endAngle);
    next.kind = kind;
}

void AnnotationEdits::setNextCircleKind(int kind) {
    m_a.circles[slot(m_a.circleCount)].kind = kind;
}

void AnnotationEdits::setNextTextLook(const FontSpec& font, Colour foreColour) {
    AnnotationText& next = m_a.texts[slot(m_a.textCount)];
    next.font = font;
    next.foreColour = foreColour;
}

void AnnotationEdits::setBackground(Colour colour) {
    named("changer l'arrière-plan");
    m_a.background = colour;
}

// Reads the colour pending for the next item of this kind and passes it to takePendingColour. On
// false it returns false with nothing stored. Otherwise the colour, as takePendingColour leaves
// it, becomes the next slot's colour through setNextColour, which records no edit.
bool takeNextColour(AnnotationContext& ctx, AnnotationKind kind) {
    const Annotations& a = ctx.annotations;
    Colour colour = kNoColour;
    switch (kind) {
        case AnnotationKind::Rectangle:
            colour = a.rectangles[slot(a.rectangleCount)].colour;
            break;
        case AnnotationKind::Circle:
            colour = a.circles[slot(a.circleCount)].colour;
            break;
        case AnnotationKind::Line:
            colour = a.lines[slot(a.lineCount)].colour;
            break;
        case AnnotationKind::Text:
            colour = a.texts[slot(a.textCount)].colour;
            break;
    }
    if (!takePendingColour(ctx.state, colour)) return false;
    annotationEdits(ctx).setNextColour(kind, colour);
    return true;
}

}  // namespace velmora
