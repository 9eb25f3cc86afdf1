#pragma once

namespace velmora {

// Key codes as the windows' key handlers receive them (the ASCII code, or the virtual key for
// the function keys).
namespace key {
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kAsterisk = 42;
constexpr int kI = 73;
constexpr int kF1 = 112;
}  // namespace key

}  // namespace velmora
