#pragma once

namespace velmora {

// The one way the run loop calls upward: whoever follows a run point by point (the time graphs,
// the energies) hears of each point the moment it is stored in the table.
class RunObserver {
public:
    virtual ~RunObserver() = default;
    // Point i of the table has just been computed and drawn.
    virtual void pointComputed(long i) = 0;
};

}  // namespace velmora
