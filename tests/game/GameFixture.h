#pragma once

// The game on the recording platform: a director with a window of the test's size, the
// game's pictures sized by a table, and helpers that tap at design points and run frames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestPlatform.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/Entries.h"
#include "game/common/Globals.h"

namespace sleuth::testing {

struct GameWorld {
    static constexpr double kFrame = 1.0 / 60.0;

    explicit GameWorld(engine::Size window = {1024, 768}) : window_(window) {
        MUSIC = 1;
        const struct {
            const char* file;
            engine::Size size;
        } pictures[] = {
            {"bg.png", {1024, 768}},  {"title.png", {560, 220}},    {"play.png", {240, 96}},
            {"Level_Screen_bg.png", {1024, 768}}, {"lock1.png", {180, 200}}, {"Next.png", {110, 90}},
            {"Prev.png", {110, 90}},  {"Level_Home.png", {110, 90}},
        };
        for (const auto& picture : pictures) platform.setPictureSize(picture.file, picture.size);
        for (int k = 1; k <= 10; ++k) platform.setPictureSize("Level_" + std::to_string(k) + ".png", {620, 420});
    }

    // The platform reports its surface: the title screen comes up.
    void launch() { surfaceReady(static_cast<int>(window_.width), static_cast<int>(window_.height)); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frameCount;
            platform.setTime(frameCount * kFrame);
            director.update(kFrame);
        }
    }
    void wait(double seconds) { frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // A touch that begins and ends at a window point (origin bottom left).
    void tapAt(engine::Vec2 point) {
        const engine::Touch touch{1, {point.x, window_.height - point.y}};
        director.touchesBegan({touch});
        director.touchesEnded({touch});
    }
    // The same at a design point (1024 x 768, origin bottom left).
    void tapDesign(float x, float y) { tapAt({x * window_.width / 1024.0f, y * window_.height / 768.0f}); }

    template <class Screen>
    Screen* screen() const {
        engine::Scene* scene = director.runningScene();
        if (!scene || scene->children().empty()) return nullptr;
        return dynamic_cast<Screen*>(scene->children().front().get());
    }

    std::string sceneName() const { return director.runningScene() ? director.runningScene()->name() : ""; }

    // The records of kind `ev` as "op file" words, for compact comparisons.
    std::vector<std::string> calls(const std::string& ev) const {
        std::vector<std::string> found;
        for (const auto& record : platform.recordsOf(ev)) {
            std::string words;
            for (const auto& field : record.fields) {
                if (!words.empty()) words += ' ';
                words += record.text(field.name);
            }
            found.push_back(words);
        }
        return found;
    }
    int effectsPlayed(const std::string& file) const {
        int count = 0;
        for (const auto& record : platform.recordsOf("effect")) count += record.text("file") == file;
        return count;
    }

    engine::Size window_;
    long long frameCount = 0;
    engine::testing::TestPlatform platform;
    engine::Director director{platform};
};

class GameTest : public ::testing::Test, public GameWorld {};

}  // namespace sleuth::testing
