/*
 * Exports the video module's C entry point, which opens a file with FFmpeg and hands its frame
 * source to the caller.
 */
#include "video/ffmpeg_module.h"

// Default visibility keeps this symbol exported so the loader can find it under kVideoModuleEntry;
// extern "C" keeps that name unmangled.
extern "C" __attribute__((visibility("default"))) velmora::FrameSource* velmora_open_video_file(
    const char* path) {
    // release() gives up the unique_ptr's ownership, so the caller owns the returned source.
    return velmora::openFfmpegVideoFile(path).release();
}
