#include "ui/energy_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/graph_windows.h"
#include "ui/main_window.h"
#include "ui/widget_units.h"

namespace velmora::ui {

namespace {

// A white window, so that the coloured bars and the black time axis stand out.
const QColor kBackground(255, 255, 255);
// Where the window opens, from the main window's client area, and its size (pixels).
const QPoint kOffset(520, 120);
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

    // The drawing is made once per command, for the plot's size: the window keeps that size, and
    // the plot's image has it before anything is drawn, shown or not.
    setFixedSize(kSize);
    layout->activate();
    m_surface.resizeImage(m_plot->size(), devicePixelRatioF());
    m_surface.clear();
}

void EnergyWindow::mirror() {
    const Presentation& view = m_main.controller().view();
    const ControlState& window = view["énergie"];
    if (windowTitle() != qs(window.caption)) setWindowTitle(qs(window.caption));
    const QString energyTip = qs(view["énergie.lblaidey"].caption);
    const QString timeTip = qs(view["énergie.lblaidex"].caption);
    if (m_energyLabel->toolTip() != energyTip) m_energyLabel->setToolTip(energyTip);
    if (m_timeLabel->toolTip() != timeTip) m_timeLabel->setToolTip(timeTip);
    if (window.visible && !isVisible()) {
        if (!m_placed) {
            const QWidget* client = m_main.centralWidget();
            const QPoint origin =
                client ? client->mapToGlobal(QPoint(0, 0)) : m_main.geometry().topLeft();
            move(origin + kOffset);
            m_placed = true;
        }
        show();
    } else if (!window.visible && isVisible()) {
        hide();
    }
}

void EnergyWindow::closeEvent(QCloseEvent* event) {
    m_main.controller().view()["énergie"].visible = false;
    event->accept();
}

EnergyWindow* installEnergyWindow(MainWindow& main) {
    auto* window = new EnergyWindow(main);
    main.controller().attachEnergySurface(window->surface());
    main.addSyncHook([window] { window->mirror(); });
    return window;
}

}  // namespace velmora::ui
