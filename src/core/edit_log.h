#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// Where the edit path of a subsystem says what it just changed in the document, so that the
// history names its entry after the user's own action ("déplacer la force F2") rather than
// guessing it from the states before and after.
class EditLog {
public:
    // The first change of an entry names it: a command that sets a law and then adds the force
    // it draws is one "modifier la loi de force", not the addition that follows.
    void name(std::string what) { m_names.push_back(std::move(what)); }
    const std::string& name() const {
        static const std::string none;
        return m_names.empty() ? none : m_names.front();
    }
    // A change taken back within the same event (a weight refused, a law given up) no longer
    // names the entry: the names ending with `what` go, and what else changed names it.
    void withdraw(const std::string& what) {
        const auto endsWith = [&what](const std::string& n) {
            return n.size() >= what.size() &&
                   n.compare(n.size() - what.size(), what.size(), what) == 0;
        };
        m_names.erase(std::remove_if(m_names.begin(), m_names.end(), endsWith), m_names.end());
    }
    // The entry is recorded, or nothing changed after all: the next change names itself.
    void clear() { m_names.clear(); }

private:
    std::vector<std::string> m_names;
};

}  // namespace velmora
