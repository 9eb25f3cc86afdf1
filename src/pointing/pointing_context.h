#pragma once

#include <optional>

#include "core/context.h"
#include "core/control_keys.h"
#include "core/measure_table.h"
#include "exchange/exchange_state.h"
#include "exchange/export_formats.h"
#include "pointing/image_source.h"
#include "pointing/pointing_state.h"
#include "tracking/grey_image.h"

namespace velmora {

// What the pointing commands work on, whatever the images come from: the main window's context
// (its model, table, status bar, drawing and user), the marks, the exchange state of the exports
// and the launcher, the window's own state and presentation, and its images. Where the video
// window and the picture window differ, the commands call the named steps below, which each
// window's context gives.
// What every pointing window owns beside its own state: its presentation model. The session
// keeps one module a window for the life of the program, never a copy.
class PointingModule {
public:
    PointingModule(const PointingModule&) = delete;
    PointingModule& operator=(const PointingModule&) = delete;

    Presentation view;

protected:
    PointingModule() = default;
    ~PointingModule() = default;
};

// What tells one pointing window from the other: its control's name, its help command number,
// how its exports are laid out, and its images.
struct PointingWindowFacts {
    ControlKey control;
    int helpCommand;
    MeasureModule module;
    ImageSource& images;
};

class PointingContext : public Context {
public:
    PointingContext(const Context& main, MeasureTable& marks, ExchangeState& exchange,
                    PointingState& pointing, Presentation& pointingView,
                    const PointingWindowFacts& facts)
        : Context(main),
          marks(marks),
          exchange(exchange),
          pointing(pointing),
          pointingView(pointingView),
          facts(facts) {}
    PointingContext(const PointingContext&) = default;
    virtual ~PointingContext() = default;

    MeasureTable& marks;
    ExchangeState& exchange;
    PointingState& pointing;
    Presentation& pointingView;
    PointingWindowFacts facts;

    // The point mode was shown in the window's own menus and status panel.
    virtual void pointModeShown() {}
    // The orientation was chosen: its sign shown again.
    virtual void orientationShown() = 0;
    // Images 1 to `last` were aligned: the marks drawn again and the values shown.
    virtual void marksAligned(long last, bool horizontal) = 0;
    // How many images "&Premier point" (or "&Second point") hands back, and how many rows the
    // exports write: by default, the images counted as pointed.
    virtual long imagesToReturn(bool /*second*/) { return pointing.count; }
    virtual long rowsToExport() { return pointing.count; }
    // Hands the motion of the marks to the main window; false when too few images are pointed.
    virtual bool returnMotion(bool second, const std::vector<double>& times) = 0;
    // Too few images to return: the window goes.
    virtual void returnRefused() = 0;
    // "&Tableur": the windows get out of the launcher's way; by default the window is minimised.
    virtual void minimiseForSpreadsheet();
    // The keys' steps: Esc abandons the armed tool's drag; the arrows step to the next or the
    // previous image; Home and End go to the first or the last image the window offers.
    virtual void abandonTool() {}
    virtual void stepImage(bool /*forward*/) {}
    virtual void goToEnd(bool /*last*/) {}

    // What following a mark and the table of marks need of the window.
    // The picture of the image shown as it was decoded, without the marks drawn over it (an
    // empty view when there is none); valid until the window shows another image.
    virtual tracking::ImageView shownPicture() { return {}; }
    // Shows image k, the next one to follow; false when the images end before it (the
    // selection's end, the series' last picture, the table's last row).
    virtual bool showImageToFollow(long /*k*/) { return false; }
    // A click on the image at (x, y) twips, as the user's own while pointing: the image whose
    // mark it recorded, or nothing when it recorded none (no pointing tool waits).
    virtual std::optional<long> pointClick(double /*x*/, double /*y*/) { return std::nullopt; }
    // Shows image k so that the next click points its marks again.
    virtual void showImageToRepoint(long /*k*/) {}
    // Marks were deleted: every mark drawn again.
    virtual void marksRedrawn() {}
};

}  // namespace velmora
