#pragma once

#include <memory>
#include <string>

#include "video/frame_source.h"

// The frame source over the FFmpeg libraries lives in a module of its own, a shared library that
// the program loads the first time it opens a video (video_library.cpp): most sessions never open
// one, and the FFmpeg libraries with everything they pull in would otherwise be loaded at every
// start.

namespace velmora {

// The FFmpeg frame source, inside the module.
std::unique_ptr<FrameSource> openFfmpegVideoFile(const std::string& path);

// The module's one entry point, looked up by this name: opens `path` (UTF-8) and hands the source
// over to the caller, or raises the VbError of openVideoFile.
inline constexpr const char* kVideoModuleEntry = "velmora_open_video_file";
using VideoModuleEntry = FrameSource* (*)(const char* path);

}  // namespace velmora
