#pragma once

#include <string>

namespace engine {

// Writes one line to the engine's debug log (the current director's platform).
void log(const std::string& line);
// printf-style formatting of one log line.
void logFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
