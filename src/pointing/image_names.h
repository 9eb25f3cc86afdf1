#pragma once

#include <string>

namespace velmora {

// The name of a picture of a numbered series (chute1.bmp, chute2.bmp, ...) taken apart: the part
// before the image number, the digits of the number and the extension, so that the name of any
// other image of the series can be built.
struct PictureName {
    std::string stem;        // folder and file name up to the number
    std::string numberText;  // one or two digits before the extension; empty when there are none
    std::string extension;   // from the extension's dot on, for example ".bmp"
    long number = 0;         // the value of numberText, 0 without digits
};

// The number is read just before the dot that starts the extension (the last dot of the file
// name, so that dots in folder names or earlier in the file name change nothing): two digits
// when the first of them is 1 to 9, otherwise only the last one, which keeps a leading zero in
// the stem ("chute05" gives "chute0" and 5). A name without a digit there has no number.
PictureName analysePictureName(const std::string& chosen);

// The file of image file number k: stem + k in decimal + extension.
std::string pictureFileName(const PictureName& name, long k);

}  // namespace velmora
