#pragma once

// The clock a store waits by: when to try a write again, how long the exit may keep trying,
// and the date in the name of a copy kept aside. Tests give one of their own, so that they
// count attempts and pauses instead of waiting.

#include <ctime>

namespace engine {

class StoreClock {
public:
    virtual ~StoreClock() = default;
    // Seconds from any fixed moment; never goes back.
    virtual double seconds() = 0;
    // Waits `seconds` (the exit's pauses between attempts, and a writer's).
    virtual void sleep(double seconds) = 0;
    // The wall-clock time, for the date in a kept-aside copy's name.
    virtual std::time_t now() = 0;
};

// The machine's clocks.
StoreClock& systemStoreClock();

}  // namespace engine
