#include "PageRecording.h"

#include <emscripten.h>

#include <cstdio>

namespace sleuth::page {

namespace {

bool recordMode = false;
bool anyVersion = false;
ScriptRecorder* recorder = nullptr;

}  // namespace

bool recordRequested() { return recordMode; }

bool readReplay(const std::string& scriptText, Replay& replay, std::string& error) {
    if (!sleuth::readReplay(scriptText, anyVersion, "add &any-version to the page's address", replay, error)) {
        return false;
    }
    if (!replay.header) return true;
    // The page's reader sees the surface the recording plays on.
    EM_ASM({ if (window.sleuth) window.sleuth.surface = Array.of($0, $1); }, replay.header->width,
           replay.header->height);
    if (replay.warning.empty()) return true;
    std::fprintf(stderr, "sleuth: %s\n", replay.warning.c_str());
    EM_ASM({ if (Module.sleuthNotice) Module.sleuthNotice(UTF8ToString($0)); }, replay.warning.c_str());
    return true;
}

ScriptRecorder* startRecording(const SessionStart& start, const std::map<std::string, int>& store) {
    if (!recordMode || recorder) return recorder;
    auto* made = new ScriptRecorder;  // lives as long as the page
    std::string error;
    if (!made->openInMemory(error)) {
        std::fprintf(stderr, "sleuth: %s\n", error.c_str());
        delete made;
        return nullptr;
    }
    writeRecordingHeader(*made, start, store, std::string("sleuth ") + programVersion() + " in a browser page");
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
