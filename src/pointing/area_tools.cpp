/*
 * Computes the area of a plane shape from lengths the user types. The shape table gives each shape
 * its menu, its title and its prompts; areaCommand asks the prompts in that order, and shapeArea
 * reads the lengths by the same positions. An empty, unreadable or negative answer ends the
 * command without a result; otherwise the area is shown in a message.
 */
#include "pointing/area_tools.h"

#include <algorithm>
#include <stdexcept>

#include "core/control_keys.h"
#include "core/number_format.h"

namespace velmora {

namespace {

constexpr double kPi = 3.14159;

// The order of the prompts fixes each length's index in shapeArea; the circle asks for a diameter,
// not a radius.
const std::vector<AreaShapeRow> kShapes{
    {AreaShape::Circle, key::mnusurfcercle, "Surface Cercle", {"Valeur du dimamètre en m :"}},
    {AreaShape::Square, key::mnusrfcarré, "Surface Carré", {"Longueur du côté en m :"}},
    {AreaShape::Rectangle,
     key::mnurectangle,
     "Surface Rectangle",
     {"Longueur du grand côté en m :", "Longueur du petit côté en m :"}},
    {AreaShape::Triangle,
     key::mnutriangle,
     "Surface Triangle",
     {"Longueur de la hauteur en m :", "Longueur de la base en m :"}},
    {AreaShape::Trapezium,
     key::mnutrapèze,
     "Surface Trapèze",
     {"Longueur du grand côté en m :", "Longueur du petit côté en m :",
      "Longueur de la hauteur en m :"}},
    {AreaShape::Ellipse,
     key::mnuellipse,
     "Surface Ellipse",
     {"Longueur du grand axe en m :", "Longueur du petit axe en m :"}},
};

}  // namespace

const std::vector<AreaShapeRow>& areaShapes() { return kShapes; }

// Throws std::invalid_argument for a shape with no row in the table.
const AreaShapeRow& areaShape(AreaShape shape) {
    const auto it = std::find_if(kShapes.begin(), kShapes.end(),
                                 [shape](const AreaShapeRow& row) { return row.shape == shape; });
    if (it == kShapes.end()) throw std::invalid_argument("unknown shape");
    return *it;
}

// Lengths are read with at(), so fewer lengths than the shape's prompts throw std::out_of_range
// instead of reading past the end.
double shapeArea(AreaShape shape, const std::vector<double>& l) {
    switch (shape) {
        case AreaShape::Circle:
            return kPi * l.at(0) * l.at(0) / 4;
        case AreaShape::Square:
            return l.at(0) * l.at(0);
        case AreaShape::Rectangle:
            return l.at(0) * l.at(1);
        case AreaShape::Triangle:
            return l.at(0) * l.at(1) / 2;
        case AreaShape::Trapezium:
            // Asked in the order large side, small side, height.
            return l.at(2) * (l.at(0) + l.at(1)) / 2;
        case AreaShape::Ellipse:
            // Full axes, as for the circle's diameter: a = 4 and b = 2 give 3.14159·8/4 ≈ 6.28 m².
            return kPi * l.at(0) * l.at(1) / 4;
    }
    // Reached only for a value outside the enumerators.
    return 0;
}

void areaCommand(UserPort& user, AreaShape shape, double lastDistance, bool commaDecimal,
                 const std::string& valuePattern) {
    const AreaShapeRow& row = areaShape(shape);
    const char separator = commaDecimal ? ',' : '.';
    // Every prompt proposes the last distance with two decimals in the user's separator: 1.5 with
    // commas gives "1,50".
    const std::string proposed = formatNumber(lastDistance, "#0.00", separator);
    std::vector<double> lengths;
    for (const char* prompt : row.prompts) {
        const std::string text = user.inputBox(prompt, row.title, proposed);
        if (text.empty()) return;
        if (refuseWrongSeparator(user, text, commaDecimal)) return;
        const auto value = readRegional(text, separator);
        // Zero is accepted and gives an area of 0; the first bad answer drops the lengths already
        // given.
        if (!value || *value < 0) {
            user.message("Saisie incorrecte", row.title, MessageIcon::Warning, MessageButtons::Ok);
            return;
        }
        lengths.push_back(*value);
    }
    const double area = shapeArea(shape, lengths);
    // The area is formatted with the caller's pattern and the same separator as the prompts.
    user.message("Suface : S = " + formatNumber(area, valuePattern, separator) + " m2", row.title,
                 MessageIcon::Information, MessageButtons::Ok);
}

}  // namespace velmora
