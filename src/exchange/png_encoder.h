#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// A picture of `width` × `height` words 0x??RRGGBB, row after row, as the bytes of a PNG file:
// 8-bit RGB, saying `dotsPerMetre` both ways. Each row is predicted from the row above it (the
// PNG "up" filter), which compresses a video's frames almost as well as trying every filter on
// every row and costs half as much time. Throws std::bad_alloc when memory runs out.
std::string encodePng(const std::uint32_t* pixels, int width, int height, int dotsPerMetre);

}  // namespace velmora
