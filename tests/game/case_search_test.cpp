/*
 * Taps objects, empty spots and edges of a case's picture and checks the score, the thumbnails,
 * the sounds and the step from round 1 to round 2. A find brings 10 points and a miss costs 5.
 * Objects 1 to 4 belong to round 1 and 5 to 8 to round 2, which opens 2.5 s after the fourth find,
 * so the tests have to wait that long before tapping the later ones. Taps take effect at once,
 * while fades and moves need further frames, and several checks depend on that difference.
 */
#include <gtest/gtest.h>

#include "CaseFixture.h"
#include "engine/particles/ParticleSystem.h"

namespace sleuth {
namespace {

using testing::CaseTest;
using testing::CaseWorld;

TEST(CaseSearch, AFullSearchWithoutMissesScores80AndShowsThePanelOneSecondLater) {
    // The second window stretches the axes unequally, by 1.25 and 0.9375, so a position scaled by
    // the wrong factor shows up.
    for (engine::Size window : {engine::Size{1024, 768}, engine::Size{1280, 720}}) {
        SCOPED_TRACE(::testing::Message() << window.width << "x" << window.height);
        CaseWorld world(1, window);
        CaseScene* scene = world.scene();
        world.findAll();
        EXPECT_EQ(scene->score, 80);
        EXPECT_EQ(scene->hud.scoreLabel->text(), "80");
        EXPECT_EQ(world.effectsPlayed("Button Tap.wav"), 8);
        EXPECT_EQ(world.effectsPlayed("Correct_tap.mp3"), 8);
        for (int k = 0; k < kObjectCount; ++k) {
            EXPECT_EQ(scene->objectState[k], CaseScene::kFound);
            // The first four thumbnails are gone since round 2 took over the strip; the last four
            // are only dimmed by their finds.
            EXPECT_EQ(scene->hud.thumb[k]->opacity(), k < 4 ? 0 : 80) << "thumb " << k + 1;
            EXPECT_GT(scene->hud.object[k]->position().x, 10000.0f) << "moved out of reach";
        }
        // The last find was one frame ago: the panel comes 1 s after it.
        world.wait(0.95);
        // One frame and 0.95 s stay just under the panel's delay of 1 s; the 0.05 s that follow go
        // past it.
        EXPECT_EQ(scene->lineUp.evidencePanelItem, nullptr);
        world.wait(0.05);
        ASSERT_NE(scene->lineUp.evidencePanelItem, nullptr);
        EXPECT_EQ(scene->lineUp.evidencePanelItem->normalImage()->file(), "level-1-evidence-panel.png");
        // At its picture's own size, at the design centre.
        EXPECT_EQ(scene->lineUp.evidencePanelItem->scaleX(), 1.0f);
        EXPECT_EQ(scene->lineUp.evidencePanelItem->position(), (engine::Vec2{512 * scene->scaleX, 384 * scene->scaleY}));
        EXPECT_EQ(scene->popup.menu->zOrder(), 50);
        EXPECT_FALSE(scene->isTouchEnabled());
        EXPECT_EQ(scene->column.settingsItem->scaleX(), 0.0f);
        // The clock stopped where it stood; taps on the scene cost nothing now.
        const int timeLeft = scene->timeLeft;
        // With the search over, neither a tap where an object was nor one on an empty spot may
        // change the score, and the 5 s wait would show a clock still running.
        world.tapObject(1);
        world.tapDesign(300, 300);
        world.wait(5.0);
        EXPECT_EQ(scene->timeLeft, timeLeft);
        EXPECT_EQ(scene->score, 80);
    }
}

TEST_F(CaseTest, MissesCostFiveEachWithoutALowerBound) {
    CaseScene* scene = this->scene();
    tapDesign(300, 300);
    EXPECT_EQ(scene->hud.scoreLabel->text(), "-5");
    EXPECT_EQ(scene->hud.minusScoreLabel->text(), "-5");
    EXPECT_EQ(scene->hud.minusScoreLabel->color(), (engine::Color3{255, 0, 0}));
    const engine::Vec2 start = scene->hud.minusScoreLabel->position();
    EXPECT_EQ(start, (engine::Vec2{300, 300}));
    tapDesign(310, 320);
    EXPECT_EQ(scene->score, -10);
    EXPECT_EQ(effectsPlayed("Wrong_tap.wav"), 2);
    EXPECT_EQ(effectsPlayed("Button Tap.wav"), 0);
    int logged = 0;
    // The comparison adds 1 for a matching line and 0 for others, such as the line logged at each
    // touch end.
    for (const std::string& line : calls("log")) logged += line == "faluse no objects found";
    EXPECT_EQ(logged, 2);
    wait(0.5);
    frames(1);
    // The label floats up 50 units in half a second from the second miss: 320 + 50 = 370.
    EXPECT_EQ(scene->hud.minusScoreLabel->position(), (engine::Vec2{310, 370}));
    EXPECT_EQ(scene->hud.minusScoreLabel->opacity(), 0);  // vanished as it arrived
}

TEST_F(CaseTest, TapsOnTheStripOrTheWindowsEdgesAreIgnored) {
    CaseScene* scene = this->scene();
    // The strip reaches up to y = 123, which covers the first and last points; the other three lie
    // exactly on the left, right and top edges.
    for (engine::Vec2 point : {engine::Vec2{300, 123}, engine::Vec2{0, 300}, engine::Vec2{1024, 300},
                               engine::Vec2{300, 768}, engine::Vec2{500, 60}}) {
        tapAt(point);
    }
    EXPECT_EQ(scene->score, 0);
    EXPECT_TRUE(calls("effect").empty());
    tapAt({300, 124});  // just inside
    EXPECT_EQ(scene->score, -5);
}

TEST_F(CaseTest, ObjectsOfRoundTwoAreMissesUntilItOpens) {
    CaseScene* scene = this->scene();
    tapObject(6);
    EXPECT_EQ(scene->score, -5);
    EXPECT_EQ(scene->objectState[5], CaseScene::kNotFound);
    for (int k = 1; k <= 4; ++k) tapObject(k);
    // The early tap on object 6 cost 5 and the four finds brought 40: -5 + 40 = 35.
    EXPECT_EQ(scene->score, 35);
    EXPECT_EQ(scene->foundInRound1, 4);
    // The 2.5 s between the rounds: everything is a miss, round 2's objects too.
    wait(2.4);
    tapObject(5);
    tapObject(2);  // where a found object was
    // Both taps in the pause count as misses, so 35 - 10 = 25. The find of object 6 further down
    // brings it back to 35.
    EXPECT_EQ(scene->score, 25);
    EXPECT_EQ(effectsPlayed("fire.mp3"), 0);
    wait(0.1);
    // The counter doubles as the state of the search: once round 2 opens it holds this marker and
    // no longer a number of finds.
    EXPECT_EQ(scene->foundInRound1, CaseScene::kRoundTwoOpen);
    EXPECT_EQ(effectsPlayed("fire.mp3"), 1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(scene->hud.thumb[k]->opacity(), 0);
    for (int k = 4; k < 8; ++k) EXPECT_EQ(scene->hud.thumb[k]->opacity(), 255);
    wait(1.0);
    for (int k = 4; k < 8; ++k) EXPECT_FLOAT_EQ(scene->hud.thumb[k]->position().y, 31.0f) << "thumb " << k + 1;
    tapObject(6);
    EXPECT_EQ(scene->score, 35);
    EXPECT_EQ(scene->objectState[5], CaseScene::kFound);
}

TEST_F(CaseTest, TheNewEvidenceBadgeFlashesWhenObjectEightIsFound) {
    CaseScene* scene = this->scene();
    for (int k = 1; k <= 4; ++k) tapObject(k);
    wait(2.6);
    tapObject(8);  // the first find of round 2
    ASSERT_NE(scene->lineUp.newEvidenceSprite, nullptr);
    EXPECT_EQ(scene->lineUp.newEvidenceSprite->zOrder(), 3);
    EXPECT_EQ(scene->lineUp.newEvidenceSprite->position(), (engine::Vec2{170, 291}));
    wait(1.0);
    // The badge is still being scaled at this moment, so the value depends slightly on where the
    // frame falls; half a second later it is exactly 0.
    EXPECT_NEAR(scene->lineUp.newEvidenceSprite->scaleX(), 1.1f, 0.02f);
    wait(0.5);
    EXPECT_EQ(scene->lineUp.newEvidenceSprite->scaleX(), 0.0f);
}

TEST_F(CaseTest, ASecondFingerOnAnObjectJustFoundIsNoSecondFind) {
    CaseScene* scene = this->scene();
    const engine::Vec2 at = scene->content().objectPositions[0];
    // Touches carry view coordinates with y down, so the object's design height is turned over:
    // 768 - y.
    const engine::Touch first{1, {at.x, 768 - at.y}};
    const engine::Touch second{2, {at.x, 768 - at.y}};
    director.touchesBegan({first});
    director.touchesBegan({second});  // before the found-animation moves the object away
    EXPECT_EQ(scene->foundInRound1, 1);
    // The first finger finds the object for 10 points and the second counts as a miss for 5, which
    // leaves 5. A second find would have made 20.
    EXPECT_EQ(scene->score, 5);
    EXPECT_EQ(effectsPlayed("Correct_tap.mp3"), 1);
}

TEST_F(CaseTest, AFoundObjectVanishesAtOnceAndItsThumbnailDimsUnderABurst) {
    CaseScene* scene = this->scene();
    wait(1.0);  // the thumbnails have risen
    // No frame has run after this tap, so the checks up to frames(1) see only what the touch
    // handler itself did.
    tapObject(3);
    // The floater starts where the finger touched.
    EXPECT_EQ(scene->hud.plusScoreLabel->position(), (engine::Vec2{774, 156}));
    EXPECT_EQ(scene->hud.plusScoreLabel->text(), "+10");
    EXPECT_EQ(scene->hud.object[2]->opacity(), 255) << "its fade runs with the frame's actions";
    frames(1);
    EXPECT_EQ(scene->hud.object[2]->opacity(), 0);
    EXPECT_EQ(scene->hud.thumb[2]->opacity(), 80);
    // The effect is looked up by the object's number, 3, while the arrays count from 0. The cast
    // gives null for a child of another type, which the next check catches.
    auto* burst = dynamic_cast<engine::ParticleSystem*>(scene->childByName("burst3"));
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->file(), "right.plist");
    EXPECT_EQ(burst->position(), scene->hud.thumb[2]->position());
}

}  // namespace
}  // namespace sleuth
