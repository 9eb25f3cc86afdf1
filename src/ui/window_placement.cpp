/*
 * Chooses where a window goes so that it covers as little as possible of given rectangles.
 * freePlace scores candidate corners beside each rectangle and at the screen's corners.
 * freeScreenArea gives the usable area below the main menu bar, and frameExtra gives the size the
 * window manager adds around a window. placeClear combines them to move a window.
 */
#include "ui/window_placement.h"

#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/control_keys.h"
#include "ui/main_window.h"

namespace velmora::ui {

namespace {

// A frame's usual title bar and borders, for a window manager that gave the main window none.
constexpr int kUsualTitleBar = 28;
// These are used when the main window's frame adds less than half a usual title bar in height.
constexpr int kUsualBorder = 4;

long long overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    // The result is an area in pixels, with 0 for no overlap; long long keeps the product of large
    // sides from overflowing.
    return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

QPoint keptOnScreen(QPoint p, QSize size, const QRect& screen) {
    // A window larger than the screen is pinned to the screen's left or top edge.
    const int right = std::max(screen.left(), screen.left() + screen.width() - size.width());
    const int bottom = std::max(screen.top(), screen.top() + screen.height() - size.height());
    return {std::clamp(p.x(), screen.left(), right), std::clamp(p.y(), screen.top(), bottom)};
}

}  // namespace

QPoint freePlace(const QRect& screen, QSize size, const std::vector<QRect>& keepClear,
                 QPoint preferred) {
    // Besides the preferred point, each rectangle adds 12 candidates: x right of it, left of it or
    // at the preferred x, combined with y below it, above it, at the preferred y or level with its
    // top. The screen's four corners come last.
    std::vector<QPoint> candidates{preferred};
    const int w = size.width(), h = size.height();
    for (const QRect& r : keepClear) {
        const int beside[] = {r.left() + r.width(), r.left() - w, preferred.x()};
        const int level[] = {r.top() + r.height(), r.top() - h, preferred.y(), r.top()};
        for (int x : beside) {
            for (int y : level) candidates.emplace_back(x, y);
        }
    }
    for (int x : {screen.left(), screen.left() + screen.width() - w}) {
        for (int y : {screen.top(), screen.top() + screen.height() - h})
            candidates.emplace_back(x, y);
    }
    // Ties in covered area go to the candidate nearer the preferred point (squared distance);
    // among equal ones, the earliest in the list wins.
    QPoint best = keptOnScreen(preferred, size, screen);
    long long bestCovered = std::numeric_limits<long long>::max();
    long long bestDistance = std::numeric_limits<long long>::max();
    for (QPoint c : candidates) {
        c = keptOnScreen(c, size, screen);
        const QRect frame(c, size);
        long long covered = 0;
        for (const QRect& r : keepClear) covered += overlap(frame, r);
        const long long dx = c.x() - preferred.x(), dy = c.y() - preferred.y();
        const long long distance = dx * dx + dy * dy;
        if (covered < bestCovered || (covered == bestCovered && distance < bestDistance)) {
            best = c;
            bestCovered = covered;
            bestDistance = distance;
        }
    }
    return best;
}

QRect screenArea(const QWidget& window) {
    const QScreen* screen = window.screen();
    // Without a screen, a 1600 by 1000 area is assumed.
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1600, 1000);
}

QSize frameExtra(const QWidget& main) {
    const QSize extra = main.frameGeometry().size() - main.geometry().size();
    // A framed window's real extra size is used, for example 8 by 32; an unframed one reports 0 in
    // height and gets 8 by 32 from the usual values.
    if (extra.height() >= kUsualTitleBar / 2) return extra;
    return {2 * kUsualBorder, kUsualTitleBar + kUsualBorder};
}

std::vector<QRect> mainWindowControls(MainWindow& main) {
    std::vector<QRect> controls;
    const QMenuBar* bar = main.menuBar();
    controls.emplace_back(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    if (const QWidget* tab = main.control(key::SSTab)) {
        controls.emplace_back(tab->mapToGlobal(QPoint(0, 0)), tab->size());
    }
    return controls;
}

QRect freeScreenArea(MainWindow& main) {
    QRect area = screenArea(main);
    const QMenuBar* bar = main.menuBar();
    int belowBar = bar->mapToGlobal(QPoint(0, bar->height())).y();
    // Before the window manager has framed the main window (a file opened from the command line
    // at start-up), its title bar will still push the menu bar down.
    if (main.frameGeometry().top() == main.geometry().top()) belowBar += frameExtra(main).height();
    // The top moves down only when the bar's bottom lies inside the screen area.
    if (belowBar > area.top() && belowBar < area.bottom()) area.setTop(belowBar);
    return area;
}

void placeClear(QWidget& window, MainWindow& main, QSize inside,
                const std::vector<QRect>& keepClear, QPoint preferred) {
    // The frame's extra size is added, so the whole framed window is kept on the free area and
    // scored for overlap.
    window.move(freePlace(freeScreenArea(main), inside + frameExtra(main), keepClear, preferred));
}

}  // namespace velmora::ui
