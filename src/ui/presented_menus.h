#pragma once

#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/presentation.h"
#include "pointing/video_window_controls.h"

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace velmora::ui {

// The menu bar of a pointing window, built from its table of items (a parent listed before its
// children, an empty caption for a separator), with each item's action and each parent's menu
// kept by name, and mirrored from the module's presentation model.
class PresentedMenus {
public:
    using Handler = std::function<void(const std::string& name)>;

    // `command` runs when an item without children is chosen, `opened` (if any) when a parent
    // menu is about to show.
    void build(QObject* owner, QMenuBar* bar, const PointingMenu& items, const Handler& command,
               const Handler& opened = {});

    QAction* action(const std::string& name) const;
    QMenu* menu(const std::string& name) const;

    // Each item's check, enabled state and visibility from its control, named `prefix` + its
    // name. Only what changed is set, so that mirroring after every command costs little.
    void mirror(const Presentation& view, const std::string& prefix = {}) const;

private:
    std::map<std::string, QAction*> m_actions;
    std::map<std::string, QMenu*> m_menus;
};

}  // namespace velmora::ui
