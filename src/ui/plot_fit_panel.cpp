/*
 * Adds a fitting menu, a result label, a pointer readout and a painted overlay to one time plot,
 * and drives them all through the main controller by the plot window's number. Menu commands and a
 * finished drag go through fitCommand, which runs the controller call, syncs the main window and
 * repaints the plot. mirror copies the controller's fit lines into the result label. The event
 * filter on the plot tracks the pointer for the readout and the crosshair, and turns a press, drag
 * and release into a range in graph units. paintOverlay, set as the plot's overlay callback, draws
 * graduations, the chosen and dragged ranges, the fitted curve and the crosshair from the
 * controller's current axes and fit.
 */
#include "ui/plot_fit_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "fitting/fit_models.h"
#include "qtgui/qt_surface.h"
#include "session/graph_fits.h"
#include "ui/graph_windows.h"
#include "ui/main_window.h"
#include "ui/widget_units.h"

namespace velmora::ui {

namespace {

// The graph units of the windows' axes: time from 0 to 10 across; values from −10 to 10 up (0 to
// 10 in the energy window), numbered every other unit.
constexpr int kTimeUnits = 10;
constexpr int kNumberStep = 2;
// Samples of a fitted curve per pixel across the plot: a fast oscillation over a long run stays
// a curve, not a few straight strokes.
constexpr int kSamplesPerPixel = 2;
// A drag shorter than this (pixels) is a click, not a range.
constexpr double kLeastDrag = 4;

// A little transparent, so that the points stay visible under the curve.
const QColor kFitColour(200, 0, 0, 170);
const QColor kGridColour(150, 150, 150);
const QColor kNumberColour(0, 0, 0);
const QColor kRangeColour(255, 255, 0, 70);
const QColor kCrosshairColour(60, 60, 60);

// 1, 2 or 5 times a power of ten, the nearest above `raw`.
double roundStep(double raw) {
    // Zero, negative values, NaN (which fails raw > 0) and infinity all give a step of 1, so log10
    // is never taken of them.
    if (!(raw > 0) || !std::isfinite(raw)) return 1;
    // The power of ten at or below raw, and the mantissa m in [1, 10). For raw = 0.14:
    // floor(log10) is −1, power 0.1, m 1.4, giving a step of 0.2. For raw = 700: power 100, m 7,
    // giving 1000.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double m = raw / power;
    return (m <= 1 ? 1 : m <= 2 ? 2 : m <= 5 ? 5 : 10) * power;
}

}  // namespace

// The panel is parented to host and is deleted with it. The references it keeps to main, plot and
// surface must stay valid for as long as the panel lives.
PlotFitPanel::PlotFitPanel(MainWindow& main, int window, QWidget& host, GraphPlot& plot,
                           QtSurface& surface, QVBoxLayout& layout, bool leftButtonSelects)
    : QObject(&host),
      m_main(main),
      m_window(window),
      m_plot(plot),
      m_surface(surface),
      m_leftButtonSelects(leftButtonSelects) {
    m_menuBar = new QMenuBar(&host);
    m_menuBar->setObjectName(host.objectName() + ".modelisation");
    QMenu* menu = m_menuBar->addMenu("&Modélisation");
    MainController& controller = main.controller();
    // One action per fit model. The kind is copied into the lambda, so each action sends its own
    // model.
    for (const fitting::ModelDescription& model : fitting::fitModels()) {
        QAction* action = menu->addAction(QString::fromUtf8(model.title));
        const fitting::ModelKind kind = model.kind;
        connect(action, &QAction::triggered, this, [this, &controller, kind] {
            fitCommand([this, &controller, kind] { controller.graphFitCommand(m_window, kind); });
        });
    }
    menu->addSeparator();
    // A disabled action serves only as a hint. Its wording depends on which button drags a range.
    QAction* hint = menu->addAction(leftButtonSelects ? "Intervalle : tirer sur le graphique"
                                                      : "Intervalle : tirer avec le bouton droit");
    hint->setEnabled(false);
    connect(menu->addAction("Sur &tous les points"), &QAction::triggered, this,
            [this, &controller] {
                fitCommand([this, &controller] { controller.graphFitAllPoints(m_window); });
            });
    menu->addSeparator();
    QAction* copy = menu->addAction("&Copier le résultat");
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    // Adding the action to the host as well lets Ctrl+C fire whenever the host's window is active,
    // even with the menu closed.
    host.addAction(copy);
    // Copying changes no state, so it bypasses fitCommand and triggers no sync or repaint. Each
    // line ends in a newline. With no lines, the clipboard keeps what it had.
    connect(copy, &QAction::triggered, this, [this, &controller] {
        const std::vector<std::string> lines = controller.graphFitLines(m_window);
        QString text;
        for (const std::string& line : lines) text += qs(line) + "\n";
        if (!text.isEmpty()) QApplication::clipboard()->setText(text);
    });
    connect(menu->addAction("&Supprimer la modélisation"), &QAction::triggered, this,
            [this, &controller] {
                fitCommand([this, &controller] { controller.graphFitRemove(m_window); });
            });
    layout.setMenuBar(m_menuBar);

    m_result = new QLabel(&host);
    m_result->setObjectName(host.objectName() + ".resultat");
    // The result text can be selected with the mouse. It stays hidden until mirror finds text to
    // show.
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_result->setWordWrap(true);
    m_result->hide();
    m_readout = new QLabel(&host);
    m_readout->setObjectName(host.objectName() + ".lecture");
    layout.addWidget(m_result);
    layout.addWidget(m_readout);

    // Mouse tracking makes MouseMove arrive with no button held, which the readout and the
    // crosshair need.
    plot.setMouseTracking(true);
    plot.setCursor(Qt::CrossCursor);
    plot.installEventFilter(this);
    plot.overlay = [this](QPainter& painter) { paintOverlay(painter); };
}

// The controller call comes first, so the sync and the repaint that follow both see the new fit.
void PlotFitPanel::fitCommand(const std::function<void()>& command) {
    command();
    m_main.sync();
    m_plot.update();
}

void PlotFitPanel::mirror() {
    const std::vector<std::string> lines = m_main.controller().graphFitLines(m_window);
    QString text;
    // Lines are joined with newlines between them and none after the last, unlike the clipboard
    // text. The label is set only when the text differs.
    for (const std::string& line : lines) text += (text.isEmpty() ? "" : "\n") + qs(line);
    if (m_result->text() != text) m_result->setText(text);
    m_result->setVisible(!text.isEmpty());
    m_plot.update();
}

std::string PlotFitPanel::numberText(double value) const {
    char text[32];
    // The graduations fall on round numbers: four figures show them whole.
    if (std::fabs(value) < 1e-12) value = 0;
    // Four significant figures with trailing zeros dropped: 0.5 gives "0.5", 12500 gives
    // "1.25e+04".
    std::snprintf(text, sizeof text, "%.4g", value);
    std::string s = text;
    // Only the decimal point is swapped. With a comma separator, "0.5" becomes "0,5"; exponents
    // contain no '.'.
    const char separator = m_main.controller().state().decimalSeparator();
    for (char& c : s) {
        if (c == '.') c = separator;
    }
    return s;
}

void PlotFitPanel::showReadout(QPointF pixel) {
    MainController& controller = m_main.controller();
    const GraphAxes axes = controller.graphAxes(m_window);
    // Before the axes are scaled, there is nothing to read, so the readout is blank.
    if (!axes.scaled) {
        m_readout->clear();
        return;
    }
    // The time is offset by timeAtZero; the value has no offset. With units.x = 4, timeAtZero 1
    // and timePerUnit 0.5, t = 3.
    const QPointF units = m_surface.toUnits(pixel);
    const double t = axes.timeAtZero + units.x() * axes.timePerUnit;
    const double v = units.y() * axes.valuePerUnit;
    m_readout->setText(qs("t = " + numberText(t) + " s    " + axes.name + " = " + numberText(v) +
                          " " + axes.unit));
}

bool PlotFitPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only the plot's own events are handled here.
    if (watched != &m_plot) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            m_hover = mouse->position();
            showReadout(mouse->position());
            // The drag end follows the pointer only while a drag is under way.
            if (m_dragFrom) m_dragTo = m_surface.toUnits(mouse->position()).x();
            m_plot.update();
            // The θ(t) window's own pointer reads the same moves.
            return m_dragFrom.has_value() && !m_leftButtonSelects &&
                   (mouse->buttons() & Qt::RightButton);
        }
        // Returning false lets the plot see the Leave as well.
        case QEvent::Leave:
            m_hover.reset();
            m_readout->clear();
            m_plot.update();
            return false;
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The right button always selects. The left one selects only when leftButtonSelects is
            // set. Other presses, and any press while the axes are unscaled, pass through to the
            // plot.
            const bool selects = mouse->button() == Qt::RightButton ||
                                 (m_leftButtonSelects && mouse->button() == Qt::LeftButton);
            if (!selects || !m_main.controller().graphAxes(m_window).scaled) return false;
            m_dragFrom = m_surface.toUnits(mouse->position()).x();
            m_dragTo = *m_dragFrom;
            // Swallowing the press keeps the plot's own handling from acting on it.
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (!m_dragFrom) return false;
            auto* mouse = static_cast<QMouseEvent*>(event);
            const double from = *m_dragFrom;
            m_dragTo = m_surface.toUnits(mouse->position()).x();
            // The drag is cleared before the command runs, so its band is not painted again.
            m_dragFrom.reset();
            // The drag length is converted to pixels. With 0.02 units per pixel, a 0.05-unit drag
            // is 2.5 pixels, below kLeastDrag, so it counts as a click: nothing is fitted and the
            // plot is only repainted. from may exceed to.
            const double pixels = std::fabs(m_dragTo - from) / m_surface.unitsPerPixel();
            if (pixels >= kLeastDrag) {
                const double to = m_dragTo;
                fitCommand(
                    [this, from, to] { m_main.controller().graphFitRange(m_window, from, to); });
            }
            m_plot.update();
            return true;
        }
        default:
            return false;
    }
}

void PlotFitPanel::paintOverlay(QPainter& painter) {
    MainController& controller = m_main.controller();
    const GraphAxes axes = controller.graphAxes(m_window);
    // The overlay covers the plot's whole widget area, in its own pixels.
    const QRectF area(QPointF(0, 0), QSizeF(m_plot.size()));
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Maps graph units, a across and b up, to plot pixels.
    auto at = [this](double a, double b) { return m_surface.toPixels(a, b); };
    const bool energy = m_window == plot_window::kEnergy;
    // The time axis runs along b = 0 in every window; the value axis up from a = 0.
    const int lowest = energy ? 0 : -10;
    if (axes.scaled) {
        QFont font = m_plot.font();
        font.setBold(false);
        painter.setFont(font);
        const QFontMetrics metrics(font);
        QPen grid(kGridColour, 1, Qt::DotLine);
        // The graduations, in graph units: every other unit where a unit stands for a round
        // step (1, 2 or 5 times a power of ten); round steps of their own in the energy window,
        // whose units span the run and the largest energy.
        auto graduations = [energy](double low, double high, double perUnit, double offset) {
            std::vector<double> units;
            if (!energy) {
                // Outside the energy window, graduations fall on integer units two apart: 0, 2 …
                // 10 across and −10, −8 … 10 up.
                for (int k = static_cast<int>(low); k <= high; k += kNumberStep) units.push_back(k);
                return units;
            }
            // The step is a round value spanning about two units. With perUnit 0.3 and offset 0
            // over units 0 to 10, the raw 0.6 rounds to 1, giving values 0, 1, 2, 3 at units 0,
            // 3.33, 6.67, 10. The 1e-9 margins keep a value that falls exactly on a bound from
            // being dropped by rounding.
            const double step = roundStep(kNumberStep * perUnit);
            const double first = std::ceil((offset + low * perUnit) / step - 1e-9) * step;
            for (double v = first; (v - offset) / perUnit <= high + 1e-9; v += step) {
                units.push_back((v - offset) / perUnit);
            }
            return units;
        };
        for (double k : graduations(0, kTimeUnits, axes.timePerUnit, axes.timeAtZero)) {
            const QPointF p = at(k, 0);
            // The first time mark gets no grid line, since it lies on the value axis, but it is
            // still numbered.
            if (k > 1e-9) {
                painter.setPen(grid);
                painter.drawLine(at(k, lowest), at(k, 10));
            }
            const QString text = qs(numberText(axes.timeAtZero + k * axes.timePerUnit));
            painter.setPen(kNumberColour);
            const double w = metrics.horizontalAdvance(text);
            // Each number is centred under its mark, one ascent plus 4 pixels below the time axis.
            painter.drawText(QPointF(p.x() - w / 2, p.y() + metrics.ascent() + 4), text);
        }
        for (double k : graduations(lowest, 10, axes.valuePerUnit, 0)) {
            // The zero value lies on the time axis, which carries its own numbers.
            if (std::fabs(k) < 1e-9) continue;
            const QPointF p = at(0, k);
            painter.setPen(grid);
            painter.drawLine(p, at(kTimeUnits, k));
            const QString text = qs(numberText(k * axes.valuePerUnit));
            painter.setPen(kNumberColour);
            const double w = metrics.horizontalAdvance(text);
            // The energy window keeps its left margin for its legend: its numbers go right.
            const double x = energy ? at(kTimeUnits, 0).x() + 8 : std::max(1.0, p.x() - w - 4);
            painter.drawText(QPointF(x, p.y() + metrics.ascent() / 2.0), text);
        }
    }
    const GraphFit& fit = controller.graphFit(m_window);
    // The inverse of t = timeAtZero + a × timePerUnit.
    auto unitsOf = [&axes](double t) { return (t - axes.timeAtZero) / axes.timePerUnit; };
    // The chosen range, and the one being dragged.
    auto band = [&](double a0, double a1, const QColor& colour) {
        const double x0 = at(std::min(a0, a1), 0).x(), x1 = at(std::max(a0, a1), 0).x();
        painter.fillRect(QRectF(x0, area.top(), x1 - x0, area.height()), colour);
    };
    // A band is drawn only for a fit that uses a chosen range rather than all points.
    if (axes.scaled && fit.on && !fit.range.all) {
        band(unitsOf(fit.range.from), unitsOf(fit.range.to), kRangeColour);
    }
    if (m_dragFrom) band(*m_dragFrom, m_dragTo, kRangeColour);
    if (axes.scaled && fit.on && fit.fitted) {
        // Over the times fitted, not beyond them.
        const double a0 = unitsOf(fit.firstTime), a1 = unitsOf(fit.lastTime);
        QPainterPath path;
        bool started = false;
        // At least 2 samples. A 400-pixel-wide plot gets 800 segments.
        const int samples = std::max(2, kSamplesPerPixel * m_plot.width());
        for (int k = 0; k <= samples; ++k) {
            const double a = a0 + (a1 - a0) * k / samples;
            const double t = axes.timeAtZero + a * axes.timePerUnit;
            const double b =
                fitting::evaluateModel(fit.result.kind, fit.result.values, t) / axes.valuePerUnit;
            // A non-finite point, or one more than 100 units out (ten times the axis span), breaks
            // the path. A pole or an overflow then leaves a gap instead of a long stroke, and the
            // next good point starts a new subpath.
            if (!std::isfinite(b) || std::fabs(b) > 100) {
                started = false;
                continue;
            }
            const QPointF p = at(a, b);
            if (started) {
                path.lineTo(p);
            } else {
                path.moveTo(p);
                started = true;
            }
        }
        // Clipping keeps a curve near the limit of 100 units from spilling outside the plot area.
        painter.setClipRect(area);
        painter.setPen(QPen(kFitColour, 1.5));
        painter.drawPath(path);
    }
    // The crosshair is drawn only while the pointer is inside the plot.
    if (m_hover && area.contains(*m_hover)) {
        painter.setPen(QPen(kCrosshairColour, 1, Qt::DashLine));
        painter.drawLine(QPointF(area.left(), m_hover->y()), QPointF(area.right(), m_hover->y()));
        painter.drawLine(QPointF(m_hover->x(), area.top()), QPointF(m_hover->x(), area.bottom()));
    }
}

}  // namespace velmora::ui
