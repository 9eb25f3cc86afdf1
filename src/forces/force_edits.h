#pragma once

#include <string>

#include "core/edit_log.h"
#include "forces/force_list.h"
#include "forces/forces_context.h"

namespace velmora {

// The three forces a law draws, each kept in its own slot beside the list.
enum class LawForce { FluidFriction, SolidFriction, Spring };

// The one way the force list and the law forces change. Each change names itself in the edit
// log ("ajouter la force F2", "déplacer la force F2", "supprimer la force F2"), so that undo
// names what the user did; the commands compute and draw, this class only changes the list.
class ForceEdits {
public:
    ForceEdits(ForceList& list, EditLog* log) : m_list(list), m_log(log) {}

    const ForceList& list() const { return m_list; }

    // `force` joins the list after its last force; its index, or 0 when the list is full.
    int add(const Force& force);
    // The force just added goes again: a weight refused, a law abandoned before its force.
    void takeBackLast();
    // Force i's point of application (metres of the force scale).
    void place(int i, double pointX, double pointY);
    // Force i's components (newtons, y upward).
    void setComponents(int i, double fx, double fy);
    void setColour(int i, Colour colour);
    // Force i leaves the list; those after it move down one place.
    void remove(int i);

    // The name a law force is drawn with.
    void nameLawForce(LawForce which, const std::string& name);
    // The law force takes the vector of list entry `entry` (drawn from G through the list),
    // which then leaves the list: the motion computes the law itself.
    void keepAsLawForce(LawForce which, int entry);
    // Whether the law force acts in the motion.
    void defineLawForce(LawForce which, bool defined);
    // The law force stops acting and is no longer drawn.
    void removeLawForce(LawForce which);

    // A new simulation: no force at all. Not named: the history starts again with it.
    void clear();

private:
    Force& slot(LawForce which);
    bool& defined(LawForce which);
    void named(const char* verb, const std::string& force);

    ForceList& m_list;
    EditLog* m_log;
};

// The edit path of the forces of a command's context.
inline ForceEdits forceEdits(ForcesContext& ctx) {
    return ForceEdits(ctx.forces.list, ctx.editLog);
}

}  // namespace velmora
