#pragma once

#include <QWidget>

#include "qtgui/qt_surface.h"

class QLabel;

namespace velmora::ui {

class MainWindow;
class GraphPlot;
class PlotFitPanel;

// The energy window `énergie` ("Energies"): a tool window over the main window with the bars of
// the energies over time. Two small labels, near the top left and the bottom right, carry the
// scales in their tooltips. It mirrors its controls of the presentation model; its close box
// tells the model.
class EnergyWindow : public QWidget {
    Q_OBJECT
public:
    explicit EnergyWindow(MainWindow& main);

    QtSurface& surface() { return m_surface; }
    GraphPlot* plot() const { return m_plot; }
    QLabel* timeLabel() const { return m_timeLabel; }
    QLabel* energyLabel() const { return m_energyLabel; }

    void mirror();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    MainWindow& m_main;
    QtSurface m_surface;
    GraphPlot* m_plot = nullptr;
    QLabel* m_energyLabel = nullptr;  // `lblaidey`
    QLabel* m_timeLabel = nullptr;    // `lblaidex`
    PlotFitPanel* m_fitPanel = nullptr;
    bool m_placed = false;
};

// Creates the energy window, gives its surface to the controller and keeps it mirrored.
EnergyWindow* installEnergyWindow(MainWindow& main);

}  // namespace velmora::ui
