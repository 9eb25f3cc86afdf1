#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "core/control_keys.h"
#include "qtgui/qt_surface.h"

class QLabel;
class QPainter;

namespace velmora::ui {

class MainWindow;
class PlotFitPanel;

// The picture of a graph window: shows its surface's image, which keeps what was drawn.
class GraphPlot : public QWidget {
    Q_OBJECT
public:
    GraphPlot(QtSurface& surface, QWidget* parent);

    // Painted over the picture, in the widget's pixels: the axes' numbers, a fit, the pointer's
    // crosshair. The picture itself keeps the points as they were drawn.
    std::function<void(QPainter&)> overlay;

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QtSurface& m_surface;
};

// A time-graph window, `fenetre1` or `fenetre2`: a small tool window over the main window, grey,
// with its plot and, under it, the scale labels "Echelles :", "t(s) :" with `Etiquette1` and
// `lblx` with `Etiquette2`. It mirrors its controls of the presentation model; its close box and
// its resizes are passed on to the callbacks.
class GraphWindow : public QWidget {
    Q_OBJECT
public:
    // `index` 0 is fenetre1, 1 fenetre2.
    GraphWindow(MainWindow& main, int index);
    // A window of the same layout mirroring the control `name`; `index` is what its callbacks
    // receive.
    GraphWindow(MainWindow& main, int index, ControlKey name);

    int index() const { return m_index; }
    // The window's drawing surface, in the graph's stretched coordinate system.
    QtSurface& surface() { return m_surface; }
    GraphPlot* plot() const { return m_plot; }
    // One of "lblechelle", "lblt", "Etiquette1", "lblx", "Etiquette2".
    QLabel* label(const ControlName& suffix) const;
    PlotFitPanel* fitPanel() const { return m_fitPanel; }

    // Shows, hides, titles and places the window as the model says; the labels follow through
    // the main window's controls.
    void mirror();

    // The close box was used (the model is told by the callback, then mirrored).
    std::function<void(int window)> onClose;
    // The plot changed size: its surface was resized and must be drawn again.
    std::function<void(int window)> onResized;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A size the user gives the window is remembered in the settings.
    void resizeEvent(QResizeEvent* event) override;

private:
    MainWindow& m_main;
    int m_index;
    PlotFitPanel* m_fitPanel = nullptr;
    ControlKey m_name;
    QtSurface m_surface;
    GraphPlot* m_plot = nullptr;
    std::map<ControlName, QLabel*> m_labels;
    bool m_placed = false;
};

// Creates fenetre1 and fenetre2 as tool windows of the main window (object names "fenetre1",
// "fenetre2"), defines their controls in the model unless they are defined already, registers
// their labels as controls of the main window and mirrors them after every event. `onClose` and
// `onResized` receive the window's index (0 or 1).
std::array<GraphWindow*, 2> installGraphWindows(MainWindow& main,
                                                std::function<void(int window)> onClose,
                                                std::function<void(int window)> onResized);

}  // namespace velmora::ui
