/*
 * Converts between twips and a widget's pixels at its logical horizontal resolution (96 dpi when
 * it reports none), and maps Qt mouse buttons to the commands' codes.
 */
#include "ui/widget_units.h"

#include <QWidget>
#include <cmath>

namespace velmora::ui {

namespace {

double dpiOf(const QWidget* widget) {
    return widget->logicalDpiX() > 0 ? widget->logicalDpiX() : 96;
}

}  // namespace

int twipsToPixels(const QWidget* widget, double twips) {
    return static_cast<int>(std::lround(twips * dpiOf(widget) / 1440.0));
}

double pixelsToTwips(const QWidget* widget, double pixels) {
    return pixels * 1440.0 / dpiOf(widget);
}

int buttonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            // Left, and any button not named above, give 1.
            return 1;
    }
}

}  // namespace velmora::ui
