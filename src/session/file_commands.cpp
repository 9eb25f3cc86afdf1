#include "session/file_commands.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>

#include "core/command_numbers.h"
#include "core/control_keys.h"
#include "core/error_report.h"
#include "core/file_replace.h"
#include "core/number_format.h"
#include "core/parameter_edits.h"
#include "core/vb_error.h"
#include "exchange/export_commands.h"
#include "exchange/simulation_file.h"
#include "forces/field_edits.h"
#include "forces/frame_edits.h"
#include "pendulum/pendulum_commands.h"
#include "pointing/image_commands.h"
#include "pointing/measured_return.h"
#include "pointing/trajectory_file.h"
#include "pointing/video_commands.h"
#include "session/image_session.h"
#include "session/scene_redraw.h"
#include "session/video_session.h"
#include "session/window_lifecycle.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

constexpr const char* kReplaceQuestion = " existe déjà. Voulez-vous le remplacer ? ";
constexpr const char* kReplaceTitle = "Enregistrement";

// The time step Open gives a picture series: 25 images per second.
constexpr double kVideoDt = 0.04;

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
        [&](const VbError& error) { return gestionerreurs(ctx.user, error); });
}

// Only a regular file is read: a folder is no simulation, and a pipe or a device may block the
// opening itself or never end, so they are refused before anything is opened.
void openForReading(const fs::path& path, std::ifstream& in) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec) throw VbError(errorNumberFromErrorCode(ec), ec.message());
    if (!fs::is_regular_file(status)) throw VbError(err::kPathFileAccess);
    errno = 0;
    in.close();
    in.clear();
    in.open(path, std::ios::binary);
    if (!in) {
        const int e = errno;
        throw VbError(errorNumberFromErrno(e, err::kFileNotFound),
                      e != 0 ? std::strerror(e) : std::string());
    }
}

// The displays of dt: the "Valeurs" panel and the parameter dialog's box.
void showDt(SessionContext& ctx) {
    const std::string text = ctx.format(ctx.state.dt, ctx.state.formats.formatParam);
    ctx.view[key::lbldt].caption = text;
    ctx.view[key::txtparam(0)].caption = text;
}

double readBack(SessionContext& ctx, const ControlName& box) {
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

// A video goes to the video module, which sets dt and the table and loads its window.
bool openVideo(SessionContext& ctx, const std::string& path) {
    Model& s = ctx.state;
    s.fileName = titleOf(path);
    const bool loaded = openVideoPath(ctx, path);
    // The module resets the main window, which gives the dialog back its first filter; a video is
    // what was opened last.
    s.ini.filterIndex = kVideos;
    return loaded;
}

bool openPicture(SessionContext& ctx, const std::string& path) {
    Model& s = ctx.state;
    s.fileName = titleOf(path);
    s.measuredData = true;
    parameterEdits(ctx).setDt(kVideoDt);
    showDt(ctx);
    s.ini.filterIndex = kPictures;
    reinitialise(ctx);
    // The reset gives the dialog back its first filter; a picture is what was opened last.
    s.ini.filterIndex = kPictures;
    ctx.surface.clear();
    resizeWindow(ctx);
    const bool loaded = openPicturePath(ctx, path);
    // Closing the video window gives the dialog the videos' filter; a picture was opened last.
    s.ini.filterIndex = kPictures;
    return loaded;
}

// Open's way out after an error: the window as a new simulation leaves it, unnamed, with nothing
// of the file in it.
bool abandonOpen(SessionContext& ctx) {
    Model& s = ctx.state;
    reinitialise(ctx);
    s.fileName.clear();
    // Back to the arrays of the N in force; they hold that much already, so nothing is allocated.
    const long n = std::min(static_cast<long>(s.N), ctx.table.lastIndex());
    if (n >= 0) ctx.table.redimension(n);
    ctx.surface.clear();
    resizeWindow(ctx);
    return false;
}

// Makes room for a trajectory of the file's own N when it is larger than the N in force, so that
// a trajectory file always opens where it was written, whatever the N of the session that opens
// it. The file's N has already been checked against the parameter dialog's range.
void fitTableToFile(TrajectoryTable& table, double fileN) {
    if (fileN <= static_cast<double>(table.lastIndex())) return;
    try {
        table.redimension(static_cast<long>(fileN));
    } catch (const std::bad_alloc&) {
        // The points that do not fit the arrays already there raise the subscript error.
    }
}

// The parameters read from a file pass through the parameter dialog's boxes, so that they take
// the displayed precision. False when an error made Open leave.
bool passThroughBoxes(SessionContext& ctx, Model& model) {
    Presentation& v = ctx.view;
    const std::string& pattern = model.formats.formatParam;
    const auto show = [&] {
        v[key::txtparam(0)].caption = ctx.format(model.dt, pattern);
        v[key::txtparam(1)].caption = ctx.format(model.m, pattern);
        v[key::txtparam(2)].caption = ctx.format(model.q, pattern);
        v[key::txtparam(3)].caption = ctx.format(model.g, "#0.00");
        v[key::txtparam(4)].caption = formatGeneral(model.N, ctx.separator());
    };
    const auto readDt = [&] {
        model.dt = readBack(ctx, key::txtparam(0));
        // A step so small that its display reads back as 0 would never advance; one so large
        // that the run's end time N·dt is no number would end after one point.
        if (!(model.dt > 0) || !std::isfinite(model.dt * model.N)) {
            throw VbError(err::kBadFileFormat);
        }
    };
    return attempt(ctx, show) && attempt(ctx, readDt) &&
           attempt(ctx, [&] { model.m = readBack(ctx, key::txtparam(1)); }) &&
           attempt(ctx, [&] { model.q = readBack(ctx, key::txtparam(2)); }) &&
           attempt(ctx, [&] { model.g = readBack(ctx, key::txtparam(3)); });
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
    if (!attempt(ctx, [&] { openForReading(pathFromUtf8(path), in); })) return abandonOpen(ctx);
    const bool withTrajectory = isTrajectoryName(path);
    // The records go into a copy of the reset simulation, which takes the place of the window's
    // only once the whole file has been read: a damaged file leaves nothing of itself behind.
    Model model = s;
    ForcesState forces = ctx.forces;
    Annotations annotations = ctx.document.annotations;
    PendulumState pendulum = ctx.document.pendulum;
    const bool read = readSimulation(
        in, SimulationParts{model, forces, annotations, &pendulum}, ctx.table, withTrajectory,
        [&](const VbError& error) { return gestionerreurs(ctx.user, error); },
        [&] { fitTableToFile(ctx.table, model.N); });
    if (!read) return abandonOpen(ctx);
    in.close();

    if (!passThroughBoxes(ctx, model)) return abandonOpen(ctx);

    s = model;
    ctx.forces = forces;
    ctx.document.annotations = annotations;
    ctx.document.pendulum = pendulum;
    s.ini.filterIndex = withTrajectory ? kTrajectoryFiles : kDataFiles;
    ctx.document.files.fileDialogExtension = withTrajectory ? ".tra" : ".dat";
    // The graph windows need only G: a file that has one opens with them available.
    if (withTrajectory || s.frame.originSet()) v[key::mnufenetres].enabled = true;
    // Every value of the "Valeurs" panel is the file's, the signs of q and g included.
    showParameterLabels(ctx);

    // The pendulum and the uniform field pull along -y with the strength g.
    if (s.motionKind == motion::kPendulum || s.motionKind == motion::kUniformField) {
        fieldEdits(ctx).useG(s.g);
    }
    // A pendulum opens with the menus of its set-up.
    if (s.motionKind == motion::kPendulum) {
        PendulumContext opened = ctx.pendulumContext();
        pendulumOpened(opened);
    }
    redessinetout(ctx);
    return true;
}

// A pointing's trajectory file opened in the main window (from the desktop, the command line or
// "Ouvrir"): its marks become the measured motion, at its scale and its dt, exactly as "Premier
// point" hands them back from the pointing window, so that a pupil's pointing can be looked at
// again without its video.
bool openPointedMarks(SessionContext& ctx, const std::string& path) {
    Model& s = ctx.state;
    std::ifstream in;
    if (!attempt(ctx, [&] { openForReading(pathFromUtf8(path), in); })) return abandonOpen(ctx);
    const TrajectoryFileRead read = readTrajectoryFile(in);
    const TrajectoryFile& file = read.file;
    if (!read.valid || !(file.dt > 0) || !std::isfinite(file.dt) || !(file.lengthScale > 0)) {
        gestionerreurs(ctx.user, VbError(err::kBadFileFormat));
        return abandonOpen(ctx);
    }
    reinitialise(ctx);
    s.untitled = false;
    s.fileName = titleOf(path);
    s.measuredData = true;
    parameterEdits(ctx).setDt(file.dt);
    showDt(ctx);
    frameEdits(ctx).setScale(ScaleQuantity::Length, file.lengthScale);
    ctx.view[key::txtechelle].caption =
        ctx.format(kUnitsPerCentimetre * file.lengthScale, s.formats.formatValue);
    ctx.surface.clear();
    resizeWindow(ctx);
    MeasureTable marks;
    // The images pointed, as the pointing window counts them, and never more than the file holds.
    const long count = std::min<long>(
        {file.count, static_cast<long>(file.rows.size()), long{MeasureTable::kRows}});
    for (long i = 0; i < count; ++i) {
        const auto& row = file.rows[static_cast<std::size_t>(i)];
        marks.placeRead(i, row[0], row[1], row[2], row[3]);
    }
    if (!returnToMainWindow(ctx, marks, count, false, {})) {
        ctx.user.message("Il faut au moins trois images pointées pour étudier le mouvement.",
                         "Velmora", MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    return true;
}

bool openChosen(SessionContext& ctx, const std::string& path) {
    ctx.document.files.lastDialogTitle = titleOf(path);
    ctx.document.files.lastDialogFolder = folderOfChosenFile(path);
    switch (openedKind(path)) {
        case OpenedKind::Video:
            return openVideo(ctx, path);
        case OpenedKind::Picture:
            return openPicture(ctx, path);
        case OpenedKind::PointedMarks:
            return openPointedMarks(ctx, path);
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
    // The records are written straight to a temporary file, so that a save failing part-way leaves
    // the previous file as it was, and a long trajectory is never held whole in memory.
    const auto write = [&] {
        const int number = replaceFile(pathFromUtf8(path), [&](std::ostream& out) {
            writeSimulation(out, s, ctx.forces, ctx.document.annotations, ctx.table, withTrajectory,
                            &ctx.document.pendulum);
        });
        if (number != 0) throw VbError(number);
    };
    if (!attempt(ctx, write)) return false;
    s.ini.filterIndex = withTrajectory ? kTrajectoryFiles : kDataFiles;
    ctx.document.files.fileDialogExtension = withTrajectory ? ".tra" : ".dat";
    redessinetout(ctx);
    return true;
}

// The name Save proposes: the simulation's own (the file it was opened from or last saved to)
// with the extension of the kind about to be written, never the name of the last export; nothing
// for a simulation that was never named.
std::string proposedSaveName(const Model& s, const std::string& extension) {
    if (s.untitled || s.fileName.empty()) return {};
    fs::path name = pathFromUtf8(s.fileName);
    name.replace_extension(extension);
    return name.u8string();
}

void startSave(SessionContext& ctx) {
    Model& s = ctx.state;
    s.untitled = false;
    ctx.view.panel(1).text = ctx.interaction.statusHint;
}

}  // namespace

OpenedKind openedKind(const std::string& name) {
    if (isVideoName(name)) return OpenedKind::Video;
    const std::string lower = lowerAscii(lastThree(name));
    if (isPictureName(name)) return OpenedKind::Picture;
    if (lower == "vid") return OpenedKind::PointedMarks;
    for (const char* ignored : {"txt", "doc", "htm", "exe", "rrr", "rw3"}) {
        if (lower == ignored) return OpenedKind::Ignored;
    }
    return OpenedKind::Simulation;
}

int videoFramesPerImage(const std::string& name) { return framesPerImageFor(name); }

bool saveCommand(SessionContext& ctx) {
    Model& s = ctx.state;
    ctx.interaction.commandNumber = command::kSave;
    const bool hasTrajectory = ctx.table.pointCount() != 0;
    // Taken before the command marks the simulation as named.
    const std::string proposed = proposedSaveName(s, hasTrajectory ? ".tra" : ".dat");
    startSave(ctx);

    s.ini.filterIndex = hasTrajectory ? kTrajectoryFiles : kDataFiles;
    ctx.document.files.fileDialogExtension = hasTrajectory ? ".tra" : ".dat";
    FileDialogRequest request;
    request.filter = kSaveFilter;
    request.filterIndex = s.ini.filterIndex;
    request.defaultExtension = ctx.document.files.fileDialogExtension;
    request.proposedName = proposed;
    request.directory = ctx.document.files.lastDialogFolder;
    const auto chosen = ctx.user.saveFile(request);
    if (!chosen || chosen->path.empty()) return false;

    const std::string title = titleOf(chosen->path);
    s.fileName = title;
    ctx.document.files.lastDialogTitle = title;
    ctx.document.files.lastDialogFolder = folderOfChosenFile(chosen->path);
    std::error_code ec;
    if (fs::exists(pathFromUtf8(chosen->path), ec)) {
        const Answer answer = ctx.user.message(title + kReplaceQuestion, kReplaceTitle,
                                               MessageIcon::Question, MessageButtons::YesNo);
        if (answer != Answer::Yes) return false;
    }
    return saveTo(ctx, chosen->path);
}

bool saveSimulationPath(SessionContext& ctx, const std::string& path) {
    startSave(ctx);
    ctx.state.fileName = titleOf(path);
    return saveTo(ctx, path);
}

bool openCommand(SessionContext& ctx) {
    Model& s = ctx.state;
    if (!prepareOpen(ctx)) return false;
    FileDialogRequest request;
    request.filter = kOpenFilter;
    request.filterIndex = s.ini.filterIndex;
    request.defaultExtension = ctx.document.files.fileDialogExtension;
    request.proposedName = ctx.document.files.lastDialogTitle;
    request.directory = ctx.document.files.lastDialogFolder;
    const auto chosen = ctx.user.openFile(request);
    if (!chosen || chosen->path.empty()) return false;
    // The dialog remembers the filter the user last picked.
    s.ini.filterIndex = static_cast<std::int16_t>(chosen->filterIndex);
    openChosen(ctx, chosen->path);
    return true;
}

bool openSimulationPath(SessionContext& ctx, const std::string& path) {
    return prepareOpen(ctx) && openChosen(ctx, path);
}

}  // namespace velmora
