#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/control_keys.h"
#include "pointing/video_module.h"
#include "qtgui/qt_surface.h"
#include "session/document.h"
#include "ui/launcher_window.h"
#include "ui/pointing_view.h"
#include "ui/pointing_window_frame.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QToolButton;

namespace velmora::ui {

class MainWindow;

// The media control's picture: the frame, at the top left, and the scale drag's rubber line.
class MediaView : public PointingView {
    Q_OBJECT
public:
    explicit MediaView(PointingWindowFrame& window);

    // Shows `image` (a copy is kept), or nothing.
    void setFrame(const VideoImage* image);
    // The frame's own size in pixels.
    QSize frameSize() const { return m_frame.size(); }

    // The scale drag's rubber line, drawn while the window waits for the end of a drag.
    bool showDragLine = false;

protected:
    const QImage& image() const override { return m_frame; }
    void paintOver(QPainter& painter) override;
    QColor backgroundColour() const override { return {64, 64, 64}; }

private:
    QImage m_frame;
};

// The media control's position bar: the frames of the file, the selection (start to end) as a
// band, the position as a thumb. Pressing or dragging on it asks for that frame.
class PositionBar : public QWidget {
    Q_OBJECT
public:
    explicit PositionBar(QWidget* parent);
    void setState(long frames, long position, long selectionStart, long selectionEnd);
    long position() const { return m_position; }
    // The frame under a widget abscissa.
    long frameAt(double x) const;
    std::function<void(long frame)> onMoved;
    QSize sizeHint() const override { return {320, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    double xOf(long frame) const;
    long m_frames = 0;
    long m_position = 0;
    long m_start = 0;
    long m_end = 0;
};

// A window's drawing: shows a surface's persistent image.
class SurfaceView : public QWidget {
    Q_OBJECT
public:
    SurfaceView(QtSurface& surface, QWidget* parent);
    std::function<void()> onResized;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QtSurface& m_surface;
};

// The video window `traiteavi` ("Traitement vidéo"): its menus, the value labels and the arrows
// above the video, the orientation sign, the media control with its position bar and selection,
// and its five status panels. It turns Qt events into the module's commands and mirrors the
// module's presentation model after each of them.
class VideoWindow : public PointingWindowFrame {
    Q_OBJECT
public:
    explicit VideoWindow(MainWindow& main);

    void mirror();
    MediaView* media() const { return m_media; }
    PositionBar* positionBar() const { return m_bar; }
    QtSurface& signSurface() { return m_signSurface; }
    QtProgramStarter& programStarter() { return m_starter; }

private:
    void place();
    VideoModule& module();

    QtSurface m_signSurface;
    QtProgramStarter m_starter;
    MediaView* m_media = nullptr;
    PositionBar* m_bar = nullptr;
    QLineEdit* m_imageNumber = nullptr;
    std::map<ControlName, QWidget*> m_controls;
    unsigned long m_shownVersion = ~0ul;
    Geometry m_placedGeometry{-1, -1, -1, -1};
};

// Creates the video window and its trajectory window as windows of the main window (object
// names "traiteavi" and "trajectoire"), gives the module their drawing surfaces, the real
// program starter and the desktop's text editor, and keeps them mirrored.
void installVideoWindow(MainWindow& main);

}  // namespace velmora::ui
