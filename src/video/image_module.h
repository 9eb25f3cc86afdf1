#pragma once

#include "core/context.h"
#include "core/measure_table.h"
#include "core/picture_files.h"
#include "exchange/exchange_state.h"
#include "video/image_state.h"
#include "video/image_window_controls.h"

namespace velmora {

// The dotted line that follows the pointer during a drag over the picture. The window draws it
// over the picture, so that moving it never spoils the picture below.
struct RubberBand {
    bool shown = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // twips
    Colour colour = kBlack;
};

// Everything the image window owns: its state, its presentation, the picture files and the
// picture it draws the marks on. The session keeps one for the life of the program; the window
// shows it.
class ImageModule {
public:
    ImageModule() { defineImageControls(view); }
    ImageModule(const ImageModule&) = delete;
    ImageModule& operator=(const ImageModule&) = delete;

    ImageState state;
    Presentation view;
    RubberBand band;
    // Decodes the pictures into `picture`, whose clear() brings the picture back without marks.
    PictureFiles* files = &m_noFiles;
    // The picture box, in twips of the picture.
    Surface* picture = &m_noPicture;

private:
    NoPictureFiles m_noFiles;
    NullSurface m_noPicture;
};

// What the module's commands work on: the main window's context, the marks shared with the video
// module, the module, the exchange state of the exports and the launcher, the colour of the
// measuring tools (scale segment, ruler) and the current text colour of the annotations.
struct ImageContext : Context {
    MeasureTable& marks;
    ImageModule& module;
    ExchangeState& exchange;
    Colour& pointerColour;
    Colour textColour;

    ImageState& is() { return module.state; }
    Presentation& imageView() { return module.view; }
};

}  // namespace velmora
