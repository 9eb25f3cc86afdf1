#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "pointing/image_module.h"
#include "qtgui/qt_picture_files.h"
#include "qtgui/qt_surface.h"
#include "session/document.h"
#include "ui/pointing_window_frame.h"
#include "core/control_keys.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;

namespace velmora::ui {

class MainWindow;

// The picture box `Picbox`: the picture with the marks drawn on it, at its own size, scaled down
// only when the window cannot hold it (keeping its proportions) and centred. Mouse positions are
// converted to the picture's own pixels, then to twips, so that no measurement depends on how
// large the picture is shown. The dotted line of a drag is drawn over the picture.
class PictureView : public QWidget {
    Q_OBJECT
public:
    PictureView(QtSurface& surface, const RubberBand& band, PointingWindowFrame& window);

    // Where the picture is drawn in the widget.
    QRectF pictureRect() const;
    QSize sizeHint() const override;
    // A widget position in twips of the picture; nullopt outside the picture unless `clamp`.
    std::optional<QPointF> toTwips(QPointF position, bool clamp = false) const;
    // A position in twips of the picture to the widget.
    QPointF fromTwips(double x, double y) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QtSurface& m_surface;
    const RubberBand& m_band;
    PointingWindowFrame& m_window;
};

// The image window `traitebmp` ("Traitement d'images"): its menus, the value labels above the
// picture, the picture box and its five status panels. It turns Qt events into the module's
// commands and mirrors the module's presentation model after each of them.
class ImageWindow : public PointingWindowFrame {
    Q_OBJECT
public:
    explicit ImageWindow(MainWindow& main);

    void mirror();
    PictureView* picture() const { return m_picture; }
    QtSurface& pictureSurface() { return m_surface; }
    QtPictureFiles& pictureFiles() { return m_files; }
    QLabel* label(const ControlName& name) const;

private:
    void place();
    ImageModule& module();

    QtSurface m_surface;
    QtPictureFiles m_files;
    PictureView* m_picture = nullptr;
    QMenuBar* m_menuBar = nullptr;
    std::map<ControlName, QLabel*> m_labels;
    bool m_placed = false;
};

// Creates the image window as a window of the main window (object name "traitebmp"), gives the
// module its picture files and picture surface, and keeps it mirrored.
void installImageWindow(MainWindow& main);

}  // namespace velmora::ui
