// Plays arbitrary bytes to the recorder as a session would hand them on (a header, frames of
// the simulated clock in runs of any length, frames of real time, touches anywhere, keys and
// lifecycle events, reads of the recording so far), and reads what it wrote back with the
// script reader and the header reader. The reader must take every line, and give back the
// same header, the same touches (each coordinate to the last bit, or at the farthest point
// the reader takes), the same frame lengths to the last bit and the same number of frames
// between them.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Recording.h"
#include "Script.h"
#include "ScriptPlayer.h"
#include "ScriptRecorder.h"
#include "SurfaceSize.h"
#include "engine/store/StoreText.h"
#include "engine/director/Director.h"

namespace {

using Kind = sleuth::Command::Kind;
using engine::TouchRouter;

void require(bool holds) {
    if (!holds) std::abort();
}

// What the reader must give back for one line the recorder was handed, after `framesBefore`
// frames of the simulated clock.
struct Expected {
    Kind kind;
    long long framesBefore = 0;
    double x = 0.0;  // a point, or the length of a frame of real time
    double y = 0.0;
    int finger = 0;
};

Kind touchKind(TouchRouter::Phase phase) {
    switch (phase) {
        case TouchRouter::Phase::Began: return Kind::Down;
        case TouchRouter::Phase::Moved: return Kind::Move;
        case TouchRouter::Phase::Ended: return Kind::Up;
        case TouchRouter::Phase::Cancelled: return Kind::Cancel;
    }
    return Kind::Cancel;
}

// A float of any bits that is a number: what a window's mapping may hand on, however far out.
float anyCoordinate(FuzzedDataProvider& data) {
    const std::uint32_t bits = data.ConsumeIntegral<std::uint32_t>();
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return std::isfinite(value) ? value : 0.0f;
}

// A frame of real time as the player hands it on: 0 to the longest the director takes whole,
// of any bits in that range (also -0 and the smallest).
double anyFrameLength(FuzzedDataProvider& data) {
    const std::uint64_t bits = data.ConsumeIntegral<std::uint64_t>();
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value) && value >= 0.0 && value <= engine::Director::kMaxFrameDelta) return value;
    return static_cast<double>(bits % 1000000) / 1000000.0 * engine::Director::kMaxFrameDelta;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);

    sleuth::RecordingHeader header;
    header.version = sleuth::programVersion();
    header.seed = data.ConsumeIntegral<std::uint64_t>();
    header.width = data.ConsumeIntegralInRange<int>(1, sleuth::kLargestSide);
    header.height = data.ConsumeIntegralInRange<int>(
        1, static_cast<int>(std::min<long long>(sleuth::kLargestSide, sleuth::kMostPixels / header.width)));
    const int keys = data.ConsumeIntegralInRange<int>(0, 4);
    for (int i = 0; i < keys; ++i) {
        const std::string key = data.ConsumeRandomLengthString(40);
        const int value = data.ConsumeIntegral<int>();
        // Only keys the store takes are ever in it.
        if (engine::storeKeyProblem(key) == nullptr) header.store[key] = value;
    }

    sleuth::ScriptRecorder recorder;
    std::string error;
    require(recorder.openInMemory(error));
    recorder.header(sleuth::recordingHeaderLines(header, "sleuth (fuzzed)"));

    std::vector<Expected> expected;
    long long frames = 0;  // of the simulated clock since the last line expected
    const auto line = [&](Expected next) {
        next.framesBefore = frames;
        frames = 0;
        expected.push_back(next);
    };
    while (data.remaining_bytes() > 0) {
        switch (data.ConsumeIntegralInRange<int>(0, 8)) {
            case 0: {
                // A run of frames, up to a few times what a line holds.
                const long long run = data.ConsumeIntegralInRange<long long>(0, 3 * sleuth::kMostFramesALine + 7);
                recorder.frames(run);
                frames += run;
                break;
            }
            case 1:
                recorder.frame(sleuth::ScriptPlayer::kSimulatedFrame);
                ++frames;
                break;
            case 2: {
                const double seconds = anyFrameLength(data);
                recorder.frame(seconds);
                if (seconds == sleuth::ScriptPlayer::kSimulatedFrame) {
                    ++frames;
                } else {
                    line({Kind::Frame, 0, seconds});
                }
                break;
            }
            case 3: {
                const auto phase = static_cast<TouchRouter::Phase>(data.ConsumeIntegralInRange<int>(0, 3));
                std::vector<engine::Touch> set(data.ConsumeIntegralInRange<std::size_t>(1, 3));
                for (engine::Touch& touch : set) {
                    // The platforms number fingers from 0.
                    touch.id = data.ConsumeIntegralInRange<int>(0, INT_MAX);
                    touch.location = {anyCoordinate(data), anyCoordinate(data)};
                }
                recorder.touches(phase, set);
                for (const engine::Touch& touch : set) {
                    const auto farthest = static_cast<float>(sleuth::kFarthestPoint);
                    line({touchKind(phase), 0, std::clamp(touch.location.x, -farthest, farthest),
                          std::clamp(touch.location.y, -farthest, farthest), touch.id});
                }
                break;
            }
            case 4: recorder.backKey(); line({Kind::Back}); break;
            case 5: recorder.background(); line({Kind::Background}); break;
            case 6: recorder.foreground(); line({Kind::Foreground}); break;
            case 7: recorder.surface(); line({Kind::Surface}); break;
            case 8:
                // The page reads the recording while the session goes on.
                recorder.flush();
                break;
        }
    }
    recorder.flush();
    require(!recorder.failed());
    const std::string text = recorder.text();

    const auto script = sleuth::parseScript(text, error);
    require(script.has_value());
    std::optional<sleuth::RecordingHeader> read;
    require(sleuth::readRecordingHeader(text, read, error));
    require(read.has_value());
    require(read->version == header.version && read->seed == header.seed && read->width == header.width &&
            read->height == header.height && read->store == header.store);

    std::size_t next = 0;
    long long counted = 0;
    for (const sleuth::Command& command : *script) {
        if (command.kind == Kind::Frames) {
            require(command.frames > 0 && command.frames <= sleuth::kMostFramesALine);
            counted += command.frames;
            continue;
        }
        require(next < expected.size());
        const Expected& want = expected[next++];
        require(command.kind == want.kind);
        require(counted == want.framesBefore);
        counted = 0;
        if (want.kind == Kind::Frame) require(command.x == want.x);
        if (want.kind == Kind::Down || want.kind == Kind::Move || want.kind == Kind::Up || want.kind == Kind::Cancel) {
            // The player hands the point on as a float.
            require(static_cast<float>(command.x) == static_cast<float>(want.x));
            require(static_cast<float>(command.y) == static_cast<float>(want.y));
            require(command.finger == want.finger);
        }
    }
    require(next == expected.size());
    require(counted == frames);
    return 0;
}
