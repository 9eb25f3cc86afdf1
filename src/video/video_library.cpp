#include "core/loadable_module.h"
#include "video/ffmpeg_module.h"
#include "video/frame_source.h"

namespace velmora {

std::unique_ptr<FrameSource> openVideoFile(const std::string& path) {
    // The FFmpeg libraries come with the module, loaded the first time a video is opened.
    auto open = reinterpret_cast<VideoModuleEntry>(
        moduleEntry(VELMORA_VIDEO_MODULE_FILE, kVideoModuleEntry, "module vidéo introuvable : "));
    return std::unique_ptr<FrameSource>(open(path.c_str()));
}

}  // namespace velmora
