#pragma once

namespace velmora {

// Key codes as the windows' key handlers receive them (the ASCII code, or the virtual key for
// the function keys).
namespace key {
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kRight = 39;
constexpr int kAsterisk = 42;
constexpr int kI = 73;
constexpr int kF1 = 112;
}  // namespace key

}  // namespace velmora
