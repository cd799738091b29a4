/*
 * Formats lines and hands them to the current director's platform; with no current director a line
 * is silently dropped.
 */
#include "engine/log/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "engine/director/Director.h"
#include "engine/platform/Platform.h"

namespace engine {

void log(const std::string& line) {
    if (Director* director = Director::current()) director->platform().log(line);
}

void logFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // Measuring uses up the copy, leaving args fresh for the second pass. A formatting error gives
    // a negative length, and an empty line is logged.
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        line.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(args);
    log(line);
}

}  // namespace engine
