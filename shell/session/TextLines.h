#pragma once

// A script's text cut into lines and a line into words, without a string stream: the page's
// program carries no stream library for these two loops.

#include <string>
#include <string_view>
#include <vector>

namespace sleuth {

// The lines of `text`, split at each '\n' (the '\n' left out), as std::getline reads them: a
// last line without its '\n' counts, a text ending in '\n' has no empty line after it.
std::vector<std::string> textLines(std::string_view text);

// The words of `line`, split at spaces, tabs and the other blanks of the classic locale
// (' ', '\t', '\n', '\v', '\f', '\r'), as a stream's >> reads them.
std::vector<std::string> lineWords(std::string_view line);

}  // namespace sleuth
