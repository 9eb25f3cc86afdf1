#pragma once

#include <functional>
#include <string>

#include "core/context.h"

namespace velmora {

class MainController;

inline constexpr const char* kSaveFilter =
    "Fichiers données (*.dat)|*.dat|Fichiers trajectoires (*.tra)|*.tra";
inline constexpr const char* kOpenFilter =
    "Fichiers données (*.dat)|*.dat|Fichiers trajectoires (*.tra)|*.tra|"
    "Fichiers images (*.bmp;*.gif;*.jpg;*.dib)|*.bmp;*.gif;*.jpg;*.dib|"
    "Fichiers vidéo (*.avi;*.mpg;*.m1v)|*.avi;*.mpg;*.m1v|Tous fichiers (*.*)|*.*";

// What Open does with a name, decided by its last three characters: video ("avi", "mpg", "m1v",
// exact case), picture ("bmp", "gif", "jpg", "dib", any case), kinds it leaves alone ("vid",
// "txt", "doc", "htm", "exe", "rrr", "rw3", any case), anything else a simulation file.
enum class OpenedKind { Video, Picture, Ignored, Simulation };
OpenedKind openedKind(const std::string& name);

// Frames the video module advances per image: 3 for MPEG-1 files, 1 for AVI.
int videoFramesPerImage(const std::string& name);

// Open hands videos and pictures to their modules through these; while a module is missing its
// hook is empty and Open only sets the state that the module would start from.
struct FileModuleHooks {
    std::function<void(Context&, const std::string& path, int framesPerImage)> showVideo;
    std::function<void(Context&, const std::string& path)> showPicture;
};

// "&Enregistrer" (`mnusauve`): asks for a name, confirms replacing an existing file, writes the
// simulation (with the table when the name ends in "tra") and redraws.
void saveCommand(Context& ctx);

// "&Ouvrir" (`mnucharge`): asks for a file and opens it by its kind.
void openCommand(Context& ctx, const FileModuleHooks& hooks = {});

// Save's work for a given path, without the dialog and without the replace question. False when
// an error made it leave.
bool saveSimulationPath(Context& ctx, const std::string& path);

// Open's work for a given path, without the dialog (a file named on the command line, the batch
// mode). False when an error made it leave.
bool openSimulationPath(Context& ctx, const std::string& path, const FileModuleHooks& hooks = {});

// Registers "mnusauve" and "mnucharge" with the controller.
void registerFileCommands(MainController& controller, FileModuleHooks hooks = {});

}  // namespace velmora
