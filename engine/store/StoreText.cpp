/*
 * Turns the text of a store file into a map from keys to integers and back, and holds the map
 * operations a store performs between reading and writing. parseStoreText cuts the text at
 * newlines and hands each line to a Reader, which either stores a key with its value or records
 * why the line was passed over, so a bad line does not stop the reading. storeKeyProblem is
 * applied both to keys read and to keys set, which keeps the two sides in agreement.
 */
#include "engine/store/StoreText.h"

#include <charconv>
#include <system_error>

namespace engine {
namespace {

// The message in storeKeyProblem spells this number out, so the two must change together.
constexpr std::size_t kLongestKey = 255;  // bytes
// Room for the longest key, '=', a value with a sign and some leading zeros, and spaces.
constexpr std::size_t kLongestLine = 1024;  // bytes, without the line end
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// '\n' is absent because lines are already cut at it; '\r' is here so that trimming removes the
// rest of a '\r\n' end.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Reads a whole decimal 32-bit number; returns why not, or nullptr on success.
const char* parseValue(std::string_view text, int& value) {
    // A leading '+' still makes a whole number, though we never write one.
    if (text.size() >= 2 && text[0] == '+' && isDigit(text[1])) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    // from_chars accepts a '-' but neither a '+' nor leading space, hence the steps before it.
    // "12x" stops short of the end, and "+-5" keeps its '+' and fails.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range) return "value out of the 32-bit range";
    if (error != std::errc() || stop != end) return "value is not a whole decimal number";
    return nullptr;
}

class Reader {
public:
    void line(std::string_view text, unsigned long long number) {
        if (text.size() > kLongestLine) {
            return problem(number, "line ignored, longer than " + std::to_string(kLongestLine) + " bytes: " +
                                       quotedExcerpt(text));
        }
        const std::string_view content = trimmed(text);
        if (content.empty()) return;
        // The first '=' splits the line: "a=b=3" gives key "a" and value "b=3", which parseValue
        // refuses.
        const std::size_t equals = content.find('=');
        if (equals == std::string_view::npos) return problem(number, "line ignored, no '=': " + quotedExcerpt(text));
        const std::string_view key = trimmed(content.substr(0, equals));
        if (const char* why = storeKeyProblem(key)) {
            return problem(number, std::string("line ignored, ") + why + ": " + quotedExcerpt(text));
        }
        int value = 0;
        if (const char* why = parseValue(trimmed(content.substr(equals + 1)), value)) {
            return problem(number, std::string("line ignored, ") + why + ": " + quotedExcerpt(text));
        }
        const auto [entry, added] = result_.values.insert_or_assign(std::string(key), value);
        if (!added) problem(number, "key " + quotedExcerpt(key) + " repeated; this later value counts");
    }

    StoreText take() { return std::move(result_); }

private:
    // Counting goes on after the descriptions stop: seven problem lines give problemLines 7 and
    // five texts.
    void problem(unsigned long long number, const std::string& why) {
        ++result_.problemLines;
        if (result_.problems.size() < kDescribedProblemLines) {
            result_.problems.push_back(std::to_string(number) + ": " + why);
        }
    }

    StoreText result_;
};

}  // namespace

StoreText parseStoreText(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    Reader reader;
    unsigned long long number = 1;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        // Without a newline the count is npos, so substr takes all the remaining text as the last
        // line.
        reader.line(text.substr(0, newline), number);
        if (newline == std::string_view::npos) break;
        text.remove_prefix(newline + 1);
        ++number;
    }
    return reader.take();
}

std::string formatStoreText(const std::map<std::string, int>& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        text += key;
        text += '=';
        text += std::to_string(value);
        text += '\n';
    }
    return text;
}

// The order of the two loops is the precedence. With known {a:1, b:2}, stored {a:5, b:7} and
// unwritten {b:3}, the result is {a:5, b:3}.
std::map<std::string, int> overlaidStoreValues(const std::map<std::string, int>& known,
                                               const std::map<std::string, int>& stored,
                                               const std::map<std::string, int>& unwritten) {
    std::map<std::string, int> values = known;
    for (const auto& [key, value] : stored) values[key] = value;
    for (const auto& [key, value] : unwritten) values[key] = value;
    return values;
}

const char* setStoreValue(std::map<std::string, int>& values, std::map<std::string, int>& unwritten,
                          const std::string& key, int value) {
    if (const char* problem = storeKeyProblem(key)) return problem;
    // A new key must be noted even though its entry already equals `value` after the insertion, so
    // equality alone is not enough to return early.
    const auto [entry, added] = values.try_emplace(key, value);
    if (!added && entry->second == value) return nullptr;
    entry->second = value;
    unwritten[key] = value;
    return nullptr;
}

int storeValue(const std::map<std::string, int>& values, const std::string& key) {
    const auto entry = values.find(key);
    return entry == values.end() ? 0 : entry->second;
}

const char* storeKeyProblem(std::string_view key) {
    if (key.empty()) return "empty key";
    if (key.size() > kLongestKey) return "key longer than 255 bytes";
    // Written first in a file, the reader would take it for an editor's mark and drop it.
    if (key.substr(0, kByteOrderMark.size()) == kByteOrderMark) return "key starts with a byte-order mark";
    for (const char c : key) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters, refusing every non-ASCII key.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte == '=') return "'=' in key";
        // Space and below are whitespace or control characters, NUL and newline among them.
        if (byte <= 0x20 || byte == 0x7f) return "whitespace or control character in key";
    }
    // 0xed followed by 0xa0 to 0xbf starts U+D800 to U+DFFF.
    for (std::size_t i = 0; i + 1 < key.size(); ++i) {
        // The mask keeps the top three bits, so 0xa0 to 0xbf match, while 0xed 0x9f (up to U+D7FF)
        // gives 0x80 and is allowed.
        if (static_cast<unsigned char>(key[i]) == 0xed && (static_cast<unsigned char>(key[i + 1]) & 0xe0) == 0xa0) {
            return "UTF-16 surrogate in key";
        }
    }
    return nullptr;
}

}  // namespace engine
