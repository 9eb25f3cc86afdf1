/*
 * Splits a chosen picture path into a stem, a number and an extension, and rebuilds the paths of
 * other images of the series from those parts.
 */
#include "pointing/image_names.h"

namespace velmora {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

PictureName analysePictureName(const std::string& chosen) {
    PictureName name;
    const std::size_t slash = chosen.find_last_of("/\\");
    const std::size_t fileStart = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = chosen.find_last_of('.');
    // A dot that lies in a folder name gives no extension: the extension stays empty, and the
    // digits are looked for at the end of the whole name.
    if (dot == std::string::npos || dot < fileStart) dot = chosen.size();
    name.extension = chosen.substr(dot);
    // The two characters before the dot, within the file name.
    const bool hasLast = dot >= fileStart + 1 && isDigit(chosen[dot - 1]);
    // For "img7.gif", 'g' is not a digit, so only one digit is taken: the stem is "img" and the
    // number is 7.
    const bool hasTens =
        hasLast && dot >= fileStart + 2 && chosen[dot - 2] >= '1' && chosen[dot - 2] <= '9';
    const std::size_t digits = hasTens ? 2 : hasLast ? 1 : 0;
    name.stem = chosen.substr(0, dot - digits);
    name.numberText = chosen.substr(dot - digits, digits);
    name.number = digits == 0 ? 0 : std::stol(name.numberText);
    return name;
}

// k is written with no padding, so the stem "chute0" with k = 6 gives "chute06.gif" when the
// extension is ".gif".
std::string pictureFileName(const PictureName& name, long k) {
    return name.stem + std::to_string(k) + name.extension;
}

}  // namespace velmora
