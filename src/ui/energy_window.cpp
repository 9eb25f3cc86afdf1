#include "ui/energy_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/control_keys.h"
#include "session/graph_fits.h"
#include "ui/graph_windows.h"
#include "ui/main_window.h"
#include "ui/plot_fit_panel.h"
#include "ui/plot_window_placement.h"
#include "ui/widget_units.h"

namespace velmora::ui {

namespace {

// A white window, so that the coloured bars and the black time axis stand out.
const QColor kBackground(255, 255, 255);
// The size of the surface before the window first opens (pixels); the window then takes its
// own size and is drawn again at it.
const QSize kSize(420, 320);

}  // namespace

EnergyWindow::EnergyWindow(MainWindow& main)
    : QWidget(&main,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_main(main),
      m_surface(kSize) {
    setObjectName("énergie");
    setWindowTitle("Energies");
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    setPalette(pal);
    setAutoFillBackground(true);

    // The window's coordinate system, −1 to 11 across and 13 to −1 down, fills the plot.
    m_surface.setSquareUnits(false);
    m_surface.setBackColour(rgb(255, 255, 255));
    m_surface.clear();
    m_plot = new GraphPlot(m_surface, this);
    m_plot->setObjectName("énergie.plot");
    m_surface.onChanged = [this] { m_plot->update(); };

    // The tooltips say what the axes measure: the energy near the top left, the time step near
    // the bottom right.
    m_energyLabel = new QLabel("E", this);
    m_energyLabel->setObjectName("énergie.lblaidey");
    m_timeLabel = new QLabel("t", this);
    m_timeLabel->setObjectName("énergie.lblaidex");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    auto* top = new QHBoxLayout;
    top->addWidget(m_energyLabel);
    top->addStretch(1);
    layout->addLayout(top);
    layout->addWidget(m_plot, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_timeLabel);
    layout->addLayout(bottom);

    m_fitPanel =
        new PlotFitPanel(main, plot_window::kEnergy, *this, *m_plot, m_surface, *layout, true);
    // A new size draws the bars again at that size, while the window is open.
    connect(m_plot, &GraphPlot::resized, this, [this] {
        m_main.controller().energyWindowResized();
        m_main.sync();
    });
    main.addSyncHook([this] {
        if (isVisible()) m_fitPanel->mirror();
    });
    m_surface.resizeImage(kSize, devicePixelRatioF());
    m_surface.clear();
}

void EnergyWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_placed && isVisible()) {
        m_main.controller().rememberPlotWindowSize(plot_window::kEnergy, width(), height());
    }
}

void EnergyWindow::mirror() {
    const Presentation& view = m_main.controller().view();
    const ControlState& window = view[key::énergie];
    if (windowTitle() != qs(window.caption)) setWindowTitle(qs(window.caption));
    const QString energyTip = qs(view[ControlName::member(key::énergie, key::lblaidey)].caption);
    const QString timeTip = qs(view[ControlName::member(key::énergie, key::lblaidex)].caption);
    if (m_energyLabel->toolTip() != energyTip) m_energyLabel->setToolTip(energyTip);
    if (m_timeLabel->toolTip() != timeTip) m_timeLabel->setToolTip(timeTip);
    if (window.visible && !isVisible()) {
        if (!m_placed) {
            const auto [w, h] = m_main.controller().plotWindowSize(plot_window::kEnergy);
            const QSize size = plotWindowDefaultSize(m_main, QSize(w, h));
            resize(size);
            move(freePlaceFor(m_main, *this, size));
            m_placed = true;
        }
        show();
    } else if (!window.visible && isVisible()) {
        hide();
    }
}

void EnergyWindow::closeEvent(QCloseEvent* event) {
    m_main.controller().view()[key::énergie].visible = false;
    event->accept();
}

EnergyWindow* installEnergyWindow(MainWindow& main) {
    auto* window = new EnergyWindow(main);
    main.controller().attachEnergySurface(window->surface());
    main.addSyncHook([window] { window->mirror(); });
    return window;
}

}  // namespace velmora::ui
