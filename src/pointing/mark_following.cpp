#include "pointing/mark_following.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/key_codes.h"
#include "core/number_format.h"
#include "video/media_control.h"

namespace velmora {

namespace {

// A press and release closer than this (source pixels) is a click; farther apart they draw the
// template's box.
constexpr double kLeastBoxDrag = 3;
// The smallest box a drag may draw (source pixels): a smaller one holds too little of the mark
// for its correlation to mean anything.
constexpr int kLeastBox = 7;
// The largest box asked for in the settings (source pixels).
constexpr int kMostBox = 201;

int marksPerImage(const PointingContext& ctx) { return ctx.pointing.twoPoints ? 2 : 1; }

std::string imageText(long k) { return std::to_string(k); }

void setProgress(PointingContext& ctx, const std::string& text) {
    ctx.pointingView.panel(1).text = text;
}

// The clicks on the marks of the image shown are awaited.
void awaitClicks(PointingContext& ctx, bool correcting) {
    FollowState& f = ctx.pointing.following;
    f.phase = FollowPhase::AwaitingClick;
    f.clicked = 0;
    f.correcting = correcting;
    const std::string which =
        ctx.pointing.twoPoints ? "les 2 repères (l'un après l'autre)" : "le repère";
    setProgress(ctx, "Cliquer sur " + which +
                         (correcting ? " pour reprendre le suivi" : " à suivre") +
                         " (glisser : sa boîte ; Echap : arrêter)");
}

void end(PointingContext& ctx, const std::string& why) {
    FollowState& f = ctx.pointing.following;
    f.phase = FollowPhase::Off;
    setProgress(ctx, f.panelBefore);
    ctx.view.panel(1).text = why;
}

// The template's box drawn from the press to (x, y) twips: its centre and its side in source
// pixels, or a click when the drag is too short.
struct Clicked {
    tracking::PixelPoint centre;
    int box = 0;  // 0: the box of the settings
};
Clicked clickedFrom(const FollowState& f, double x, double y) {
    const tracking::PixelPoint a = pixelOfTwips(f.pressX, f.pressY);
    const tracking::PixelPoint b = pixelOfTwips(x, y);
    const double side = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    if (side < kLeastBoxDrag) return {b, 0};
    // An odd side, so that the box has a middle pixel.
    int box = std::max(kLeastBox, static_cast<int>(std::lround(side)));
    if (box % 2 == 0) ++box;
    return {{(a.x + b.x) / 2, (a.y + b.y) / 2}, box};
}

// A click awaited: the mark it shows seeds its follower, then it is recorded as a click
// records it; once every mark of the image is clicked, the following runs.
void takeClick(PointingContext& ctx, double x, double y) {
    FollowState& f = ctx.pointing.following;
    const Clicked clicked = clickedFrom(f, x, y);
    const tracking::ImageView picture = ctx.shownPicture();
    auto& follower = f.followers[static_cast<std::size_t>(f.clicked)];
    if (!f.correcting || !follower.seeded() || clicked.box != 0) {
        tracking::FollowSettings settings = f.settings;
        if (clicked.box != 0) settings.box = clicked.box;
        follower = tracking::MarkFollower(settings);
    }
    if (picture.width == 0 || !follower.seed(picture, clicked.centre)) {
        ctx.user.message(
            "La boîte du repère (" + std::to_string(follower.settings().box) +
                " pixels de côté) sort de l'image : cliquer sur un repère plus éloigné du bord.",
            kFollowTitle, MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    double tx = 0, ty = 0;
    twipsOfPixel(clicked.centre, tx, ty);
    const std::optional<long> image = ctx.pointClick(tx, ty);
    if (!image) {
        end(ctx, "Suivi impossible : l'image n'a pas pu être pointée");
        return;
    }
    f.image = *image;
    if (!f.correcting && f.clicked == 0) f.firstImage = *image;
    if (++f.clicked < marksPerImage(ctx)) return;
    f.phase = FollowPhase::Running;
    setProgress(ctx, "Suivi du repère : image " + imageText(f.image) + " (Echap : arrêter)");
}

}  // namespace

tracking::PixelPoint pixelOfTwips(double x, double y) {
    return {x / kTwipsPerSourcePixel - 0.5, y / kTwipsPerSourcePixel - 0.5};
}

void twipsOfPixel(const tracking::PixelPoint& p, double& x, double& y) {
    x = (p.x + 0.5) * kTwipsPerSourcePixel;
    y = (p.y + 0.5) * kTwipsPerSourcePixel;
}

void followCommand(PointingContext& ctx) {
    FollowState& f = ctx.pointing.following;
    if (f.phase != FollowPhase::Off) return;
    const PointingTool armed = ctx.pointing.armed;
    const bool pointing = armed == PointingTool::Point || armed == PointingTool::Origin ||
                          armed == PointingTool::Correct;
    if (!pointing) {
        ctx.user.message(
            "Le suivi automatique part d'un clic de pointage : définir d'abord l'échelle "
            "(menu 'Initialiser>Echelle') et, pour une série d'images, l'origine.",
            kFollowTitle, MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    f.panelBefore = ctx.pointingView.panel(1).text;
    f.firstImage = -1;
    // In 2-point mode a first mark already placed on this image is pointed again with its
    // companion, so that both marks seed their followers.
    ctx.pointing.placedMarks = 0;
    awaitClicks(ctx, false);
}

void stopFollowing(PointingContext& ctx) {
    FollowState& f = ctx.pointing.following;
    if (f.phase == FollowPhase::Off) return;
    end(ctx, f.image >= 0 && f.firstImage >= 0 ? "Suivi arrêté à l'image " + imageText(f.image)
                                               : "Suivi arrêté");
}

void followSettingsCommand(PointingContext& ctx) {
    tracking::FollowSettings& s = ctx.pointing.following.settings;
    const char sep = ctx.separator();
    const auto ask = [&](const std::string& prompt, double least, double most,
                         const std::string& shown) -> std::optional<double> {
        const std::string text = ctx.user.inputBox(prompt, "Paramètres du suivi", shown);
        if (text.empty()) return std::nullopt;
        const auto value = readRegional(text, sep);
        if (!value || *value < least || *value > most) {
            ctx.user.message("Saisie incorrecte", "Paramètres du suivi", MessageIcon::Warning,
                             MessageButtons::Ok);
            return std::nullopt;
        }
        return value;
    };
    if (const auto v = ask("Ressemblance minimale pour reconnaître le repère (entre 0 et 1) : ", 0,
                           1, formatGeneral(s.minScore, sep))) {
        s.minScore = *v;
    }
    if (const auto v = ask("Part de chaque image mêlée au modèle du repère (0 : le modèle ne "
                           "change pas ; 1 : il est repris à chaque image) : ",
                           0, 1, formatGeneral(s.blendRate, sep))) {
        s.blendRate = *v;
    }
    if (const auto v =
            ask("Côté de la boîte du repère (en pixels de l'image, de " +
                    std::to_string(kLeastBox) + " à " + std::to_string(kMostBox) + ") : ",
                kLeastBox, kMostBox, std::to_string(s.box))) {
        int box = static_cast<int>(std::lround(*v));
        if (box % 2 == 0) ++box;
        s.box = box;
    }
}

bool followingPress(PointingContext& ctx, double x, double y) {
    FollowState& f = ctx.pointing.following;
    switch (f.phase) {
        case FollowPhase::Off:
            return false;
        case FollowPhase::Running:
            stopFollowing(ctx);
            return true;
        case FollowPhase::AwaitingClick:
            f.pressX = x;
            f.pressY = y;
            return true;
    }
    return false;
}

bool followingRelease(PointingContext& ctx, double x, double y) {
    FollowState& f = ctx.pointing.following;
    if (f.phase == FollowPhase::Off) return false;
    // The release of the click that stopped the following is its own.
    if (f.phase == FollowPhase::AwaitingClick) takeClick(ctx, x, y);
    return true;
}

bool followingKey(PointingContext& ctx, int keyCode) {
    if (keyCode != key::kEscape || ctx.pointing.following.phase == FollowPhase::Off) return false;
    stopFollowing(ctx);
    return true;
}

bool followStep(PointingContext& ctx) {
    FollowState& f = ctx.pointing.following;
    if (f.phase != FollowPhase::Running) return false;
    // The window closed under it: nothing more is pointed in a window the user cannot see.
    if (!ctx.pointingView[ctx.facts.control].visible) {
        stopFollowing(ctx);
        return false;
    }
    const long k = f.image + 1;
    ImageSource& images = ctx.facts.images;
    if (k >= images.imageCount() || !ctx.showImageToFollow(k)) {
        end(ctx, "Suivi terminé : images " + imageText(f.firstImage) + " à " + imageText(f.image));
        return false;
    }
    // The image source reads the picture the window now shows, as decoded.
    const SourcePicture source = images.picture(k);
    const tracking::ImageView picture =
        source.empty() ? tracking::ImageView{}
                       : tracking::viewOf(source.width, source.height, source.pixels);
    const int marks = marksPerImage(ctx);
    std::array<tracking::FollowStep, 2> found{};
    for (int m = 0; m < marks; ++m) {
        auto& follower = f.followers[static_cast<std::size_t>(m)];
        const std::optional<tracking::FollowStep> step =
            picture.width > 0 ? follower.next(picture) : std::nullopt;
        if (!step) {
            f.image = k;
            awaitClicks(ctx, true);
            const char sep = ctx.separator();
            ctx.user.message("Le repère" + std::string(marks == 2 ? (m == 0 ? " 1" : " 2") : "") +
                                 " n'est plus reconnu à l'image " + imageText(k) +
                                 " (ressemblance " +
                                 formatNumber(follower.lastScore(), "0.00", sep) + ", moins de " +
                                 formatNumber(f.settings.minScore, "0.00", sep) +
                                 ").\nCliquer sur " + (marks == 2 ? "les 2 repères" : "le repère") +
                                 " dans cette image pour reprendre le suivi, ou Echap pour "
                                 "l'arrêter.",
                             kFollowTitle, MessageIcon::Information, MessageButtons::Ok);
            return false;
        }
        found[static_cast<std::size_t>(m)] = *step;
    }
    for (int m = 0; m < marks; ++m) {
        double x = 0, y = 0;
        twipsOfPixel(found[static_cast<std::size_t>(m)].position, x, y);
        if (!ctx.pointClick(x, y)) {
            end(ctx, "Suivi arrêté à l'image " + imageText(k) + " : elle n'a pas pu être pointée");
            return false;
        }
    }
    f.image = k;
    setProgress(ctx, "Suivi du repère : image " + imageText(k) + " (Echap : arrêter)");
    return true;
}

}  // namespace velmora
