/*
 * Builds the plot-options tool window and keeps it in step with the controller's view. Each widget
 * forwards a user action to a controller call, then calls window.sync(). The sync hook, mirror,
 * reads the view back and sets captions, marker colours, the check box, the scroll bar and the
 * window's visibility, writing only what differs. The window is shown or hidden only by mirror,
 * following the visible flag of OPTIONT.
 */
#include "ui/plot_options_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>
#include <functional>

#include "core/control_keys.h"
#include "core/plot_style.h"
#include "session/plot_options.h"
#include "ui/main_window.h"
#include "ui/widget_units.h"

namespace velmora::ui {

namespace {

// The markers of styles 3, 5 and 7 are characters 224 and 142 of the Symbol font, which Qt does
// not map on every platform: they are shown as the squares they look like.
QString markerText(const std::string& caption, const FontSpec& font) {
    QString text = qs(caption);
    if (font.name == "Symbol") {
        // Only captions in the Symbol font are changed; any other caption is shown as it is.
        text.replace(QChar(0x00E0), QChar(0x25A1));  // white square
        text.replace(QChar(0x017D), QChar(0x25A0));  // black square
    }
    return text;
}

QFont markerFont(const QFont& base, const FontSpec& spec, bool windowFont) {
    QFont font = base;
    // A style using the default marker font keeps the window's own font. For Symbol, the family is
    // left as the window's, so the replacement squares appear in that family, at the spec's size
    // and weight.
    if (windowFont) return font;
    if (spec.name != "Symbol") font.setFamily(qs(spec.name));
    font.setPointSizeF(spec.size);
    font.setBold(spec.bold);
    return font;
}

class MarkerLabel : public QLabel {
public:
    MarkerLabel(std::function<void()> onClick, QWidget* parent)
        : QLabel(parent), m_onClick(std::move(onClick)) {}

protected:
    // A left click runs the callback and is consumed. Other buttons get QLabel's usual handling.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            m_onClick();
            event->accept();
            return;
        }
        QLabel::mousePressEvent(event);
    }

private:
    std::function<void()> m_onClick;
};

// Closing the window from its title bar unloads it like "OK".
class OptionsWindow : public QWidget {
public:
    OptionsWindow(MainWindow& window)
        : QWidget(&window, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
          m_window(window) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        // The controller is called only while the model still has the window visible. Either way,
        // the close is accepted.
        if (m_window.controller().view()[key::OPTIONT].visible) {
            m_window.controller().plotOptionsOk();
            m_window.sync();
        }
        event->accept();
    }

private:
    MainWindow& m_window;
};

}  // namespace

void installPlotOptionsWindow(MainWindow& window) {
    auto* options = new OptionsWindow(window);
    options->setObjectName("OPTIONT");
    // A default FontSpec, compared with each style's marker font to decide whether the window font
    // is used.
    const FontSpec defaultMarkerFont;

    auto* frame = new QGroupBox(options);
    frame->setObjectName("Cadret");
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    const auto& styles = plotStyles();
    // Both arrays are filled in the loop and later copied into mirror.
    std::array<QLabel*, kPlotStyleCount> markers{};
    std::array<QLabel*, kPlotStyleCount> names{};
    for (int i = 0; i < kPlotStyleCount; ++i) {
        const PlotStyle& style = styles[static_cast<std::size_t>(i)];
        auto* marker = new MarkerLabel(
            [&window, i] {
                window.controller().plotStyleClick(i);
                window.sync();
            },
            frame);
        marker->setObjectName(QString("lbltraject(%1)").arg(i));
        marker->setFont(
            markerFont(options->font(), style.markerFont, style.markerFont == defaultMarkerFont));
        marker->setAlignment(Qt::AlignCenter);
        marker->setFrameShape(QFrame::Panel);
        marker->setFrameShadow(QFrame::Raised);
        marker->setAutoFillBackground(true);
        marker->setFixedSize(48, 34);
        marker->setCursor(Qt::PointingHandCursor);
        // An empty tooltip string leaves the marker without one.
        if (*style.tooltip != '\0') marker->setToolTip(QString::fromUtf8(style.tooltip));
        auto* name = new QLabel(frame);
        name->setObjectName(QString("lbltrace(%1)").arg(i));
        // Two columns of four, in the order of the styles.
        const int row = i % 4;
        const int column = (i / 4) * 2;
        grid->addWidget(marker, row, column);
        grid->addWidget(name, row, column + 1);
        markers[static_cast<std::size_t>(i)] = marker;
        names[static_cast<std::size_t>(i)] = name;
    }

    auto* slowDown = new QCheckBox(options);
    slowDown->setObjectName("Checkminuterie");
    auto* delay = new QScrollBar(Qt::Horizontal, options);
    delay->setObjectName("HScrolltempo");
    delay->setRange(kMinTimerIntervalMs, kMaxTimerIntervalMs);
    delay->setPageStep(50);
    delay->setMinimumWidth(160);
    auto* ok = new QPushButton(options);
    ok->setObjectName("cmdok");
    // Being the default button, OK is pressed by Enter.
    ok->setDefault(true);

    auto* timing = new QHBoxLayout;
    timing->addWidget(slowDown);
    timing->addWidget(delay, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(options);
    layout->addWidget(frame);
    layout->addLayout(timing);
    layout->addLayout(buttons);

    // clicked fires only on user clicks, so mirror's setChecked sends nothing back.
    QObject::connect(slowDown, &QCheckBox::clicked, options, [&window](bool checked) {
        window.controller().slowDownClick(checked);
        window.sync();
    });
    // valueChanged also fires on setValue, which is why mirror blocks the scroll bar's signals.
    QObject::connect(delay, &QScrollBar::valueChanged, options, [&window](int value) {
        window.controller().delayChange(value);
        window.sync();
    });
    QObject::connect(ok, &QPushButton::clicked, options, [&window] {
        window.controller().plotOptionsOk();
        window.sync();
    });
    // Choosing the menu again while the window is open brings it forward.
    if (QAction* menu = window.menuAction(key::munoptionstracé)) {
        QObject::connect(menu, &QAction::triggered, options, [options] {
            if (options->isVisible()) {
                options->raise();
                options->activateWindow();
            }
        });
    }

    // The window is captured by reference and the widgets by pointer. The widgets belong to
    // options.
    auto mirror = [&window, options, frame, markers, names, slowDown, delay, ok] {
        const Presentation& v = window.controller().view();
        const ControlState& state = v[key::OPTIONT];
        if (options->windowTitle() != qs(state.caption)) options->setWindowTitle(qs(state.caption));
        if (frame->title() != qs(v[key::Cadret].caption))
            frame->setTitle(qs(v[key::Cadret].caption));
        const auto& styles = plotStyles();
        const QColor background = options->palette().color(QPalette::Window);
        for (int i = 0; i < kPlotStyleCount; ++i) {
            const auto index = static_cast<std::size_t>(i);
            const ControlState& marker = v[markerControlName(i)];
            const QString text = markerText(marker.caption, styles[index].markerFont);
            if (markers[index]->text() != text) markers[index]->setText(text);
            // A negative backColour means the window's palette colour.
            const QColor wanted = marker.backColour >= 0 ? toQColor(marker.backColour) : background;
            if (markers[index]->palette().color(QPalette::Window) != wanted) {
                QPalette p = markers[index]->palette();
                p.setColor(QPalette::Window, wanted);
                markers[index]->setPalette(p);
            }
            const QString name = qs(v[markerNameControlName(i)].caption);
            if (names[index]->text() != name) names[index]->setText(name);
        }
        {
            const ControlState& c = v[key::Checkminuterie];
            const QSignalBlocker block(slowDown);
            if (slowDown->text() != qs(c.caption)) slowDown->setText(qs(c.caption));
            if (slowDown->isChecked() != c.checked) slowDown->setChecked(c.checked);
            if (slowDown->isEnabled() != c.enabled) slowDown->setEnabled(c.enabled);
        }
        {
            const ControlState& c = v[key::HScrolltempo];
            const QSignalBlocker block(delay);
            if (delay->value() != c.value) delay->setValue(c.value);
            if (delay->isEnabled() != c.enabled) delay->setEnabled(c.enabled);
        }
        if (ok->text() != qs(v[key::cmdok].caption)) ok->setText(qs(v[key::cmdok].caption));
        if (state.visible && !options->isVisible()) {
            // The size is fixed from sizeHint at each showing, so captions changed since the last
            // one fit. The user cannot resize the window.
            options->setFixedSize(options->sizeHint());
            options->show();
            options->raise();
            options->activateWindow();
        } else if (!state.visible && options->isVisible()) {
            options->hide();
        }
    };
    window.addSyncHook(mirror);
    // Running mirror once after registering puts the window in the model's current state straight
    // away.
    mirror();
}

}  // namespace velmora::ui
