/*
 * Builds and runs the launcher window: a menu bar made from the launcher's menu table, and one
 * self-drawn picture per analysis program that starts that program when clicked. Each menu item
 * and picture click goes through run. run wraps the controller's state, document files,
 * presentation, user port and current program starter in a Launcher, runs the command on it, then
 * asks the main window to sync. Each sync calls mirror, which copies captions, enabled and visible
 * flags, tooltips and the window's visibility from the presentation onto the widgets.
 * installLauncherWindow defines the launcher's controls in the presentation before building the
 * window, then hooks mirror into every sync.
 */
#include "ui/launcher_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/control_keys.h"
#include "ui/main_window.h"
#include "ui/widget_units.h"

namespace velmora::ui {

namespace {

// The window's design size and place, in twips.
constexpr double kWidthTwips = 7440;
constexpr double kHeightTwips = 1470;
constexpr double kLeftTwips = 3225;
constexpr double kTopTwips = 3555;

// Gives the name drawn under each picture; the empty string after the switch covers a value
// outside the four enumerators.
const char* programName(AnalysisProgram p) {
    switch (p) {
        case AnalysisProgram::Generis:
            return "Généris";
        case AnalysisProgram::Regressi:
            return "Regressi";
        case AnalysisProgram::Synchronie:
            return "Synchronie";
        case AnalysisProgram::Excel:
            return "Excel";
    }
    return "";
}

// Draws the x axis along the bottom edge and the y axis up the left edge, meeting at the
// bottom-left corner.
void drawAxes(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.left(), r.top()));
}

// A rising curve of measured values, as a motion study gives.
void drawGeneris(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(255, 255, 224));
    // The 6 px side and 5 px top and bottom insets keep the axes off the picture's border.
    const QRectF plot = r.adjusted(6, 5, -6, -5);
    drawAxes(p, plot);
    QPainterPath curve;
    for (int i = 0; i <= 20; ++i) {
        const double u = i / 20.0;
        // Height grows as u², so the curve is a parabola from bottom-left to top-right; at i = 10,
        // u = 0.5 and the point stands a quarter of the plot height above the bottom.
        const QPointF pt(plot.left() + u * plot.width(), plot.bottom() - u * u * plot.height());
        if (i == 0)
            curve.moveTo(pt);
        else
            curve.lineTo(pt);
    }
    p.setPen(QPen(QColor(192, 0, 0), 2));
    p.drawPath(curve);
}

// Points and the straight line fitted through them.
void drawRegressi(QPainter& p, const QRectF& r) {
    p.fillRect(r, Qt::white);
    const QRectF plot = r.adjusted(6, 5, -6, -5);
    drawAxes(p, plot);
    p.setPen(QPen(QColor(0, 128, 0), 2));
    // The fitted line runs from 3 px above the bottom-left corner to 3 px below the top-right one,
    // the same line the crosses are spread around.
    p.drawLine(QPointF(plot.left(), plot.bottom() - 3), QPointF(plot.right(), plot.top() + 3));
    p.setPen(QPen(QColor(0, 0, 192), 1.5));
    const double offsets[] = {3, -4, 2, -3, 4, -2};
    for (int i = 0; i < 6; ++i) {
        // Each cross starts at the centre of one of six equal slices (u = 1/12, 3/12 … 11/12) on
        // the fitted line, then moves by its offset, so the points fall alternately above and
        // below it.
        const double u = (i + 0.5) / 6.0;
        const QPointF c(plot.left() + u * plot.width(),
                        plot.bottom() - 3 - u * (plot.height() - 6) + offsets[i]);
        p.drawLine(c + QPointF(-2.5, -2.5), c + QPointF(2.5, 2.5));
        p.drawLine(c + QPointF(-2.5, 2.5), c + QPointF(2.5, -2.5));
    }
}

// An oscilloscope screen with a sine trace.
void drawSynchronie(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(0, 48, 32));
    p.setPen(QPen(QColor(0, 112, 72), 1));
    // Five vertical lines split the screen into six columns and three horizontal ones into four
    // rows; the outer border is left undrawn.
    for (int i = 1; i < 6; ++i) {
        const double x = r.left() + i * r.width() / 6;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    for (int i = 1; i < 4; ++i) {
        const double y = r.top() + i * r.height() / 4;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    QPainterPath wave;
    for (int i = 0; i <= 60; ++i) {
        const double u = i / 60.0;
        const QPointF pt(r.left() + u * r.width(),
                         r.center().y() - 0.35 * r.height() * std::sin(u * 4 * 3.14159));
        if (i == 0)
            wave.moveTo(pt);
        else
            wave.lineTo(pt);
    }
    p.setPen(QPen(QColor(96, 255, 96), 2));
    p.drawPath(wave);
}

// A sheet of cells with its heading row.
void drawExcel(QPainter& p, const QRectF& r) {
    p.fillRect(r, Qt::white);
    const int columns = 4, rows = 5;
    const double w = r.width() / columns, h = r.height() / rows;
    // The first of the five equal rows is filled green as the heading row.
    p.fillRect(QRectF(r.left(), r.top(), r.width(), h), QColor(0, 128, 64));
    p.setPen(QPen(QColor(128, 128, 128), 1));
    for (int c = 1; c < columns; ++c) {
        p.drawLine(QPointF(r.left() + c * w, r.top()), QPointF(r.left() + c * w, r.bottom()));
    }
    for (int row = 1; row < rows; ++row) {
        p.drawLine(QPointF(r.left(), r.top() + row * h), QPointF(r.right(), r.top() + row * h));
    }
    p.setPen(QPen(Qt::black, 1.5));
    for (int row = 1; row < rows; ++row) {
        for (int c = 0; c < columns; ++c) {
            const double y = r.top() + (row + 0.5) * h;
            // Bar lengths cycle through 35 %, 45 % and 55 % of the column width by (row + c) % 3,
            // right-aligned 3 px inside each cell; row 1, column 0 gives 1 % 3 = 1, so 45 %.
            const double len = w * (0.35 + 0.1 * ((row + c) % 3));
            p.drawLine(QPointF(r.left() + (c + 1) * w - 3 - len, y),
                       QPointF(r.left() + (c + 1) * w - 3, y));
        }
    }
}

}  // namespace

bool QtProgramStarter::startDetached(const std::string& program,
                                     const std::vector<std::string>& args) {
    QStringList list;
    for (const auto& a : args) list << qs(a);
    // The arguments go as a list, each as one word, so spaces in a path need no quoting.
    return QProcess::startDetached(qs(program), list);
}

ProgramPicture::ProgramPicture(AnalysisProgram program, QWidget* parent)
    : QWidget(parent), m_program(program) {
    // The object name is the picture's control name, so the picture can be looked up by it.
    setObjectName(qs(launcherProgram(program).picture));
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(sizeHint());
}

void ProgramPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1 px inset keeps the border inside the widget; the bottom 16 px are kept for the
    // program's name.
    const QRectF all = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double labelHeight = 16;
    const QRectF art(all.left(), all.top(), all.width(), all.height() - labelHeight);
    switch (m_program) {
        case AnalysisProgram::Generis:
            drawGeneris(p, art);
            break;
        case AnalysisProgram::Regressi:
            drawRegressi(p, art);
            break;
        case AnalysisProgram::Synchronie:
            drawSynchronie(p, art);
            break;
        case AnalysisProgram::Excel:
            drawExcel(p, art);
            break;
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(all);
    p.drawText(QRectF(all.left(), art.bottom(), all.width(), labelHeight), Qt::AlignCenter,
               QString::fromUtf8(programName(m_program)));
}

void ProgramPicture::mouseReleaseEvent(QMouseEvent* event) {
    // A click counts only when the left button is released over the picture, so pressing and
    // dragging off it does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

LauncherWindow::LauncherWindow(MainWindow& main)
    : QWidget(&main, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      m_main(main) {
    setObjectName(qs(kLauncherWindow));
    setWindowTitle(kLauncherCaption);

    auto* bar = new QMenuBar(this);
    std::map<ControlName, QMenu*> menus;
    for (const auto& item : launcherMenu()) {
        const ControlName name = item.name;
        const ControlName parent = item.parent;
        QAction* action = nullptr;
        // Only mnuchemin becomes a drop-down menu. An empty caption becomes a separator in its
        // parent's menu, a parentless item goes straight on the bar, and any other item goes into
        // its parent's menu. This relies on each menu coming before its items in the table.
        if (name == key::mnuchemin) {
            QMenu* menu = bar->addMenu(QString::fromUtf8(item.caption));
            menus[name] = menu;
            action = menu->menuAction();
        } else if (*item.caption == '\0') {
            action = menus[parent]->addSeparator();
        } else if (parent.empty()) {
            action = bar->addAction(QString::fromUtf8(item.caption));
        } else {
            action = menus[parent]->addAction(QString::fromUtf8(item.caption));
        }
        action->setObjectName(qs(item.name));
        m_actions[name] = action;
    }
    for (const auto& p : launcherPrograms()) {
        const AnalysisProgram program = p.program;
        // Each program's path item chooses that program's path; the program is captured by value
        // for the later click.
        connect(m_actions.at(p.pathMenu), &QAction::triggered, this,
                [this, program] { run([program](Launcher& l) { choosePath(l, program); }); });
    }
    connect(m_actions.at(key::mnufichmesures), &QAction::triggered, this,
            [this] { run([](Launcher& l) { chooseMeasureFile(l); }); });
    connect(m_actions.at(key::mnufermer), &QAction::triggered, this,
            [this] { run([](Launcher& l) { closeLauncher(l.view); }); });

    auto* layout = new QHBoxLayout(this);
    layout->setMenuBar(bar);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(12);
    for (const auto& p : launcherPrograms()) {
        auto* picture = new ProgramPicture(p.program, this);
        const AnalysisProgram program = p.program;
        connect(picture, &ProgramPicture::clicked, this,
                [this, program] { run([program](Launcher& l) { startProgram(l, program); }); });
        layout->addWidget(picture);
        m_pictures[p.program] = picture;
    }
    // The width is the design width. The height is the larger of the design height and what the
    // layout needs, so the menu bar and pictures always fit.
    setFixedSize(twipsToPixels(this, kWidthTwips),
                 std::max(twipsToPixels(this, kHeightTwips), layout->sizeHint().height()));
}

ProgramPicture* LauncherWindow::picture(AnalysisProgram program) const {
    // at throws std::out_of_range for a program given no picture.
    return m_pictures.at(program);
}

QAction* LauncherWindow::action(const ControlName& name) const {
    auto it = m_actions.find(name);
    return it == m_actions.end() ? nullptr : it->second;
}

void LauncherWindow::run(const std::function<void(Launcher&)>& command) {
    MainController& c = m_main.controller();
    // The Launcher is built anew on every call, so it uses whichever starter is set at that
    // moment, the real one or one put in by setProgramStarter.
    Launcher launcher{c.state(),         c.document().files, c.view(),
                      m_main.userPort(), *m_starter,         c.context().iniLocation};
    command(launcher);
    // sync brings the command's changes to every window, this one's mirror included through its
    // sync hook.
    m_main.sync();
}

void LauncherWindow::mirror() {
    const Presentation& view = m_main.controller().view();
    const ControlState& window = view[kLauncherWindow];
    // Each setter runs only when the value differs, so an unchanged model causes no widget
    // updates.
    if (windowTitle() != qs(window.caption)) setWindowTitle(qs(window.caption));
    for (const auto& [name, action] : m_actions) {
        const ControlState& c = view[launcherControl(name)];
        // Separators have no text, so they only take the enabled and visible flags.
        if (!action->isSeparator() && action->text() != qs(c.caption)) {
            action->setText(qs(c.caption));
        }
        if (action->isEnabled() != c.enabled) action->setEnabled(c.enabled);
        if (action->isVisible() != c.visible) action->setVisible(c.visible);
    }
    for (const auto& [program, picture] : m_pictures) {
        const ControlState& c = view[launcherControl(launcherProgram(program).picture)];
        if (picture->toolTip() != qs(c.caption)) picture->setToolTip(qs(c.caption));
    }
    if (window.visible && !isVisible()) {
        // Only on the first showing is the window placed, at the model's offset in twips from the
        // main window's top-left; later showings keep where the user left it.
        if (!m_placed && window.hasGeometry) {
            move(m_main.geometry().topLeft() + QPoint(twipsToPixels(this, window.geometry.left),
                                                      twipsToPixels(this, window.geometry.top)));
            m_placed = true;
        }
        show();
        raise();
        activateWindow();
    } else if (!window.visible && isVisible()) {
        hide();
    }
}

void LauncherWindow::closeEvent(QCloseEvent* event) {
    // Closed from its title bar: the model learns it, so the next opener shows it again.
    m_main.controller().view()[kLauncherWindow].visible = false;
    event->accept();
}

void installLauncherWindow(MainWindow& main) {
    // The controls must exist in the presentation before the window is built and mirrored, since
    // mirror reads them.
    defineLauncherControls(main.controller().view());
    auto* launcher = new LauncherWindow(main);
    for (const auto& p : launcherPrograms()) {
        // Registering the pictures lets the main window's sync apply their enabled state, geometry
        // and visibility from the model as well.
        main.registerControl(launcherControl(p.picture), launcher->picture(p.program));
    }
    main.addSyncHook([launcher] { launcher->mirror(); });
    // The first mirror runs at once, so the window starts in the model's state without waiting for
    // an event.
    launcher->mirror();
}

}  // namespace velmora::ui
