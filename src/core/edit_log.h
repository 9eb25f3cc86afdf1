#pragma once

#include <string>
#include <utility>

namespace velmora {

// Where the edit path of a subsystem says what it just changed in the document, so that the
// history names its entry after the user's own action ("déplacer la force F2") rather than
// guessing it from the states before and after.
class EditLog {
public:
    // The first change of an entry names it: a command that sets a law and then adds the force
    // it draws is one "modifier la loi de force", not the addition that follows.
    void name(std::string what) {
        if (m_name.empty()) m_name = std::move(what);
    }
    const std::string& name() const { return m_name; }
    // The entry is recorded, or nothing changed after all: the next change names itself.
    void clear() { m_name.clear(); }

private:
    std::string m_name;
};

}  // namespace velmora
