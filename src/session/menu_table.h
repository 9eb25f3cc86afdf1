#pragma once

#include <string>
#include <vector>

#include "core/control_keys.h"

namespace velmora {

// One item of the main window's menu bar. Items are listed in display order; a parent is listed
// before its children. A separator has an empty caption.
struct MenuEntry {
    ControlKey key;
    ControlKey parent;  // `key::menuBar` for the menu bar itself
    const char* caption;
    bool enabledAtStart = true;
    bool checkedAtStart = false;
    bool separator = false;
    bool actsWhenOpened = false;  // a parent whose opening is itself a command
};

const std::vector<MenuEntry>& mainMenuEntries();
// Whether other entries are listed under `entry`.
bool isParentMenu(const MenuEntry& entry);
// The entry of a key, or nullptr.
const MenuEntry* findMenuEntry(const ControlName& key);

// One tool icon: its tooltip and the menu command it runs.
struct ToolIcon {
    const char* tooltip;
    ControlKey menuKey;
};
const std::vector<ToolIcon>& toolIcons();
// The labels above the icon groups and the index of the first icon of each group.
struct ToolIconGroup {
    const char* label;
    int firstIcon;
};
const std::vector<ToolIconGroup>& toolIconGroups();

}  // namespace velmora
