// The frame policy every backend draws by: a frame equal to the one on the screen is not
// drawn unless a repaint is due, and a screen that leaves takes its pictures with it.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "EngineFixture.h"
#include "engine/render/FramePolicy.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

const Size kSurface{1024, 768};

using Keep = std::set<std::string>;

// The policy with its release hook written down.
struct Policy {
    std::vector<Keep> releases;  // what each release kept
    // The hook captures this, so a Policy must stay where it was built: a copy's hook would go on
    // writing to the first one's list. The list is declared before the policy, so it exists for
    // the whole life of the hook. Each set is copied into an ordered one, which compares directly
    // with a literal Keep.
    FramePolicy policy{[this](const std::unordered_set<std::string>& keep) {
        releases.emplace_back(keep.begin(), keep.end());
    }};
};

// One policy and one sprite go through the whole table, so each step starts from what the step
// before left on the screen.
TEST(FramePolicy, AFrameIsDrawnWhenItDiffersFromTheOneShownOrARepaintIsDue) {
    struct Step {
        const char* what;
        std::function<void(Sprite& sprite, Size& surface, FramePolicy& policy)> change;
        bool drawn;
    };
    // The order matters: a step moved or left out changes what the next frame is compared with.
    // Eight of the fourteen steps draw.
    const Step steps[] = {
        {"the first frame", [](Sprite&, Size&, FramePolicy&) {}, true},
        {"nothing changed", [](Sprite&, Size&, FramePolicy&) {}, false},
        {"still nothing", [](Sprite&, Size&, FramePolicy&) {}, false},
        {"a sprite moved", [](Sprite& s, Size&, FramePolicy&) { s.setPosition(320, 200); }, true},
        {"moved back and forth to where it was", [](Sprite& s, Size&, FramePolicy&) {
             // The sprite passes through x = 330 and ends at 320, where the last drawn frame had
             // it. A policy that counted setter calls instead of comparing frames would draw here.
             s.setPosition(330, 200);
             s.setPosition(320, 200);
         }, false},
        {"its opacity changed", [](Sprite& s, Size&, FramePolicy&) { s.setOpacity(128); }, true},
        {"it was hidden", [](Sprite& s, Size&, FramePolicy&) { s.setVisible(false); }, true},
        {"a hidden sprite moved", [](Sprite& s, Size&, FramePolicy&) { s.setPosition(10, 10); }, false},
        // Each way a screen loses its pixels with the frame unchanged.
        {"the surface was made again", [](Sprite&, Size&, FramePolicy& p) { p.repaintNextFrame(); }, true},
        {"after that repaint, nothing", [](Sprite&, Size&, FramePolicy&) {}, false},
        {"the drawing context came back", [](Sprite&, Size&, FramePolicy& p) { p.repaintNextFrame(); }, true},
        {"the canvas was resized", [](Sprite&, Size&, FramePolicy& p) { p.repaintNextFrame(); }, true},
        {"the surface has another size", [](Sprite&, Size& surface, FramePolicy&) { surface = {800, 600}; }, true},
        {"and keeps it", [](Sprite&, Size&, FramePolicy&) {}, false},
    };
    testing::EngineWorld world;
    world.platform.setPictureSize("a.png", {100, 100});
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::create("a.png");
    sprite->setPosition(300, 200);
    scene->addChild(sprite);
    world.director.runWithScene(scene);
    world.frames(1);

    // Made after the world has run a frame, so this policy has shown nothing yet and the first
    // step must draw even though it changes nothing.
    Policy policy;
    Size surface = kSurface;
    long long draws = 0;
    for (const Step& step : steps) {
        step.change(*sprite, surface, policy.policy);
        // A null result means the screen can stay as it is. A list that is returned must carry the
        // surface size asked for in this very call, which the step with {800, 600} puts to the
        // test.
        const DrawList* frame = policy.policy.nextFrame(world.director, surface);
        EXPECT_EQ(frame != nullptr, step.drawn) << step.what;
        if (frame) {
            ++draws;
            EXPECT_EQ(frame->surface(), surface) << step.what;
        }
    }
    // The policy's own count must grow with returned frames alone, not with calls to nextFrame: 8
    // here, after 14 calls.
    EXPECT_EQ(policy.policy.draws(), draws);
}

TEST(FramePolicy, AfterAScreenChangeOnlyThePicturesOfTheRunningAndShownScenesAreKept) {
    testing::EngineWorld world;
    // Builds a scene of visible sprites plus one hidden sprite. The hidden picture has a name of
    // its own, so a release that looked at drawn sprites alone would be caught by its absence.
    const auto scene = [](std::initializer_list<const char*> shown, const char* hidden) {
        Scene* made = Scene::create();
        for (const char* file : shown) made->addChild(Sprite::create(file));
        Sprite* later = Sprite::create(hidden);
        later->setVisible(false);  // shows later: its picture stays
        made->addChild(later);
        return made;
    };
    Policy policy;
    world.director.runWithScene(scene({"title.png", "shared.png"}, "title-hidden.png"));
    world.frames(1);
    EXPECT_NE(policy.policy.nextFrame(world.director, kSurface), nullptr);
    // The first scene counts as a screen change too, so its first frame already brings one
    // release. ASSERT, because back() on an empty list would be undefined.
    ASSERT_EQ(policy.releases.size(), 1u);
    EXPECT_EQ(policy.releases.back(), (Keep{"shared.png", "title-hidden.png", "title.png"}));

    world.director.replaceScene(scene({"case.png", "shared.png"}, "case-hidden.png"), TransitionFade{1.0});
    world.frames(1);
    // The returned frame is not looked at; the call is made for the release that comes with it.
    policy.policy.nextFrame(world.director, kSurface);
    // Both scenes use shared.png, and the set names it once, so five names stand for six sprites.
    ASSERT_EQ(policy.releases.size(), 2u);
    EXPECT_EQ(policy.releases.back(), (Keep{"case-hidden.png", "case.png", "shared.png", "title-hidden.png", "title.png"}))
        << "while the fade runs, both screens may still draw";

    // The fade ends while no frame is drawn: the release still comes.
    world.frames(70);
    // The test relies on 70 frames outlasting the one-second fade. Without this call the title
    // pictures would be kept until some later frame was asked for.
    policy.policy.releaseUnusedPictures(world.director);
    ASSERT_EQ(policy.releases.size(), 3u);
    EXPECT_EQ(policy.releases.back(), (Keep{"case-hidden.png", "case.png", "shared.png"}));

    // Frames of the same screens release nothing more.
    world.frames(1);
    policy.policy.nextFrame(world.director, kSurface);
    policy.policy.nextFrame(world.director, kSurface);
    // Still three after two further calls: a release follows a change of scenes, not each frame.
    EXPECT_EQ(policy.releases.size(), 3u);
}

}  // namespace
}  // namespace engine
