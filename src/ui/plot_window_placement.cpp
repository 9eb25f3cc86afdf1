#include "ui/plot_window_placement.h"

#include <QWidget>
#include <algorithm>
#include <vector>

#include "ui/window_placement.h"

namespace velmora::ui {

QSize plotWindowDefaultSize(const QWidget& main, QSize remembered) {
    const QRect screen = screenArea(main);
    if (remembered.width() > 0 && remembered.height() > 0) {
        return remembered.boundedTo(screen.size());
    }
    return QSize(screen.width() / 2, screen.height() / 2);
}

QPoint freePlaceFor(const QWidget& main, const QWidget& window, QSize size) {
    const QRect frame = main.frameGeometry();
    // The main window and the other tool windows already open are kept clear; the window goes
    // beside the main window when the screen has room there, else as near to it as it can.
    std::vector<QRect> keepClear{frame};
    for (const QWidget* other :
         main.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == &window || !other->isWindow() || !other->isVisible()) continue;
        keepClear.push_back(other->frameGeometry());
    }
    const QRect screen = screenArea(main);
    const QPoint beside(frame.right() + 1, std::max(screen.top(), frame.top()));
    return freePlace(screen, size + frameExtra(main), keepClear, beside);
}

}  // namespace velmora::ui
