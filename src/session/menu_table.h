#pragma once

#include <string>
#include <vector>

namespace velmora {

// One item of the main window's menu bar. Items are listed in display order; a parent is listed
// before its children. A separator has an empty caption.
struct MenuEntry {
    const char* key;
    const char* parent;  // "" for the menu bar itself
    const char* caption;
    int commandNumber;  // the context-help topic the command records; 0 when it records none
    bool enabledAtStart = true;
    bool checkedAtStart = false;
    bool separator = false;
    bool actsWhenOpened = false;  // a parent whose opening is itself a command
};

const std::vector<MenuEntry>& mainMenuEntries();
// The entry of a key, or nullptr.
const MenuEntry* findMenuEntry(const std::string& key);

// One tool icon: its tooltip and the menu command it runs.
struct ToolIcon {
    const char* tooltip;
    const char* menuKey;
};
const std::vector<ToolIcon>& toolIcons();
// The labels above the icon groups and the index of the first icon of each group.
struct ToolIconGroup {
    const char* label;
    int firstIcon;
};
const std::vector<ToolIconGroup>& toolIconGroups();

}  // namespace velmora
