#pragma once

#include <array>
#include <string>

#include "core/colour.h"
#include "core/surface.h"

namespace velmora {

// Stored drawing annotations. Each list keeps its items in slots 0..count-1; the slot at index
// count carries the colour that the next item of its kind will get. Some coordinates are single
// precision because the simulation file stores them that way.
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

struct Annotations {
    static constexpr int kLineCapacity = 51;
    static constexpr int kRectangleCapacity = 21;
    static constexpr int kCircleCapacity = 11;
    static constexpr int kTextCapacity = 21;

    std::array<AnnotationLine, kLineCapacity> lines{};
    std::array<AnnotationRectangle, kRectangleCapacity> rectangles{};
    std::array<AnnotationCircle, kCircleCapacity> circles{};
    std::array<AnnotationText, kTextCapacity> texts{};
    int lineCount = 0, rectangleCount = 0, circleCount = 0, textCount = 0;

    std::string textDefault = "Mouvement d'une particule dans E";
    Colour curveColour = kBlack;
};

// A new simulation: no stored item, black for the next item of every kind.
void resetAnnotations(Annotations& annotations);

}  // namespace velmora
