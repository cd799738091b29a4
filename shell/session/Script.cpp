#include "Script.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

#include "TextLines.h"
#include "engine/director/Director.h"
#include "engine/log/Excerpt.h"
#include "engine/render/FramePacing.h"

namespace sleuth {

namespace {

// A finite decimal number and nothing else: strtod alone would also take hexadecimal ("0x10").
bool number(const std::string& text, double& out) {
    if (text.empty() || text.find_first_of("xX") != std::string::npos) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

// A touch's finger: 0 or more, as the platforms number them.
constexpr double kLargestFinger = 2147483647.0;
// An editor may save a script with a UTF-8 byte-order mark in front, as it may the store file.
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

std::string whole(double limit) { return std::to_string(std::llround(limit)); }

std::string decimal(double limit) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", limit);
    return text;
}

}  // namespace

std::optional<std::vector<Command>> parseScript(const std::string& text, std::string& error) {
    using Kind = Command::Kind;
    static const std::map<std::string, Kind> kPointCommands = {
        {"tap", Kind::Tap}, {"tapd", Kind::TapDesign}};
    // The parts of a touch, with a finger after the point (1 when none is named).
    static const std::map<std::string, Kind> kTouchCommands = {
        {"down", Kind::Down}, {"move", Kind::Move}, {"up", Kind::Up}, {"cancel", Kind::Cancel}};
    static const std::map<std::string, Kind> kBareCommands = {{"back", Kind::Back},
                                                              {"background", Kind::Background},
                                                              {"foreground", Kind::Foreground},
                                                              {"surface", Kind::Surface},
                                                              {"dump", Kind::Dump}};
    std::vector<Command> commands;
    const std::size_t skipped = text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 ? kByteOrderMark.size() : 0;
    int lineNumber = 0;
    for (std::string line : textLines(std::string_view(text).substr(skipped))) {
        ++lineNumber;
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto fail = [&](const std::string& why) {
            error = "script line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        // The line as a message quotes it: escaped, and cut short.
        const auto quoted = [&line] { return engine::quotedExcerpt(line); };
        // A NUL would end a number or a file name early without a word said.
        if (line.find('\0') != std::string::npos) return fail("a NUL byte: a script is text");
        const std::vector<std::string> w = lineWords(line);
        if (w.empty()) continue;
        Command command;
        command.kind = Kind::Dump;
        command.line = lineNumber;
        const std::string& name = w[0];
        if (name == "wait") {
            double seconds = 0.0;
            if (w.size() != 2 || !number(w[1], seconds) || seconds < 0.0 || seconds > kLongestWait)
                return fail("wait takes one number of seconds, from 0 to " + whole(kLongestWait) + ": " + quoted());
            command.kind = Kind::Wait;
            command.x = seconds;
            command.frames = std::llround(seconds * engine::pacing::kFramesPerSecond);
        } else if (name == "frames") {
            double count = 0.0;
            if (w.size() != 2 || !number(w[1], count) || count < 0.0 || count != std::floor(count) ||
                count > static_cast<double>(kMostFramesALine))
                return fail("frames takes one whole number, from 0 to " + std::to_string(kMostFramesALine) + ": " +
                            quoted());
            command.kind = Kind::Frames;
            command.frames = static_cast<long long>(count);
        } else if (name == "frame") {
            // One frame of the given length, as a recording writes a frame of real time; the
            // director takes no longer frame whole.
            double seconds = 0.0;
            if (w.size() != 2 || !number(w[1], seconds) || seconds < 0.0 || seconds > engine::Director::kMaxFrameDelta)
                return fail("frame takes one length in seconds, from 0 to " + decimal(engine::Director::kMaxFrameDelta) +
                            ": " + quoted());
            command.kind = Kind::Frame;
            command.x = seconds;
        } else if (auto touch = kTouchCommands.find(name); touch != kTouchCommands.end()) {
            double finger = 1.0;
            if ((w.size() != 3 && w.size() != 4) || !number(w[1], command.x) || !number(w[2], command.y) ||
                std::fabs(command.x) > kFarthestPoint || std::fabs(command.y) > kFarthestPoint ||
                (w.size() == 4 && (!number(w[3], finger) || finger < 0.0 || finger > kLargestFinger ||
                                   finger != std::floor(finger))))
                return fail(name + " takes two numbers, X and Y, each from " + whole(-kFarthestPoint) + " to " +
                            whole(kFarthestPoint) + ", and a finger from 0 to " + whole(kLargestFinger) +
                            " if not the first: " + quoted());
            command.kind = touch->second;
            command.finger = static_cast<int>(finger);
        } else if (auto point = kPointCommands.find(name); point != kPointCommands.end()) {
            if (w.size() != 3 || !number(w[1], command.x) || !number(w[2], command.y) ||
                std::fabs(command.x) > kFarthestPoint || std::fabs(command.y) > kFarthestPoint)
                return fail(name + " takes two numbers, X and Y, each from " + whole(-kFarthestPoint) + " to " + whole(kFarthestPoint) + ": " + quoted());
            command.kind = point->second;
        } else if (auto bare = kBareCommands.find(name); bare != kBareCommands.end()) {
            if (w.size() != 1) return fail(name + " takes nothing more: " + quoted());
            command.kind = bare->second;
        } else if (name == "screenshot") {
            // The file name is the rest of the line, so that it may hold spaces.
            const std::size_t at = line.find("screenshot") + std::string("screenshot").size();
            // Trimmed of the same blanks that part words, a stray carriage return included.
            static const char kBlanks[] = " \t\r\v\f";
            std::string file = line.substr(at);
            file.erase(0, file.find_first_not_of(kBlanks));
            file.erase(file.find_last_not_of(kBlanks) + 1);
            if (file.empty()) return fail("screenshot takes a file name: " + quoted());
            command.kind = Kind::Screenshot;
            command.file = file;
        } else {
            return fail("unknown command " + engine::quotedExcerpt(name));
        }
        commands.push_back(command);
    }
    return commands;
}

}  // namespace sleuth
