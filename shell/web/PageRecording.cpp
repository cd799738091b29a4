#include "PageRecording.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>

#include "engine/store/StoreText.h"
#include "engine/backends/web/WebStore.h"

// clang-format off
// The store's text as the page keeps it (a new C string the caller frees), empty when there is
// none or the browser refuses storage: what the game reads at the start.
EM_JS(char*, sleuth_recording_store_text, (const char* item), {
    var text = null;
    try { text = window.localStorage.getItem(UTF8ToString(item)); } catch (e) {}
    if (text === null) text = "";
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
// clang-format on

namespace sleuth::page {

namespace {

bool recordMode = false;
bool anyVersion = false;
ScriptRecorder* recorder = nullptr;

}  // namespace

bool recordRequested() { return recordMode; }

bool readReplay(const char* scriptText, std::optional<RecordingHeader>& header, std::string& error) {
    if (!readRecordingHeader(scriptText, header, error)) return false;
    if (!header) return true;
    // The page's reader sees the surface the recording plays on.
    EM_ASM({ if (window.sleuth) window.sleuth.surface = Array.of($0, $1); }, header->width, header->height);
    const std::string warning = otherVersionWarning(*header);
    if (warning.empty()) return true;
    if (!anyVersion) {
        error = warning + "; to play it all the same, add &any-version to the page's address";
        return false;
    }
    std::fprintf(stderr, "sleuth: %s\n", warning.c_str());
    EM_ASM({ if (Module.sleuthNotice) Module.sleuthNotice(UTF8ToString($0)); }, warning.c_str());
    return true;
}

ScriptRecorder* startRecording(engine::Size surface, std::uint64_t seed, const engine::MemoryStore* replayStore) {
    if (!recordMode || recorder) return recorder;
    auto* made = new ScriptRecorder;  // lives as long as the page
    std::string error;
    if (!made->openInMemory(error)) {
        std::fprintf(stderr, "sleuth: %s\n", error.c_str());
        delete made;
        return nullptr;
    }
    RecordingHeader header;
    header.version = programVersion();
    header.seed = seed;
    header.width = static_cast<int>(surface.width);
    header.height = static_cast<int>(surface.height);
    if (replayStore) {
        header.store = replayStore->values();
    } else {
        char* text = sleuth_recording_store_text(engine::WebStore::kItem);
        std::string stored = text ? text : "";
        std::free(text);
        // The store reads no larger text, and starts empty.
        if (stored.size() > engine::kLargestStoreFile) stored.clear();
        header.store = engine::parseStoreText(stored).values;
    }
    made->header(recordingHeaderLines(header, std::string("sleuth ") + programVersion() + " in a browser page"));
    recorder = made;
    return recorder;
}

}  // namespace sleuth::page

extern "C" {

// The page's record mode: asked for before sleuth_start.
EMSCRIPTEN_KEEPALIVE void sleuth_record() { sleuth::page::recordMode = true; }

// A recording made by another version plays all the same: asked for before sleuth_start.
EMSCRIPTEN_KEEPALIVE void sleuth_allow_any_version() { sleuth::page::anyVersion = true; }

// The recording so far, as a script; empty when the page records nothing.
EMSCRIPTEN_KEEPALIVE const char* sleuth_recording() {
    static std::string text;
    text.clear();
    if (!sleuth::page::recorder) return text.c_str();
    sleuth::page::recorder->flush();
    text = sleuth::page::recorder->text();
    return text.c_str();
}

}  // extern "C"
