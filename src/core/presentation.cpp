#include "core/presentation.h"

#include <stdexcept>

namespace velmora {

std::string iconControlName(int index) { return "icone(" + std::to_string(index) + ")"; }

void Presentation::define(const std::string& name, ControlState initial) {
    m_controls[name] = std::move(initial);
}

ControlState& Presentation::operator[](const std::string& name) {
    auto it = m_controls.find(name);
    if (it == m_controls.end()) throw std::out_of_range("unknown control " + name);
    return it->second;
}

const ControlState& Presentation::operator[](const std::string& name) const {
    auto it = m_controls.find(name);
    if (it == m_controls.end()) throw std::out_of_range("unknown control " + name);
    return it->second;
}

std::vector<std::string> Presentation::names() const {
    std::vector<std::string> out;
    out.reserve(m_controls.size());
    for (const auto& [name, state] : m_controls) out.push_back(name);
    return out;
}

}  // namespace velmora
