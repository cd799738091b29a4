#pragma once

#include <string>

namespace engine {

// What the engine reports to its platform about its own working, so that a shell can log
// or trace it.
struct EngineEvent {
    enum class Kind {
        SceneEntered,   // `name`: the scene's name; `transition`: "fade" or "none"
        DirectorPaused,
        DirectorResumed,
        DirectorEnded,
        Notification,   // `name`: the notification posted
    };

    Kind kind;
    std::string name;
    std::string transition;
};

}  // namespace engine
