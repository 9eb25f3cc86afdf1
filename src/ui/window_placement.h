#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace velmora::ui {

class MainWindow;

// Where a window whose frame measures `size` opens on the screen's free area `screen`: at
// `preferred` when it covers none of `keepClear` there, else at the place nearest to it that
// covers the least of them (beside, above or below each of them, or in a corner of the screen).
// The window stays on the screen.
QPoint freePlace(const QRect& screen, QSize size, const std::vector<QRect>& keepClear,
                 QPoint preferred);

// What the screen of `window` leaves to windows (without the panels of the desktop), or a usual
// screen when it has none yet.
QRect screenArea(const QWidget& window);

// What a window's frame adds to its inside (title bar and borders), as the main window's shows
// it, or a usual frame before it has one.
QSize frameExtra(const QWidget& main);

// What a pointing window must leave uncovered on the main window: its menu bar, and its
// parameter dialog, through which the step between images is typed. Screen coordinates.
std::vector<QRect> mainWindowControls(MainWindow& main);

// The screen's free area for the pointing windows: what the main window's screen leaves to
// windows, below the main window's menu bar, which they must never cover.
QRect freeScreenArea(MainWindow& main);

// Places `window` (inside size `inside`) at the free place nearest to `preferred` (its frame's
// top left), clear of `keepClear`, on the screen of the main window.
void placeClear(QWidget& window, MainWindow& main, QSize inside,
                const std::vector<QRect>& keepClear, QPoint preferred);

}  // namespace velmora::ui
