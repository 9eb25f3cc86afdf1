#include "ui/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVariant>
#include <QWindow>
#include <functional>
#include <utility>

#include "analysis/values_table.h"
#include "core/command_numbers.h"
#include "core/control_keys.h"
#include "core/readout_panel.h"
#include "forces/frame_commands.h"
#include "forces/modification_frame.h"
#include "session/file_commands.h"
#include "session/menu_table.h"
#include "session/pointer_dispatch.h"
#include "session/window_lifecycle.h"
#include "ui/energy_window.h"
#include "ui/field_frames.h"
#include "ui/graph_windows.h"
#include "ui/help_window.h"
#include "ui/image_window.h"
#include "ui/launcher_window.h"
#include "ui/parameter_tabs.h"
#include "ui/plot_options_window.h"
#include "ui/print_frame.h"
#include "ui/theta_window.h"
#include "ui/tool_icons.h"
#include "ui/values_grid.h"
#include "ui/video_window.h"
#include "ui/widget_units.h"

namespace velmora::ui {

namespace {

// The properties that keep whether a control filled its background itself, and its palette,
// before a colour of the presentation was given to it.
constexpr const char* kOwnLook = "velmoraOwnBackgroundFill";
constexpr const char* kOwnPalette = "velmoraOwnPalette";

// The main window's own background: light grey.
const QColor kWindowBackground(192, 192, 192);

// The smallest window in which the panels beside and above the drawing (tool icons, "Valeurs",
// readouts, scale box) stay clear of the drawing area and the frames fit in the window.
const QSize kMinimumWindowSize(800, 600);

// The drawing is shown at most once in this time (about the screen's refresh).
constexpr qint64 kFrameIntervalMs = 15;

// Maps a Qt key to the key code the main window's handlers expect.
int vbKeyCode(const QKeyEvent* e) {
    const int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 65 + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return 48 + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return key::kF1 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Escape:
            return key::kEscape;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return key::kEnter;
        case Qt::Key_Tab:
            return key::kTab;
        case Qt::Key_Print:
            return key::kAsterisk;
        case Qt::Key_Space:
            return 32;
        default:
            return 0;
    }
}

}  // namespace

Canvas::Canvas(QtSurface& surface, QWidget* parent) : QWidget(parent), m_surface(surface) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // The measuring tools follow the pointer even with no button pressed.
    setMouseTracking(true);
}

void Canvas::paintEvent(QPaintEvent* event) {
    // The image keeps the drawing; painting only shows the part that needs it.
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawImage(QPoint(0, 0), m_surface.image());
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    if (onPointer) onPointer(PointerKind::Press, event);
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    if (onPointer) onPointer(PointerKind::Move, event);
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (onPointer) onPointer(PointerKind::Release, event);
}

void Canvas::resizeEvent(QResizeEvent*) {
    // Until its window is first on screen the canvas may be resized more than once (laid out at
    // the window's first size, then at the size the window system gives the maximised window):
    // the drawing is made once, at the size the window is shown at, just before it is painted.
    QWindow* handle = window()->windowHandle();
    if (!m_everShown && handle != nullptr && !handle->isExposed()) {
        m_resizeWaits = true;
        if (m_watchedWindow != handle) {
            if (m_watchedWindow != nullptr) m_watchedWindow->removeEventFilter(this);
            handle->installEventFilter(this);
            m_watchedWindow = handle;
        }
        return;
    }
    applyResize();
}

bool Canvas::eventFilter(QObject* watched, QEvent* event) {
    if (m_watchedWindow != nullptr && watched == m_watchedWindow.data() &&
        event->type() == QEvent::Expose && m_watchedWindow->isExposed()) {
        // Before the window handles the exposure and paints what it shows.
        m_everShown = true;
        m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = nullptr;
        applyWaitingResize();
    }
    return QWidget::eventFilter(watched, event);
}

void Canvas::applyWaitingResize() {
    if (!m_resizeWaits) return;
    applyResize();
}

void Canvas::applyResize() {
    // The redraw lets pending events through, among them a new layout of the window that
    // resizes the canvas again: that resize follows this one instead of running inside it, where
    // this one would then finish with the metrics of the old size.
    if (m_resizing) {
        m_resizeWaits = true;
        return;
    }
    m_resizing = true;
    struct Done {
        bool& resizing;
        ~Done() { resizing = false; }
    } done{m_resizing};
    do {
        m_resizeWaits = false;
        m_surface.resizeImage(size(), devicePixelRatioF(),
                              !(redrawnWhenResized && redrawnWhenResized()));
        emit resized();
    } while (m_resizeWaits);
}

MainWindow::MainWindow(IniLocation iniLocation, QWidget* parent)
    : QMainWindow(parent),
      // The image is made at the canvas's size when the canvas first gets it, not once here and
      // again there: nothing drawn before is kept, since the first resize redraws the scene.
      m_surface(QSize(1, 1)),
      m_user(this),
      m_controller(m_surface, m_user, std::move(iniLocation)) {
    // Qt puts the star of unsaved changes in place of "[*]".
    setWindowTitle("Velmora[*]");
    setObjectName("Velmora");
    QFont formFont("Arial");
    formFont.setPointSizeF(8.25);
    formFont.setBold(true);
    setFont(formFont);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowBackground);
    // Greyed-out items must stay readable on the grey background.
    const QColor disabledText(128, 128, 128);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        pal.setColor(QPalette::Disabled, role, disabledText);
    }
    pal.setColor(QPalette::Disabled, QPalette::Light, kWindowBackground);
    setPalette(pal);

    m_canvas = new Canvas(m_surface, this);
    setCentralWidget(m_canvas);
    m_canvas->onPointer = [this](Canvas::PointerKind kind, QMouseEvent* e) { pointer(kind, e); };
    // Once loaded, a resize draws the whole scene again, except minimised, when nothing is drawn.
    m_canvas->redrawnWhenResized = [this] { return m_loaded && !isMinimized(); };
    // Below this size the panels around the drawing would cover it.
    setMinimumSize(kMinimumWindowSize);
    // Design size of the window, before it opens maximised.
    resize(9225 / 15, 6510 / 15);
    m_frameTimer = new QTimer(this);
    m_frameTimer->setSingleShot(true);
    connect(m_frameTimer, &QTimer::timeout, this, [this] {
        m_sinceFrame.restart();
        m_canvas->update(m_surface.takeDirtyRect());
    });
    m_sinceFrame.start();
    m_surface.onChanged = [this] { drawingChanged(); };
    m_surface.onPointer = [this](PointerShape shape) {
        switch (shape) {
            case PointerShape::Default:
                m_canvas->unsetCursor();
                break;
            case PointerShape::Hourglass:
                m_canvas->setCursor(Qt::WaitCursor);
                break;
            case PointerShape::Crosshair:
                m_canvas->setCursor(Qt::CrossCursor);
                break;
        }
    };
    m_user.onProcessEvents = [this] { sync(); };

    buildMenus();
    buildPanels();
    buildStatusBar();
    installParameterDialog(*this);
    installPlotOptionsWindow(*this);
    installLauncherWindow(*this);
    installVideoWindow(*this);
    installImageWindow(*this);
    installHelpWindows(*this);
    installFieldFrames(*this);
    installPrintFrame(*this);
    // The time-graph windows and the energy window draw on surfaces of their own.
    const auto graphs = installGraphWindows(
        *this, [this](int window) { m_controller.graphWindowClosed(window); },
        [this](int window) { m_controller.graphWindowResized(window); });
    m_controller.attachGraphSurfaces(graphs[0]->surface(), graphs[1]->surface());
    installThetaWindow(*this);
    installEnergyWindow(*this);
    // The frames that ask something of the user open in front of every child window.
    for (ControlKey frame :
         {key::SSTab, key::Frmmodif, key::frmParamètres, key::cadreoptionimprimante}) {
        floatAboveChildWindows(m_widgets.at(frame));
    }
    m_pacingTimer = new QTimer(this);
    m_pacingTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pacingTimer, &QTimer::timeout, this, [this] { m_controller.timerTick(); });
    connect(m_canvas, &Canvas::resized, this, [this] {
        if (!m_loaded) return;
        updateMetrics();
        m_controller.resize(m_controller.window());
        sync();
    });
}

namespace {

// A floating frame's keys that its controls leave go on to the main window, as they would from a
// frame drawn on it (F1, the key I and Esc of the print wait).
class ForwardedKeys : public QObject {
public:
    ForwardedKeys(QWidget& window, QObject* parent) : QObject(parent), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            QCoreApplication::sendEvent(&m_window, event);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_window;
};

// "&Édition" underlines É, which most keyboards type only with a dead key or not at all: Alt+E
// opens it as well. Pressed again while that menu is open, the key reaches the menu bar through
// the open menu and goes on to "F&enêtres", as two menus sharing an access key take turns.
class EditionAccessKey : public QObject {
public:
    EditionAccessKey(QMainWindow& window, std::function<QMenu*()> edition)
        : QObject(&window), m_window(window), m_edition(std::move(edition)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool key =
            event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
        if (!key) return QObject::eventFilter(watched, event);
        const auto* press = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (press->key() != Qt::Key_E || press->modifiers() != Qt::AltModifier ||
            widget == nullptr || widget->window() != &m_window ||
            QApplication::activePopupWidget() != nullptr) {
            return QObject::eventFilter(watched, event);
        }
        if (event->type() == QEvent::ShortcutOverride) {
            // Kept from the menu bar's own shortcut, so that the key press follows.
            event->accept();
            return true;
        }
        QMenu* edition = m_edition();
        if (edition != nullptr && edition->menuAction()->isVisible()) {
            m_window.menuBar()->setActiveAction(edition->menuAction());
        }
        return true;
    }

private:
    QMainWindow& m_window;
    std::function<QMenu*()> m_edition;
};

}  // namespace

void MainWindow::floatAboveChildWindows(QWidget* frame) {
    // The child windows (graphs, energies, θ(t), video, trajectory) stay above the main window
    // and so above anything drawn on it: the frame becomes a window of its own, without a title
    // bar, that the mirror places where the design puts it on the drawing.
    frame->setParent(this, Qt::Tool | Qt::FramelessWindowHint);
    frame->installEventFilter(new ForwardedKeys(*this, frame));
}

MainWindow::~MainWindow() {
    // QWidget's destructor deletes the children only after the members, the controller among
    // them, are gone: the windows, frames and hooks that reach into it are deleted first.
    m_syncHooks.clear();
    m_user.onProcessEvents = nullptr;
    const auto children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QPointer<QWidget>& child :
         QList<QPointer<QWidget>>(children.begin(), children.end())) {
        if (child && child->isWindow()) delete child.data();
    }
}

void MainWindow::load() {
    updateMetrics();
    m_controller.load(QLocale::system().toString(9.81).toStdString());
    m_loaded = true;
    sync();
}

void MainWindow::openFile(const std::string& path) {
    // A file opened before the window is first painted is drawn at the window's size.
    m_canvas->applyWaitingResize();
    SessionContext& ctx = m_controller.context();
    ctx.interaction.commandNumber = command::kOpen;
    openSimulationPath(ctx, path);
    m_controller.documentOpened();
    sync();
}

void MainWindow::updateMetrics() {
    WindowMetrics& w = m_controller.window();
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    w.clientWidthTwips = m_canvas->width() * 1440.0 / dpi;
    w.clientHeightTwips = m_canvas->height() * 1440.0 / dpi;
    w.maximised = isMaximized();
    w.minimised = isMinimized();
}

int MainWindow::twipsToPixels(double twips) const {
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    return qRound(twips * dpi / 1440.0);
}

void MainWindow::buildMenus() {
    const auto& entries = mainMenuEntries();
    auto hasChildren = [&](const ControlName& key) {
        for (const auto& e : entries) {
            if (key == e.parent) return true;
        }
        return false;
    };
    for (const auto& e : entries) {
        const ControlName key = e.key;
        const ControlName parent = e.parent;
        QMenu* parentMenu = parent.empty() ? nullptr : m_menus.at(parent);
        QAction* action = nullptr;
        if (e.separator) {
            action = parentMenu->addSeparator();
        } else if (hasChildren(key)) {
            QMenu* m =
                parentMenu ? parentMenu->addMenu(qs(e.caption)) : menuBar()->addMenu(qs(e.caption));
            m->setObjectName(qs(key));
            m_menus[key] = m;
            action = m->menuAction();
            connect(m, &QMenu::aboutToShow, this, [this, key] {
                m_controller.menuOpened(key);
                sync();
            });
        } else {
            action = parentMenu ? parentMenu->addAction(qs(e.caption))
                                : menuBar()->addAction(qs(e.caption));
            connect(action, &QAction::triggered, this, [this, key] { chooseMenuItem(key); });
        }
        action->setObjectName(qs(key));
        m_actions[key] = action;
    }
    // The keys every editor answers, in the video and picture windows as well as here.
    QAction* undo = m_actions.at(kUndoMenu);
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undo->setShortcutContext(Qt::ApplicationShortcut);
    QAction* redo = m_actions.at(kRedoMenu);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    redo->setShortcutContext(Qt::ApplicationShortcut);
    qApp->installEventFilter(new EditionAccessKey(*this, [this] { return menu(key::mnuedition); }));
}

void MainWindow::chooseMenuItem(const ControlName& key) {
    m_controller.command(key);
    sync();
    handleRequests();
}

void MainWindow::buildPanels() {
    QWidget* area = m_canvas;
    buildIconPanel(area);
    buildReadoutPanel(area);
    buildScaleBox(area);
    buildValuesPanel(area);
    buildHiddenFrames(area);
}

void MainWindow::buildIconPanel(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName("Cadre1");
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    m_widgets[key::Cadre1] = frame;
    const auto& groups = toolIconGroups();
    const auto& icons = toolIcons();
    const Presentation& view = m_controller.view();
    for (const auto& group : groups) {
        // Each group's label sits just above its first icon, which the model places.
        const double iconTop = view[iconControlName(group.firstIcon)].geometry.top;
        auto* label = new QLabel(QString::fromUtf8(group.label), frame);
        QFont small = label->font();
        small.setPointSizeF(7);
        label->setFont(small);
        label->setAlignment(Qt::AlignHCenter);
        label->setGeometry(0, twipsToPixels(iconTop - 225), twipsToPixels(630), twipsToPixels(210));
    }
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        auto* button = new QToolButton(frame);
        const ControlName name = iconControlName(i);
        button->setObjectName(qs(name));
        button->setIcon(toolIcon(i));
        button->setIconSize(QSize(19, 19));
        button->setAutoRaise(true);
        button->setToolTip(QString::fromUtf8(icons[static_cast<std::size_t>(i)].tooltip));
        connect(button, &QToolButton::clicked, this, [this, i] {
            m_controller.iconClick(i);
            sync();
            handleRequests();
        });
        m_widgets[name] = button;
    }
}

void MainWindow::buildReadoutPanel(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName("cadre3");
    m_widgets[key::cadre3] = frame;
    const auto& captions = readout::kCaptions;
    const auto& values = readout::kValues;
    for (int i = 0; i < readout::kRows; ++i) {
        auto* caption = new QLabel(frame);
        caption->setObjectName(qs(captions[i]));
        auto* value = new QLabel(frame);
        value->setObjectName(qs(values[i]));
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setAutoFillBackground(true);
        QPalette p = value->palette();
        p.setColor(QPalette::Window, Qt::white);
        value->setPalette(p);
        m_widgets[captions[i]] = caption;
        m_widgets[values[i]] = value;
    }
}

void MainWindow::buildScaleBox(QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName("cadreechelle");
    m_widgets[key::cadreechelle] = box;
    // The children take their places from the model, inside the box.
    auto* oneCm = new QLabel(box);
    oneCm->setObjectName("lbl1cm");
    m_widgets[key::lbl1cm] = oneCm;
    auto* bar = new QFrame(box);
    bar->setObjectName("Ligne1");
    bar->setAutoFillBackground(true);
    QPalette red = bar->palette();
    red.setColor(QPalette::Window, Qt::red);
    bar->setPalette(red);
    m_widgets[key::Ligne1] = bar;
    auto* pour = new QLabel(box);
    pour->setObjectName("lblpour");
    m_widgets[key::lblpour] = pour;
    auto* text = new QLineEdit(box);
    text->setObjectName("txtechelle");
    registerControl(key::txtechelle, text);
    text->installEventFilter(this);
    auto* unit = new QLabel(box);
    unit->setObjectName("lblunite");
    m_widgets[key::lblunite] = unit;
}

void MainWindow::buildValuesPanel(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName("Cadre2");
    m_widgets[key::Cadre2] = frame;
    for (ControlKey name : {key::lblvaleurs, key::lbldtcaption, key::lbldt, key::lblmcaption,
                            key::lblm, key::lblqcaption, key::lblq, key::lblgcaption, key::lblg}) {
        auto* label = new QLabel(frame);
        label->setObjectName(qs(name));
        m_widgets[name] = label;
    }
    QFont heading = m_widgets[key::lblvaleurs]->font();
    heading.setUnderline(true);
    m_widgets[key::lblvaleurs]->setFont(heading);
}

void MainWindow::buildHiddenFrames(QWidget* parent) {
    auto group = [&](ControlKey name) {
        auto* box = new QGroupBox(parent);
        box->setObjectName(qs(name));
        box->setAutoFillBackground(true);
        m_widgets[name] = box;
        return box;
    };
    group(key::cadreB);
    buildModificationFrame(group(key::Frmmodif));
    group(key::cadreoptionimprimante);
    QGroupBox* presets = group(key::frmParamètres);
    for (int i = 0; i < 5; ++i) {
        const ControlName name = key::Optparam(i);
        auto* option = new QRadioButton(presets);
        option->setObjectName(qs(name));
        connect(option, &QRadioButton::clicked, this, [this, i] {
            m_controller.presetOption(i);
            sync();
        });
        m_widgets[name] = option;
    }
    auto* ok = new QPushButton(presets);
    ok->setObjectName("Cmdokpar");
    connect(ok, &QPushButton::clicked, this, [this] {
        m_controller.presetOk();
        sync();
    });
    m_widgets[key::Cmdokpar] = ok;

    auto* grid = new ValuesGrid(m_controller.view().grid, parent);
    grid->setObjectName("MSFlexGrid");
    // A right click on the grid puts it away, Shift drags it, I and Esc answer the print wait.
    grid->onRightClick = [this] {
        m_controller.gridRightClick();
        sync();
    };
    grid->onShiftDrag = [this](QPoint offset) {
        const double twipsPerPixel = 1440.0 / (logicalDpiX() > 0 ? logicalDpiX() : 96);
        m_controller.gridShiftDrag(offset.x() * twipsPerPixel, offset.y() * twipsPerPixel);
        sync();
    };
    grid->onKey = [this](int keyCode) {
        m_controller.gridKeyDown(keyCode);
        sync();
    };
    // Ctrl+C copies the rows and columns selected, with the header line, as tab-separated text.
    grid->onCopy = [this](int r0, int r1, int c0, int c1) {
        const std::string text = gridText(m_controller.view().grid, r0, r1, c0, c1);
        if (!text.empty()) QApplication::clipboard()->setText(qs(text));
    };
    m_widgets[key::MSFlexGrid] = grid;

    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName("SSTab");
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (!m_syncing) m_controller.view()[key::SSTab].value = index;
    });
    const char* tabCaptions[] = {"dt", "m", "q", "g", "N"};
    for (int i = 0; i < 5; ++i) {
        auto* page = new QWidget(tabs);
        tabs->addTab(page, tabCaptions[i]);
    }
    m_widgets[key::SSTab] = tabs;

    // The friction frame: its four controls are placed inside the shape, which shows the frame's
    // outline on the window's background.
    auto* shape = new QFrame(parent);
    shape->setObjectName("Shpfrotte");
    shape->setFrameShape(QFrame::Box);
    shape->setAutoFillBackground(true);
    m_widgets[key::Shpfrotte] = shape;
    auto* scroll = new QScrollBar(Qt::Horizontal, shape);
    scroll->setObjectName("HScrollfrotte");
    scroll->setRange(0, 200);
    m_widgets[key::HScrollfrotte] = scroll;
    auto* coefficient = new QLineEdit(shape);
    coefficient->setObjectName("Txth");
    m_widgets[key::Txth] = coefficient;
    auto* hLabel = new QLabel(shape);
    hLabel->setObjectName("Lblh");
    m_widgets[key::Lblh] = hLabel;
    auto* frictionOk = new QPushButton(shape);
    frictionOk->setObjectName("Cmdokfrotte");
    m_widgets[key::Cmdokfrotte] = frictionOk;

    struct RunButton {
        ControlKey name;
        void (MainController::*click)();
    };
    for (const RunButton& b : {RunButton{key::cmdstopper, &MainController::stopperClick},
                               RunButton{key::cmdrelancer, &MainController::relancerClick},
                               RunButton{key::cmdfin, &MainController::finClick}}) {
        auto* button = new QPushButton(parent);
        button->setObjectName(qs(b.name));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, click = b.click] {
            (m_controller.*click)();
            sync();
        });
        m_widgets[b.name] = button;
    }
    auto* help = new QLabel(parent);
    help->setObjectName("lblaid");
    m_widgets[key::lblaid] = help;
}

void MainWindow::buildStatusBar() {
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QString("panel%1").arg(i + 1));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        statusBar()->addWidget(panel, i == 0 ? 1 : 0);
        m_panels[i] = panel;
    }
    statusBar()->setSizeGripEnabled(false);
    statusBar()->hide();
}

void MainWindow::registerControl(const ControlName& name, QWidget* widget) {
    m_widgets[name] = widget;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& text) {
            m_controller.view()[name].caption = text.toStdString();
        });
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        connect(box, &QCheckBox::toggled, this, [this, name](bool on) {
            if (!m_syncing) m_controller.view()[name].checked = on;
        });
    }
}

void MainWindow::buildModificationFrame(QWidget* frame) {
    // The two captions are the frame's own; the model places everything else inside it.
    auto caption = [this, frame](const char* text, double top) {
        auto* label = new QLabel(text, frame);
        label->setGeometry(twipsToPixels(150), twipsToPixels(top), twipsToPixels(1300),
                           twipsToPixels(285));
    };
    caption("Valeur :", 360);
    caption("Angle (°) :", 840);
    // Each control of the frame is mirrored from the model under its own name.
    auto control = [&](auto* widget, ControlKey name) {
        widget->setObjectName(qs(name));
        registerControl(name, widget);
        return widget;
    };
    auto* value = control(new QLineEdit(frame), key::Txtmodifvaleur);
    auto* angle = control(new QLineEdit(frame), key::Txtmodifangle);
    control(new QCheckBox(frame), key::Checkmodifcoordonnees);
    auto* ok = control(new QPushButton(frame), key::cmdmodifok);
    auto* cancel = control(new QPushButton(frame), key::Cmdmodifannuler);

    connect(value, &QLineEdit::returnPressed, this, [this, angle] {
        if (txtmodifvaleurKeyPress(m_controller.context(), key::kEnter)) angle->setFocus();
        sync();
    });
    connect(angle, &QLineEdit::returnPressed, this, [this] {
        txtmodifangleKeyPress(m_controller.context(), key::kEnter);
        sync();
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        cmdmodifok(m_controller.context());
        sync();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        cmdmodifannuler(m_controller.context());
        sync();
    });
}

void MainWindow::pointer(Canvas::PointerKind kind, QMouseEvent* event) {
    if (!m_loaded) return;
    int button = 0;
    const Qt::MouseButtons buttons =
        kind == Canvas::PointerKind::Move ? event->buttons() : Qt::MouseButtons(event->button());
    if (buttons & Qt::LeftButton) button |= 1;
    if (buttons & Qt::RightButton) button |= 2;
    if (buttons & Qt::MiddleButton) button |= 4;
    int shift = 0;
    if (event->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (event->modifiers() & Qt::ControlModifier) shift |= 2;
    if (event->modifiers() & Qt::AltModifier) shift |= 4;
    const QPointF at = m_surface.toUnits(event->position());
    switch (kind) {
        case Canvas::PointerKind::Press:
            m_controller.pointerPress(button, shift, at.x(), at.y());
            break;
        case Canvas::PointerKind::Move:
            m_controller.pointerMove(button, shift, at.x(), at.y());
            break;
        case Canvas::PointerKind::Release:
            m_controller.pointerRelease(button, shift, at.x(), at.y());
            break;
    }
    sync();
    Presentation& view = m_controller.view();
    if (!view.popupMenu.empty()) {
        const ControlName key = view.popupMenu;
        view.popupMenu = ControlName();
        if (QMenu* popup = menu(key)) popup->popup(event->globalPosition().toPoint());
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The scale box filters its keys itself: only digits, the separators, the exponent signs and
    // Backspace go in, and Enter applies the typed scale. Delete, like the cursor keys, edits
    // inside the box.
    if (watched == m_widgets[key::txtechelle] && event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        int ascii = 0;
        if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) {
            ascii = key::kEnter;
        } else if (keyEvent->key() == Qt::Key_Backspace) {
            ascii = key::kBackspace;
        } else if (keyEvent->key() == Qt::Key_Delete) {
            return false;
        } else if (!keyEvent->text().isEmpty()) {
            const QChar c = keyEvent->text().at(0);
            ascii = c.unicode() < 256 ? c.unicode() : 0;
        } else {
            return false;  // cursor keys and the like move inside the box
        }
        auto* edit = static_cast<QLineEdit*>(watched);
        m_controller.view()[key::txtechelle].caption = edit->text().toStdString();
        const bool accepted = scaleBoxKey(m_controller.context(), ascii);
        sync();
        return !accepted || ascii == key::kEnter;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::syncGrid() {
    auto* grid = qobject_cast<ValuesGrid*>(m_widgets[key::MSFlexGrid]);
    if (!grid || !grid->isVisibleTo(this)) return;
    grid->mirror([this](double twips) { return twipsToPixels(twips); });
}

QAction* MainWindow::menuAction(const ControlName& key) const {
    auto it = m_actions.find(key);
    return it == m_actions.end() ? nullptr : it->second;
}

QMenu* MainWindow::menu(const ControlName& key) const {
    auto it = m_menus.find(key);
    return it == m_menus.end() ? nullptr : it->second;
}

QWidget* MainWindow::control(const ControlName& name) const {
    auto it = m_widgets.find(name);
    return it == m_widgets.end() ? nullptr : it->second;
}

void MainWindow::sync() {
    if (m_syncing) return;
    m_syncing = true;
    // Whatever the event changed, through whichever window, is one entry of the history.
    if (m_loaded) m_controller.afterEvent();
    const Presentation& view = m_controller.view();
    for (const auto& [key, action] : m_actions) {
        const ControlState& c = view[key];
        if (!action->isSeparator()) {
            const QString caption = qs(c.caption);
            if (action->text() != caption) action->setText(caption);
            if (action->isCheckable() != c.checked) action->setCheckable(c.checked);
            if (action->isChecked() != c.checked) action->setChecked(c.checked);
            if (action->isEnabled() != c.enabled) action->setEnabled(c.enabled);
        }
        if (action->isVisible() != c.visible) action->setVisible(c.visible);
    }
    for (const auto& [name, widget] : m_widgets) {
        if (!view.has(name)) continue;
        const ControlState& c = view[name];
        const QString caption = qs(c.caption);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text() != caption) label->setText(caption);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (edit->text() != caption) edit->setText(caption);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            if (box->title() != caption) box->setTitle(caption);
        } else if (auto* toolButton = qobject_cast<QToolButton*>(widget)) {
            // Icons keep their tooltip; the caption of an icon is its tooltip.
            // A button keeps its checked look once made uncheckable: it is unchecked first.
            if (!c.border && toolButton->isChecked()) toolButton->setChecked(false);
            if (toolButton->isCheckable() != c.border) toolButton->setCheckable(c.border);
            if (c.border && !toolButton->isChecked()) toolButton->setChecked(true);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->text() != caption) button->setText(caption);
            if (button->isCheckable() && button->isChecked() != c.checked) {
                // An auto-exclusive button (the preset options) refuses to uncheck itself: its
                // exclusivity is lifted for the call, or the last choice would stay shown.
                const bool exclusive = button->autoExclusive();
                if (exclusive && !c.checked) button->setAutoExclusive(false);
                button->setChecked(c.checked);
                if (exclusive && !c.checked) button->setAutoExclusive(true);
            }
        }
        if (auto* scroll = qobject_cast<QScrollBar*>(widget)) {
            if (scroll->value() != c.value) scroll->setValue(c.value);
        } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            if (tabs->currentIndex() != c.value) tabs->setCurrentIndex(c.value);
        }
        if (c.backColour >= 0) {
            const QColor wanted = toQColor(c.backColour);
            if (!widget->autoFillBackground() ||
                widget->palette().color(QPalette::Window) != wanted) {
                if (!widget->property(kOwnLook).isValid()) {
                    widget->setProperty(kOwnLook, widget->autoFillBackground());
                    widget->setProperty(kOwnPalette, QVariant::fromValue(widget->palette()));
                }
                QPalette p = widget->palette();
                p.setColor(QPalette::Window, wanted);
                widget->setPalette(p);
                widget->setAutoFillBackground(true);
            }
        } else if (widget->property(kOwnLook).isValid()) {
            // Back to the window's own background (an undone "Arrière-plan"): the palette the
            // widget inherits, and its own filling as it was built.
            widget->setPalette(widget->property(kOwnPalette).value<QPalette>());
            widget->setAutoFillBackground(widget->property(kOwnLook).toBool());
            widget->setProperty(kOwnLook, QVariant());
            widget->setProperty(kOwnPalette, QVariant());
        }
        if (widget->isEnabled() != c.enabled) widget->setEnabled(c.enabled);
        if (c.hasGeometry) {
            QRect rect(twipsToPixels(c.geometry.left), twipsToPixels(c.geometry.top),
                       twipsToPixels(c.geometry.width), twipsToPixels(c.geometry.height));
            // A frame floating as its own window stands at its place on the drawing.
            if (widget->isWindow()) rect.translate(m_canvas->mapToGlobal(QPoint(0, 0)));
            if (widget->geometry() != rect) widget->setGeometry(rect);
        }
        if (widget->isVisibleTo(widget->parentWidget()) != c.visible) {
            widget->setVisible(c.visible);
            // Shown, a floating frame comes in front of the child windows and takes the keys.
            if (c.visible && widget->isWindow()) {
                widget->raise();
                widget->activateWindow();
            }
        }
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(m_widgets[key::SSTab])) {
        for (int i = 0; i < 5; ++i) {
            // Only a change is passed on: setting a tab's unchanged visibility makes the hidden
            // tab bar forget that it must lay its tabs out again, and a hidden tab would leave
            // its gap in the bar.
            const bool visible = view[key::SSTab(i)].visible;
            if (tabs->isTabVisible(i) != visible) tabs->setTabVisible(i, visible);
        }
    }
    for (int i = 0; i < 5; ++i) {
        const StatusPanel& p = view.status[static_cast<std::size_t>(i)];
        const QString text = qs(p.text);
        if (m_panels[static_cast<std::size_t>(i)]->text() != text) {
            m_panels[static_cast<std::size_t>(i)]->setText(text);
        }
        const int width = twipsToPixels(p.width);
        if (width > 0 && m_panels[static_cast<std::size_t>(i)]->minimumWidth() != width) {
            m_panels[static_cast<std::size_t>(i)]->setMinimumWidth(width);
        }
    }
    if (statusBar()->isVisibleTo(this) != view.statusBarVisible) {
        statusBar()->setVisible(view.statusBarVisible);
    }
    const Model& state = m_controller.state();
    if (state.slowDown) {
        const int interval = std::clamp(state.timerIntervalMs, 1, 1000);
        if (!m_pacingTimer->isActive() || m_pacingTimer->interval() != interval) {
            m_pacingTimer->start(interval);
        }
    } else if (m_pacingTimer->isActive()) {
        m_pacingTimer->stop();
    }
    syncGrid();
    // Text a command copies (the table of values) goes to the clipboard once.
    if (!m_controller.view().textToCopy.empty()) {
        QApplication::clipboard()->setText(qs(m_controller.view().textToCopy));
        m_controller.view().textToCopy.clear();
    }
    if (isWindowModified() != m_controller.modified()) setWindowModified(m_controller.modified());
    for (const auto& hook : m_syncHooks) hook();
    m_syncing = false;
}

void MainWindow::drawingChanged() {
    // Every primitive goes into the image at once; the widget shows the image at the screen's
    // pace, so that a run drawing thousands of points pays for a few paints only.
    if (m_frameTimer->isActive()) return;
    const qint64 wait = kFrameIntervalMs - m_sinceFrame.elapsed();
    m_frameTimer->start(static_cast<int>(std::max<qint64>(0, wait)));
}

void MainWindow::handleRequests() {
    Presentation& view = m_controller.view();
    if (view.quitRequested) {
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    }
    view.helpRequested = false;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    const int code = vbKeyCode(event);
    if (code == 0) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    m_controller.keyDown(code);
    sync();
    handleRequests();
}

bool MainWindow::event(QEvent* event) {
    // Tab must reach the annotation selection instead of moving the focus.
    if (event->type() == QEvent::KeyPress && m_controller.interaction().textSelectMode) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QMainWindow::event(event);
}

bool MainWindow::focusNextPrevChild(bool next) {
    // Whichever control has the focus, Tab passes the annotation selection to its next item.
    if (next && m_controller.interaction().textSelectMode) {
        m_controller.keyDown(key::kTab);
        sync();
        return true;
    }
    return QMainWindow::focusNextPrevChild(next);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A run in progress ends before the program does.
    Model& state = m_controller.state();
    if (state.running) {
        state.paused = false;
        state.runTime = state.endTime();
    }
    // Closing the window is the same as "&Quitter": changes not saved are asked about, the
    // settings are written first.
    if (m_loaded && !m_controller.closeRequested()) {
        sync();
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && m_loaded) {
        updateMetrics();
        m_controller.resize(m_controller.window());
        sync();
    }
    QMainWindow::changeEvent(event);
}

}  // namespace velmora::ui
