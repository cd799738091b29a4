#pragma once

// What the engine runs on when a JVM, not our desktop shell, has loaded the game library:
// the silent platform watched by the recording one, whose every record goes to standard
// output as a trace line, and a director on it. Both live until the process ends.

#include <memory>

#include "engine/backends/recording/RecordingPlatform.h"
#include "engine/backends/silent/SilentPlatform.h"
#include "engine/director/Director.h"

namespace sleuth {

class JvmHost {
public:
    // Made on first use.
    engine::Director& director();

private:
    std::unique_ptr<engine::SilentPlatform> silent_;
    std::unique_ptr<engine::RecordingPlatform> platform_;
    std::unique_ptr<engine::Director> director_;
};

JvmHost& jvmHost();

}  // namespace sleuth
