// The store file reader against any bytes: it never crashes, its reports stay bounded and
// printable, every key it keeps is one the store can write, and what it read, written out,
// reads back the same with no problem.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/store/StoreText.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

bool isPrintableLine(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const engine::StoreText read = engine::parseStoreText(bytes);

    const unsigned long long described =
        std::min<unsigned long long>(read.problemLines, engine::kDescribedProblemLines);
    require(read.problems.size() == described);
    for (const std::string& problem : read.problems) {
        // A line number, the reason and a quoted excerpt of at most 60 bytes (4 characters each).
        require(problem.size() < 400);
        require(isPrintableLine(problem));
    }
    for (const auto& entry : read.values) require(engine::storeKeyProblem(entry.first) == nullptr);

    const engine::StoreText again = engine::parseStoreText(engine::formatStoreText(read.values));
    require(again.problemLines == 0);
    require(again.values == read.values);
    return 0;
}
