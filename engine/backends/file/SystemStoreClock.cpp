/*
 * Gives stores real time through one shared clock: steady seconds, blocking sleeps and local date
 * stamps.
 */
#include <chrono>
#include <ctime>
#include <thread>

#include "engine/store/StoreClock.h"

namespace engine {
namespace {

class SystemClock : public StoreClock {
public:
    double seconds() override {
        // Only differences between readings mean anything; changing the system's date cannot
        // disturb them.
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    void sleep(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
    std::string stamp() override {
        char text[32] = "";
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        // If the conversion fails, the stamp stays empty.
        if (::localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
        return text;
    }
};

}  // namespace

StoreClock& systemStoreClock() {
    // Built on first call, once even when threads race.
    static SystemClock clock;
    return clock;
}

}  // namespace engine
