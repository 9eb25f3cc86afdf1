/*
 * Opens a video for pointing. videoCommand empties the table to N points and asks for a file.
 * openVideoPath then closes any image window, sets the video's timing and dialog defaults, resets
 * and lays out the main window, and loads the video window. videoContext builds the module's
 * context afresh on each call, over the session's measures, files and video module, so every step
 * works on the session's own state.
 */
#include "session/video_session.h"

#include <filesystem>

#include "core/error_report.h"
#include "core/parameter_edits.h"
#include "exchange/export_commands.h"
#include "pointing/video_commands.h"
#include "session/image_session.h"
#include "session/window_lifecycle.h"

namespace velmora {

namespace {

constexpr double kFrameDuration = 0.04;

}  // namespace

VideoContext videoContext(SessionContext& ctx) {
    return VideoContext{static_cast<const Context&>(ctx),
                        ctx.document.measures,
                        *ctx.video,
                        ctx.document.files,
                        ctx.document.analysis.pointerColour,
                        &ctx.document.analysis.pointerColour};
}

void videoCommand(SessionContext& ctx) {
    ctx.interaction.commandNumber = kVideoCommand;
    const bool emptied =
        runWithErrorAnswers([&] { ctx.table.redimension(static_cast<long>(ctx.state.N)); },
                            [&](const VbError& error) { return gestionerreurs(ctx.user, error); });
    // When the table could not be resized, no file dialog opens.
    if (!emptied) return;
    FileDialogRequest request;
    request.filter = kVideoFilter;
    request.filterIndex = 1;
    request.directory = ctx.video->state.dialogFolder;
    const auto chosen = ctx.user.openFile(request);
    // A cancelled dialog or an empty path leaves the table emptied and opens nothing.
    if (!chosen || chosen->path.empty()) return;
    openVideoPath(ctx, chosen->path);
}

bool openVideoPath(SessionContext& ctx, const std::string& path) {
    // The video and image windows are never open together.
    closeImageWindowIfLoaded(ctx);
    VideoContext v = videoContext(ctx);
    VideoState& vs = v.vs();
    Model& s = ctx.state;
    // Set before dt is derived from it below.
    vs.frameDuration = kFrameDuration;
    ctx.table.setPointCount(0);
    vs.fileName = path;
    // The window's own dialog starts from the video: its exports propose the video's name.
    vs.dialogFolder = folderOfChosenFile(path);
    vs.dialogTitle = std::filesystem::u8path(path).filename().u8string();
    s.measuredData = true;
    vs.framesPerImage = framesPerImageFor(path);
    parameterEdits(ctx).setDt(kFrameDuration * vs.framesPerImage);
    showVideoDt(v);
    // reinitialise does not touch the video state written above, so the name, folder and timing
    // survive the reset.
    reinitialise(ctx);
    ctx.surface.clear();
    resizeWindow(ctx);
    return runWithErrorAnswers(
        [&] { loadVideoWindow(v); },
        [&](const VbError& error) { return gestionerreurs(ctx.user, error); });
}

}  // namespace velmora
