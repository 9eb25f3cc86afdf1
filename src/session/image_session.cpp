/*
 * Builds the image module's context from the session and routes the session's picture commands
 * through it. Each function makes a fresh ImageContext over the session's document and the module
 * the session keeps, so nothing is cached between calls. Closing and refreshing dt do nothing
 * while the module is absent or its window is not loaded.
 */
#include "session/image_session.h"

#include <filesystem>

#include "core/error_report.h"
#include "exchange/export_commands.h"
#include "pointing/image_commands.h"
#include "pointing/video_commands.h"
#include "session/video_session.h"

namespace velmora {

ImageContext imageContext(SessionContext& ctx) {
    const Annotations& a = ctx.document.annotations;
    // The annotations' text colour is read from the entry at index textCount, so texts must hold
    // at least textCount + 1 entries.
    return ImageContext{static_cast<const Context&>(ctx),
                        ctx.document.measures,
                        *ctx.image,
                        ctx.document.files,
                        ctx.document.analysis.pointerColour,
                        a.texts[static_cast<std::size_t>(a.textCount)].colour};
}

bool openPicturePath(SessionContext& ctx, const std::string& path) {
    // Only a visible video window is closed, through a video context made just for that call.
    if (ctx.video != nullptr && ctx.video->view[kVideoWindow].visible) {
        VideoContext video = videoContext(ctx);
        closeVideoWindow(video);
    }
    ImageContext image = imageContext(ctx);
    // The window's own dialog starts from the picture: its exports propose the picture's name.
    image.is().dialogFolder = folderOfChosenFile(path);
    image.is().dialogTitle = std::filesystem::u8path(path).filename().u8string();
    // Each VbError from the load goes to gestionerreurs, whose answer decides whether the load is
    // tried again.
    return runWithErrorAnswers(
        [&] { loadImageWindow(image, path); },
        [&](const VbError& error) { return gestionerreurs(ctx.user, error); });
}

void closeImageWindowIfLoaded(SessionContext& ctx) {
    if (ctx.image == nullptr || !imageWindowLoaded(*ctx.image)) return;
    ImageContext image = imageContext(ctx);
    closeImageWindow(image);
}

void refreshImageDt(SessionContext& ctx) {
    if (ctx.image == nullptr || !imageWindowLoaded(*ctx.image)) return;
    ImageContext image = imageContext(ctx);
    showPointingDt(image);
}

}  // namespace velmora
