// A seeded monkey plays the whole game with the built art: taps on what the running screen
// shows, taps anywhere, the back key, the background and foreground, a re-created surface,
// a second finger held down, and waits. Several inputs between two waits arrive in one
// frame, as they do from a quick player. After every input it checks what must always
// hold: one screen is running, a case's score and clock stay in their ranges, and the game
// is never paused unless it was sent to the background or a popup on screen can resume it.
//
// The same seed plays the same game: a failure names the seed, the step and the steps
// before it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "tests/support/TestPlatform.h"
#include "engine/director/Director.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Scene.h"
#include "game/app/Entries.h"
#include "game/case/CaseScene.h"
#include "game/common/Globals.h"

namespace sleuth {
namespace {

using engine::Node;
using engine::NodeKind;
using engine::Rect;
using engine::Vec2;

constexpr double kFrame = 1.0 / 60.0;

// Whether `node` and every ancestor are visible and none is scaled to 0 on either axis.
bool shown(const Node* node) {
    for (; node; node = node->parent()) {
        if (!node->isVisible() || node->scaleX() == 0.0f || node->scaleY() == 0.0f) return false;
    }
    return true;
}

// The part of `box` inside the window, or an empty rectangle.
Rect onWindow(const Rect& box, engine::Size window) {
    const float left = std::max(box.left(), 0.0f);
    const float bottom = std::max(box.bottom(), 0.0f);
    const float right = std::min(box.right(), window.width);
    const float top = std::min(box.top(), window.height);
    if (right <= left || top <= bottom) return {};
    return {left, bottom, right - left, top - bottom};
}

void collect(Node* node, std::vector<Node*>& out) {
    out.push_back(node);
    for (const auto& child : node->children()) collect(child.get(), out);
}

// How often the monkey does each thing, out of 1000 inputs; the rest are waits.
struct Mood {
    int tapShown, tapAnywhere, back, background, foreground, surface, secondFinger;
};
// Eager: taps away at what it sees and finds things. Idle: mostly waits and misses, so
// that clocks run out.
constexpr Mood kMoods[] = {{450, 100, 10, 25, 35, 10, 15}, {40, 120, 4, 15, 25, 5, 5}};

class Monkey {
public:
    Monkey(unsigned seed, engine::Size window) : random_(seed), window_(window) {
        platform_.setRecordSink({}, false);  // a long run keeps no history
        start();
    }

    // Plays `steps` inputs; the first broken rule ends the run and is returned, with the
    // steps that led to it. Empty when every check held.
    std::string play(int steps) {
        for (int step = 0; step < steps; ++step) {
            const std::string before = screenName();
            const std::string input = act();
            remember(before, input);
            std::string broken = check(before, input);
            if (!broken.empty()) return "step " + std::to_string(step) + ": " + broken + "\nlast steps:\n" + history();
        }
        return "";
    }

    // What the run has shown: screen names and the stages of a case.
    const std::set<std::string>& seen() const { return seen_; }

private:
    engine::Director& director() { return *director_; }

    // One run of the program. The platform outlives it, as the device and its store
    // outlive a program that ended.
    void start() {
        director_.reset();  // the old director goes before the new one takes its place
        director_ = std::make_unique<engine::Director>(platform_);
        MUSIC = 1;  // a new process starts in front, with the sound on
        away_ = false;
        surfaceReady(static_cast<int>(window_.width), static_cast<int>(window_.height));
    }

    std::string screenName() {
        engine::Scene* scene = director().runningScene();
        return scene ? scene->name() : "";
    }
    CaseScene* caseScene() {
        engine::Scene* scene = director().runningScene();
        if (!scene || scene->children().empty()) return nullptr;
        return dynamic_cast<CaseScene*>(scene->children().front().get());
    }

    int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    float between(float low, float high) {
        return low + (high - low) * static_cast<float>(random_() % 10001u) / 10000.0f;
    }

    // A point on something the running screen shows (a picture or a button), else anywhere.
    // Small things are picked more often than large ones, in inverse proportion to the fourth
    // root of their share of the window: hidden objects and buttons more than the backdrop,
    // but a large panel to tap still gets its turn.
    Vec2 pointOnShownNode() {
        std::vector<Node*> nodes;
        if (engine::Scene* scene = director().runningScene()) collect(scene, nodes);
        std::vector<Rect> targets;
        std::vector<double> weights;
        double total = 0.0;
        const double windowArea = static_cast<double>(window_.width) * window_.height;
        for (Node* node : nodes) {
            if (node->kind() != NodeKind::Sprite && node->kind() != NodeKind::Item) continue;
            if (!shown(node)) continue;
            const Rect box = onWindow(node->worldBoundingBox(), window_);
            if (box.size.width <= 0.0f) continue;
            const double share = static_cast<double>(box.size.width) * box.size.height / windowArea;
            targets.push_back(box);
            weights.push_back(1.0 / std::pow(std::max(share, 0.002), 0.25));
            total += weights.back();
        }
        if (targets.empty()) return anywhere();
        double at = total * static_cast<double>(random_()) / (static_cast<double>(std::mt19937::max()) + 1.0);
        std::size_t chosen = 0;
        while (chosen + 1 < targets.size() && (at -= weights[chosen]) >= 0.0) ++chosen;
        const Rect& box = targets[chosen];
        return {between(box.left(), box.right()), between(box.bottom(), box.top())};
    }
    Vec2 anywhere() { return {between(0.0f, window_.width), between(0.0f, window_.height)}; }

    engine::Touch touch(int id, Vec2 point) const { return {id, {point.x, window_.height - point.y}}; }
    std::string tap(Vec2 point, const char* what) {
        const engine::Touch t = touch(1, point);
        director().touchesBegan({t});
        director().touchesEnded({t});
        std::ostringstream text;
        text << what << " " << point.x << " " << point.y;
        return text.str();
    }
    std::string wait(int frames) {
        for (int i = 0; i < frames && !director().hasEnded(); ++i) {
            clock_ += kFrame;
            platform_.setTime(clock_);
            director().update(kFrame);
        }
        return "frames " + std::to_string(frames);
    }

    // One input, chosen by the weights of the monkey's mood (out of 1000; the rest are
    // waits). The mood changes every few hundred inputs.
    std::string act() {
        if (director().hasEnded()) {
            start();
            return "the program starts again";
        }
        if (stepsInMood_-- <= 0) {
            mood_ = &kMoods[below(100) < 60 ? 0 : 1];
            stepsInMood_ = 300;
        }
        engine::Application& app = *engine::Application::instance();
        const Mood& m = *mood_;
        int pick = below(1000);
        if ((pick -= m.tapShown) < 0) return tap(pointOnShownNode(), "tap");
        if ((pick -= m.tapAnywhere) < 0) return tap(anywhere(), "tap anywhere");
        if ((pick -= m.back) < 0) {
            director().backKey();
            return "back";
        }
        if ((pick -= m.background) < 0) {
            app.enteredBackground();
            away_ = true;
            return "background";
        }
        if ((pick -= m.foreground) < 0) {
            app.willEnterForeground();
            away_ = false;
            return "foreground";
        }
        if ((pick -= m.surface) < 0) {
            surfaceReady(static_cast<int>(window_.width), static_cast<int>(window_.height));
            return "surface";
        }
        if ((pick -= m.secondFinger) < 0) {
            const Vec2 at = pointOnShownNode();
            director().touchesBegan({touch(2, at)});
            secondFinger_ = at;
            return "second finger down";
        }
        if ((pick -= m.secondFinger) < 0) {
            director().touchesEnded({touch(2, secondFinger_)});
            return "second finger up";
        }
        const int kind = below(100);
        if (kind < 60) return wait(1 + below(10));
        if (kind < 90) return wait(12 + below(109));  // 0.2 to 2 s
        return wait(180 + below(1021));                // 3 to 20 s
    }

    std::string check(const std::string& screenBefore, const std::string& input) {
        engine::Director& d = director();
        if (d.hasEnded()) {
            if (input == "back" && screenBefore == "HelloWorld") return "";
            return "the program ended after '" + input + "' on " + screenBefore;
        }
        engine::Scene* scene = d.runningScene();
        if (!scene) return "no running scene";
        if (scene->children().size() != 1) return scene->name() + " holds " + std::to_string(scene->children().size()) + " children";
        const Node* layer = scene->children().front().get();
        if (layer->name() != scene->name()) return "scene " + scene->name() + " runs the screen " + layer->name();
        seen_.insert(scene->name().rfind("LevelScene", 0) == 0 && scene->name() != "LevelScene" ? "a case" : scene->name());

        if (CaseScene* c = caseScene()) {
            if (c->score > 80) return "score " + std::to_string(c->score) + " above 80";
            if (c->timeLeft < 0 || c->timeLeft > CaseScene::kCaseSeconds)
                return "timeLeft " + std::to_string(c->timeLeft) + " outside 0..120";
            if (c->popup.panel && shown(c->popup.panel)) seen_.insert("a popup over a case");
            if (c->lineUp.criminalItem) seen_.insert("the line-up");
            if (c->ending.gameOverSprite) seen_.insert("the game-over panel");
            if (c->ending.levelCompletedSprite) seen_.insert("the case-completed panel");
        } else if (!dynamic_cast<const Screen*>(layer)) {
            return "the running layer is no screen of the game";
        }
        // What counts as away is what the monkey did, not what the game thinks.
        if (d.isPaused() && !away_) return pauseProblem();
        return "";
    }

    // The director is paused and the application is in front: a popup must stand open on
    // a case, with a button that takes taps, and no fade may be dropping them.
    std::string pauseProblem() {
        const std::string where = "paused on " + screenName();
        if (director().isTransitioning()) return where + " inside a fade, where input is dropped";
        CaseScene* c = caseScene();
        if (!c) return where + ", which has no popup";
        if (!c->popup.panel || !shown(c->popup.panel)) return where + " with no popup on screen";
        if (!c->popup.menu || !shown(c->popup.menu)) return where + " and the popup's menu takes no taps";
        for (const auto& child : c->popup.menu->children()) {
            const auto* item = dynamic_cast<const engine::MenuItemImage*>(child.get());
            if (item && item->isEnabled() && shown(item)) return "";
        }
        return where + " and no button of the popup is enabled";
    }

    void remember(const std::string& screen, const std::string& input) {
        recent_.push_back("on " + screen + ": " + input);
        if (recent_.size() > 24) recent_.pop_front();
    }
    std::string history() const {
        std::string text;
        for (const std::string& line : recent_) text += "  " + line + "\n";
        return text;
    }

    std::mt19937 random_;
    engine::Size window_;
    engine::testing::TestPlatform platform_{SLEUTH_ASSET_DIR};
    std::unique_ptr<engine::Director> director_;
    double clock_ = 0.0;
    bool away_ = false;  // sent to the background and not yet brought back
    Vec2 secondFinger_;
    const Mood* mood_ = nullptr;
    int stepsInMood_ = 0;

    std::deque<std::string> recent_;
    std::set<std::string> seen_;
};

struct Run {
    unsigned seed;
    engine::Size window;
};
void PrintTo(const Run& run, std::ostream* out) {
    *out << "seed " << run.seed << " on " << run.window.width << "x" << run.window.height;
}

class MonkeyTest : public ::testing::TestWithParam<Run> {};

TEST_P(MonkeyTest, PlaysTwentyThousandInputsWithoutBreakingARule) {
    Monkey monkey(GetParam().seed, GetParam().window);
    const std::string broken = monkey.play(20000);
    EXPECT_TRUE(broken.empty()) << "seed " << GetParam().seed << ", " << broken;
    // A monkey that never gets past the title proves nothing.
    for (const char* place : {"HelloWorld", "LevelScene", "a case", "a popup over a case", "the line-up",
                              "the game-over panel"}) {
        EXPECT_EQ(monkey.seen().count(place), 1u) << "seed " << GetParam().seed << " never reached " << place;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest,
                         ::testing::Values(Run{1, {1024, 768}}, Run{2, {1024, 768}}, Run{3, {1280, 720}},
                                           Run{4, {2048, 1536}}),
                         [](const ::testing::TestParamInfo<Run>& info) { return "seed" + std::to_string(info.param.seed); });

}  // namespace
}  // namespace sleuth
