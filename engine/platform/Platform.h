#pragma once

// The seam between the engine and the machine it runs on. The engine never reaches the
// machine any other way: it reads no clock, opens no window and plays no sound itself.
//
// Three platforms implement it: SDL (engine/backends/sdl: the desktop, in a window or
// headless), the browser (engine/backends/web) and the silent one (engine/backends/silent:
// tests, the JVM host). The recording platform (engine/backends/recording) wraps any of them
// and writes the trace. What each implements, its limits, and a checklist for a new backend:
// docs/backends.md.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/Audio.h"
#include "engine/platform/EngineEvent.h"
#include "engine/platform/KeyValueStore.h"

namespace engine {

class Platform {
public:
    virtual ~Platform() = default;

    // Size in pixels of a picture file. A file that is missing or does not decode is logged
    // once, by name, and has the size of the placeholder the backend draws instead.
    virtual Size pictureSize(const std::string& file) = 0;
    // True when every pixel of the picture is fully opaque, so drawing it at full opacity
    // needs no blending. A platform that cannot tell answers false, which is always safe.
    virtual bool pictureIsOpaque(const std::string& file) {
        (void)file;
        return false;
    }
    // Size in pixels of `text` in `font` at `fontSize` points (points are pixels at scale 1).
    virtual Size textSize(const std::string& text, const std::string& font, float fontSize) = 0;
    // The bytes of an asset file, or nothing when it cannot be read.
    virtual std::optional<std::string> readAsset(const std::string& name) = 0;
    // The drawing surface was re-created: load every picture and text again.
    virtual void reloadDrawingResources() = 0;

    virtual Audio& audio() = 0;
    virtual KeyValueStore& store() = 0;
    // One line of the engine's debug log, without a line break.
    virtual void log(const std::string& line) = 0;
    // Hands `url` to the machine's open-URL service.
    virtual void openUrl(const std::string& url) = 0;

    virtual void engineEvent(const EngineEvent& event) { (void)event; }

    // What the platform finds wrong by itself (a picture that does not decode, a damaged
    // store file) is a log line too, and whoever watches the platform (the trace) hears
    // it. Lines reported before anyone listens wait for the listener, in order.
    using ReportListener = std::function<void(const std::string& line)>;
    void setReportListener(ReportListener listener);
    // A problem the engine finds in what the platform gave it (a particle description that
    // does not parse): reported as the platform's own problems are.
    virtual void reportProblem(const std::string& line) { report(line); }

protected:
    // Writes `line` on the platform's own output (writeReport) and hands it to the listener.
    void report(const std::string& line);
    // Where a report goes on this platform: the log by default. A platform that shows its
    // problems apart from the debug lines (the desktop, on standard error) says so here.
    virtual void writeReport(const std::string& line) { log(line); }

private:
    // Reports kept for a listener that has not come yet; a damaged file reports a few
    // lines, so the bound is only a guard.
    static constexpr std::size_t kWaitingReportsKept = 256;
    ReportListener reportListener_;
    std::vector<std::string> waitingReports_;
};

}  // namespace engine
