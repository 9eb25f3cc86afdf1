#pragma once

namespace velmora::ui {

class MainWindow;

// Fills the five pages of the parameter dialog `SSTab` (dt, m, q, g, N) with their caption
// label, text box, "OK" and "Annuler", and wires them to the controller.
void installParameterDialog(MainWindow& window);

}  // namespace velmora::ui
