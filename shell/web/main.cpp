// The game in a browser page. The page's loader (loader.js) puts the title's files into the
// in-memory asset folder and calls sleuth_start; the rest of the files follow, and
// sleuth_assets_complete says when they are all in. With a session script the loader waits
// for every file and passes the script's text.
//
// Frames come when something is due, as in the desktop's window: while anything moves, on
// every animation frame; at rest, at the next timer or at input, a resize or a lost or
// restored context, and not at all while the game is paused. A frame is drawn only when it
// differs from the one on the canvas (engine/render/FramePolicy.h). A script's frames run
// as fast as the page allows, on the simulated clock.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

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
#include "engine/render/FramePacing.h"
#include "engine/render/FramePolicy.h"
#include "game/app/Entries.h"

// Tells the program when the canvas's size on the page or the device's pixel ratio changes
// (a resize, a phone turned, a zoom, a window moved to another screen).
// clang-format off
EM_JS(void, sleuth_watch_canvas_size, (), {
    var canvas = Module.canvas;
    var tell = function() { Module._sleuth_canvas_resized(); };
    if (window.ResizeObserver) {
        var observer = new ResizeObserver(tell);
        try { observer.observe(canvas, { box: "device-pixel-content-box" }); } catch (e) { observer.observe(canvas); }
    }
    window.addEventListener("resize", tell);
    var watchRatio = function() {
        if (!window.matchMedia) return;
        var query = window.matchMedia("(resolution: " + window.devicePixelRatio + "dppx)");
        var changed = function() { query.removeEventListener("change", changed); tell(); watchRatio(); };
        query.addEventListener("change", changed);
    };
    watchRatio();
});
// clang-format on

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
    std::unique_ptr<engine::FramePolicy> policy;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    engine::Size surface;
    engine::Size drawnCanvas;  // the canvas's drawing buffer when last drawn, device pixels
    engine::MemoryStore replayStore;  // a recording's own store
    bool scripted = false;
    bool contextLost = false;
    bool firstFrameDrawn = false;
    // Playing: whether an animation frame is asked for, the timer that will ask for one
    // (0: none), and how long the page meant to wait before the next frame (kForever: until
    // input).
    bool frameAsked = false;
    long timer = 0;
    double plannedWait = 0.0;
    // Milliseconds spent since the start, by part of the frame, for the page's measurements;
    // frames built and frames drawn.
    struct Costs {
        double build = 0.0;
        double submit = 0.0;
        long long frames = 0;
        long long draws = 0;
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

// The frame on the canvas, unless the canvas already shows it. Nothing while the context is
// lost.
void draw() {
    if (program->contextLost) return;
    const double start = emscripten_get_now();
    // A new drawing buffer size clears the canvas: the frame goes on it again.
    const engine::Size canvas = canvasPixels();
    if (!(canvas == program->drawnCanvas)) program->policy->repaintNextFrame();
    const engine::DrawList* frame = program->policy->nextFrame(*program->director, program->surface);
    const double built = emscripten_get_now();
    if (frame) {
        program->renderer->draw(*frame, canvas);
        program->drawnCanvas = canvas;
        ++program->costs.draws;
    }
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
        // The restored context's buffer holds nothing of the frame drawn before.
        program->policy->repaintNextFrame();
    }
}

// A screenshot is what the canvas shows now: the buffer is drawn anew (the browser may have
// cleared it since it was last drawn) and read in the same task.
void keepScreenshot(const std::string& file) {
    program->policy->repaintNextFrame();
    draw();
    EM_ASM({ Module.sleuthKeepScreenshot(UTF8ToString($0)); }, file.c_str());
}

void askForFrame();

// One frame at `now` (milliseconds on the page's clock); `data` is non-null for the
// animation frame that askForFrame asked for.
EM_BOOL onAnimationFrame(double now, void* data) {
    if (data) program->frameAsked = false;
    if (program->timer) {
        emscripten_clear_timeout(program->timer);
        program->timer = 0;
    }
    const double start = emscripten_get_now();
    program->session->playFrame(now / 1000.0, program->plannedWait);
    if (program->director->hasEnded()) return EM_FALSE;
    // As the desktop's window waits: frames while anything moves, else until the next timer.
    const double spent = (emscripten_get_now() - start) / 1000.0;
    const double wait = engine::pacing::waitBeforeNextFrame(program->director->secondsUntilNextChange(), spent, false);
    program->plannedWait = wait;
    if (wait <= engine::pacing::kFramePeriod) {
        askForFrame();
    } else if (wait != engine::pacing::kForever) {
        // The animation frame after the timer is the frame: asked for that much earlier.
        const double early = engine::pacing::kFramePeriod;
        program->timer = emscripten_set_timeout([](void*) { program->timer = 0; askForFrame(); },
                                                (wait - early) * 1000.0, nullptr);
    }
    return EM_FALSE;  // one frame per request
}

void askForFrame() {
    if (program->frameAsked) return;
    program->frameAsked = true;
    emscripten_request_animation_frame(onAnimationFrame, program);
}

// Something is due at once (input, a resize, the files): the wait for the next timer ends.
void wake() {
    if (!program || !program->session || program->scripted) return;
    if (program->timer) {
        emscripten_clear_timeout(program->timer);
        program->timer = 0;
    }
    // A hidden page gets no animation frames: the event is taken by a frame of its own, so
    // that the game hears at once that it went to the background; what follows waits for
    // the page to show again.
    if (EM_ASM_INT({ return document.hidden ? 1 : 0; }) != 0) {
        emscripten_set_timeout([](void*) { onAnimationFrame(emscripten_get_now(), nullptr); }, 0, nullptr);
        return;
    }
    askForFrame();
}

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
    program->input->setOnQueued(wake);
    engine::WebGraphics& graphics = program->web->graphics();
    program->policy = std::make_unique<engine::FramePolicy>(
        [&graphics](const std::unordered_set<std::string>& keep) { graphics.releasePicturesExcept(keep); });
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
        sleuth_watch_canvas_size();
        // The title's first frame now, not at the next animation frame (up to 16 ms later):
        // its files are in, and it shows with the page's next paint. The frames after it
        // come as they are due.
        onAnimationFrame(emscripten_get_now(), nullptr);
    }
    return 0;
}

// {"frames": N, "draws": N, "update": ms, "build": ms, "submit": ms}: the totals since the
// start: frames run and built, frames drawn (submitted to GL; a frame equal to the one on
// the canvas is not), and the milliseconds of each part (the submit is what the browser
// takes of the calls, not the GPU's own time).
EMSCRIPTEN_KEEPALIVE const char* sleuth_frame_costs() {
    static char text[200];
    if (!program || !program->session) return "{}";
    std::snprintf(text, sizeof(text),
                  "{\"frames\": %lld, \"draws\": %lld, \"update\": %.3f, \"build\": %.3f, \"submit\": %.3f}",
                  program->costs.frames, program->costs.draws, program->session->updateMilliseconds(),
                  program->costs.build, program->costs.submit);
    return text;
}

// {"live": bytes, "peak": bytes}: the pictures' and texts' textures alive now, and the most
// alive at once since the start.
EMSCRIPTEN_KEEPALIVE const char* sleuth_texture_bytes() {
    static char text[80];
    if (!program || !program->web) return "{}";
    const engine::WebGraphics& graphics = program->web->graphics();
    std::snprintf(text, sizeof(text), "{\"live\": %zu, \"peak\": %zu}", graphics.liveTextureBytes(),
                  graphics.peakTextureBytes());
    return text;
}

// The canvas changed size on the page, or the device its pixel ratio: the next frame sizes
// the drawing buffer anew and draws.
EMSCRIPTEN_KEEPALIVE void sleuth_canvas_resized() { wake(); }

// The running scene's tree and state, as a script's `dump` writes it (see docs/session.md),
// for the page's tests and for looking into a game in the browser's console.
EMSCRIPTEN_KEEPALIVE const char* sleuth_dump() {
    static std::string line;
    if (!program || !program->session) return "{}";
    line = sleuth::treeLine(program->session->now(), *program->director);
    return line.c_str();
}

// Whether a touch now reaches the screen (no screen change fading), for the
// page's tests: they tap once a screen takes touches instead of after a guessed wait.
EMSCRIPTEN_KEEPALIVE int sleuth_accepts_input() {
    return program && program->director && !program->director->hasEnded() && !program->director->isTransitioning() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void sleuth_assets_complete() {
    if (!program || !program->session) return;
    program->session->assetsComplete();
    wake();  // the touches held for the files have gone through
}

// One line of the backend's JavaScript side (a sound that does not decode) into the log.
EMSCRIPTEN_KEEPALIVE void sleuth_log(const char* line) {
    if (!program || !program->director) return;
    program->director->platform().log(line);
}

}  // extern "C"

int main() { return 0; }
