#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// The undo and redo stacks of an editor whose document is a plain copyable value: each entry is
// the whole state on the other side of one named change. Whole states instead of commands,
// because the document is small (a few tens of kilobytes) and every command of every window
// then undoes the same way, without each one knowing how to reverse itself.
template <class State>
class History {
public:
    // A teacher's lesson rarely needs more than a few hundred steps back; the byte bound keeps a
    // long session from growing without end whatever the entries hold.
    static constexpr std::size_t kDefaultMaxEntries = 200;
    static constexpr std::size_t kDefaultMaxBytes = 64u * 1024u * 1024u;

    struct Entry {
        std::string name;  // what the change did, as the menu names it
        State state;       // the state on the other side of the change
        std::size_t bytes = 0;
    };

    explicit History(std::size_t maxEntries = kDefaultMaxEntries,
                     std::size_t maxBytes = kDefaultMaxBytes)
        : m_maxEntries(maxEntries == 0 ? 1 : maxEntries), m_maxBytes(maxBytes) {}

    void clear() {
        m_undo.clear();
        m_redo.clear();
        m_bytes = 0;
    }

    // A change named `name` was made; `before` is the state it started from, `bytes` its size.
    // What could be redone is forgotten: it no longer follows from the state now shown.
    void record(std::string name, State before, std::size_t bytes) {
        for (const Entry& e : m_redo) m_bytes -= e.bytes;
        m_redo.clear();
        m_bytes += bytes;
        m_undo.push_back(Entry{std::move(name), std::move(before), bytes});
        trim();
    }

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    // The name of the change the next undo (redo) takes back (makes again); "" when none.
    std::string undoName() const { return m_undo.empty() ? std::string() : m_undo.back().name; }
    std::string redoName() const { return m_redo.empty() ? std::string() : m_redo.back().name; }
    std::size_t undoCount() const { return m_undo.size(); }
    std::size_t redoCount() const { return m_redo.size(); }
    std::size_t bytes() const { return m_bytes; }

    // The state before the last change; `current` is kept so that redo brings it back.
    // Only called when canUndo().
    State undo(State current, std::size_t bytes) {
        Entry e = std::move(m_undo.back());
        m_undo.pop_back();
        m_bytes -= e.bytes;
        m_bytes += bytes;
        m_redo.push_back(Entry{e.name, std::move(current), bytes});
        return std::move(e.state);
    }

    // The state after the change last undone; `current` goes back on the undo side.
    // Only called when canRedo().
    State redo(State current, std::size_t bytes) {
        Entry e = std::move(m_redo.back());
        m_redo.pop_back();
        m_bytes -= e.bytes;
        m_bytes += bytes;
        m_undo.push_back(Entry{e.name, std::move(current), bytes});
        trim();
        return std::move(e.state);
    }

private:
    // The oldest changes go first; the newest one is always kept, so that the last change can
    // be undone even when it alone is larger than the bound.
    void trim() {
        while (m_undo.size() > 1 &&
               (m_undo.size() > m_maxEntries || (m_maxBytes > 0 && m_bytes > m_maxBytes))) {
            m_bytes -= m_undo.front().bytes;
            m_undo.pop_front();
        }
    }

    std::size_t m_maxEntries;
    std::size_t m_maxBytes;
    std::deque<Entry> m_undo;
    std::vector<Entry> m_redo;
    std::size_t m_bytes = 0;
};

}  // namespace velmora
