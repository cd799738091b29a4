// The game in a browser page. The page's loader (loader.js) puts the title's files into the
// in-memory asset folder and calls sleuth_start; the rest of the files follow, and
// sleuth_assets_complete says when they are all in. With a session script the loader waits
// for every file and passes the script's text.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "PageRecording.h"
#include "Script.h"
#include "Trace.h"
#include "WebSession.h"
#include "engine/backends/recording/RecordingPlatform.h"
#include "engine/backends/web/GlRenderer.h"
#include "engine/backends/web/WebInput.h"
#include "engine/backends/web/WebPlatform.h"
#include "engine/director/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawListBuilder.h"
#include "game/app/Entries.h"

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr int kBadScript = 2;

struct Program {
    std::unique_ptr<engine::WebPlatform> web;
    std::unique_ptr<engine::RecordingPlatform> recording;  // a script's trace
    std::unique_ptr<engine::Director> director;
    std::unique_ptr<engine::GlRenderer> renderer;
    std::unique_ptr<engine::WebInput> input;
    std::unique_ptr<sleuth::WebSession> session;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    engine::Size surface;
    engine::MemoryStore replayStore;  // a recording's own store
    bool scripted = false;
    bool contextLost = false;
    bool firstFrameDrawn = false;
    engine::DrawList list;
    // Milliseconds spent since the start, by part of the frame, for the page's measurements.
    struct Costs {
        double build = 0.0;
        double submit = 0.0;
        long long frames = 0;
    } costs;
};

Program* program = nullptr;

// The canvas's drawing buffer follows its size on the page at the device's pixel ratio; in a
// script it is the surface itself, so that screenshots are the surface's pixels.
engine::Size canvasPixels() {
    if (program->scripted) return program->surface;
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    int currentWidth = 0, currentHeight = 0;
    emscripten_get_canvas_element_size(kCanvas, &currentWidth, &currentHeight);
    if (currentWidth != width || currentHeight != height) emscripten_set_canvas_element_size(kCanvas, width, height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void draw() {
    if (program->contextLost) return;
    const double start = emscripten_get_now();
    engine::buildDrawList(*program->director, program->surface, program->list);
    const double built = emscripten_get_now();
    program->renderer->draw(program->list, canvasPixels());
    program->costs.build += built - start;
    program->costs.submit += emscripten_get_now() - built;
    ++program->costs.frames;
    if (!program->firstFrameDrawn) {
        program->firstFrameDrawn = true;
        EM_ASM({ if (Module.sleuthFirstFrame) Module.sleuthFirstFrame(); });
    }
}

void surfaceLost(bool lost) {
    program->contextLost = lost;
    if (lost) {
        program->web->graphics().forgetTextures();
        program->renderer->forget();
    } else {
        emscripten_webgl_make_context_current(program->context);
        program->renderer->create();
    }
}

void keepScreenshot(const std::string& file) {
    EM_ASM({ Module.sleuthKeepScreenshot(UTF8ToString($0)); }, file.c_str());
}

void playFrame() { program->session->playFrame(emscripten_get_now() / 1000.0); }

void scriptFrame() {
    if (program->session->scriptSlice()) return;
    emscripten_cancel_main_loop();
    EM_ASM({ Module.sleuthScriptEnded($0, UTF8ToString($1)); }, program->session->status(),
           program->session->error().c_str());
}

bool openContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;  // the page behind never shows through
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.majorVersion = 1;
    // The renderer needs no extension; turning every one on costs the first start about 100 ms
    // in some browsers. The attributes above are also the loader's (loader.js makes the
    // context early with them), so that both ask for the same context.
    attributes.enableExtensionsByDefault = EM_FALSE;
    program->context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (program->context <= 0) return false;
    emscripten_webgl_make_context_current(program->context);
    return program->renderer->create();
}

}  // namespace

extern "C" {

// Starts the game on a `width` x `height` surface; with a script (not null), runs it.
// Returns 0, 1 when the page cannot draw, 2 for a bad script (the message is on the console).
EMSCRIPTEN_KEEPALIVE int sleuth_start(int width, int height, const char* scriptText) {
    if (program) return 0;
    program = new Program;
    program->surface = {static_cast<float>(width), static_cast<float>(height)};
    program->scripted = scriptText != nullptr;

    std::vector<sleuth::Command> script;
    std::optional<sleuth::RecordingHeader> replayed;  // the script is a recording
    if (program->scripted) {
        std::string error;
        auto parsed = sleuth::parseScript(scriptText, error);
        if (!parsed || !sleuth::page::readReplay(scriptText, replayed, error)) {
            std::fprintf(stderr, "sleuth: %s\n", error.c_str());
            EM_ASM({ Module.sleuthScriptEnded($0, UTF8ToString($1)); }, kBadScript, error.c_str());
            return kBadScript;
        }
        script = std::move(*parsed);
        // A recording plays on the surface it was recorded on.
        if (replayed) program->surface = {static_cast<float>(replayed->width), static_cast<float>(replayed->height)};
        emscripten_set_canvas_element_size(kCanvas, static_cast<int>(program->surface.width),
                                           static_cast<int>(program->surface.height));
    }

    program->web = std::make_unique<engine::WebPlatform>();
    engine::Platform* platform = program->web.get();
    engine::RecordingPlatform* recorder = nullptr;
    // A script's trace, and the record mode's (so that it can be set beside its replay's).
    if (program->scripted || sleuth::page::recordRequested()) {
        if (program->scripted) program->web->setOpensLinks(false);
        program->recording = std::make_unique<engine::RecordingPlatform>(*program->web);
        recorder = program->recording.get();
        recorder->setRecordSink(
            [](const engine::PlatformRecord& record) {
                EM_ASM({ Module.sleuthTraceLine(UTF8ToString($0)); }, record.toJson().c_str());
            },
            false);
        platform = recorder;
        // A recording starts from its own store, in memory: the player's stays as it is.
        if (replayed) {
            for (const auto& [key, value] : replayed->store) program->replayStore.setInteger(key, value);
            recorder->replaceStore(&program->replayStore);
        }
    }
    program->renderer = std::make_unique<engine::GlRenderer>(program->web->graphics());
    if (!openContext()) {
        EM_ASM({ Module.sleuthFatal("This browser cannot draw the game: WebGL is turned off or missing."); });
        return 1;
    }
    program->input = std::make_unique<engine::WebInput>(kCanvas, program->surface);
    program->director = std::make_unique<engine::Director>(*platform);
    const std::uint64_t seed = replayed ? replayed->seed : 1;
    program->director->random().seed(seed);

    sleuth::WebSession::Parts parts{*program->director, *program->renderer, *program->input, program->surface,
                                    recorder, draw, keepScreenshot, surfaceLost};
    parts.recording = sleuth::page::startRecording(program->surface, seed, replayed ? &program->replayStore : nullptr);
    program->session = std::make_unique<sleuth::WebSession>(parts);
    if (program->scripted) {
        program->session->startScript(std::move(script));
        emscripten_set_main_loop(scriptFrame, 0, 0);
    } else {
        sleuth::surfaceReady(width, height);
        emscripten_set_main_loop(playFrame, 0, 0);
        // The title's first frame now, not at the next animation frame (up to 16 ms later):
        // its files are in, and it shows with the page's next paint.
        playFrame();
    }
    return 0;
}

// {"frames": N, "update": ms, "build": ms, "submit": ms}: the totals since the start (the
// submit is what the browser takes of the calls, not the GPU's own time).
EMSCRIPTEN_KEEPALIVE const char* sleuth_frame_costs() {
    static char text[160];
    if (!program || !program->session) return "{}";
    std::snprintf(text, sizeof(text), "{\"frames\": %lld, \"update\": %.3f, \"build\": %.3f, \"submit\": %.3f}",
                  program->costs.frames, program->session->updateMilliseconds(), program->costs.build,
                  program->costs.submit);
    return text;
}

// The running scene's tree and state, as a script's `dump` writes it (see docs/session.md),
// for the page's tests and for looking into a game in the browser's console.
EMSCRIPTEN_KEEPALIVE const char* sleuth_dump() {
    static std::string line;
    if (!program || !program->session) return "{}";
    line = sleuth::treeLine(program->session->now(), *program->director);
    return line.c_str();
}

EMSCRIPTEN_KEEPALIVE void sleuth_assets_complete() {
    if (program && program->session) program->session->assetsComplete();
}

// One line of the backend's JavaScript side (a sound that does not decode) into the log.
EMSCRIPTEN_KEEPALIVE void sleuth_log(const char* line) {
    if (!program || !program->director) return;
    program->director->platform().log(line);
}

}  // extern "C"

int main() { return 0; }
