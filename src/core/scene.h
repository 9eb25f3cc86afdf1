#pragma once

namespace velmora {

// What a command may ask of the whole picture, which only the layer composing the subsystems
// knows: redraw every item in its order, return every subsystem to its reset state, or start a
// new simulation as "&Nouveau" does. The commands of several subsystems do one of these in the
// middle of their own steps (the equilibrium redraws, then draws its result on top), so it is a
// service they call, not a step of theirs.
class Scene {
public:
    virtual ~Scene() = default;
    virtual void redessinetout() = 0;
    virtual void reinitialise() = 0;
    virtual void newSimulation() = 0;
};

}  // namespace velmora
