#include "Options.h"

#include <cerrno>
#include <cstdlib>

namespace sleuth {

namespace {

// "WxH" with each side 1..16384 pixels.
bool parseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    auto side = [](const std::string& digits, int& out) {
        if (digits.empty() || digits.size() > 5) return false;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
        }
        out = std::atoi(digits.c_str());
        return out >= 1 && out <= 16384;
    };
    return side(text.substr(0, x), width) && side(text.substr(x + 1), height);
}

bool parseSeed(const std::string& text, std::uint64_t& seed) {
    if (text.empty() || text.size() > 20) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    seed = value;
    return true;
}

}  // namespace

const char* usage() {
    return "usage: sleuth [--window WxH] [--fullscreen] [--headless] [--script FILE|-] [--trace FILE|-]\n"
           "              [--record FILE|-] [--store FILE] [--assets DIR] [--seed N] [--show-hit-areas]\n"
           "              [--any-version] [--verbose]\n"
           "       sleuth --help | --version\n";
}

std::string helpText(const std::string& defaultStore) {
    return std::string(
               "Sleuth: a detective game. Find the hidden evidence, then the culprit.\n"
               "\n") +
           usage() +
           "\n"
           "Options:\n"
           "  --window WxH       the picture's size in pixels (default 1024x768); a resized window\n"
           "                     scales it, with black bars where the shapes differ\n"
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
           "  --assets DIR       the folder of pictures and sounds (default: the installed one)\n"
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
           "Problems (a missing file, a damaged store, no sound device) are always printed.\n";
}

std::string versionText() {
    std::string text = std::string("sleuth ") + SLEUTH_VERSION;
    const std::string checkout = SLEUTH_GIT_DESCRIPTION;
    if (!checkout.empty()) text += " (" + checkout + ")";
    return text + "\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto takesValue = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                error = "option " + option + " needs a value";
                return false;
            }
            out = arguments[++i];
            if (out.empty()) {
                error = "option " + option + " needs a value that is not empty";
                return false;
            }
            return true;
        };
        std::string value;
        if (option == "--help" || option == "-h") {
            options.help = true;
            return options;
        }
        if (option == "--version" || option == "-V") {
            options.version = true;
            return options;
        }
        if (option == "--window") {
            if (!takesValue(value)) return std::nullopt;
            if (!parseSize(value, options.width, options.height)) {
                error = "option --window takes WxH in pixels (for example 1024x768), not \"" + value + "\"";
                return std::nullopt;
            }
            options.windowNamed = true;
        } else if (option == "--any-version") {
            options.anyVersion = true;
        } else if (option == "--fullscreen") {
            options.fullscreen = true;
        } else if (option == "--verbose") {
            options.verbose = true;
        } else if (option == "--show-hit-areas") {
            options.showHitAreas = true;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--script") {
            if (!takesValue(options.script)) return std::nullopt;
        } else if (option == "--trace") {
            if (!takesValue(options.trace)) return std::nullopt;
        } else if (option == "--record") {
            if (!takesValue(options.record)) return std::nullopt;
        } else if (option == "--store") {
            if (!takesValue(options.store)) return std::nullopt;
        } else if (option == "--assets") {
            if (!takesValue(options.assets)) return std::nullopt;
        } else if (option == "--seed") {
            if (!takesValue(value)) return std::nullopt;
            if (!parseSeed(value, options.seed)) {
                error = "option --seed takes a whole number from 0 to 18446744073709551615, not \"" + value + "\"";
                return std::nullopt;
            }
            options.seedNamed = true;
        } else {
            error = "unknown option \"" + option + "\"";
            return std::nullopt;
        }
    }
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
