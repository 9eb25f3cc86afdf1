/*
 * Builds the video window and connects it, together with the trajectory window, to the video
 * module. Its parts are a picture of the current frame, a position bar for the frame position and
 * selection, a small surface for the orientation sign, value labels, an image-number edit and step
 * arrows. Widgets only raise events: each button, edit, bar gesture and menu event becomes a
 * session command through run. The main window then syncs, and mirror copies the module's
 * presentation model back onto the widgets, covering captions, enabled states, frame image, bar
 * state, title, visibility and geometry. installVideoWindow creates both windows, lends their
 * surfaces and the program starter to the module, and registers one sync hook that mirrors the
 * video window before the trajectory window.
 */
#include "ui/video_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/control_keys.h"
#include "core/key_codes.h"
#include "session/pointing_events.h"
#include "session/video_session.h"
#include "ui/main_window.h"
#include "ui/presented_menus.h"
#include "ui/status_panels.h"
#include "ui/video_trajectory_window.h"
#include "ui/widget_units.h"
#include "ui/window_placement.h"

namespace velmora::ui {

namespace {

// The text editor of the comments: the desktop's own, found on the system's path.
std::string desktopTextEditor() {
#ifdef _WIN32
    // On Windows the editor is a fixed path.
    return "c:\\windows\\notepad.exe";
#else
    // Names are tried in this order and the first one found on the search path wins; xdg-open, the
    // generic opener, comes last.
    for (const char* name : {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma",
                             "xed", "featherpad", "leafpad", "xdg-open"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty()) return path.toStdString();
    }
    // When none is found, the module's editor is an empty string.
    return {};
#endif
}

// The orientation sign's surface: 510 twips square, the sign drawn between 70 and 430.
constexpr double kSignTwips = 510;
// 510 twips at 96 dpi is 34 pixels (510 × 96 / 1440), so at that resolution the sign's scale maps
// one twip to its usual size.
const QSize kSignPixels(34, 34);

}  // namespace

MediaView::MediaView(PointingWindowFrame& window) : PointingView(window, "ActiveMovie", false) {}

void MediaView::setFrame(const VideoImage* image) {
    // A null image or one with no width or height leaves a null QImage, so only the view's
    // background shows.
    if (image == nullptr || image->width <= 0 || image->height <= 0) {
        m_frame = QImage();
    } else {
        // The pixels are read as 32-bit RGB rows of width × 4 bytes. copy() makes the frame own
        // its data, since a QImage built on a pointer only wraps the module's buffer.
        m_frame = QImage(reinterpret_cast<const uchar*>(image->pixels.data()), image->width,
                         image->height, image->width * 4, QImage::Format_RGB32)
                      .copy();
    }
    imageChanged();
    update();
}

void MediaView::paintOver(QPainter& p) {
    // The line is drawn only while the scale tool is armed and a drag has a start point; both ends
    // are given in twips and converted by fromTwips.
    if (!showDragLine || !m_dragFrom) return;
    p.setPen(QPen(QColor(255, 64, 64), 1, Qt::DashLine));
    p.drawLine(fromTwips(m_dragFrom->x(), m_dragFrom->y()), fromTwips(m_dragTo.x(), m_dragTo.y()));
}

PositionBar::PositionBar(QWidget* parent) : QWidget(parent) {
    setObjectName("positionBar");
    setMinimumHeight(20);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PositionBar::setState(long frames, long position, long selectionStart, long selectionEnd) {
    // mirror calls this after every command, so an unchanged state returns early and causes no
    // repaint.
    if (frames == m_frames && position == m_position && selectionStart == m_start &&
        selectionEnd == m_end) {
        return;
    }
    m_frames = frames;
    m_position = position;
    m_start = selectionStart;
    m_end = selectionEnd;
    update();
}

// Frames are spread over the width minus 6 pixels on each side. On a 212-pixel bar with 101 frames
// the span is 200, so frame 50 is at x = 106. With one frame or none, everything sits at x = 6.
double PositionBar::xOf(long frame) const {
    const double left = 6;
    const double span = std::max(1.0, width() - 12.0);
    return m_frames > 1 ? left + span * frame / (m_frames - 1) : left;
}

// This is the inverse of xOf, rounded and clamped: x = 106 on the bar above gives frame 50, and
// any x beyond the ends gives the first or last frame.
long PositionBar::frameAt(double x) const {
    if (m_frames <= 1) return 0;
    const double span = std::max(1.0, width() - 12.0);
    const long frame = std::lround((x - 6) / span * (m_frames - 1));
    return std::clamp(frame, 0L, m_frames - 1);
}

void PositionBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double mid = height() / 2.0;
    p.fillRect(QRectF(6, mid - 2, width() - 12, 4), QColor(128, 128, 128));
    if (m_frames > 0) {
        // The selection, and the position's thumb.
        p.fillRect(QRectF(xOf(m_start), mid - 4, std::max(1.0, xOf(m_end) - xOf(m_start)), 8),
                   QColor(0, 0, 160));
        const double x = xOf(m_position);
        p.setPen(Qt::black);
        p.setBrush(QColor(230, 230, 230));
        // The thumb is 8 pixels wide, centred on the position's abscissa.
        p.drawRect(QRectF(x - 4, 1, 8, height() - 3));
    }
}

void PositionBar::mousePressEvent(QMouseEvent* event) {
    // A press always reports its frame, even the current one; an empty file (no frames) reports
    // nothing.
    if (onMoved && m_frames > 0) onMoved(frameAt(event->position().x()));
}

void PositionBar::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) && onMoved && m_frames > 0) {
        const long frame = frameAt(event->position().x());
        // A drag reports only frames that differ from the shown position, so the command does not
        // run for every pixel.
        if (frame != m_position) onMoved(frame);
    }
}

SurfaceView::SurfaceView(QtSurface& surface, QWidget* parent)
    : QWidget(parent), m_surface(surface) {
    // Each paint draws the surface image from the origin, and resizeEvent keeps that image at the
    // widget's size, so Qt can skip erasing the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // This replaces any earlier onChanged, so the last view built on a surface is the one
    // repainted.
    m_surface.onChanged = [this] { update(); };
}

void SurfaceView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawImage(QPoint(0, 0), m_surface.image());
}

void SurfaceView::resizeEvent(QResizeEvent*) {
    // The image follows the widget's size and device pixel ratio before the owner's onResized
    // runs; the trajectory canvas relies on this order in canvasResized.
    m_surface.resizeImage(size(), devicePixelRatioF());
    if (onResized) onResized();
}

VideoWindow::VideoWindow(MainWindow& main)
    : PointingWindowFrame(main, PointingWindow::Video, kVideoWindow, kVideoCaption),
      m_signSurface(kSignPixels) {
    // The sign is drawn in twips from 0 to 510 on each axis, whatever the surface's pixel size.
    m_signSurface.setScale(0, 0, kSignTwips, kSignTwips);
    // The sign's background takes the window's palette colour, so it blends into the window.
    m_signSurface.setBackColour(fromQColor(palette().color(QPalette::Window)));
    m_signSurface.clear();
    m_signSurface.onPointer = [this](PointerShape shape) {
        if (shape == PointerShape::Hourglass) {
            setCursor(Qt::WaitCursor);
        } else {
            unsetCursor();
        }
    };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 0);
    layout->setSpacing(3);
    auto* bar = new QMenuBar(this);
    m_menus.build(
        this, bar, videoMenu(),
        [this](const ControlName& name) {
            run([name](SessionContext& c) { pointingMenuChosen(c, PointingWindow::Video, name); });
        },
        [this](const ControlName& name) {
            run([name](SessionContext& c) { pointingMenuOpened(c, PointingWindow::Video, name); });
        });
    layout->setMenuBar(bar);
    installFollowing();

    // Above the video: the sign, the values of the last mark, the image number and the arrows.
    auto* top = new QWidget(this);
    auto* grid = new QGridLayout(top);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* sign = new SurfaceView(m_signSurface, top);
    sign->setFixedSize(kSignPixels);
    grid->addWidget(sign, 0, 0, 2, 1);
    // There are four captions but only three value labels: the value under lblN is the
    // image-number edit, at row 1, column 4.
    const ControlKey captions[] = {key::lblx, key::lbly, key::lblt, key::lblN};
    const ControlKey values[] = {key::lblvalx, key::lblvaly, key::lblvalt};
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(top);
        caption->setObjectName(qs(captions[i]));
        caption->setAlignment(Qt::AlignCenter);
        grid->addWidget(caption, 0, i + 1);
        // m_controls is what mirror walks to push each control's caption and enabled state.
        m_controls[captions[i]] = caption;
    }
    for (int i = 0; i < 3; ++i) {
        auto* value = new QLabel(top);
        value->setObjectName(qs(values[i]));
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setAlignment(Qt::AlignCenter);
        value->setMinimumWidth(80);
        grid->addWidget(value, 1, i + 1);
        m_controls[values[i]] = value;
    }
    m_imageNumber = new QLineEdit(top);
    m_imageNumber->setObjectName("TxtvalN");
    m_imageNumber->setMaximumWidth(60);
    m_imageNumber->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_imageNumber, 1, 4);
    m_controls[key::TxtvalN] = m_imageNumber;
    // Typing writes straight into the model without a command. The mirror that follows another
    // command then finds the edit's text equal to the caption and leaves the typing alone.
    connect(m_imageNumber, &QLineEdit::textEdited, this, [this](const QString& text) {
        module().view[key::TxtvalN].caption = text.toStdString();
    });
    connect(m_imageNumber, &QLineEdit::returnPressed, this, [this] {
        const std::string text = m_imageNumber->text().toStdString();
        run([text](SessionContext& c) { videoImageTyped(c, text); });
    });
    // Each arrow spans both rows of the grid; the back arrow is in column 5 and the forward arrow
    // in column 6. The stretch in column 7 keeps the whole row packed to the left.
    auto arrow = [&](ControlKey name, Qt::ArrowType type, int column, bool forward) {
        auto* button = new QToolButton(top);
        button->setObjectName(qs(name));
        button->setArrowType(type);
        button->setAutoRaise(false);
        button->setMinimumSize(32, 28);
        grid->addWidget(button, 0, column, 2, 1);
        m_controls[name] = button;
        connect(button, &QToolButton::clicked, this,
                [this, forward] { run([forward](SessionContext& c) { videoStep(c, forward); }); });
    };
    arrow(key::Picarriere, Qt::LeftArrow, 5, false);
    arrow(key::Picavant, Qt::RightArrow, 6, true);
    grid->setColumnStretch(7, 1);
    layout->addWidget(top);

    m_media = new MediaView(*this);
    m_view = m_media;
    layout->addWidget(m_media, 1);

    // The position bar with the buttons that put the selection's ends at the position.
    auto* row = new QHBoxLayout;
    auto* start = new QToolButton(this);
    start->setObjectName("selectionStart");
    start->setText("[");
    start->setToolTip("Début de la sélection à cette image");
    auto* end = new QToolButton(this);
    end->setObjectName("selectionEnd");
    end->setText("]");
    end->setToolTip("Fin de la sélection à cette image");
    m_bar = new PositionBar(this);
    // A press or drag on the bar becomes videoPositionChosen with the frame under the pointer.
    m_bar->onMoved = [this](long frame) {
        run([frame](SessionContext& c) { videoPositionChosen(c, frame); });
    };
    // videoSelectionEnd gets true for the selection's start and false for its end.
    connect(start, &QToolButton::clicked, this,
            [this] { run([](SessionContext& c) { videoSelectionEnd(c, true); }); });
    connect(end, &QToolButton::clicked, this,
            [this] { run([](SessionContext& c) { videoSelectionEnd(c, false); }); });
    row->addWidget(start);
    row->addWidget(m_bar, 1);
    row->addWidget(end);
    layout->addLayout(row);

    layout->addWidget(m_panels.build(this));
}

VideoModule& VideoWindow::module() { return m_main.controller().video(); }

void VideoWindow::place() {
    const Geometry& g = module().view[kVideoWindow].geometry;
    // The designed size at least, and room for the frame at its own size, on the screen.
    const QSize design(twipsToPixels(this, g.width), twipsToPixels(this, g.height));
    // The size is the larger of the size hint and the designed size, then bounded by the free area
    // below the main menu bar minus the frame's borders and title bar. At 96 dpi, a design of 9600
    // by 7200 twips asks for 640 by 480 pixels.
    QSize wanted = sizeHint().expandedTo(design);
    wanted = wanted.boundedTo(freeScreenArea(m_main).size() - frameExtra(m_main));
    resize(wanted);
    // Where the design puts it, unless that covers the main window's menu bar or parameters.
    const QPoint at = m_main.geometry().topLeft() +
                      QPoint(twipsToPixels(this, g.left), twipsToPixels(this, g.top));
    // Only the main window's menu bar and tab control are kept clear; the trajectory window avoids
    // this one instead.
    placeClear(*this, m_main, wanted, mainWindowControls(m_main), at);
    m_placedGeometry = g;
}

void VideoWindow::mirror() {
    // Guards against re-entry through commands that resizing or showing the window can trigger.
    if (m_mirroring) return;
    m_mirroring = true;
    VideoModule& m = module();
    const Presentation& view = m.view;
    m_menus.mirror(view);
    // Labels and the line edit take the caption as their text, and any other control, such as the
    // arrow buttons, takes it as its tooltip. Each is set only when it differs.
    for (const auto& [name, widget] : m_controls) {
        const ControlState& c = view[name];
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text() != qs(c.caption)) label->setText(qs(c.caption));
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (edit->text() != qs(c.caption)) edit->setText(qs(c.caption));
        } else if (widget->toolTip() != qs(c.caption)) {
            widget->setToolTip(qs(c.caption));
        }
        if (widget->isEnabled() != c.enabled) widget->setEnabled(c.enabled);
    }
    m_panels.mirror(view);
    // m_shownVersion starts at ~0ul, so the first mirror loads the image unless the module's
    // version has that value.
    if (m.media.imageVersion() != m_shownVersion) {
        m_shownVersion = m.media.imageVersion();
        m_media->setFrame(m.media.image());
    }
    m_bar->setState(m.media.frameCount(), m.media.position(), m.media.selectionStart(),
                    m.media.selectionEnd());
    // The scale drag's rubber line shows exactly while the armed tool is Scale.
    m_media->showDragLine = m.state.armed == PointingTool::Scale;

    const ControlState& window = view[kVideoWindow];
    if (windowTitle() != QString::fromUtf8(window.caption.c_str())) {
        setWindowTitle(QString::fromUtf8(window.caption.c_str()));
    }
    if (window.visible) {
        const Geometry& g = window.geometry;
        const Geometry& p = m_placedGeometry;
        if (!isVisible() || g.left != p.left || g.top != p.top || g.width != p.width ||
            g.height != p.height) {
            place();
        }
        if (window.value == kWindowMinimised) {
            if (!isMinimized()) showMinimized();
        } else if (!isVisible() || isMinimized()) {
            // Unlike the trajectory window, the video window is also raised and activated when it
            // comes back to normal.
            showNormal();
            raise();
            activateWindow();
        }
    } else if (isVisible()) {
        hide();
        // The sentinel makes the next show compare against no earlier placement.
        m_placedGeometry = Geometry{-1, -1, -1, -1};
    }
    m_mirroring = false;
}

void installVideoWindow(MainWindow& main) {
    // Both windows are children of the main window, which owns them.
    auto* trajectory = new VideoTrajectoryWindow(main);
    auto* video = new VideoWindow(main);
    VideoModule& module = main.controller().video();
    // The module keeps pointers to surfaces that live inside these windows, so they stay valid as
    // long as the windows do.
    module.trajectory = &trajectory->surface();
    module.sign = &video->signSurface();
    module.starter = &video->programStarter();
    module.editor = desktopTextEditor();
    // One hook mirrors both windows, the video window first.
    main.addSyncHook([video, trajectory] {
        video->mirror();
        trajectory->mirror();
    });
}

}  // namespace velmora::ui
