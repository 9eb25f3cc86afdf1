/*
 * Applies every change to the twenty-place force list and to the three law-force slots, naming
 * each change in the edit log first when a log is given. List entries are addressed 1..count, and
 * an index outside that range makes a change do nothing. Removals shift later entries down one
 * place and reset the freed last place, so every place past count stays a default `Force`.
 */
#include "forces/force_edits.h"

namespace velmora {

namespace {

// Naming, vector, defined flag: every law-force change is logged under this one label, whatever
// the force.
const char* const kLawChange = "modifier la loi de force";

}  // namespace

void ForceEdits::named(const char* verb, const std::string& force) {
    // A null log leaves changes unnamed; the list still changes.
    if (m_log != nullptr) m_log->name(std::string(verb) + " la force " + force);
}

int ForceEdits::add(const Force& force) {
    // With count at 20 nothing is logged and 0 is returned, an index no entry has; at count 19 the
    // force becomes entry 20.
    if (m_list.count >= ForceList::kCapacity) return 0;
    named("ajouter", force.name);
    ++m_list.count;
    m_list.at(m_list.count) = force;
    return m_list.count;
}

void ForceEdits::takeBackLast() {
    if (m_list.count == 0) return;
    // Whatever named this force (its addition, its colour) no longer happened.
    if (m_log != nullptr) m_log->withdraw(" la force " + m_list.at(m_list.count).name);
    m_list.at(m_list.count) = Force{};
    --m_list.count;
}

void ForceEdits::place(int i, double pointX, double pointY) {
    if (i < 1 || i > m_list.count) return;
    Force& f = m_list.at(i);
    named("déplacer", f.name);
    f.pointX = pointX;
    f.pointY = pointY;
}

void ForceEdits::setComponents(int i, double fx, double fy) {
    if (i < 1 || i > m_list.count) return;
    Force& f = m_list.at(i);
    named("modifier", f.name);
    f.fx = fx;
    f.fy = fy;
}

void ForceEdits::setColour(int i, Colour colour) {
    if (i < 1 || i > m_list.count) return;
    Force& f = m_list.at(i);
    named("modifier", f.name);
    f.colour = colour;
}

void ForceEdits::remove(int i) {
    if (i < 1 || i > m_list.count) return;
    named("supprimer", m_list.at(i).name);
    // Removing entry 2 of 4 copies 3 into 2 and 4 into 3, then resets place 4 and leaves count 3.
    for (int k = i; k < m_list.count; ++k) m_list.at(k) = m_list.at(k + 1);
    m_list.at(m_list.count) = Force{};
    --m_list.count;
}

Force& ForceEdits::slot(LawForce which) {
    switch (which) {
        case LawForce::FluidFriction:
            return m_list.fluidFriction;
        case LawForce::SolidFriction:
            return m_list.solidFriction;
        case LawForce::Spring:
            // Spring, and any value outside the three cases, reaches the spring slot after the
            // switch.
            break;
    }
    return m_list.springTension;
}

bool& ForceEdits::defined(LawForce which) {
    switch (which) {
        case LawForce::FluidFriction:
            return m_list.fluidFrictionDefined;
        case LawForce::SolidFriction:
            return m_list.solidFrictionDefined;
        case LawForce::Spring:
            break;
    }
    return m_list.springDefined;
}

void ForceEdits::nameLawForce(LawForce which, const std::string& name) {
    if (m_log != nullptr) m_log->name(kLawChange);
    slot(which).name = name;
}

void ForceEdits::keepAsLawForce(LawForce which, int entry) {
    if (entry < 1 || entry > m_list.count) return;
    if (m_log != nullptr) m_log->name(kLawChange);
    const Force& f = m_list.at(entry);
    Force& s = slot(which);
    s.fx = f.fx;
    s.fy = f.fy;
    s.pointX = f.pointX;
    s.pointY = f.pointY;
    s.colour = f.colour;
    // The entry was the last one added; it goes without moving any other.
    for (int k = entry; k < m_list.count; ++k) m_list.at(k) = m_list.at(k + 1);
    m_list.at(m_list.count) = Force{};
    --m_list.count;
}

void ForceEdits::defineLawForce(LawForce which, bool isDefined) {
    if (m_log != nullptr) m_log->name(kLawChange);
    defined(which) = isDefined;
}

void ForceEdits::removeLawForce(LawForce which) {
    Force& s = slot(which);
    named("supprimer", s.name);
    // Only the components go: the slot keeps its name, point and colour.
    s.fx = s.fy = 0;
    defined(which) = false;
}

void ForceEdits::clear() { m_list = ForceList{}; }

}  // namespace velmora
