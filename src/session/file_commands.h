#pragma once

#include <string>

#include "session/document.h"

namespace velmora {

inline constexpr const char* kSaveFilter =
    "Fichiers données (*.dat)|*.dat|Fichiers trajectoires (*.tra)|*.tra";
inline constexpr const char* kOpenFilter =
    "Fichiers données (*.dat)|*.dat|Fichiers trajectoires (*.tra)|*.tra|"
    "Fichiers images (*.bmp;*.gif;*.jpg;*.dib)|*.bmp;*.gif;*.jpg;*.dib|"
    "Fichiers vidéo (*.avi;*.mpg;*.m1v)|*.avi;*.mpg;*.m1v|Tous fichiers (*.*)|*.*|"
    "Autres vidéos (*.mp4;*.mov;*.m4v;*.mkv;*.webm;*.3gp)|*.mp4;*.mov;*.m4v;*.mkv;*.webm;*.3gp";

// What Open does with a name, decided by its last three characters: video ("avi", "mpg", "m1v",
// exact case, and the videos of cameras and phones, "mp4", "mov", ..., any case), picture ("bmp",
// "gif", "jpg", "dib", any case, and PNG and JPEG files), kinds it leaves alone ("vid", "txt",
// "doc", "htm", "exe", "rrr", "rw3", any case), anything else a simulation file.
// PointedMarks: a pointing's trajectory file (".vid"), whose marks become the measured motion.
enum class OpenedKind { Video, Picture, PointedMarks, Ignored, Simulation };
OpenedKind openedKind(const std::string& name);

// Frames the video module advances per image: 3 for MPEG-1 files, 1 for AVI.
int videoFramesPerImage(const std::string& name);

// "&Enregistrer" (`mnusauve`): asks for a name, confirms replacing an existing file, writes the
// simulation (with the table when the name ends in "tra") and redraws. True when the file was
// written.
bool saveCommand(SessionContext& ctx);

// "&Ouvrir" (`mnucharge`): asks for a file and opens it by its kind. True when a file was
// chosen: whatever it held, the simulation shown is no longer the one before.
bool openCommand(SessionContext& ctx);

// Save's work for a given path, without the dialog and without the replace question. False when
// an error made it leave.
bool saveSimulationPath(SessionContext& ctx, const std::string& path);

// Open's work for a given path, without the dialog (a file named on the command line, the batch
// mode). False when an error made it leave.
bool openSimulationPath(SessionContext& ctx, const std::string& path);

}  // namespace velmora
