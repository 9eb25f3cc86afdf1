/*
 * Keeps controls in an ordered map keyed by their name text. define inserts or wholly replaces a
 * control's state. Both operator[] overloads only look names up, never create them, and throw
 * out_of_range for an undefined name. names returns the keys in the map's sorted order.
 */
#include "core/presentation.h"

#include <stdexcept>

namespace velmora {

void Presentation::define(const ControlName& name, ControlState initial) {
    m_controls[name.text()] = std::move(initial);
}

ControlState& Presentation::operator[](const ControlName& name) {
    auto it = m_controls.find(name.text());
    if (it == m_controls.end()) throw std::out_of_range("unknown control " + name.text());
    return it->second;
}

const ControlState& Presentation::operator[](const ControlName& name) const {
    auto it = m_controls.find(name.text());
    if (it == m_controls.end()) throw std::out_of_range("unknown control " + name.text());
    return it->second;
}

std::vector<ControlName> Presentation::names() const {
    std::vector<ControlName> out;
    out.reserve(m_controls.size());
    for (const auto& [name, state] : m_controls) out.push_back(ControlName(name));
    return out;
}

}  // namespace velmora
