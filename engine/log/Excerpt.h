#pragma once

#include <string>
#include <string_view>

namespace engine {

// `text` quoted in printable ASCII and cut short, for messages and log lines: a file's bytes
// may hold anything (control bytes, a line of megabytes), and a message must stay one
// readable line. Quotes and backslashes are escaped, other bytes outside printable ASCII
// written as \xNN; past the first 60 bytes, "..." follows the closing quote.
std::string quotedExcerpt(std::string_view text);

}  // namespace engine
