#include "engine/backends/web/PageFiles.h"

#include <algorithm>
#include <utility>

#include <emscripten.h>

// clang-format off
// The size of the page's file `name`, or -1 when the page holds none.
EM_JS(double, sleuth_page_file_size, (const char* name), {
    var bytes = Module.sleuthFiles ? Module.sleuthFiles[UTF8ToString(name)] : undefined;
    return bytes ? bytes.length : -1;
});
// Copies the first `count` bytes of the page's file `name` to `to`.
EM_JS(void, sleuth_page_file_copy, (const char* name, char* to, double count), {
    HEAPU8.set(Module.sleuthFiles[UTF8ToString(name)].subarray(0, count), to);
});
// clang-format on

namespace engine {

AssetFileRead readPageFile(const std::string& name, std::size_t count) {
    AssetFileRead read;
    read.problem = assetNameProblem(name);
    if (!read.problem.empty()) return read;
    const double size = sleuth_page_file_size(name.c_str());
    if (size < 0) {
        read.problem = "is missing";
        return read;
    }
    if (count == 0 && size > static_cast<double>(kMostAssetBytes)) {
        read.problem = assetTooLargeProblem(kMostAssetBytes);
        return read;
    }
    const std::size_t wanted = count == 0 ? static_cast<std::size_t>(size) : std::min(count, static_cast<std::size_t>(size));
    std::string bytes(wanted, '\0');
    if (wanted > 0) sleuth_page_file_copy(name.c_str(), bytes.data(), static_cast<double>(wanted));
    read.bytes = std::move(bytes);
    return read;
}

}  // namespace engine
