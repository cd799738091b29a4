#pragma once

// The clock a store waits by: when to try a write again, how long the exit may keep trying,
// and the date in the name of a copy kept aside. Tests give one of their own, so that they
// count attempts and pauses instead of waiting.

#include <string>

namespace engine {

class StoreClock {
public:
    virtual ~StoreClock() = default;
    // Seconds from any fixed moment; never goes back.
    virtual double seconds() = 0;
    // Waits `seconds` (the exit's pauses between attempts, and a writer's).
    virtual void sleep(double seconds) = 0;
    // The local date and time as YYYYMMDD-HHMMSS, for the name of a copy kept aside.
    virtual std::string stamp() = 0;
};

// The machine's clocks (engine/backends/file/SystemStoreClock.cpp: the engine's own rooms read
// no clock).
StoreClock& systemStoreClock();

}  // namespace engine
