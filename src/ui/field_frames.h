#pragma once

namespace velmora::ui {

class MainWindow;

// The buttons of the B frame `cadreB` ("+", "-", "*10", "/10", "<"/">", "OK") and the wiring of
// the friction frame (scroll bar `HScrollfrotte`, text box `Txth` with Enter, button
// `Cmdokfrotte`) to the field and force-law commands.
void installFieldFrames(MainWindow& window);

}  // namespace velmora::ui
