/*
 * Builds the quoted text byte by byte; the limit counts input bytes, so 60 unprintable ones give
 * 240 characters between the quotes.
 */
#include "engine/log/Excerpt.h"

#include <cstdio>

namespace engine {
namespace {

// Messages quote at most this much of a bad line or key.
constexpr std::size_t kLongestExcerpt = 60;  // bytes

}  // namespace

std::string quotedExcerpt(std::string_view text) {
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size() && i < kLongestExcerpt; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte == '"' || byte == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(byte);
        } else if (byte >= 0x20 && byte < 0x7f) {
            quoted += static_cast<char>(byte);
        } else {
            // Room for the backslash, the x, two hex digits and the terminating zero; the unsigned
            // byte keeps 0xff at two digits.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            quoted += escaped;
        }
    }
    quoted += '"';
    if (text.size() > kLongestExcerpt) quoted += "...";
    return quoted;
}

}  // namespace engine
