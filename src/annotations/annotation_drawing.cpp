/*
 * Draws the stored annotation items onto a surface. drawAnnotations walks the four lists in a
 * fixed order and hands each item to drawItem, which chooses between the item's own colour and an
 * override and then calls the drawer for its kind. A circle's radius is divided by the length
 * scale on the way. A text temporarily takes its own font and fore colour and gives the surface
 * back its previous ones.
 */
#include "annotations/annotation_drawing.h"

#include <cmath>
#include <cstddef>

namespace velmora {

namespace {

std::size_t slot(int index) { return static_cast<std::size_t>(index); }

}  // namespace

void drawRectangle(Surface& surface, const AnnotationRectangle& r, Colour colour) {
    surface.box(r.x1, r.y1, r.x2, r.y2, colour);
}

void drawLine(Surface& surface, const AnnotationLine& l, Colour colour) {
    surface.line(l.x1, l.y1, l.x2, l.y2, colour);
}

void circleFigure(Surface& surface, double x, double y, double radius, int kind, double startAngle,
                  double endAngle, Colour colour) {
    if (kind == 0) {
        surface.circle(x, y, radius, colour);
        return;
    }
    surface.circle(x, y, radius, colour, startAngle, endAngle);
    // Any negative kind gets the two radii, not only −1; any positive kind draws the bare arc.
    if (kind < 0) {
        // The pie slice: a radius from the centre to each end of the arc (y is downward).
        for (double a : {startAngle, endAngle}) {
            // Worked example: a = π/2 gives the end point (x, y − radius), straight above the
            // centre on a surface whose y grows downward.
            surface.line(x, y, x + radius * std::cos(a), y - radius * std::sin(a), colour);
        }
    }
}

void drawCircle(Surface& surface, const AnnotationCircle& c, double lengthScale, Colour colour) {
    surface.point(c.x, c.y, colour);
    // Worked example: a radius of 2 m at a length scale of 0.01 m per unit becomes 200 units; the
    // scale must not be zero.
    circleFigure(surface, c.x, c.y, c.radius / lengthScale, c.kind, c.startAngle, c.endAngle,
                 colour);
}

void drawText(Surface& surface, const AnnotationText& t, Colour colour) {
    // The labels drawn afterwards (the "G" a release draws again) keep their own font and colour.
    const FontSpec font = surface.font();
    const Colour fore = surface.foreColour();
    surface.setFont(t.font);
    surface.setForeColour(colour);
    surface.setCurrentPosition(t.x, t.y);
    surface.text(t.text);
    surface.setFont(font);
    surface.setForeColour(fore);
}

void drawItem(Surface& surface, const Annotations& a, AnnotationKind kind, int index,
              double lengthScale, Colour colour) {
    // Any colour other than kNoColour, such as the background used to erase, replaces the item's
    // own for every kind alike.
    auto pick = [colour](Colour own) { return colour == kNoColour ? own : colour; };
    switch (kind) {
        case AnnotationKind::Rectangle: {
            const AnnotationRectangle& r = a.rectangles[slot(index)];
            drawRectangle(surface, r, pick(r.colour));
            break;
        }
        case AnnotationKind::Circle: {
            const AnnotationCircle& c = a.circles[slot(index)];
            drawCircle(surface, c, lengthScale, pick(c.colour));
            break;
        }
        case AnnotationKind::Line: {
            const AnnotationLine& l = a.lines[slot(index)];
            drawLine(surface, l, pick(l.colour));
            break;
        }
        case AnnotationKind::Text: {
            const AnnotationText& t = a.texts[slot(index)];
            // A text is drawn in its foreColour; its colour field is not used for drawing here.
            drawText(surface, t, pick(t.foreColour));
            break;
        }
    }
}

void drawAnnotations(Surface& surface, const Annotations& a, double lengthScale) {
    for (AnnotationKind kind : {AnnotationKind::Rectangle, AnnotationKind::Circle,
                                AnnotationKind::Line, AnnotationKind::Text}) {
        // No colour is passed, so each item keeps its own. Later kinds are drawn over earlier
        // ones, which puts texts on top.
        for (int i = 0; i < a.count(kind); ++i) drawItem(surface, a, kind, i, lengthScale);
    }
    surface.setForeColour(kBlack);
}

}  // namespace velmora
