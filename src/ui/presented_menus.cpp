/*
 * Builds a pointing window's menu bar from its item table and keeps every item's action, and every
 * parent's menu, by name. Each item becomes a separator, a submenu or a command. That depends on
 * its caption and on whether any other item names it as parent. Commands report their name to
 * `command`, and submenus report theirs to `opened`. `mirror` later copies check, enabled and
 * visible states from the presentation onto those actions.
 */
#include "ui/presented_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "core/control_keys.h"

namespace velmora::ui {

void PresentedMenus::build(QObject* owner, QMenuBar* bar, const PointingMenu& items,
                           const Handler& command, const Handler& opened) {
    auto hasChildren = [&](const ControlName& name) {
        return std::any_of(items.begin(), items.end(),
                           [&](const PointingMenuItem& i) { return name == i.parent; });
    };
    for (const PointingMenuItem& item : items) {
        const ControlName name = item.name;
        const ControlName parent = item.parent;
        // A parent must come earlier in the table than its children; `at` throws std::out_of_range
        // for a name not yet made a menu.
        QMenu* parentMenu = parent.empty() ? nullptr : m_menus.at(parent);
        const QString caption = QString::fromUtf8(item.caption);
        QAction* action = nullptr;
        // An empty caption yields a separator, still stored by name so that `mirror` can hide it.
        if (caption.isEmpty()) {
            action = parentMenu->addSeparator();
        } else if (hasChildren(name)) {
            QMenu* m = parentMenu ? parentMenu->addMenu(caption) : bar->addMenu(caption);
            m->setObjectName(QString::fromStdString(name.text()));
            m_menus[name] = m;
            action = m->menuAction();
            if (opened) {
                // `name` is captured by value, so each submenu reports its own name when it opens.
                QObject::connect(m, &QMenu::aboutToShow, owner, [opened, name] { opened(name); });
            }
        } else {
            action = parentMenu ? parentMenu->addAction(caption) : bar->addAction(caption);
            QObject::connect(action, &QAction::triggered, owner,
                             [command, name] { command(name); });
        }
        action->setObjectName(QString::fromStdString(name.text()));
        m_actions[name] = action;
    }
}

QAction* PresentedMenus::action(const ControlName& name) const {
    // Returns nullptr for a name the table never held.
    const auto it = m_actions.find(name);
    return it == m_actions.end() ? nullptr : it->second;
}

QMenu* PresentedMenus::menu(const ControlName& name) const {
    const auto it = m_menus.find(name);
    return it == m_menus.end() ? nullptr : it->second;
}

void PresentedMenus::mirror(const Presentation& view, const ControlKey* window) const {
    for (const auto& [name, action] : m_actions) {
        const ControlState& c = view[window != nullptr ? ControlName::member(*window, name) : name];
        // Separators take only their visibility from the control.
        if (!action->isSeparator()) {
            if (action->isCheckable() != c.checked) action->setCheckable(c.checked);
            if (action->isChecked() != c.checked) action->setChecked(c.checked);
            if (action->isEnabled() != c.enabled) action->setEnabled(c.enabled);
        }
        if (action->isVisible() != c.visible) action->setVisible(c.visible);
    }
}

}  // namespace velmora::ui
