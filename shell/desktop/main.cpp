// sleuth: the game on the desktop, in a window or headless, with the session runner.

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "Options.h"
#include "SameFile.h"
#include "RecordingStart.h"
#include "Script.h"
#include "ScriptRecorder.h"
#include "Session.h"
#include "StopSignals.h"
#include "Trace.h"
#include "engine/backends/sdl/OffscreenDisplay.h"
#include "engine/backends/recording/RecordingPlatform.h"
#include "engine/backends/file/FileStore.h"
#include "engine/backends/sdl/LibraryMessages.h"
#include "engine/backends/sdl/SceneRenderer.h"
#include "engine/backends/sdl/SdlGraphics.h"
#include "engine/backends/sdl/SystemFont.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/backends/sdl/WindowDisplay.h"
#include "engine/store/MemoryStore.h"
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

// The folder of the program's manual: installed beside its assets
// (<prefix>/share/doc/sleuth), or the checkout's docs/ for a program in its build folder.
std::string manualFolder() {
    char* base = SDL_GetBasePath();
    const std::filesystem::path programFolder = base ? std::filesystem::path(base) : std::filesystem::path();
    SDL_free(base);
    const std::filesystem::path installed = (programFolder / SLEUTH_INSTALLED_DOCS).lexically_normal();
    std::error_code failure;
    if (std::filesystem::is_directory(installed, failure) || !std::filesystem::is_directory(SLEUTH_SOURCE_DOCS, failure)) {
        return installed.string();
    }
    return SLEUTH_SOURCE_DOCS;
}

// Where --help says the store is: the working folder is named whole, since nobody would
// look for it there.
std::string storeForHelp() {
    const std::string store = engine::FileStore::defaultPath();
    if (store.front() == '/') return store;
    std::error_code failure;
    return (std::filesystem::current_path(failure) / store).string() + " (HOME is not set)";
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

// The store file this run reads and writes; empty when it keeps its values in memory:
// headless without --store, and on the null device, which a player names to keep nothing.
std::string storePathOf(const sleuth::Options& options) {
    if (!options.store.empty()) return sleuth::isNullDevice(sleuth::fileAt(options.store)) ? std::string() : options.store;
    return options.headless ? std::string() : engine::FileStore::defaultPath();
}

// Outputs never destroy the inputs or each other, whatever path names the same file (a link,
// `..`, or `-` for a standard stream that is that file): the trace, the recording, a
// screenshot or the store written over the store or the script would destroy the player's
// progress or the session, and two outputs on one file write over each other. Refused
// before anything runs. A file that keeps nothing written (a device, a FIFO) is no input
// anything can destroy, and the null device may be named by any number of them.
bool checkOutputsSpareInputs(const sleuth::Options& options, const std::vector<sleuth::Command>& script,
                             std::string& error) {
    struct Named {
        std::string shown;  // as a message names it: "store.txt" in quotes, or standard output
        const char* what;   // "the store file"
        bool input;
        sleuth::NamedFile file;
    };
    // `stream`: the standard stream that `-` names for this option, -1 for none.
    const auto named = [](const std::string& path, const char* what, bool input, int stream) {
        if (path == "-" && stream >= 0) {
            const char* shown = stream == 0 ? "standard input" : "standard output";
            return Named{shown, what, input, sleuth::standardStream(stream)};
        }
        return Named{"\"" + path + "\"", what, input, sleuth::fileAt(path)};
    };
    std::vector<Named> earlier;
    // The first earlier file that `output` would write over, or null.
    const auto overwritten = [&earlier](const Named& output) -> const Named* {
        for (const Named& file : earlier) {
            if (!sameFile(output.file, file.file)) continue;
            if (file.input ? sleuth::keepsWhatIsWritten(file.file) : !sleuth::isNullDevice(file.file)) return &file;
        }
        return nullptr;
    };
    const auto check = [&](const std::string& option, const Named& output, const char* writer) {
        const Named* over = overwritten(output);
        if (!over) return true;
        error = option + output.shown + " is " + over->what + " (" + over->shown + "), which " + writer +
                " would overwrite";
        return false;
    };
    if (!options.script.empty()) earlier.push_back(named(options.script, "the script", true, 0));
    if (const std::string store = storePathOf(options); !store.empty()) {
        const Named stored = named(store, "the store file", true, -1);
        if (!check("option --store: ", stored, "the store")) return false;
        earlier.push_back(stored);
    }
    if (!options.trace.empty()) {
        const Named trace = named(options.trace, "the trace file", false, 1);
        if (!check("option --trace: ", trace, "the trace")) return false;
        earlier.push_back(trace);
    }
    if (!options.record.empty()) {
        const Named record = named(options.record, "the recording file", false, 1);
        if (!check("option --record: ", record, "the recording")) return false;
        earlier.push_back(record);
    }
    for (const sleuth::Command& command : script) {
        if (command.kind != sleuth::Command::Kind::Screenshot) continue;
        const Named picture{"\"" + command.file + "\"", "a screenshot", false, sleuth::fileAt(command.file)};
        if (!check("script line " + std::to_string(command.line) + ": screenshot ", picture, "the picture")) {
            return false;
        }
    }
    return true;
}

// What to run instead when there is no display, as a line that works when typed: the
// program as it was started, unless its name needs quoting.
std::string headlessHint(const char* program) {
    std::string name = program ? program : "";
    // A path is made whole, so that the line runs from any folder (scripts/play starts the
    // program from the checkout, not from where the player typed); a bare name came from PATH.
    if (name.find('/') != std::string::npos) {
        std::error_code failure;
        const std::filesystem::path whole = std::filesystem::absolute(name, failure);
        if (!failure) name = whole.lexically_normal().string();
    }
    const bool plain = !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                                "0123456789/._+-") == std::string::npos;
    if (!plain) name = "sleuth";
    return "; without a window, play a session script headless: echo 'frames 1' | " + name +
           " --headless --script - --trace -";
}

// Runs the game with everything it needs, and returns the exit status. The trace and the
// recording outlive all of it, so that what they record on their way out is written too.
// A recording played without a store file of its own (`replayed`) starts from the keys its
// header names, in memory: a replay never touches the player's own store unless asked to.
int run(const sleuth::Options& options, const std::vector<sleuth::Command>& script, const sleuth::Replay& replay,
        const std::string& assetFolder, sleuth::Trace& trace,
        sleuth::ScriptRecorder& recorder, const char* program) {
    std::string error;
    // Headless: no window, no sound device, and nothing written to disk unless asked for.
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // The font for the clock, score and hint count before anything is drawn: without it they
    // would be blank.
    if (const engine::SystemFont& font = engine::gameFont(); font.file.empty()) {
        std::fprintf(stderr, "sleuth: %s\n", font.problem.c_str());
        return sleuth::Session::kFailed;
    }
    // The display first: without one there is nothing to start the sound for.
    const engine::Size surface{static_cast<float>(options.width), static_cast<float>(options.height)};
    engine::OffscreenDisplay offscreen;
    engine::WindowDisplay window;
    const bool opened = options.headless ? offscreen.open(surface, error)
                                         : window.open("Sleuth", surface, options.fullscreen, error);
    if (!opened) {
        std::fprintf(stderr, "sleuth: %s%s\n", error.c_str(), options.headless ? "" : headlessHint(program).c_str());
        return sleuth::Session::kFailed;
    }
    // A recording played without a store file of its own starts from its header's keys.
    const bool ownStore = replay.header && options.store.empty();
    const std::string storePath = ownStore ? std::string() : storePathOf(options);
    // No home folder: the store lands in the working folder, where nobody would look for it.
    if (options.store.empty() && !storePath.empty() && storePath.front() != '/') {
        std::error_code failure;
        const std::string where = (std::filesystem::current_path(failure) / storePath).string();
        std::fprintf(stderr, "sleuth: HOME and XDG_DATA_HOME are not set: progress is kept in %s\n", where.c_str());
    }
    engine::SdlPlatform::Options platformOptions;
    platformOptions.assetFolder = assetFolder;
    platformOptions.logToStandardError = options.verbose;
    // Headless runs are heard by nobody: no audio device, not even SDL's dummy one, whose
    // thread would cost more than the rest of a short run. The trace still has every call.
    platformOptions.openAudio = !options.headless;
    platformOptions.storePath = storePath;
    engine::MemoryStore replayStore;
    if (ownStore) {
        for (const auto& [key, value] : replay.header->store) replayStore.setInteger(key, value);
    }
    engine::SdlPlatform platform(platformOptions);
    // The recording's header: what the session starts from, the store as the store the run
    // opened has read it (a FIFO or a device there is refused as at any start, not read).
    if (recorder.isOpen()) {
        std::string madeBy = sleuth::versionText();
        if (!madeBy.empty() && madeBy.back() == '\n') madeBy.pop_back();
        sleuth::writeRecordingHeader(recorder, {options.seed, options.width, options.height},
                                     sleuth::storeAtStart(replay, ownStore, platform.storeValues()), madeBy);
    }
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
        parts.playsRecording = replay.header.has_value();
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
    // A store write that failed on the way (the lock held by another copy, a full disk) is
    // tried again now; progress that still cannot be written makes the run a failed one.
    const bool stopped = status > sleuth::Session::kStoppedBySignal;
    if (!platform.writeStoreBeforeExit(stopped) && status == 0) status = sleuth::Session::kFailed;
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
        const std::string text = options.help ? sleuth::helpText(storeForHelp(), manualFolder()) : sleuth::versionText();
        std::fputs(text.c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    engine::showLibraryMessages(options.verbose);

    std::vector<sleuth::Command> script;
    sleuth::Replay replay;  // the script, read for how the session starts
    if (!options.script.empty()) {
        std::string text;
        std::optional<std::vector<sleuth::Command>> commands;
        if (!readScript(options.script, text, error) || !(commands = sleuth::parseScript(text, error)) ||
            !sleuth::readReplay(text, options.anyVersion, "add --any-version", replay, error)) {
            std::fprintf(stderr, "sleuth: %s\n", error.c_str());
            return kBadUsage;
        }
        script = std::move(*commands);
        if (!replay.warning.empty()) std::fprintf(stderr, "sleuth: %s\n", replay.warning.c_str());
    }
    // A recording plays from where it was recorded, unless the command line says otherwise.
    const sleuth::SessionStart start = sleuth::startOf(replay, {options.seed, options.width, options.height},
                                                       options.seedNamed, options.windowNamed);
    options.seed = start.seed;
    options.width = start.width;
    options.height = start.height;

    const std::string assetFolder = options.assets.empty() ? defaultAssetFolder() : options.assets;
    if (!checkAssetFolder(assetFolder, !options.assets.empty(), error)) {
        std::fprintf(stderr, "sleuth: %s\n", error.c_str());
        return kBadUsage;
    }

    if (!checkOutputsSpareInputs(options, script, error)) {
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

    int status = run(options, script, replay, assetFolder, trace, recording, argv[0]);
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
