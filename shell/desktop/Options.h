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
    bool fullscreen = false;
    bool headless = false;
    std::string script;  // "-": standard input
    std::string trace;   // "-": standard output
    std::string store;   // empty: the default (a file in a window, memory when headless)
    std::string assets;  // empty: the assets folder beside the program
    std::uint64_t seed = 1;
};

// Reads the arguments after the program's name; on a fault, nothing and the message in `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::string& error);

// The usage text.
const char* usage();

}  // namespace sleuth
