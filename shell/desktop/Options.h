#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sleuth {

// The program's command line.
struct Options {
    int width = 1024;   // surface pixels
    int height = 768;
    bool windowNamed = false;  // --window was given (a recording's own size is used otherwise)
    bool fullscreen = false;
    bool headless = false;
    std::string script;  // "-": standard input
    std::string trace;   // "-": standard output
    std::string record;  // the session written as a script; "-": standard output
    std::string store;   // empty: the default (a file in a window, memory when headless)
    std::string assets;  // empty: the assets folder beside the program
    std::uint64_t seed = 1;
    bool seedNamed = false;      // --seed was given (a recording's own seed is used otherwise)
    bool anyVersion = false;     // play a recording made by another version
    bool verbose = false;        // the game's debug lines and SDL's own messages on standard error too
    bool showHitAreas = false;   // outline where a touch counts, from the first frame
    // --help or --version: print that and run nothing; the other arguments are not checked.
    bool help = false;
    bool version = false;
};

// Reads the arguments after the program's name; on a fault, nothing and the message in `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::string& error);

// The usage text: one line for each option, for a bad command line.
const char* usage();
// What --help prints: every option, the keys in a window, where the store lives by default
// (`defaultStore`, the file this machine would use) and where the manual is (`manualFolder`).
std::string helpText(const std::string& defaultStore, const std::string& manualFolder);
// What --version prints: "sleuth 1.0.0", and the checkout it was built from when known.
std::string versionText();

}  // namespace sleuth
