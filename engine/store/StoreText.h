#pragma once

// The text of the desktop store file, without any file around it: reading it into keys and
// the problems found, and writing keys back out.
//
// One line per key, `key=value`, the value a decimal 32-bit signed integer. We write lines
// in byte order of the keys with '\n' ends. We read more than we write, so that a file a
// player has opened in an editor still loads: '\r\n' line ends, spaces or tabs around the
// key and the value, a UTF-8 byte-order mark at the start, a last line without its newline.
// Blank lines are skipped. A key is 1 to 255 bytes with no '=', whitespace or control
// character and no UTF-16 surrogate (written as UTF-8 would write it, which no UTF-8 text
// holds: the browser's store carries a lone surrogate of its text so), and does not start
// with a byte-order mark. A repeated key keeps its last value.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Excerpt.h"

namespace engine {

// The largest store file we read or write, in bytes. The game keeps a dozen keys; a larger
// file is not ours, and reading it line by line would cost the player a long start.
constexpr std::size_t kLargestStoreFile = 1024 * 1024;
// How many problem lines are described one by one; the rest are only counted.
constexpr std::size_t kDescribedProblemLines = 5;

struct StoreText {
    std::map<std::string, int> values;
    // Lines not taken as written: ignored lines, and earlier lines of a repeated key.
    unsigned long long problemLines = 0;
    // The first kDescribedProblemLines of them, each "N: why" with N the line number from 1.
    std::vector<std::string> problems;
};

StoreText parseStoreText(std::string_view text);
// The file for `values`; every key must pass storeKeyProblem.
std::string formatStoreText(const std::map<std::string, int>& values);

// What a store writes when the file it would replace holds `stored` (read again just before
// writing): `known` (what this store has read or set), with the file's values over it, and
// the keys this store has set since its last write over those. Two copies of the game on one
// store thus lose no key: the last one set wins, and no key is ever removed.
std::map<std::string, int> overlaidStoreValues(const std::map<std::string, int>& known,
                                               const std::map<std::string, int>& stored,
                                               const std::map<std::string, int>& unwritten);

// A store's setInteger: `key` set to `value` in `values`, and noted in `unwritten` when that
// changes anything. Returns why the key is refused (nothing set), or nullptr.
const char* setStoreValue(std::map<std::string, int>& values, std::map<std::string, int>& unwritten,
                          const std::string& key, int value);

// A store's getInteger: the value of `key`, 0 when absent.
int storeValue(const std::map<std::string, int>& values, const std::string& key);

// Why `key` cannot be stored, or nullptr when it can. The reader and the store's setInteger
// share this rule, so that every key written is read back as written.
const char* storeKeyProblem(std::string_view key);

}  // namespace engine
