// sleuth: the game on the desktop, in a window or headless, with the session runner.

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "Options.h"
#include "Recording.h"
#include "Script.h"
#include "ScriptRecorder.h"
#include "Session.h"
#include "StopSignals.h"
#include "Trace.h"
#include "engine/backends/headless/OffscreenDisplay.h"
#include "engine/backends/recording/RecordingPlatform.h"
#include "engine/backends/file/FileStore.h"
#include "engine/backends/file/StoreText.h"
#include "engine/backends/sdl/LibraryMessages.h"
#include "engine/backends/sdl/SceneRenderer.h"
#include "engine/backends/sdl/SdlGraphics.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/backends/sdl/WindowDisplay.h"
#include "engine/backends/silent/MemoryStore.h"
#include "engine/director/Director.h"
#include "game/app/Entries.h"

namespace {

constexpr int kBadUsage = 2;

// Where the assets are when none are named: beside the program in its build folder, or
// where `cmake --install` puts them (<prefix>/share/sleuth/assets for <prefix>/bin/sleuth).
// The first folder that exists; the installed one when neither does, since that is where a
// player's copy should have them.
std::string defaultAssetFolder() {
    char* base = SDL_GetBasePath();
    const std::string programFolder = base ? std::string(base) : std::string();
    SDL_free(base);
    const std::string candidates[] = {programFolder + "assets", programFolder + SLEUTH_INSTALLED_ASSETS};
    for (const std::string& folder : candidates) {
        std::error_code failure;
        if (std::filesystem::is_directory(folder, failure)) return folder;
    }
    return candidates[1];
}

// The whole script, or false with the reason: a path that does not open, a folder, or a
// read that fails on the way.
bool readScript(const std::string& path, std::string& text, std::string& error) {
    std::FILE* file = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
    if (!file) {
        error = "option --script: the file \"" + path + "\" does not open: " + std::strerror(errno);
        return false;
    }
    char block[4096];
    errno = 0;
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;) text.append(block, got);
    const bool read = !std::ferror(file);
    const int reason = errno;
    if (file != stdin) std::fclose(file);
    if (!read) {
        const std::string what = path == "-" ? std::string("standard input") : "the file \"" + path + "\"";
        error = "option --script: " + what + " does not read: " + std::strerror(reason != 0 ? reason : EIO);
    }
    return read;
}

// The asset folder must be there before anything runs: without it every picture and sound
// would fail one by one, and the game would play black screens.
bool checkAssetFolder(const std::string& folder, bool named, std::string& error) {
    std::error_code failure;
    if (std::filesystem::is_directory(folder, failure)) return true;
    const bool exists = std::filesystem::exists(folder, failure);
    error = (named ? "option --assets: the folder \"" : "the asset folder \"") + folder + "\"" +
            (exists ? " is not a folder" : " does not exist") + (named ? "" : " (name one with --assets)");
    return false;
}

// A recording's header: what the session starts from, which a replay needs the same (the
// seed, the window's size and the store as the game reads it at the start: the replay's own
// store when one was given, else the store file's keys).
std::vector<std::string> recordingHeader(const sleuth::Options& options, const std::string& storePath,
                                         const engine::MemoryStore* replayStore) {
    sleuth::RecordingHeader header;
    header.version = sleuth::programVersion();
    header.seed = options.seed;
    header.width = options.width;
    header.height = options.height;
    if (replayStore) {
        header.store = replayStore->values();
    } else if (!storePath.empty()) {
        std::ifstream in(storePath, std::ios::binary);
        std::ostringstream read;
        read << in.rdbuf();
        std::string text = read.str();
        // The store reads no larger file, and starts empty.
        if (text.size() > engine::kLargestStoreFile) text.clear();
        header.store = engine::parseStoreText(text).values;
    }
    std::string madeBy = sleuth::versionText();
    if (!madeBy.empty() && madeBy.back() == '\n') madeBy.pop_back();
    return sleuth::recordingHeaderLines(header, madeBy);
}

// Runs the game with everything it needs, and returns the exit status. The trace and the
// recording outlive all of it, so that what they record on their way out is written too.
// A recording played without a store file of its own (`replayed`) starts from the keys its
// header names, in memory: a replay never touches the player's own store unless asked to.
int run(const sleuth::Options& options, const std::vector<sleuth::Command>& script,
        const std::optional<sleuth::RecordingHeader>& replayed, const std::string& assetFolder, sleuth::Trace& trace,
        sleuth::ScriptRecorder& recorder) {
    std::string error;
    // Headless: no window, no sound device, and nothing written to disk unless asked for.
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // The display first: without one there is nothing to start the sound for.
    const engine::Size surface{static_cast<float>(options.width), static_cast<float>(options.height)};
    engine::OffscreenDisplay offscreen;
    engine::WindowDisplay window;
    const bool opened = options.headless ? offscreen.open(surface, error)
                                         : window.open("Sleuth", surface, options.fullscreen, error);
    if (!opened) {
        std::fprintf(stderr, "sleuth: %s%s\n", error.c_str(),
                     options.headless ? "" : "; use --headless to run without a window");
        return sleuth::Session::kFailed;
    }
    engine::SdlPlatform::Options platformOptions;
    platformOptions.assetFolder = assetFolder;
    platformOptions.logToStandardError = options.verbose;
    // Headless runs are heard by nobody: no audio device, not even SDL's dummy one, whose
    // thread would cost more than the rest of a short run. The trace still has every call.
    platformOptions.openAudio = !options.headless;
    const bool ownStore = replayed && options.store.empty();
    platformOptions.storePath = !options.store.empty()        ? options.store
                                : options.headless || ownStore ? std::string()
                                                               : engine::FileStore::defaultPath();
    engine::MemoryStore replayStore;
    if (ownStore) {
        for (const auto& [key, value] : replayed->store) replayStore.setInteger(key, value);
    }
    if (recorder.isOpen()) {
        recorder.header(recordingHeader(options, platformOptions.storePath, ownStore ? &replayStore : nullptr));
    }
    engine::SdlPlatform platform(platformOptions);
    // Every call of the game and the engine is recorded for the trace, and passed on.
    engine::RecordingPlatform recording(platform);
    if (ownStore) recording.replaceStore(&replayStore);
    if (trace.isOpen()) {
        recording.setRecordSink([&trace](const engine::PlatformRecord& record) { trace.write(record.toJson()); }, false);
    } else {
        recording.setRecordSink(nullptr, false);
    }

    SDL_Renderer* renderer = options.headless ? offscreen.renderer() : window.renderer();
    engine::SdlGraphics graphics(renderer, platformOptions.assetFolder,
                                 [&platform](const std::string& line) { platform.reportProblem(line); });
    platform.setGraphics(&graphics);
    engine::SceneRenderer sceneRenderer(graphics);

    int status = 0;
    {
        engine::Director director(recording);
        director.random().seed(options.seed);
        director.setShowHitAreas(options.showHitAreas);
        sleuth::Session::Parts parts{director, recording, sceneRenderer, surface, options.headless ? nullptr : &window,
                                     trace, sleuth::surfaceReady, nullptr, sleuth::stopSignal,
                                     recorder.isOpen() ? &recorder : nullptr};
        parts.playsRecording = replayed.has_value();
        parts.screenshot = [&](const std::string& path, std::string& reason) {
            if (!options.headless) sceneRenderer.setPlacement(window.placement());
            sceneRenderer.drawFrame(director, surface);
            return options.headless ? offscreen.savePng(path, reason) : window.savePng(path, reason);
        };
        sleuth::Session session(parts);
        // From here a stop signal ends the run between frames; before, it ends the program.
        sleuth::catchStopSignals();
        status = options.headless ? session.runHeadless(script) : session.runWindow(script);
    }
    platform.setGraphics(nullptr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    sleuth::leaveStopSignalsToUs();
    std::string error;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::optional<sleuth::Options> parsed = sleuth::parseOptions(arguments, error);
    if (!parsed) {
        std::fprintf(stderr, "sleuth: %s\n%s", error.c_str(), sleuth::usage());
        return kBadUsage;
    }
    sleuth::Options options = *parsed;
    if (options.help || options.version) {
        const std::string text = options.help ? sleuth::helpText(engine::FileStore::defaultPath()) : sleuth::versionText();
        std::fputs(text.c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    engine::showLibraryMessages(options.verbose);

    std::vector<sleuth::Command> script;
    std::optional<sleuth::RecordingHeader> replayed;  // the script is a recording
    if (!options.script.empty()) {
        std::string text;
        std::optional<std::vector<sleuth::Command>> commands;
        if (!readScript(options.script, text, error) || !(commands = sleuth::parseScript(text, error))) {
            std::fprintf(stderr, "sleuth: %s\n", error.c_str());
            return kBadUsage;
        }
        script = std::move(*commands);
        if (!sleuth::readRecordingHeader(text, replayed, error)) {
            std::fprintf(stderr, "sleuth: %s\n", error.c_str());
            return kBadUsage;
        }
    }
    if (replayed) {
        // A recording made by another version may play differently: said before it runs, and
        // played only when asked for.
        if (const std::string warning = sleuth::otherVersionWarning(*replayed); !warning.empty()) {
            if (!options.anyVersion) {
                std::fprintf(stderr, "sleuth: %s; to play it all the same, add --any-version\n", warning.c_str());
                return kBadUsage;
            }
            std::fprintf(stderr, "sleuth: %s\n", warning.c_str());
        }
        // It plays from where it was recorded, unless the command line says otherwise.
        if (!options.seedNamed) options.seed = replayed->seed;
        if (!options.windowNamed) {
            options.width = replayed->width;
            options.height = replayed->height;
        }
    }

    const std::string assetFolder = options.assets.empty() ? defaultAssetFolder() : options.assets;
    if (!checkAssetFolder(assetFolder, !options.assets.empty(), error)) {
        std::fprintf(stderr, "sleuth: %s\n", error.c_str());
        return kBadUsage;
    }

    sleuth::Trace trace;
    if (!options.trace.empty() && !trace.open(options.trace, error)) {
        std::fprintf(stderr, "sleuth: %s\n", error.c_str());
        return kBadUsage;
    }

    sleuth::ScriptRecorder recording;
    if (!options.record.empty() && !recording.open(options.record, error)) {
        std::fprintf(stderr, "sleuth: %s\n", error.c_str());
        return kBadUsage;
    }

    int status = run(options, script, replayed, assetFolder, trace, recording);
    if (!trace.finish(error)) {
        std::fprintf(stderr, "sleuth: %s\n", error.c_str());
        if (status == 0) status = sleuth::Session::kFailed;
    }
    if (!recording.finish(error)) {
        std::fprintf(stderr, "sleuth: %s\n", error.c_str());
        if (status == 0) status = sleuth::Session::kFailed;
    }
    return status;
}
