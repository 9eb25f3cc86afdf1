#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace velmora::ui {

// The size a window that plots against time opens at: the one the user last gave it, or about a
// quarter of the screen, so that a class reads it from the back of the room.
QSize plotWindowDefaultSize(const QWidget& main, QSize remembered);

// Where a tool window of `main` whose inside measures `size` opens: beside the main window when the
// screen has room there, else at the place nearest to it that covers the least of the main window
// and the other open tool windows.
QPoint freePlaceFor(const QWidget& main, const QWidget& window, QSize size);

}  // namespace velmora::ui
