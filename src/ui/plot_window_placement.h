#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace velmora::ui {

// The size a window that plots against time opens at: the one the user last gave it, or about a
// quarter of the screen, so that a class reads it from the back of the room.
QSize plotWindowDefaultSize(const QWidget& main, QSize remembered);

// Where a tool window of `main` of that size opens: beside the main window when the screen has
// room there, else in the corner of the screen that covers the fewest other open tool windows
// (right-hand corners first, away from the menus and the parameters on the left).
QPoint freePlaceFor(const QWidget& main, const QWidget& window, QSize size);

}  // namespace velmora::ui
