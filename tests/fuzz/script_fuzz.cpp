// Feeds arbitrary bytes to the session-script parser, and to the reader of a recording's
// header. Besides not crashing, whatever it accepts must be a script the runners can carry out
// as it stands, and whatever it refuses must be refused with the number of a line (or, for a
// header, a damaged recording named as one), in one short line of printable text whatever the
// script held.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <optional>

#include "Recording.h"
#include "Script.h"
#include "SurfaceSize.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

void requireOneShortLine(const std::string& error) {
    require(error.size() < 400);
    for (const char c : error) require(c >= 0x20 && c < 0x7f);
}

bool isPoint(sleuth::Command::Kind kind) {
    using Kind = sleuth::Command::Kind;
    return kind == Kind::Tap || kind == Kind::Down || kind == Kind::Move || kind == Kind::Up ||
           kind == Kind::Cancel || kind == Kind::TapDesign;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = sleuth::parseScript(text, error);
    if (!script) {
        require(error.rfind("script line ", 0) == 0);
        requireOneShortLine(error);
        return 0;
    }
    std::optional<sleuth::RecordingHeader> header;
    if (!sleuth::readRecordingHeader(text, header, error)) {
        require(!header);
        require(error.find("a damaged recording") != std::string::npos);
        requireOneShortLine(error);
        return 0;
    }
    if (header) {
        // Within the limits of --window.
        require(header->width >= 1 && header->height >= 1 && sleuth::surfaceTooLarge(header->width, header->height).empty());
        requireOneShortLine(sleuth::otherVersionWarning(*header));
    }
    int previousLine = 0;
    for (const sleuth::Command& command : *script) {
        require(command.line > previousLine);
        previousLine = command.line;
        using Kind = sleuth::Command::Kind;
        if (command.kind == Kind::Wait) {
            require(std::isfinite(command.x) && command.x >= 0.0 && command.x <= 24 * 60 * 60);
            require(command.frames == std::llround(command.x * 60.0));
        }
        if (command.kind == Kind::Frames) require(command.frames >= 0 && command.frames <= 24LL * 60 * 60 * 60);
        if (command.kind == Kind::Frame) require(std::isfinite(command.x) && command.x >= 0.0 && command.x <= 0.25);
        require(command.finger >= 0);
        if (isPoint(command.kind)) {
            require(std::isfinite(command.x) && std::isfinite(command.y));
            require(std::fabs(command.x) <= 1e6 && std::fabs(command.y) <= 1e6);
        }
        if (command.kind == Kind::Screenshot) {
            const std::string& file = command.file;
            static const std::string kBlanks = " \t\r\v\f";
            require(!file.empty() && file.find_first_of("#\n") == std::string::npos);
            require(kBlanks.find(file.front()) == std::string::npos && kBlanks.find(file.back()) == std::string::npos);
        }
    }
    return 0;
}
