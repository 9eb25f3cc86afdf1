#include "ui/theta_window.h"

#include <QLabel>
#include <QMouseEvent>

#include "core/control_keys.h"
#include "pendulum/theta_graph.h"
#include "ui/main_window.h"
#include "ui/plot_fit_panel.h"

namespace velmora::ui {

namespace {

constexpr ControlKey kName = key::téta;
constexpr ControlKey kLabelSuffixes[] = {key::lblechelle, key::lblt, key::Etiquette1, key::lblx,
                                         key::Etiquette2};

// The buttons held (1 left, 2 right, 4 middle) and the shift state (1 Shift, 2 Ctrl, 4 Alt) as
// the pointer handlers take them; a move reports every button held, a press or a release its own.
int buttonsOf(const QMouseEvent* event) {
    const Qt::MouseButtons buttons =
        event->type() == QEvent::MouseMove ? event->buttons() : Qt::MouseButtons(event->button());
    int button = 0;
    if (buttons & Qt::LeftButton) button |= 1;
    if (buttons & Qt::RightButton) button |= 2;
    if (buttons & Qt::MiddleButton) button |= 4;
    return button;
}

int shiftOf(const QMouseEvent* event) {
    int shift = 0;
    if (event->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (event->modifiers() & Qt::ControlModifier) shift |= 2;
    if (event->modifiers() & Qt::AltModifier) shift |= 4;
    return shift;
}

}  // namespace

ThetaWindow::ThetaWindow(MainWindow& main) : GraphWindow(main, kIndex, kName), m_owner(main) {
    // Moves without a button read the curve too.
    plot()->setMouseTracking(true);
    plot()->setCursor(Qt::CrossCursor);
    plot()->installEventFilter(this);
    // The fit panel sees the pointer first: it reads the crosshair from every move and takes the
    // right button's drags, leaving the left button to this window's own pointer.
    plot()->removeEventFilter(fitPanel());
    plot()->installEventFilter(fitPanel());
}

bool ThetaWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != plot()) return GraphWindow::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease) {
        return GraphWindow::eventFilter(watched, event);
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF at = surface().toUnits(mouse->position());
    MainController& controller = m_owner.controller();
    const int button = buttonsOf(mouse);
    const int shift = shiftOf(mouse);
    if (type == QEvent::MouseButtonPress) {
        controller.thetaPointerPress(button, shift, at.x(), at.y());
    } else if (type == QEvent::MouseMove) {
        controller.thetaPointerMove(button, shift, at.x(), at.y());
    } else {
        controller.thetaPointerRelease(button, shift, at.x(), at.y());
    }
    m_owner.sync();
    return true;
}

ThetaWindow* installThetaWindow(MainWindow& main) {
    MainController& controller = main.controller();
    Presentation& view = controller.view();
    if (!view.has(kName)) defineThetaWindowControls(view);
    auto* window = new ThetaWindow(main);
    window->onClose = [&controller](int) { controller.thetaWindowClosed(); };
    window->onResized = [&controller](int) { controller.thetaWindowResized(); };
    for (ControlKey suffix : kLabelSuffixes) {
        main.registerControl(ControlName::member(kName, suffix), window->label(suffix));
    }
    controller.attachThetaSurface(window->surface());
    main.addSyncHook([window] { window->mirror(); });
    window->mirror();
    return window;
}

}  // namespace velmora::ui
