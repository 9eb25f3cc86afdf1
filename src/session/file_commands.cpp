#include "session/file_commands.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "core/command_numbers.h"
#include "core/error_report.h"
#include "core/file_replace.h"
#include "core/number_format.h"
#include "core/vb_error.h"
#include "exchange/simulation_file.h"
#include "session/scene_redraw.h"
#include "session/window_lifecycle.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

constexpr const char* kReplaceQuestion = " existe déjà. Voulez-vous le remplacer ? ";
constexpr const char* kReplaceTitle = "Enregistrement";

// Time steps Open gives a video or a picture series: 25 images per second, and for MPEG-1 files,
// read 3 frames per image, three times that.
constexpr double kVideoDt = 0.04;
constexpr double kMpegDt = 0.12;

enum FilterIndex : std::int16_t {
    kDataFiles = 1,
    kTrajectoryFiles = 2,
    kPictures = 3,
    kVideos = 4
};

std::string lastThree(const std::string& name) {
    return name.size() <= 3 ? name : name.substr(name.size() - 3);
}

std::string lowerAscii(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The trajectory part goes with names ending in "tra" in exactly that case.
bool isTrajectoryName(const std::string& name) { return lastThree(name) == "tra"; }

fs::path pathFromUtf8(const std::string& text) { return fs::u8path(text); }

std::string titleOf(const std::string& path) { return pathFromUtf8(path).filename().u8string(); }

// Runs one statement of a command under its error handling: the error goes to gestionerreurs,
// whose answer retries the statement, goes on with the next one (true) or leaves (false).
template <typename Statement>
bool attempt(SessionContext& ctx, Statement&& statement) {
    return runWithErrorAnswers(
        [&] {
            try {
                statement();
            } catch (const std::bad_alloc&) {
                throw VbError(err::kOutOfMemory);
            }
        },
        [&](const VbError& error) { return gestionerreurs(ctx.user, error.number()); });
}

void openForReading(const fs::path& path, std::ifstream& in) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) throw VbError(err::kPathFileAccess);
    errno = 0;
    in.close();
    in.clear();
    in.open(path, std::ios::binary);
    if (!in) throw VbError(errorNumberFromErrno(errno, err::kFileNotFound));
}

// The displays of dt: the "Valeurs" panel and the parameter dialog's box.
void showDt(SessionContext& ctx) {
    const std::string text = ctx.format(ctx.state.dt, ctx.state.formats.formatParam);
    ctx.view["lbldt"].caption = text;
    ctx.view["txtparam(0)"].caption = text;
}

double readBack(SessionContext& ctx, const std::string& box) {
    const auto value = readRegional(ctx.view[box].caption, ctx.separator());
    if (!value) throw VbError(err::kTypeMismatch);
    return *value;
}

// What Open does before anything is chosen: the table emptied to the N now in force, the complete
// version.
bool prepareOpen(SessionContext& ctx) {
    Model& s = ctx.state;
    if (!attempt(ctx, [&] { ctx.table.redimension(static_cast<long>(s.N)); })) return false;
    s.measuredData = false;
    setVersion(ctx, false);
    ctx.interaction.commandNumber = command::kOpen;
    return true;
}

bool openVideo(SessionContext& ctx, const std::string& path) {
    Model& s = ctx.state;
    s.dt = kVideoDt;
    ctx.table.setPointCount(0);
    showDt(ctx);
    s.fileName = titleOf(path);
    s.ini.filterIndex = kVideos;
    s.measuredData = true;
    const int frames = videoFramesPerImage(path);
    if (frames == 3) s.dt = kMpegDt;
    return true;
}

bool openPicture(SessionContext& ctx, const std::string& path) {
    Model& s = ctx.state;
    s.fileName = titleOf(path);
    s.measuredData = true;
    s.dt = kVideoDt;
    showDt(ctx);
    s.ini.filterIndex = kPictures;
    reinitialise(ctx);
    // The reset gives the dialog back its first filter; a picture is what was opened last.
    s.ini.filterIndex = kPictures;
    ctx.surface.clear();
    resizeWindow(ctx);
    return true;
}

bool openSimulationFile(SessionContext& ctx, const std::string& path) {
    Model& s = ctx.state;
    Presentation& v = ctx.view;
    reinitialise(ctx);
    s.untitled = false;
    v.panel(1).text = ctx.interaction.statusHint;
    reinitialise(ctx);
    // The second reset would otherwise leave the window "Sans nom" for a file just opened.
    s.untitled = false;
    s.fileName = titleOf(path);
    ctx.surface.clear();
    resizeWindow(ctx);

    std::ifstream in;
    if (!attempt(ctx, [&] { openForReading(pathFromUtf8(path), in); })) return false;
    const bool withTrajectory = isTrajectoryName(path);
    if (!withTrajectory) {
        s.ini.filterIndex = kDataFiles;
        ctx.document.files.fileDialogExtension = ".dat";
    }
    const bool read = readSimulation(
        in, SimulationParts{s, ctx.forces, ctx.document.annotations}, ctx.table, withTrajectory,
        [&](const VbError& error) { return gestionerreurs(ctx.user, error.number()); },
        [&] {
            s.ini.filterIndex = kTrajectoryFiles;
            v["mnufenetres"].enabled = true;
            ctx.document.files.fileDialogExtension = ".tra";
        });
    if (!read) return false;
    in.close();

    // The parameters pass through the dialog's boxes, so that they take the displayed precision.
    const std::string& pattern = s.formats.formatParam;
    const bool ok = attempt(ctx,
                            [&] {
                                v["txtparam(0)"].caption = ctx.format(s.dt, pattern);
                                v["txtparam(1)"].caption = ctx.format(s.m, pattern);
                                v["txtparam(2)"].caption = ctx.format(s.q, pattern);
                                v["txtparam(3)"].caption = ctx.format(s.g, "#0.00");
                                v["txtparam(4)"].caption = formatGeneral(s.N, ctx.separator());
                            }) &&
                    attempt(ctx, [&] { s.dt = readBack(ctx, "txtparam(0)"); }) &&
                    attempt(ctx, [&] { s.m = readBack(ctx, "txtparam(1)"); }) &&
                    attempt(ctx, [&] { s.q = readBack(ctx, "txtparam(2)"); }) &&
                    attempt(ctx, [&] { s.g = readBack(ctx, "txtparam(3)"); });
    if (!ok) return false;

    // The pendulum and the uniform field pull along -y with the strength g.
    if (s.motionKind == motion::kPendulum || s.motionKind == motion::kUniformField) {
        ctx.forces.fields.gy = -s.g;
    }
    redessinetout(ctx);
    return true;
}

bool openChosen(SessionContext& ctx, const std::string& path) {
    ctx.document.files.lastDialogTitle = titleOf(path);
    switch (openedKind(path)) {
        case OpenedKind::Video:
            return openVideo(ctx, path);
        case OpenedKind::Picture:
            return openPicture(ctx, path);
        case OpenedKind::Ignored:
            return true;
        case OpenedKind::Simulation:
            return openSimulationFile(ctx, path);
    }
    return true;
}

// Save's writing once the name is settled: the file, the dialog's filter for next time, a redraw.
bool saveTo(SessionContext& ctx, const std::string& path) {
    Model& s = ctx.state;
    const bool withTrajectory = isTrajectoryName(path);
    // Formed in memory first: only the file operations can fail.
    std::ostringstream bytes;
    writeSimulation(bytes, s, ctx.forces, ctx.document.annotations, ctx.table, withTrajectory);
    // The bytes go through a temporary file, so that a save failing part-way leaves the previous
    // file as it was.
    const auto write = [&] {
        if (const int number = replaceFile(pathFromUtf8(path), bytes.str())) throw VbError(number);
    };
    if (!attempt(ctx, write)) return false;
    s.ini.filterIndex = withTrajectory ? kTrajectoryFiles : kDataFiles;
    ctx.document.files.fileDialogExtension = withTrajectory ? ".tra" : ".dat";
    redessinetout(ctx);
    return true;
}

void startSave(SessionContext& ctx) {
    Model& s = ctx.state;
    s.untitled = false;
    ctx.view.panel(1).text = ctx.interaction.statusHint;
}

}  // namespace

OpenedKind openedKind(const std::string& name) {
    const std::string exact = lastThree(name);
    if (exact == "avi" || exact == "mpg" || exact == "m1v") return OpenedKind::Video;
    const std::string lower = lowerAscii(exact);
    for (const char* picture : {"bmp", "gif", "jpg", "dib"}) {
        if (lower == picture) return OpenedKind::Picture;
    }
    for (const char* ignored : {"vid", "txt", "doc", "htm", "exe", "rrr", "rw3"}) {
        if (lower == ignored) return OpenedKind::Ignored;
    }
    return OpenedKind::Simulation;
}

int videoFramesPerImage(const std::string& name) {
    const std::string exact = lastThree(name);
    return exact == "mpg" || exact == "m1v" ? 3 : 1;
}

void saveCommand(SessionContext& ctx) {
    Model& s = ctx.state;
    ctx.interaction.commandNumber = command::kSave;
    startSave(ctx);

    const bool hasTrajectory = ctx.table.pointCount() != 0;
    s.ini.filterIndex = hasTrajectory ? kTrajectoryFiles : kDataFiles;
    ctx.document.files.fileDialogExtension = hasTrajectory ? ".tra" : ".dat";
    FileDialogRequest request;
    request.filter = kSaveFilter;
    request.filterIndex = s.ini.filterIndex;
    request.defaultExtension = ctx.document.files.fileDialogExtension;
    request.proposedName = ctx.document.files.lastDialogTitle;
    const auto chosen = ctx.user.saveFile(request);
    if (!chosen || chosen->path.empty()) return;

    const std::string title = titleOf(chosen->path);
    s.fileName = title;
    ctx.document.files.lastDialogTitle = title;
    std::error_code ec;
    if (fs::exists(pathFromUtf8(chosen->path), ec)) {
        const Answer answer = ctx.user.message(title + kReplaceQuestion, kReplaceTitle,
                                               MessageIcon::Question, MessageButtons::YesNo);
        if (answer != Answer::Yes) return;
    }
    saveTo(ctx, chosen->path);
}

bool saveSimulationPath(SessionContext& ctx, const std::string& path) {
    startSave(ctx);
    ctx.state.fileName = titleOf(path);
    return saveTo(ctx, path);
}

void openCommand(SessionContext& ctx) {
    Model& s = ctx.state;
    if (!prepareOpen(ctx)) return;
    FileDialogRequest request;
    request.filter = kOpenFilter;
    request.filterIndex = s.ini.filterIndex;
    request.defaultExtension = ctx.document.files.fileDialogExtension;
    request.proposedName = ctx.document.files.lastDialogTitle;
    const auto chosen = ctx.user.openFile(request);
    if (!chosen || chosen->path.empty()) return;
    // The dialog remembers the filter the user last picked.
    s.ini.filterIndex = static_cast<std::int16_t>(chosen->filterIndex);
    openChosen(ctx, chosen->path);
}

bool openSimulationPath(SessionContext& ctx, const std::string& path) {
    return prepareOpen(ctx) && openChosen(ctx, path);
}

}  // namespace velmora
