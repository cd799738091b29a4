/*
 * Cuts text by moving an index through a view and copying each piece into its own string, so the
 * results do not depend on the viewed text afterwards.
 */
#include "TextLines.h"

namespace sleuth {

std::vector<std::string> textLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(at));
            break;
        }
        lines.emplace_back(text.substr(at, end - at));
        // Past a final '\n' the index equals the size and the loop ends: "a\n" gives one line,
        // "\n\n" gives two empty ones.
        at = end + 1;
    }
    return lines;
}

std::vector<std::string> lineWords(std::string_view line) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    std::vector<std::string> words;
    std::size_t at = line.find_first_not_of(kBlanks);
    while (at != std::string_view::npos) {
        const std::size_t end = line.find_first_of(kBlanks, at);
        words.emplace_back(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end == std::string_view::npos ? end : line.find_first_not_of(kBlanks, end);
    }
    return words;
}

}  // namespace sleuth
