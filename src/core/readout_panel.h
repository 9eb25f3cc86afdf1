#pragma once

#include <string>

#include "core/presentation.h"

namespace velmora {

// The readout panel of the main window: six rows, each a caption label and its value label.
// Row 0 is |v| or x, 1 the angle or y, 2 and 3 the components, 4 and 5 the rotated components or
// the time of a run.
namespace readout {

inline constexpr int kRows = 6;
inline constexpr ControlKey kCaptions[kRows] = {key::lblv,  key::lblalpha, key::lblvx,
                                                key::lblvy, key::lblvx2,   key::lblvy2};
inline constexpr ControlKey kValues[kRows] = {key::lblvalv,  key::lblvalalpha, key::lblvalvx,
                                              key::lblvalvy, key::lblvalvx2,   key::lblvalvy2};

// Row `row` shows with `caption`; its value stays as it is.
inline void show(Presentation& view, int row, const char* caption) {
    view[kCaptions[row]].caption = caption;
    view[kCaptions[row]].visible = true;
    view[kValues[row]].visible = true;
}

// Row `row` shows with `caption` and `value`.
inline void show(Presentation& view, int row, const char* caption, const std::string& value) {
    show(view, row, caption);
    view[kValues[row]].caption = value;
}

inline void hide(Presentation& view, int row) {
    view[kCaptions[row]].visible = false;
    view[kValues[row]].visible = false;
}

// The captions of a run: x, y, vx and vy, the time in the last row, the fifth row hidden.
inline void showRun(Presentation& view) {
    const char* const captions[] = {"x(m)", "y(m)", "vx(m/s)", "vy(m/s)"};
    for (int row = 0; row < 4; ++row) show(view, row, captions[row]);
    hide(view, 4);
    show(view, 5, "t(s)");
}

}  // namespace readout

}  // namespace velmora
