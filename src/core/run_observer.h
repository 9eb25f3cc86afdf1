#pragma once

namespace velmora {

// The one way the run loop calls upward: whoever follows a run point by point (the time graphs,
// the energies) hears when it starts, of each point the moment it is stored in the table, and
// when it ends.
class RunObserver {
public:
    virtual ~RunObserver() = default;
    // A run starts: the table will be rewritten from point 1.
    virtual void runStarted() {}
    // Point i of the table has just been computed and drawn.
    virtual void pointComputed(long i) = 0;
    // The run is over, however it ended; the table's point count is final.
    virtual void runEnded() {}
};

}  // namespace velmora
