#pragma once

#include <filesystem>
#include <string>

namespace velmora {

// A name beside `target` ("<target>.<hex>.tmp") that no other write is using at the same moment,
// not even one by another instance of the program saving under the same name.
std::filesystem::path uniqueTemporaryPathFor(const std::filesystem::path& target);

// Writes `bytes` to `temporary`, then renames it over `target`, so that a write failing part-way
// leaves the previous file as it was. On any failure the temporary file is removed. Returns 0, or
// the error number of the first failure (76 when the folder is missing, 57 when writing fails
// without a reason given).
int replaceFileVia(const std::filesystem::path& target, const std::filesystem::path& temporary,
                   const std::string& bytes);

// replaceFileVia through a unique temporary file beside `target`.
int replaceFile(const std::filesystem::path& target, const std::string& bytes);

}  // namespace velmora
