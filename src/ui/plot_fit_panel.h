#pragma once

#include <QObject>
#include <QPointF>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QMenuBar;
class QPainter;
class QVBoxLayout;
class QWidget;

namespace velmora::ui {

class MainWindow;
class GraphPlot;
class QtSurface;

// What every window that plots against time adds to its plot: numbers on its axes, a crosshair
// with the time and value under the pointer, and the "Modélisation" menu whose fit is drawn over
// the points, its result shown under the plot and copied as text. A range of times is chosen by
// dragging across the graph (with the right button where the left one already measures).
class PlotFitPanel : public QObject {
    Q_OBJECT
public:
    // `window` is the plot window's number (plot_window::kFirst … kEnergy); the menu bar goes on
    // top of `layout`, the result and the readout under it.
    PlotFitPanel(MainWindow& main, int window, QWidget& host, GraphPlot& plot, QtSurface& surface,
                 QVBoxLayout& layout, bool leftButtonSelects);

    QLabel* resultLabel() const { return m_result; }
    QLabel* readoutLabel() const { return m_readout; }
    QMenuBar* menuBar() const { return m_menuBar; }
    // The result shown again after a command or a new run.
    void mirror();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintOverlay(QPainter& painter);
    void fitCommand(const std::function<void()>& command);
    void showReadout(QPointF pixel);
    std::string numberText(double value) const;

    MainWindow& m_main;
    int m_window;
    GraphPlot& m_plot;
    QtSurface& m_surface;
    bool m_leftButtonSelects;
    QMenuBar* m_menuBar = nullptr;
    QLabel* m_result = nullptr;
    QLabel* m_readout = nullptr;
    std::optional<QPointF> m_hover;    // the pointer over the plot, in pixels
    std::optional<double> m_dragFrom;  // the range being dragged, in graph units across
    double m_dragTo = 0;
};

}  // namespace velmora::ui
