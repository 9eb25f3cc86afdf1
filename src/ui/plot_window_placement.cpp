#include "ui/plot_window_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace velmora::ui {

namespace {

QRect availableArea(const QWidget& main) {
    const QScreen* screen = main.screen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1600, 1000);
}

// How much of `r` the other visible tool windows of `main` cover, in square pixels.
long long coveredArea(const QWidget& main, const QWidget& window, const QRect& r) {
    long long covered = 0;
    for (const QWidget* other :
         main.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == &window || !other->isWindow() || !other->isVisible()) continue;
        const QRect overlap = r.intersected(other->frameGeometry());
        if (!overlap.isEmpty())
            covered += static_cast<long long>(overlap.width()) * overlap.height();
    }
    return covered;
}

}  // namespace

QSize plotWindowDefaultSize(const QWidget& main, QSize remembered) {
    const QRect screen = availableArea(main);
    if (remembered.width() > 0 && remembered.height() > 0) {
        return remembered.boundedTo(screen.size());
    }
    return QSize(screen.width() / 2, screen.height() / 2);
}

QPoint freePlaceFor(const QWidget& main, const QWidget& window, QSize size) {
    const QRect screen = availableArea(main);
    const QRect frame = main.frameGeometry();
    // The window frame's title bar and borders around the client size.
    const QSize outer = size + QSize(8, 32);
    std::vector<QPoint> candidates;
    if (screen.right() - frame.right() >= outer.width()) {
        candidates.emplace_back(frame.right() + 1, std::max(screen.top(), frame.top()));
    }
    if (screen.bottom() - frame.bottom() >= outer.height()) {
        candidates.emplace_back(std::max(screen.left(), frame.left()), frame.bottom() + 1);
    }
    const int right = screen.right() + 1 - outer.width();
    const int bottom = screen.bottom() + 1 - outer.height();
    candidates.emplace_back(right, screen.top());
    candidates.emplace_back(right, bottom);
    candidates.emplace_back(screen.left(), bottom);
    candidates.emplace_back(screen.left(), screen.top());
    QPoint best = candidates.front();
    long long bestCovered = -1;
    for (const QPoint& p : candidates) {
        const long long covered = coveredArea(main, window, QRect(p, outer));
        if (bestCovered < 0 || covered < bestCovered) {
            best = p;
            bestCovered = covered;
        }
        if (covered == 0) break;
    }
    return best;
}

}  // namespace velmora::ui
