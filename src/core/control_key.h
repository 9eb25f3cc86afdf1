#pragma once

#include <ostream>
#include <string>

namespace velmora {

class ControlName;

// The name of one control of a window's presentation model (`lblvalv`, `mnutracé`, `icone`),
// known when the program is compiled. Keys are made only in core/control_keys.h, so that a
// misspelt control name is a compile error instead of a failure on the one path that reaches it.
class ControlKey {
public:
    explicit constexpr ControlKey(const char* name) : m_name(name) {}
    constexpr const char* name() const { return m_name; }

    // The element `index` of a control array: `icone(18)`, `txtparam(0)`.
    ControlName operator()(int index) const;

private:
    const char* m_name;
};

// A control as the presentation model stores it: a key, an element of a control array, or a
// control of another window kept under that window's name ("énergie.lblaidey").
class ControlName {
public:
    // No control: a top-level control's parent.
    ControlName() = default;
    // Every key names a control, so the conversion is implicit.
    ControlName(ControlKey key) : m_text(key.name()) {}  // NOLINT(google-explicit-constructor)
    ControlName(ControlKey array, int index);

    // The control `member` of the window `window`, kept in the main window's model.
    static ControlName member(ControlKey window, const ControlName& member);

    const std::string& text() const { return m_text; }
    const char* c_str() const { return m_text.c_str(); }
    bool empty() const { return m_text.empty(); }
    void clear() { m_text.clear(); }

    friend bool operator==(const ControlName& a, const ControlName& b) {
        return a.m_text == b.m_text;
    }
    friend bool operator!=(const ControlName& a, const ControlName& b) { return !(a == b); }
    friend bool operator<(const ControlName& a, const ControlName& b) {
        return a.m_text < b.m_text;
    }

private:
    // Only the model makes names from its own stored texts.
    friend class Presentation;
    explicit ControlName(std::string text) : m_text(std::move(text)) {}
    std::string m_text;
};

inline ControlName::ControlName(ControlKey array, int index)
    : m_text(std::string(array.name()) + "(" + std::to_string(index) + ")") {}

inline ControlName ControlKey::operator()(int index) const { return ControlName(*this, index); }

inline ControlName ControlName::member(ControlKey window, const ControlName& member) {
    return ControlName(std::string(window.name()) + "." + member.text());
}

// For messages and test reports.
inline std::ostream& operator<<(std::ostream& out, ControlKey key) { return out << key.name(); }
inline std::ostream& operator<<(std::ostream& out, const ControlName& name) {
    return out << name.text();
}

}  // namespace velmora
