#pragma once

#include <array>
#include <string>

#include "core/colour.h"
#include "core/surface.h"

namespace velmora {

// Stored drawing annotations. Each list keeps its items in slots 0..count-1; the slot at index
// count carries the colour (and, for texts, the font) that the next item of its kind will get.
// Some coordinates are single precision because the simulation file stores them that way.
struct AnnotationLine {
    double x1 = 0, y1 = 0, x2 = 0;
    float y2 = 0;
    Colour colour = kBlack;
};

struct AnnotationRectangle {
    double x1 = 0, y1 = 0, x2 = 0;
    float y2 = 0;
    Colour colour = kBlack;
};

struct AnnotationCircle {
    double x = 0, y = 0;    // centre, drawing units
    float radius = 0;       // metres
    double startAngle = 0;  // radians
    float endAngle = 0;     // radians
    int kind = 0;           // 0 circle, 1 arc, -1 pie arc
    Colour colour = kBlack;
};

struct AnnotationText {
    double x = 0;
    float y = 0;  // top-left corner, drawing units
    std::string text;
    FontSpec font;
    Colour foreColour = kBlack;  // the colour it was written in
    Colour colour = kBlack;      // the colour chosen for it
};

// The kinds of stored item, in the order the scene redraw draws them.
enum class AnnotationKind { Rectangle, Circle, Line, Text };

struct Annotations {
    // How many items each list holds at most. Each array has one slot more: the slot after a
    // full list still carries the next item's colour, as the simulation file writes it.
    static constexpr int kLineCapacity = 51;
    static constexpr int kRectangleCapacity = 21;
    static constexpr int kCircleCapacity = 11;
    static constexpr int kTextCapacity = 21;

    std::array<AnnotationLine, kLineCapacity + 1> lines{};
    std::array<AnnotationRectangle, kRectangleCapacity + 1> rectangles{};
    std::array<AnnotationCircle, kCircleCapacity + 1> circles{};
    std::array<AnnotationText, kTextCapacity + 1> texts{};
    int lineCount = 0, rectangleCount = 0, circleCount = 0, textCount = 0;

    std::string textDefault = "Mouvement d'une particule dans E";
    Colour curveColour = kBlack;
    // The colour the colour dialog opens on: the last one chosen in it. Not part of the
    // simulation; a reset keeps it.
    Colour dialogColour = kBlack;
    // The background of the drawing and of the frames around it ("Arrière-plan"); kNoColour:
    // the window's own light grey. Part of what the user edits, so a reset keeps it as it is.
    Colour background = kNoColour;

    // The count and the capacity of one list.
    int count(AnnotationKind kind) const;
    static int capacity(AnnotationKind kind);
};

// A new simulation: no stored item, black for the next item of every kind, the next text in the
// window's reset font. The proposed text and the colour dialog's last colour stay.
void resetAnnotations(Annotations& annotations);

}  // namespace velmora
