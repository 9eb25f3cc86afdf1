#pragma once

#include <array>
#include <vector>

#include "core/presentation.h"
#include "video/video_window_controls.h"

namespace velmora {

// The image window `traitebmp` in the module's own presentation model.
inline constexpr const char* kImageWindow = "traitebmp";
inline constexpr const char* kImageCaption = "Traitement d'images";
// The window's state in its control's `value`, beside kWindowNormal and kWindowMinimised.
constexpr int kWindowMaximised = 2;

// One item of the image window's menu bar, in display order, as the video window lists its own.
using ImageMenuItem = VideoMenuItem;
const std::vector<ImageMenuItem>& imageMenu();

// The value labels of the last mark: x, y and t.
inline constexpr std::array<const char*, 3> kImageValueLabels = {"lblvalx", "lblvaly", "lblvalt"};

// Defines every control as the window is when it loads (the window itself hidden).
void defineImageControls(Presentation& view);

}  // namespace velmora
