#pragma once

#include "core/picture_files.h"
#include "pointing/image_state.h"
#include "pointing/image_window_controls.h"
#include "pointing/picture_series_images.h"
#include "pointing/pointing_commands.h"
#include "pointing/pointing_context.h"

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
class ImageModule : public PointingModule {
public:
    ImageModule() { defineImageControls(view); }

    ImageState state;
    RubberBand band;
    // Decodes the pictures into `picture`, whose clear() brings the picture back without marks.
    PictureFiles* files = &m_noFiles;
    // The picture box, in twips of the picture.
    Surface* picture = &m_noPicture;
    // The picture shown as decoded, read when a mark is followed on it, and its file.
    std::optional<DecodedPicture> shownPixels;
    std::string shownPixelsPath;

private:
    NoPictureFiles m_noFiles;
    NullSurface m_noPicture;
};

// What the module's commands work on: the pointing context (the main window's context, the
// marks, the exchange state of the exports and the launcher), the module, the colour of the
// measuring tools (scale segment, ruler) and the current text colour of the annotations. Its
// steps are those of the picture window.
class ImageContext : public PointingContext, public MarkSteps {
public:
    ImageContext(const Context& main, MeasureTable& marks, ImageModule& module,
                 ExchangeState& exchange, Colour& pointerColour, Colour textColour)
        : PointingContext(main, marks, exchange, module.state, module.view,
                          {kImageWindow, kImageCommand, MeasureModule::Image, m_images}),
          module(module),
          pointerColour(pointerColour),
          textColour(textColour),
          m_images(module.files, module.state, main.state.dt) {}

    ImageModule& module;
    Colour& pointerColour;
    Colour textColour;

    ImageState& is() { return module.state; }
    Presentation& imageView() { return module.view; }

    // The keys are "&Suivant" and "&Précédent" while those are enabled.
    void abandonTool() override;
    void stepImage(bool forward) override;
    void goToEnd(bool last) override;

    // The picture window's steps: everything is drawn on the picture, only the images whose
    // marks are all placed are returned and exported, and the main window is not redrawn.
    long imagesToReturn(bool second) override;
    long rowsToExport() override;
    bool returnMotion(bool second, const std::vector<double>& times) override;
    void returnRefused() override;
    void orientationShown() override;
    void marksAligned(long last, bool horizontal) override;
    void markDrawn(long n, bool second, double x, double y) override;
    void imageCompleted() override;
    tracking::ImageView shownPicture() override;
    bool showImageToFollow(long k) override;
    std::optional<long> pointClick(double x, double y) override;
    void showImageToRepoint(long k) override;
    void marksRedrawn() override;

private:
    PictureSeriesImages m_images;
};

}  // namespace velmora
