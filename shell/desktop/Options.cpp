/*
 * Turns the command line into an Options value and supplies the usage, help and version texts.
 * parseOptions lets CLI11 fill strings and flags, answers --help or --version before reporting a
 * fault, then checks the values in turn and stops at the first bad one, leaving one message in
 * `error` and returning nothing. --window and --seed are held as text until parseSize, windowFits
 * and parseSeed accept them. An empty string stands for an option not given, so an empty value is
 * refused.
 */
#include "Options.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "SurfaceSize.h"

namespace sleuth {

namespace {

// "WxH" with each side a whole number of 1 to 5 digits; windowFits bounds it.
bool parseSize(const std::string& text, int& width, int& height) {
    // The first x splits the text: 1024x768 gives the sides 1024 and 768. A second x, as in 1x2x3,
    // lands in the right side and fails the digit check.
    const std::size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    auto side = [](const std::string& digits, int& out) {
        // Five digits reach at most 99999, so atoi cannot overflow an int.
        if (digits.empty() || digits.size() > 5) return false;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
        }
        out = std::atoi(digits.c_str());
        // Zero gets through the digit loop, so 0x768 is turned away here.
        return out >= 1;
    };
    // The sides are written as they are read: with a good width and a bad height the result is
    // false, yet `width` has already changed.
    return side(text.substr(0, x), width) && side(text.substr(x + 1), height);
}

// The surface is one picture in memory, redrawn whole by the software renderer when
// headless: past an 8K screen it costs hundreds of megabytes and seconds a frame, and no
// screen shows it (SurfaceSize.h).
bool windowFits(int width, int height, std::string& error) {
    // An empty answer means the size fits; otherwise it is the reason, which goes into the
    // message.
    const std::string tooLarge = surfaceTooLarge(width, height);
    if (tooLarge.empty()) return true;
    error = "option --window: " + tooLarge;
    return false;
}

// Leaves `seed` alone on failure. The digit check has to come before strtoull, which would accept
// "-1" and wrap it to the largest value.
bool parseSeed(const std::string& text, std::uint64_t& seed) {
    // The largest 64-bit value, 18446744073709551615, has 20 digits. Leading zeros count towards
    // the length too.
    if (text.empty() || text.size() > 20) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    // Twenty digits can still be too large: 99999999999999999999 passes the loop above and sets
    // ERANGE. strtoull does not clear errno on success, so an old error would be taken for a new
    // one without this.
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    seed = value;
    return true;
}

}  // namespace

// Nothing ties this text to parseOptions: an option added there has to be added by hand here and
// in helpText.
const char* usage() {
    return "usage: sleuth [--window WxH] [--fullscreen] [--headless] [--script FILE|-] [--trace FILE|-]\n"
           "              [--record FILE|-] [--store FILE] [--assets DIR] [--seed N] [--show-hit-areas]\n"
           "              [--any-version] [--verbose]\n"
           "       sleuth --help | --version\n";
}

// The defaults quoted in the text, 1024x768 and seed 1, repeat those in Options and must change
// with them.
std::string helpText(const std::string& defaultStore, const std::string& manualFolder) {
    // Starting from a std::string makes every + below join strings; two bare literals or the
    // pointer from usage() could not be added.
    return std::string(
               "Sleuth: a detective game. Find the hidden evidence, then the culprit.\n"
               "\n") +
           usage() +
           "\n"
           "Options:\n"
           "  --window WxH       the picture's size in pixels (default 1024x768, at most 8192 a side\n"
           "                     and 7680x4320 in all); a resized window scales it, with black\n"
           "                     bars where the shapes differ\n"
           "  --fullscreen       start fullscreen (F11 switches at any time)\n"
           "  --headless         no window and no sound: draw into memory on a simulated clock\n"
           "                     of 60 frames a second; needs --script\n"
           "  --script FILE      play the session commands in FILE (- reads standard input);\n"
           "                     headless, the program ends after the last one\n"
           "  --trace FILE       write the event trace to FILE as JSON Lines (- for standard output)\n"
           "  --record FILE      write the session to FILE as a script that plays it again (every\n"
           "                     touch, key and frame; - for standard output)\n"
           "  --any-version      play a recording made by another version of sleuth all the same\n"
           "  --store FILE       keep the progress and settings in FILE (headless default: memory only)\n"
           "  --assets DIR       the folder of pictures and sounds (default: assets beside the\n"
           "                     program, else ../share/sleuth/assets from its folder)\n"
           "  --seed N           seed of the random generator (default 1), so runs repeat exactly\n"
           "  --show-hit-areas   outline every place where a tap counts right now\n"
           "  --verbose          also print the game's debug lines and the sound and video\n"
           "                     libraries' messages on standard error\n"
           "  -h, --help         print this text and exit\n"
           "  -V, --version      print the version and exit\n"
           "\n"
           "Keys in a window:\n"
           "  mouse, touch       tap\n"
           "  Escape, Backspace  back\n"
           "  F11                fullscreen on or off\n"
           "  H                  hit areas on or off\n"
           "\n"
           "In a window, progress and settings are kept in " +
           defaultStore +
           "\n"
           "($XDG_DATA_HOME/sleuth/store.txt, else ~/.local/share/sleuth/store.txt).\n"
           "Problems (a missing file, a damaged store, no sound device) are always printed.\n"
           "\n"
           "Session scripts (every command), the trace and the store file are described in\n"
           "  " + manualFolder + "/session.md\n"
           "and particle descriptions in " + manualFolder + "/particles.md.\n";
}

std::string versionText() {
    std::string text = std::string("sleuth ") + SLEUTH_VERSION;
    // Held as a string so that an empty description can be tested for and leaves no empty brackets
    // behind.
    const std::string checkout = SLEUTH_GIT_DESCRIPTION;
    if (!checkout.empty()) text += " (" + checkout + ")";
    return text + "\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    CLI::App command("sleuth");
    // Our own --help text, and our own words for every fault: CLI11 reads the arguments.
    command.set_help_flag();
    // An option given twice keeps its last value, as a shell alias followed by an override expects.
    command.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    std::string window, seed;
    // Pairs each name with the string CLI11 writes into; the empty-value check below walks the
    // same table. CLI11 keeps references to these strings, so they must outlive the parse.
    const std::pair<const char*, std::string*> valued[] = {
        {"--window", &window},          {"--script", &options.script}, {"--trace", &options.trace},
        {"--record", &options.record}, {"--store", &options.store},    {"--assets", &options.assets},
        {"--seed", &seed},
    };
    for (const auto& [name, value] : valued) command.add_option(name, *value);
    command.add_flag("--any-version", options.anyVersion);
    command.add_flag("--fullscreen", options.fullscreen);
    command.add_flag("--headless", options.headless);
    command.add_flag("--show-hit-areas", options.showHitAreas);
    command.add_flag("--verbose", options.verbose);
    command.add_flag("-h,--help", options.help);
    command.add_flag("-V,--version", options.version);

    // CLI11 reads the arguments in reverse order from a vector of its own.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    // The two specific faults derive from CLI::ParseError, so the general catch has to stay last.
    try {
        command.parse(reversed);
    } catch (const CLI::ExtrasError&) {
        const std::vector<std::string> extra = command.remaining();
        error = "unknown option \"" + (extra.empty() ? std::string() : extra.front()) + "\"";
    } catch (const CLI::ArgumentMismatch& mismatch) {
        // CLI11 names the option first: "--seed: 1 required TEXT missing".
        const std::string what = mismatch.what();
        // Only the part before the colon is kept: the example above becomes "option --seed needs a
        // value".
        error = "option " + what.substr(0, what.find(':')) + " needs a value";
    } catch (const CLI::ParseError& fault) {
        error = fault.what();
    }
    // --help and --version win over any fault in the other arguments, which are not checked.
    if (command.count("--help") > 0 || command.count("--version") > 0) {
        error.clear();
        // Starts afresh, so nothing the other arguments set reaches the caller.
        Options asked;
        asked.help = command.count("--help") > 0;
        // With both given, help wins.
        asked.version = !asked.help;
        return asked;
    }
    if (!error.empty()) return std::nullopt;

    for (const auto& [name, value] : valued) {
        // The count tells an option given an empty value from one left out. Without this check an
        // empty --store would quietly mean the default.
        if (command.count(name) > 0 && value->empty()) {
            error = std::string("option ") + name + " needs a value that is not empty";
            return std::nullopt;
        }
    }
    if (!window.empty() && !parseSize(window, options.width, options.height)) {
        error = "option --window takes WxH in pixels (for example 1024x768), not \"" + window + "\"";
        return std::nullopt;
    }
    // parseSize bounds only the digits, so 99999x1 gets as far as this check.
    if (!window.empty() && !windowFits(options.width, options.height, error)) return std::nullopt;
    if (!seed.empty() && !parseSeed(seed, options.seed)) {
        error = "option --seed takes a whole number from 0 to 18446744073709551615, not \"" + seed + "\"";
        return std::nullopt;
    }
    // Kept apart from the values, since --window 1024x768 leaves the same size as no --window at
    // all.
    options.windowNamed = !window.empty();
    options.seedNamed = !seed.empty();
    if (options.headless && options.fullscreen) {
        error = "option --fullscreen is for a window; it does not go with --headless";
        return std::nullopt;
    }
    if (options.headless && options.script.empty()) {
        error = "option --headless needs --script: without one there is nothing to run";
        return std::nullopt;
    }
    return options;
}

}  // namespace sleuth
