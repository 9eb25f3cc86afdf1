#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/control_key.h"

namespace velmora {

// One command of a window: the menu item that runs it, the command number it records for the
// context help (0 when it records none), and what it does. The three live in one row so that a
// menu item cannot be listed without its handler, nor a handler without its number.
template <class... Args>
struct CommandRow {
    ControlKey menu;
    int number = 0;
    std::function<void(Args...)> run;
};

// The commands of a window, looked up by menu item.
template <class... Args>
class CommandTable {
public:
    using Row = CommandRow<Args...>;

    CommandTable() = default;
    CommandTable(std::initializer_list<Row> rows) {
        for (const Row& row : rows) add(row);
    }

    // A second row for one menu item is a programming error: which one runs would be a guess.
    void add(Row row) {
        const std::string name = row.menu.name();
        if (!m_rows.emplace(name, std::move(row)).second) {
            throw std::logic_error("two commands for the menu item " + name);
        }
    }

    const Row* find(const ControlName& menu) const {
        const auto it = m_rows.find(menu.text());
        return it == m_rows.end() ? nullptr : &it->second;
    }
    bool has(const ControlName& menu) const { return find(menu) != nullptr; }

    // Runs the row of `menu`; false when the table has none.
    template <class... Passed>
    bool run(const ControlName& menu, Passed&&... args) const {
        const Row* row = find(menu);
        if (row == nullptr) return false;
        row->run(std::forward<Passed>(args)...);
        return true;
    }

private:
    std::map<std::string, Row> m_rows;
};

}  // namespace velmora
