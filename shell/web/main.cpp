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
#include "engine/store/MemoryStore.h"
#include "engine/backends/web/WebPlatform.h"
#include "engine/director/Director.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/FramePacing.h"
#include "engine/render/FramePolicy.h"
#include "engine/render/Letterbox.h"
#include "engine/scene/Scene.h"
#include "game/app/Entries.h"
#include "game/common/Progress.h"

// Tells the program when the canvas's size on the page or the device's pixel ratio changes
// (a resize, a phone turned, a zoom, a window moved to another screen). In js/canvas.js.
extern "C" void sleuth_watch_canvas_size();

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
    // The magnifier (docs/web.md): offered on a small touch screen, on unless the player
    // turned it off; the view the last frame was drawn with, which touches map through.
    engine::MagnifierState magnifier;
    bool magnifierWanted = true;
    bool magnifierShown = false;  // offered and on, as the last frame found it
    engine::View view;
    bool ended = false;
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
// The page's size is read only after the page said it changed (sleuth_canvas_resized), not on
// every frame: reading it asks the browser for its layout.
bool canvasSizeKnown = false;
engine::Size knownCanvas;
double knownCssPerPixel = 1.0;  // CSS pixels a device pixel of the canvas, with knownCanvas

engine::Size canvasPixels() {
    if (program->scripted) return program->surface;
    if (canvasSizeKnown) return knownCanvas;
    canvasSizeKnown = true;
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    int currentWidth = 0, currentHeight = 0;
    emscripten_get_canvas_element_size(kCanvas, &currentWidth, &currentHeight);
    if (currentWidth != width || currentHeight != height) emscripten_set_canvas_element_size(kCanvas, width, height);
    knownCanvas = {static_cast<float>(width), static_cast<float>(height)};
    knownCssPerPixel = cssWidth / width;
    return knownCanvas;
}

// The magnifier's part of the page: when it is offered, what the game shows, and the view.
// The control in the left bar (a button to turn it on and off, one for its zoom) is the
// page's (js/canvas.js); touches that begin on the bars move the view.
extern "C" void sleuth_magnifier_control(int offered, int on, double zoom, double barWidth);

constexpr double kZooms[] = {1.5, 2.0, 2.5};
// The magnifier is offered on a touch screen where the whole picture would show the design's
// pixel at under 0.6 CSS pixels: its smallest hidden objects (56 design pixels) under 9 mm.
constexpr double kOfferedBelow = 0.6;
constexpr double kBarCss = 56.0;  // each bar of the magnified search, CSS pixels
// The strip's name plate ("EVIDENCE TO FIND", 14-pixel letters in the strip's picture) shows
// its letters at least 8 CSS pixels to the em, reckoned on an em of 13 (its capitals are 9 to 10
// pixels high) to keep clear of that.
constexpr double kPlateCssPerDesign = 8.0 / 13.0;

double cssPerDevicePixel() {
    if (!program->scripted) {
        canvasPixels();  // read again only after the page said the canvas changed
        return knownCssPerPixel;
    }
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    return width > 0 ? cssWidth / width : 1.0;
}

engine::MagnifierLayout magnifierLayout() {
    engine::MagnifierLayout layout;
    layout.surface = program->surface;
    layout.barWidth = static_cast<float>(kBarCss / cssPerDevicePixel());
    layout.plateScale = static_cast<float>(kPlateCssPerDesign / cssPerDevicePixel());
    return layout;
}

bool magnifierOffered(engine::Size canvas) {
    if (program->scripted || !(program->surface == engine::Size{1024, 768})) return false;
    const double whole = std::min(canvas.width / 1024.0, canvas.height / 768.0) * cssPerDevicePixel();
    // Asked of the page once: the kind of pointer does not change while it plays.
    static const bool coarse =
        EM_ASM_INT({ return window.matchMedia && window.matchMedia("(pointer: coarse)").matches ? 1 : 0; }) != 0;
    return coarse && whole < kOfferedBelow;
}

const engine::Node* findNode(const engine::Node* node, const std::string& name) {
    if (node->name() == name) return node;
    for (const auto& child : node->children()) {
        if (const engine::Node* found = findNode(child.get(), name)) return found;
    }
    return nullptr;
}

// A node of the running case that shows: visible, with an area, on the surface. Its box on
// the surface, y down.
std::optional<engine::SurfaceBox> shownBox(const engine::Node* root, const std::string& name) {
    const engine::Node* node = findNode(root, name);
    if (!node || !node->isVisible() || node->opacity() == 0) return std::nullopt;
    if (node->kind() == engine::NodeKind::Item && !static_cast<const engine::MenuItemImage*>(node)->isEnabled())
        return std::nullopt;
    const engine::Rect box = node->worldBoundingBox();
    const float height = program->surface.height;
    if (box.size.width <= 0 || box.size.height <= 0 || box.right() <= 0 || box.left() >= program->surface.width ||
        box.top() <= 0 || box.bottom() >= height)
        return std::nullopt;
    return engine::SurfaceBox{box.left(), height - box.top(), box.right(), height - box.bottom()};
}

// What the case shows: its search (magnified), a popup or panel (fitted to the canvas), or
// something the whole picture shows (the line-up, the scan, the endings; every other screen).
engine::MagnifiedScene magnifiedScene(engine::SurfaceBox& focus, bool& columnOpen) {
    const engine::Scene* scene = program->director->runningScene();
    if (!scene || scene->name().rfind("LevelScene", 0) != 0 || scene->name().size() == 10) return engine::MagnifiedScene::Whole;
    bool any = false;
    auto add = [&](const engine::SurfaceBox& box) {
        if (!any) focus = box;
        focus = {std::min(focus.left, box.left), std::min(focus.top, box.top), std::max(focus.right, box.right),
                 std::max(focus.bottom, box.bottom)};
        any = true;
    };
    for (const char* name : {"popupPanel", "evidencePanelItem", "gameOverSprite", "levelCompletedSprite"}) {
        if (auto box = shownBox(scene, name)) add(*box);
    }
    if (any) {
        for (const char* name : {"popupItem1", "popupItem2", "completedContinueItem", "completedHomeItem", "completedRestartItem"}) {
            if (auto box = shownBox(scene, name)) add(*box);
        }
        return engine::MagnifiedScene::Focus;
    }
    for (const char* name : {"criminalItem", "suspectItem", "scanPanel", "matchPanel", "bannerSprite", "panelBackground",
                             "arrestItem"}) {
        if (shownBox(scene, name)) return engine::MagnifiedScene::Whole;
    }
    columnOpen = shownBox(scene, "homeItem").has_value();
    return engine::MagnifiedScene::Search;
}

// The view for the canvas now: the letterbox, or the magnifier's when it shows.
engine::View currentView(engine::Size canvas) {
    const bool offered = magnifierOffered(canvas);
    const bool shown = offered && program->magnifierWanted;
    engine::View view;
    engine::MagnifiedScene scene = engine::MagnifiedScene::Whole;
    if (shown) {
        engine::SurfaceBox focus;
        bool columnOpen = false;
        scene = magnifiedScene(focus, columnOpen);
        program->magnifier = engine::clampedView(magnifierLayout(), program->magnifier, canvas);
        view = engine::magnifiedView(magnifierLayout(), program->magnifier, canvas, scene, focus, columnOpen);
    } else {
        view = engine::View::letterbox(program->surface, canvas);
    }
    static int control = -1;  // what the control last showed: offered, on, zoom
    const int now = (offered && scene != engine::MagnifiedScene::Focus ? 1 : 0) + (shown ? 2 : 0) +
                    static_cast<int>(program->magnifier.zoom * 10) * 4;
    if (now != control && !program->scripted) {
        control = now;
        sleuth_magnifier_control(offered && scene != engine::MagnifiedScene::Focus, shown, program->magnifier.zoom, kBarCss);
    }
    program->magnifierShown = shown;
    return view;
}

bool sameView(const engine::View& a, const engine::View& b) {
    if (a.panes.size() != b.panes.size()) return false;
    for (std::size_t i = 0; i < a.panes.size(); ++i) {
        const engine::ViewPane &p = a.panes[i], &q = b.panes[i];
        if (p.left != q.left || p.top != q.top || p.right != q.right || p.bottom != q.bottom || p.scale != q.scale ||
            p.offsetX != q.offsetX || p.offsetY != q.offsetY)
            return false;
    }
    return true;
}

// The frame on the canvas, unless the canvas already shows it. Nothing while the context is
// lost.
void draw() {
    if (program->contextLost) return;
    const double start = emscripten_get_now();
    // A new drawing buffer size clears the canvas: the frame goes on it again.
    const engine::Size canvas = canvasPixels();
    if (!(canvas == program->drawnCanvas)) program->policy->repaintNextFrame();
    engine::View view = currentView(canvas);
    if (!sameView(view, program->view)) program->policy->repaintNextFrame();
    const engine::DrawList* frame = program->policy->nextFrame(*program->director, program->surface);
    const double built = emscripten_get_now();
    if (frame) {
        program->view = std::move(view);
        program->renderer->draw(*frame, canvas, &program->view);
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
        canvasSizeKnown = false;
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
    if (program->director->hasEnded()) {
        // Back on the title ends the game: the page stops the sound and leaves (WebInput.cpp).
        if (!program->ended && !program->scripted) EM_ASM({ if (Module.sleuthGameEnded) Module.sleuthGameEnded(); });
        program->ended = true;
        return EM_FALSE;
    }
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

// Starts the game on a `width` x `height` surface; with a script (not null: its
// `scriptLength` bytes as the file holds them, NULs and all), runs it.
// Returns 0, 1 when the page cannot draw, 2 for a bad script (the message is on the console).
EMSCRIPTEN_KEEPALIVE int sleuth_start(int width, int height, const char* scriptBytes, int scriptLength) {
    if (program) return 0;
    program = new Program;
    program->surface = {static_cast<float>(width), static_cast<float>(height)};
    program->scripted = scriptBytes != nullptr;

    std::vector<sleuth::Command> script;
    sleuth::Replay replay;  // the script, read for how the session starts
    if (program->scripted) {
        // The bytes as the desktop reads a script file: a NUL or a byte that is not UTF-8 is
        // refused, or quoted, as there.
        const std::string scriptText(scriptBytes, static_cast<std::size_t>(std::max(0, scriptLength)));
        std::string error;
        auto parsed = sleuth::parseScript(scriptText, error);
        if (!parsed || !sleuth::page::readReplay(scriptText, replay, error)) {
            std::fprintf(stderr, "sleuth: %s\n", error.c_str());
            EM_ASM({ Module.sleuthScriptEnded($0, UTF8ToString($1)); }, kBadScript, error.c_str());
            return kBadScript;
        }
        script = std::move(*parsed);
        // A recording plays on the surface it was recorded on.
        if (replay.header) {
            program->surface = {static_cast<float>(replay.header->width), static_cast<float>(replay.header->height)};
        }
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
        if (replay.header) {
            for (const auto& [key, value] : replay.header->store) program->replayStore.setInteger(key, value);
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
    program->input->setView([]() { return &program->view; });
    program->input->setOnBarMoved([](engine::Vec2 moved) {
        if (!program->magnifierShown) return;
        int width = 0, height = 0;
        emscripten_get_canvas_element_size(kCanvas, &width, &height);
        const engine::Size canvas{static_cast<float>(width), static_cast<float>(height)};
        program->magnifier = engine::movedView(magnifierLayout(), program->magnifier, canvas, moved);
        program->policy->repaintNextFrame();
        wake();
    });
    engine::WebGraphics& graphics = program->web->graphics();
    program->policy = std::make_unique<engine::FramePolicy>(
        [&graphics](const std::unordered_set<std::string>& keep) { graphics.releasePicturesExcept(keep); });
    program->director = std::make_unique<engine::Director>(*platform);
    const sleuth::SessionStart start = sleuth::startOf(
        replay, {1, static_cast<int>(program->surface.width), static_cast<int>(program->surface.height)}, false, false);
    program->director->random().seed(start.seed);

    sleuth::WebSession::Parts parts{*program->director, *program->renderer, *program->input, program->surface,
                                    recorder, draw, keepScreenshot, surfaceLost};
    parts.recording =
        sleuth::page::startRecording(start, sleuth::storeAtStart(replay, true, program->web->storeValues()));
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
EMSCRIPTEN_KEEPALIVE void sleuth_canvas_resized() {
    canvasSizeKnown = false;
    wake();
}

// The running scene's tree and state, as a script's `dump` writes it (see docs/session.md),
// for the page's tests and for looking into a game in the browser's console.
EMSCRIPTEN_KEEPALIVE const char* sleuth_dump() {
    static std::string line;
    if (!program || !program->session) return "{}";
    line = sleuth::treeLine(program->session->now(), *program->director);
    return line.c_str();
}

// The magnifier's control: 0 turns it on or off, 1 takes the next zoom.
EMSCRIPTEN_KEEPALIVE void sleuth_magnifier_button(int which) {
    if (!program || !program->session) return;
    if (which == 0) {
        program->magnifierWanted = !program->magnifierWanted;
    } else {
        double next = kZooms[0];
        for (double zoom : kZooms) {
            if (zoom > program->magnifier.zoom + 1e-9) { next = zoom; break; }
        }
        program->magnifier.zoom = next;
    }
    program->policy->repaintNextFrame();
    wake();
}

// Sets the magnifier for the page's tests and the bench: on (0 or 1), its zoom, and the
// surface point (y up, as the dump's boxes) its view centres on; the frame is drawn at once
// with it, and what the view shows is then the one touches map through. A zoom of 0 or less
// keeps the zoom.
EMSCRIPTEN_KEEPALIVE void sleuth_set_magnifier(int on, double zoom, double x, double y) {
    if (!program || !program->session) return;
    program->magnifierWanted = on != 0;
    if (zoom > 0) program->magnifier.zoom = zoom;
    program->magnifier.centre = {static_cast<float>(x), static_cast<float>(program->surface.height - y)};
    program->policy->repaintNextFrame();
    draw();
}

// {"x": ..., "y": ...}: where the surface point (x, y) (y up, as the dump's boxes and `tapd`'s
// design positions on the page's 1024 x 768 surface) shows on the page, in CSS pixels from the
// canvas's top left corner, through the view the canvas shows; null where the view does not
// show it.
EMSCRIPTEN_KEEPALIVE const char* sleuth_surface_to_canvas(double x, double y) {
    static char text[96];
    if (!program || !program->session) return "null";
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    const engine::Size canvas{static_cast<float>(width), static_cast<float>(height)};
    const engine::View view = program->view.panes.empty() ? engine::View::letterbox(program->surface, canvas) : program->view;
    const auto at = view.toCanvas({static_cast<float>(x), static_cast<float>(program->surface.height - y)});
    if (!at) return "null";
    const double css = cssPerDevicePixel();
    std::snprintf(text, sizeof(text), "{\"x\": %.6f, \"y\": %.6f}", at->x * css, at->y * css);
    return text;
}

// {"on": bool, "offered": bool, "zoom": n, "centre": [x, y]} (the centre y up).
EMSCRIPTEN_KEEPALIVE const char* sleuth_magnifier() {
    static char text[160];
    if (!program || !program->session) return "{}";
    std::snprintf(text, sizeof(text), "{\"on\": %s, \"wanted\": %s, \"zoom\": %.3f, \"centre\": [%.3f, %.3f]}",
                  program->magnifierShown ? "true" : "false", program->magnifierWanted ? "true" : "false",
                  program->magnifier.zoom, program->magnifier.centre.x,
                  program->surface.height - program->magnifier.centre.y);
    return text;
}

// The running scene's name ("HelloWorld", "LevelScene", "LevelScene1"): what a dump's first
// node says, without the dump's cost.
EMSCRIPTEN_KEEPALIVE const char* sleuth_scene_name() {
    static std::string name;
    engine::Scene* scene = program && program->director ? program->director->runningScene() : nullptr;
    name = scene ? scene->name() : "";
    return name.c_str();
}

// Whether a touch now reaches the screen (no screen change fading), for the
// page's tests: they tap once a screen takes touches instead of after a guessed wait.
EMSCRIPTEN_KEEPALIVE int sleuth_accepts_input() {
    return program && program->director && !program->director->hasEnded() && !program->director->isTransitioning() ? 1 : 0;
}

// Files by need (loader.js): the files of where the player can go from here are in, and
// touches held for them go on; sleuth_files_pending says that a touch now would need files
// still on their way, so that it waits for them (and for the next sleuth_assets_complete).
EMSCRIPTEN_KEEPALIVE void sleuth_assets_complete() {
    if (!program || !program->session) return;
    program->session->assetsComplete();
    wake();  // the touches held for the files have gone through
}

EMSCRIPTEN_KEEPALIVE void sleuth_files_pending() {
    if (program && program->session) program->session->filesPending();
}

// The cases the player can open, as bits (case 1 is bit 0): the loader fetches their files
// first, nearest first. Read from the page's store itself, as the case selection reads it,
// without a line in a recording.
EMSCRIPTEN_KEEPALIVE int sleuth_open_cases() {
    int open = 1;  // case 1 is always open
    if (!program || !program->web) return open;
    for (int k = 2; k <= sleuth::kCaseCount; ++k) {
        if (program->web->store().getInteger(sleuth::progressKey(k)) == 1) open |= 1 << (k - 1);
    }
    return open;
}

// One line of the backend's JavaScript side (a sound that does not decode) into the log.
EMSCRIPTEN_KEEPALIVE void sleuth_log(const char* line) {
    if (!program || !program->director) return;
    program->director->platform().log(line);
}

}  // extern "C"

int main() { return 0; }
