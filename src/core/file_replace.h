#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace velmora {

// Replaces `target` with `bytes` (a simulation, an export, the settings, a picture) through Qt's
// QSaveFile: the bytes go to a new file of an unpredictable name beside `target`, created only if
// no file or link of that name exists, and that file takes the place of `target` only once every
// byte reached the disk. So a write failing part-way (disk full, file-size limit) leaves the
// previous file as it was, and a link planted in the folder is never written through. The
// replaced file keeps its permissions; a link at `target` itself keeps pointing to the file it
// names, which is the one replaced.
// Returns 0, or the number of the error table for the first failure: 76 when the folder is
// missing, 75 for a folder in the file's place or a file or folder that may not be written, 61
// when the disk is full, 52 for a name the file system layer cannot spell.
int replaceFile(const std::filesystem::path& target, const std::string& bytes);

// The same, with the bytes written by `write` to a stream that sends them to the new file as they
// come, so that a large file (a trajectory of a million points) is never held whole in memory.
// `write` must only write: a failure of the file is found and reported after it returns.
int replaceFile(const std::filesystem::path& target,
                const std::function<void(std::ostream&)>& write);

}  // namespace velmora
