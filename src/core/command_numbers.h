#pragma once

namespace velmora {

// The command numbers a command records as it starts: the help topic F1 opens, and what some
// later commands look back at. The menu table gives every menu item its number.
namespace command {
constexpr int kNew = 10;
constexpr int kOpen = 11;
constexpr int kSave = 12;
constexpr int kPrint = 13;  // printing and the screen copy
constexpr int kVersion = 15;
constexpr int kQuit = 16;
constexpr int kUndo = 17;
constexpr int kRedo = 18;
constexpr int kScale = 20;
constexpr int kParameters = 44;
constexpr int kGField = 60;
constexpr int kRun = 70;
constexpr int kPlotOptions = 71;
constexpr int kStopAt = 72;
constexpr int kResetRun = 73;
constexpr int kEnergies = 95;
}  // namespace command

}  // namespace velmora
