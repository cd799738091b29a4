/*
 * Turns a recording's header into comment lines and reads it back from a script's text. Both
 * directions must agree on field names and forms: a line the writer adds or changes has to pass
 * the reader's checks. The reader collects values in a local header and remembers the first fault,
 * then decides at the end, because the `version` line that makes a script a recording may come
 * after other fields. The caller's header is filled only when the whole of it has passed.
 */
#include "Recording.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "SurfaceSize.h"
#include "TextLines.h"
#include "engine/store/StoreText.h"
#include "engine/log/Excerpt.h"

namespace sleuth {

namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// Text of blanks alone comes out empty: the first erase takes everything, and in the second npos +
// 1 wraps to 0. Dropping `\r` lets lines that end in CRLF read like others.
std::string trimmed(std::string text) {
    static const char kBlanks[] = " \t\r\v\f";
    text.erase(0, text.find_first_not_of(kBlanks));
    text.erase(text.find_last_not_of(kBlanks) + 1);
    return text;
}

// Checked before the strto calls, which by themselves would take leading blanks and a sign;
// strtoull would even turn "-1" into the largest value.
bool digitsOnly(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool readSeed(const std::string& text, std::uint64_t& seed) {
    // The largest 64-bit value, 18446744073709551615, has 20 digits. A greater number of 20 digits
    // passes here and is caught by errno, which strtoull leaves alone on success and so is cleared
    // first.
    if (!digitsOnly(text) || text.size() > 20) return false;
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (errno != 0) return false;
    seed = value;
    return true;
}

// A side of 1 to 5 digits, as the command line takes it; SurfaceSize.h bounds the whole.
bool readSide(const std::string& text, int& side) {
    if (!digitsOnly(text) || text.size() > 5) return false;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value < 1) return false;
    side = static_cast<int>(value);
    return true;
}

// Splits at the first `x`: "1024x768" gives 1024 and 768, while "10x20x30" leaves "20x30" for the
// height, which is refused. The width may already be set when the height fails.
bool readWindow(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    return x != std::string::npos && readSide(text.substr(0, x), width) && readSide(text.substr(x + 1), height);
}

}  // namespace

const char* programVersion() { return SLEUTH_VERSION; }

std::vector<std::string> recordingHeaderLines(const RecordingHeader& header, const std::string& madeBy) {
    std::vector<std::string> lines = {
        "A session recorded by " + madeBy + ". It plays again, from the same seed, window and store, with",
        "  sleuth --headless --script FILE --trace TRACE",
        "version: " + header.version,
        "seed: " + std::to_string(header.seed),
        "window: " + std::to_string(header.width) + "x" + std::to_string(header.height),
    };
    // The reader wants at least one `store` line, so a store without keys has to be stated.
    if (header.store.empty()) lines.push_back("store: empty");
    for (const auto& [key, value] : header.store) lines.push_back("store: " + key + "=" + std::to_string(value));
    return lines;
}

bool readRecordingHeader(const std::string& script, std::optional<RecordingHeader>& header, std::string& error) {
    header.reset();
    RecordingHeader found;
    bool version = false, seed = false, window = false, store = false;
    std::string problem;
    int problemLine = 0;
    // With the mark left in place the first line would not begin with `#`, and the header would
    // end there.
    const std::size_t skipped =
        script.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 ? kByteOrderMark.size() : 0;
    int lineNumber = 0;
    for (std::string line : textLines(std::string_view(script).substr(skipped))) {
        ++lineNumber;
        line = trimmed(line);
        if (line.empty()) continue;
        // The header ends at the first command.
        if (line[0] != '#') break;
        const std::string comment = trimmed(line.substr(1));
        // Cut at the first colon, so a value may hold colons itself.
        const std::size_t colon = comment.find(':');
        if (colon == std::string::npos) continue;
        const std::string name = comment.substr(0, colon);
        const std::string value = trimmed(comment.substr(colon + 1));
        // The first fault is the one reported, once the script is known to be a recording.
        const auto fault = [&](const std::string& why) {
            if (problem.empty()) {
                problem = why;
                problemLine = lineNumber;
            }
        };
        if (name == "version") {
            if (version) fault("a second version");
            else if (value.empty()) fault("a version that is empty");
            // Set for an empty version too, so that the script counts as a recording and the fault
            // is reported.
            version = true;
            found.version = value;
        } else if (name == "seed") {
            if (seed) fault("a second seed");
            else if (!readSeed(value, found.seed)) fault("a seed that is not a whole number: " + engine::quotedExcerpt(value));
            seed = true;
        } else if (name == "window") {
            // The size limit is tested only once both sides have been read.
            if (window) fault("a second window");
            else if (!readWindow(value, found.width, found.height))
                fault("a window that is not WxH in pixels: " + engine::quotedExcerpt(value));
            // Held to the limit of --window: a header cannot ask for more than a player may.
            else if (const std::string tooLarge = surfaceTooLarge(found.width, found.height); !tooLarge.empty())
                fault("a window of " + tooLarge);
            window = true;
        } else if (name == "store") {
            if (value == "empty") {
                if (store) fault("\"store: empty\" beside other store lines");
                store = true;
                continue;
            }
            const engine::StoreText entry = engine::parseStoreText(value);
            // One line must give exactly one key and nothing unparsed.
            if (entry.values.size() != 1 || entry.problemLines != 0) {
                fault("a store line that is not key=value: " + engine::quotedExcerpt(value));
            } else if (found.store.count(entry.values.begin()->first) != 0) {
                fault("the store key " + engine::quotedExcerpt(entry.values.begin()->first) + " twice");
            } else {
                found.store.insert(*entry.values.begin());
            }
            store = true;
        }
    }
    // Faults noted on the way are dropped here: a comment such as `# seed: any` does no harm in a
    // script without a version.
    if (!version) return true;  // a script written by hand
    if (problem.empty()) {
        // Names the first one missing, in this order.
        const char* missing = !seed ? "seed" : !window ? "window" : !store ? "store" : nullptr;
        if (missing) {
            error = std::string("a damaged recording: its header has no ") + missing + " line";
            return false;
        }
        header = found;
        return true;
    }
    error = "script line " + std::to_string(problemLine) + ": a damaged recording: " + problem;
    return false;
}

std::string otherVersionWarning(const RecordingHeader& header) {
    // Compared as plain text, so "1.0" and "1.0.0" count as different versions.
    if (header.version == programVersion()) return std::string();
    return "this recording was made by sleuth version " + engine::quotedExcerpt(header.version) +
           "; this is version " + programVersion() + ", on which it may not play as it did";
}

}  // namespace sleuth
