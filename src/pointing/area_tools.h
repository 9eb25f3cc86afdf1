#pragma once

#include <string>
#include <vector>

#include "core/control_keys.h"
#include "core/user_port.h"

namespace velmora {

// The shapes of "&Calcul Surface": each asks for one to three lengths and shows its area.
enum class AreaShape { Circle, Square, Rectangle, Triangle, Trapezium, Ellipse };

struct AreaShapeRow {
    AreaShape shape;
    ControlKey menu;  // the menu item of the image window
    const char* title;
    std::vector<const char*> prompts;  // in the order asked
};
const std::vector<AreaShapeRow>& areaShapes();
const AreaShapeRow& areaShape(AreaShape shape);

// The area, in m², of a shape of the given lengths (metres, in the order of the prompts). π is
// taken as 3.14159, as everywhere in the program.
double shapeArea(AreaShape shape, const std::vector<double>& lengths);

// Asks each length, proposing the ruler's last distance (formatted "#0.00"), then shows
// "Suface : S = " + the area in `valuePattern` + " m2". An empty answer ends the command; a
// wrong decimal separator is refused with the regional-settings message, and a text that is not
// a length (not a number, or negative) with "Saisie incorrecte"; either ends the command.
void areaCommand(UserPort& user, AreaShape shape, double lastDistance, bool commaDecimal,
                 const std::string& valuePattern);

}  // namespace velmora
