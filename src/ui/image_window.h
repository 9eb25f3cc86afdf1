#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/control_keys.h"
#include "pointing/image_module.h"
#include "qtgui/qt_picture_files.h"
#include "qtgui/qt_surface.h"
#include "session/document.h"
#include "ui/pointing_view.h"
#include "ui/pointing_window_frame.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;

namespace velmora::ui {

class MainWindow;

// The picture box `Picbox`: the picture with the marks drawn on it, centred, and the dotted line
// of a drag drawn over it.
class PictureView : public PointingView {
    Q_OBJECT
public:
    PictureView(QtSurface& surface, const RubberBand& band, PointingWindowFrame& window);

protected:
    const QImage& image() const override;
    void paintOver(QPainter& painter) override;
    QColor backgroundColour() const override;

private:
    QtSurface& m_surface;
    const RubberBand& m_band;
};

// The image window `traitebmp` ("Traitement d'images"): its menus, the value labels above the
// picture, the picture box and its five status panels. It turns Qt events into the module's
// commands and mirrors the module's presentation model after each of them.
class ImageWindow : public PointingWindowFrame {
    Q_OBJECT
public:
    explicit ImageWindow(MainWindow& main);

    // The labels above the picture, by their control names.
    QLabel* label(const ControlName& name) const;
    PictureView* picture() const { return m_picture; }
    QtPictureFiles& pictureFiles() { return m_files; }
    QtSurface& pictureSurface() { return m_surface; }
    void mirror();

private:
    QtSurface m_surface;
    QtPictureFiles m_files;
    PictureView* m_picture = nullptr;
    QMenuBar* m_menuBar = nullptr;
    std::map<ControlName, QLabel*> m_labels;
    bool m_placed = false;

    ImageModule& module();
    void place();
};

// Creates the image window as a window of the main window (object name "traitebmp"), gives the
// module its picture files and picture surface, and keeps it mirrored.
void installImageWindow(MainWindow& main);

}  // namespace velmora::ui
