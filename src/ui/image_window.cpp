/*
 * Builds the picture window used for pointing on images. It holds a menu bar from the image menu,
 * a row of caption and value labels for the last mark, the picture view and the status panels.
 * PictureView draws the surface's image and, while a drag is shown, draws the rubber band over it,
 * converting twips with fromTwips. ImageWindow follows the image module's presentation model in
 * mirror, which a sync hook runs after each event. installImageWindow gives the module the
 * window's picture files and surface, so pictures that are loaded or drawn reach the view through
 * the surface's change callback.
 */
#include "ui/image_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/control_keys.h"
#include "core/key_codes.h"
#include "pointing/image_drawing.h"
#include "pointing/image_window_controls.h"
#include "session/image_session.h"
#include "session/pointing_events.h"
#include "ui/main_window.h"
#include "ui/presented_menus.h"
#include "ui/status_panels.h"
#include "ui/widget_units.h"
#include "ui/window_placement.h"
#include "video/media_control.h"

namespace velmora::ui {

PictureView::PictureView(QtSurface& surface, const RubberBand& band, PointingWindowFrame& window)
    : PointingView(window, key::Picbox.name(), true), m_surface(surface), m_band(band) {
    // Every change to the surface is passed to the base view first, then a repaint is scheduled.
    // Several updates before the next paint coalesce.
    m_surface.onChanged = [this] {
        imageChanged();
        update();
    };
}

// The const_cast lets this const accessor reach the surface's non-const image().
const QImage& PictureView::image() const { return const_cast<QtSurface&>(m_surface).image(); }

QColor PictureView::backgroundColour() const { return palette().color(QPalette::Window); }

void PictureView::paintOver(QPainter& p) {
    // The band is drawn only while shown. The cross's arms reach kSegmentEndHalf twips on each
    // side of the drag's start.
    if (!m_band.shown) return;
    // The drag's dotted line and the cross at its start, over the picture.
    p.setPen(QPen(toQColor(m_band.colour), 1));
    for (const auto& [x, y] : dottedPoints(m_band.x0, m_band.y0, m_band.x1, m_band.y1)) {
        p.drawPoint(fromTwips(x, y));
    }
    const double h = kSegmentEndHalf;
    p.drawLine(fromTwips(m_band.x0 - h, m_band.y0), fromTwips(m_band.x0 + h, m_band.y0));
    p.drawLine(fromTwips(m_band.x0, m_band.y0 - h), fromTwips(m_band.x0, m_band.y0 + h));
}

// m_files is given m_surface, so the surface must be declared before it: members are built in
// declaration order.
ImageWindow::ImageWindow(MainWindow& main)
    : PointingWindowFrame(main, PointingWindow::Picture, kImageWindow, kImageCaption),
      m_surface(QSize(320, 240)),
      m_files(m_surface) {
    m_surface.setBackColour(paletteColour(15));
    m_surface.clear();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 0);
    layout->setSpacing(3);
    auto* bar = new QMenuBar(this);
    m_menuBar = bar;
    m_menus.build(
        this, bar, imageMenu(),
        [this](const ControlName& name) {
            // Menu choices and menu openings run as session actions for the Picture window.
            run([name](SessionContext& c) {
                pointingMenuChosen(c, PointingWindow::Picture, name);
            });
        },
        [this](const ControlName& name) {
            run([name](SessionContext& c) {
                pointingMenuOpened(c, PointingWindow::Picture, name);
            });
        });
    layout->setMenuBar(bar);
    installFollowing();

    // Above the picture: the values of the last mark and the image number.
    auto* top = new QWidget(this);
    auto* grid = new QGridLayout(top);
    grid->setContentsMargins(0, 0, 0, 0);
    const ControlKey captions[] = {key::lblx, key::lbly, key::lblt, key::lblN};
    const ControlKey values[] = {key::lblvalx, key::lblvaly, key::lblvalt, key::lblvalN};
    // Four columns for x, y, t and N, with captions in row 0 and sunken values in row 1. The first
    // three values get at least 80 px and N gets 50.
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(top);
        caption->setObjectName(qs(captions[i]));
        caption->setAlignment(Qt::AlignCenter);
        grid->addWidget(caption, 0, i);
        m_labels[captions[i]] = caption;
        auto* value = new QLabel(top);
        value->setObjectName(qs(values[i]));
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setAlignment(Qt::AlignCenter);
        value->setMinimumWidth(i < 3 ? 80 : 50);
        grid->addWidget(value, 1, i);
        m_labels[values[i]] = value;
    }
    // The empty fifth column takes the spare width, so the labels stay packed to the left.
    grid->setColumnStretch(4, 1);
    layout->addWidget(top);

    m_picture = new PictureView(m_surface, main.controller().image().band, *this);
    m_view = m_picture;
    layout->addWidget(m_picture, 1);
    // After a load, the layout is asked to take the picture's new size hint.
    m_files.onLoaded = [this] { m_picture->updateGeometry(); };

    layout->addWidget(m_panels.build(this));
}

ImageModule& ImageWindow::module() { return m_main.controller().image(); }

QLabel* ImageWindow::label(const ControlName& name) const {
    const auto it = m_labels.find(name);
    return it == m_labels.end() ? nullptr : it->second;
}

void ImageWindow::place() {
    const Geometry& g = module().view[kImageWindow].geometry;
    // Room for the picture at its own size and for the whole menu bar, within the designed
    // size's width at least, in the screen's free space.
    const QRect available = freeScreenArea(m_main);
    // Worked case: a size hint of 400×250, a designed width of 380 px and a menu hint of 450 px
    // give 458 wide. If 4500 twips converts to 300 px, the result is 458×300. That is then capped
    // by the free area minus the frame.
    const int menuWidth = m_menuBar != nullptr ? m_menuBar->sizeHint().width() + 8 : 0;
    const QSize wanted = sizeHint()
                             .expandedTo(QSize(std::max(twipsToPixels(this, g.width), menuWidth),
                                               twipsToPixels(this, 4500)))
                             .boundedTo(available.size() - frameExtra(m_main));
    resize(wanted);
    // Where the design puts it, unless that covers the main window's menu bar or the parameter
    // dialog, through which the step between the pictures is typed.
    const QPoint at = m_main.geometry().topLeft() +
                      QPoint(twipsToPixels(this, g.left), twipsToPixels(this, g.top));
    placeClear(*this, m_main, wanted, mainWindowControls(m_main), at);
}

void ImageWindow::mirror() {
    // A call that comes back in while showing or placing returns at once.
    if (m_mirroring) return;
    m_mirroring = true;
    const Presentation& view = module().view;
    m_menus.mirror(view);
    for (const auto& [name, label] : m_labels) {
        const ControlState& c = view[name];
        if (label->text() != qs(c.caption)) label->setText(qs(c.caption));
    }
    m_panels.mirror(view);
    const ControlState& window = view[kImageWindow];
    if (window.visible) {
        if (!isVisible()) {
            // The geometry and layout are refreshed first so that sizeHint in place() already
            // counts the picture.
            m_picture->updateGeometry();
            layout()->activate();
            place();
        }
        // The window's value carries its state. The normal branch raises and activates the window
        // only when it was hidden, minimised or maximised, so ordinary syncs do not take focus.
        if (window.value == kWindowMinimised) {
            if (!isMinimized()) showMinimized();
        } else if (window.value == kWindowMaximised) {
            if (!isMaximized()) showMaximized();
        } else if (!isVisible() || isMinimized() || isMaximized()) {
            showNormal();
            raise();
            activateWindow();
        }
    } else if (isVisible()) {
        hide();
    }
    // Repainted on every mirror so that the rubber band's changes show.
    m_picture->update();
    m_mirroring = false;
}

void installImageWindow(MainWindow& main) {
    auto* window = new ImageWindow(main);
    ImageModule& module = main.controller().image();
    // The module reaches the pictures through these pointers, which stay valid only as long as the
    // window does.
    module.files = &window->pictureFiles();
    module.picture = &window->pictureSurface();
    main.addSyncHook([window] { window->mirror(); });
}

}  // namespace velmora::ui
