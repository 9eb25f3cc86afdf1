#include "ui/graph_windows.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "analysis/time_graphs.h"
#include "core/control_keys.h"
#include "session/graph_fits.h"
#include "ui/main_window.h"
#include "ui/plot_fit_panel.h"
#include "ui/plot_window_placement.h"
#include "ui/widget_units.h"

namespace velmora::ui {

namespace {

constexpr ControlKey kWindowNames[] = {key::fenetre1, key::fenetre2};
constexpr ControlKey kLabelSuffixes[] = {key::lblechelle, key::lblt, key::Etiquette1, key::lblx,
                                         key::Etiquette2};

// The windows' grey background, &H00C0C0C0.
const QColor kGraphBackground(192, 192, 192);

// MS Sans Serif 8.25 bold, or the sans-serif face that stands for it on this system.
QFont graphWindowFont() {
    QFont font;
    font.setFamilies({"MS Sans Serif", "Arial"});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

}  // namespace

GraphPlot::GraphPlot(QtSurface& surface, QWidget* parent) : QWidget(parent), m_surface(surface) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(60, 60);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void GraphPlot::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawImage(QPoint(0, 0), m_surface.image());
    if (overlay) {
        p.setClipping(false);
        overlay(p);
    }
}

void GraphPlot::resizeEvent(QResizeEvent*) {
    m_surface.resizeImage(size(), devicePixelRatioF());
    emit resized();
}

GraphWindow::GraphWindow(MainWindow& main, int index)
    : GraphWindow(main, index, kWindowNames[index]) {}

GraphWindow::GraphWindow(MainWindow& main, int index, ControlKey name)
    : QWidget(&main,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_main(main),
      m_index(index),
      m_name(name),
      m_surface(QSize(170, 130)) {
    setObjectName(qs(m_name));
    setFont(graphWindowFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kGraphBackground);
    setPalette(pal);
    setAutoFillBackground(true);

    // The graph's 13 × 24 units fill the plot, whatever its shape.
    m_surface.setSquareUnits(false);
    m_surface.setBackColour(rgb(192, 192, 192));
    m_surface.clear();

    m_plot = new GraphPlot(m_surface, this);
    m_plot->setObjectName(qs(std::string(m_name.name()) + ".plot"));
    // What is drawn shows at the next paint; repaints coalesce however fast the points come.
    m_surface.onChanged = [this] { m_plot->update(); };
    connect(m_plot, &GraphPlot::resized, this, [this] {
        if (onResized) onResized(m_index);
        m_main.sync();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_plot, 1);

    // Under the plot: "Echelles :" on its own line, then the time and the value per unit.
    auto* scales = new QGridLayout;
    scales->setContentsMargins(4, 0, 4, 0);
    scales->setHorizontalSpacing(6);
    scales->setVerticalSpacing(0);
    for (ControlKey suffix : kLabelSuffixes) {
        auto* label = new QLabel(this);
        label->setObjectName(qs(ControlName::member(m_name, suffix)));
        m_labels[suffix] = label;
    }
    QFont underlined = font();
    underlined.setUnderline(true);
    m_labels[key::lblechelle]->setFont(underlined);
    scales->addWidget(m_labels[key::lblechelle], 0, 0, 1, 2);
    scales->addWidget(m_labels[key::lblt], 1, 0);
    scales->addWidget(m_labels[key::Etiquette1], 1, 1);
    scales->addWidget(m_labels[key::lblx], 2, 0);
    scales->addWidget(m_labels[key::Etiquette2], 2, 1);
    scales->setColumnStretch(1, 1);
    layout->addLayout(scales);
    // The θ(t) window's left button measures durations: its range is dragged with the right one.
    m_fitPanel = new PlotFitPanel(main, m_index, *this, *m_plot, m_surface, *layout,
                                  m_index != plot_window::kTheta);
    m_main.addSyncHook([this] {
        if (isVisible()) m_fitPanel->mirror();
    });
}

void GraphWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_placed && isVisible()) {
        m_main.controller().rememberPlotWindowSize(m_index, width(), height());
    }
}

QLabel* GraphWindow::label(const ControlName& suffix) const {
    auto it = m_labels.find(suffix);
    return it == m_labels.end() ? nullptr : it->second;
}

void GraphWindow::mirror() {
    const Presentation& view = m_main.controller().view();
    if (!view.has(m_name)) return;
    const ControlState& window = view[m_name];
    if (windowTitle() != qs(window.caption)) setWindowTitle(qs(window.caption));
    if (window.visible && !isVisible()) {
        if (!m_placed) {
            // The size the user last gave it, else a quarter of the screen, in the screen's free
            // space beside the main window and the other tool windows.
            const auto [w, h] = m_main.controller().plotWindowSize(m_index);
            const QSize size =
                plotWindowDefaultSize(m_main, QSize(w, h)).expandedTo(minimumSizeHint());
            resize(size);
            move(freePlaceFor(m_main, *this, size));
            m_placed = true;
        }
        show();
    } else if (!window.visible && isVisible()) {
        hide();
    }
}

void GraphWindow::closeEvent(QCloseEvent* event) {
    if (onClose) {
        onClose(m_index);
    } else {
        // Not connected to the graphs: the model still learns that the window is closed, so that
        // the next mirror does not open it again.
        m_main.controller().view()[m_name].visible = false;
    }
    event->accept();
    m_main.sync();
}

std::array<GraphWindow*, 2> installGraphWindows(MainWindow& main,
                                                std::function<void(int window)> onClose,
                                                std::function<void(int window)> onResized) {
    Presentation& view = main.controller().view();
    if (!view.has(kWindowNames[0])) defineGraphWindowControls(view);
    std::array<GraphWindow*, 2> windows{};
    for (int w = 0; w < 2; ++w) {
        auto* window = new GraphWindow(main, w);
        window->onClose = onClose;
        window->onResized = onResized;
        for (ControlKey suffix : kLabelSuffixes) {
            main.registerControl(ControlName::member(kWindowNames[w], suffix),
                                 window->label(suffix));
        }
        windows[static_cast<std::size_t>(w)] = window;
    }
    main.addSyncHook([windows] {
        for (GraphWindow* window : windows) window->mirror();
    });
    for (GraphWindow* window : windows) window->mirror();
    return windows;
}

}  // namespace velmora::ui
