#pragma once

namespace velmora::ui {

class MainWindow;

// The print options frame `cadreoptionimprimante` (the "Mode" and "Orientation" options, the
// copies box, the title and comment with their check boxes, "OK" and "Annuler") wired to the
// print commands, and the window's printer and clipboard given to the controller: the system's
// default printer, and the window's picture for the screen copy.
void installPrintFrame(MainWindow& window);

}  // namespace velmora::ui
