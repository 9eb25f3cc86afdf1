#pragma once

namespace velmora::ui {

class MainWindow;

// Builds the plot-options window "Options de tracé" (`OPTIONT`): a fixed-size top-level window
// that shows and hides with the model, its eight markers, "Temporisation ", the delay scroll bar
// and "OK".
void installPlotOptionsWindow(MainWindow& window);

}  // namespace velmora::ui
