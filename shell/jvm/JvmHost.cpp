#include "JvmHost.h"

#include <cstdio>

namespace sleuth {

engine::Director& JvmHost::director() {
    if (!director_) {
        silent_ = std::make_unique<engine::SilentPlatform>();
        platform_ = std::make_unique<engine::RecordingPlatform>(*silent_);
        platform_->setRecordSink(
            [](const engine::PlatformRecord& record) {
                std::printf("%s\n", record.toJson().c_str());
                std::fflush(stdout);  // the JVM writes to the same stream
            },
            false);
        director_ = std::make_unique<engine::Director>(*platform_);
    }
    return *director_;
}

JvmHost& jvmHost() {
    // Never destroyed: the process ends with the JVM, and nothing may be freed under it.
    static JvmHost* host = new JvmHost;
    return *host;
}

}  // namespace sleuth
