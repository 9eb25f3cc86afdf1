#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velmora::test {

// A file's whole content, byte for byte ("" when it cannot be read).
inline std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes `bytes` as the whole file, in binary, so that line ends stay as given.
inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

}  // namespace velmora::test
