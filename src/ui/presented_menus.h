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
    using Handler = std::function<void(const ControlName& name)>;

    // `command` runs when an item without children is chosen, `opened` (if any) when a parent
    // menu is about to show.
    void build(QObject* owner, QMenuBar* bar, const PointingMenu& items, const Handler& command,
               const Handler& opened = {});

    QAction* action(const ControlName& name) const;
    QMenu* menu(const ControlName& name) const;

    // Each item's check, enabled state and visibility from its control, a member of `window`
    // when one is given. Only what changed is set, so that mirroring after every command costs
    // little.
    void mirror(const Presentation& view, const ControlKey* window = nullptr) const;

private:
    std::map<ControlName, QAction*> m_actions;
    std::map<ControlName, QMenu*> m_menus;
};

}  // namespace velmora::ui
