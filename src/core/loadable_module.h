#pragma once

#include <string>

namespace velmora {

// The entry point `entry` of the shared module `fileName`, a library the program loads the first
// time a secondary feature needs it (the video decoder, the mark follower), so that a start-up
// loads neither it nor what it pulls in. The module is looked for beside the program (the build
// folder), in the installed library folder ../lib/velmora, and one folder up (the tests and
// benchmarks run from folders of the build folder): only places relative to the program, so an
// installed program never looks in the folder it was built in. A module once loaded stays loaded
// for the life of the program, since what it made holds its code.
// Raises VbError 48 ("error in loading a library") with the loader's own explanation, or
// `missingText` followed by the file name when no candidate exists.
void* moduleEntry(const std::string& fileName, const char* entry, const std::string& missingText);

}  // namespace velmora
