/*
 * Drives a running case through its settings column with simulated taps, and checks when the
 * column answers, what pausing freezes, and what the sound and home buttons do. The fixture
 * supplies the scene, the director and the recording platform, and time passes only where a test
 * waits. The column's buttons must be unfolded and given their time before a tap on them counts.
 * The pause and home popups share one popup object, so its panel picture tells which of them is
 * open.
 */
#include <gtest/gtest.h>

#include "CaseFixture.h"

namespace sleuth {
namespace {

using testing::CaseTest;
using testing::CaseWorld;

// Folding moves the buttons only up and down, so this x holds for the open and the folded
// positions.
constexpr float kColumnX = 982.33313f;

class CaseSettingsTest : public CaseTest {
protected:
    void tapSettings() { tapAt(scene()->column.settingsItem->position()); }
    // The position is read at the moment of the tap. A folded pause button stands at y 88.44 and
    // an unfolded one at 215.28, so unfold() comes first.
    void tapButton(engine::MenuItemImage* button) { tapAt(button->position()); }
    // Unfolds the column and waits until its buttons answer.
    void unfold() {
        // The settings tap is a toggle: calling this on an open column would fold it.
        tapSettings();
        wait(0.7);
    }
};

// Counted from the first tap, the second comes at 0.3 s, the pause tap at 0.6 s and the last
// settings tap at 0.7 s. Only the first and the last take effect.
TEST_F(CaseSettingsTest, ASecondSettingsTapWithinSevenTenthsOfASecondIsIgnored) {
    CaseScene* scene = this->scene();
    wait(0.6);  // the opening fold has run
    tapSettings();
    EXPECT_FALSE(scene->column.collapsed);
    // The item reports enabled at once, so isEnabled() does not tell whether a tap will be
    // answered yet.
    EXPECT_TRUE(scene->column.pauseItem->isEnabled());
    wait(0.3);
    tapSettings();
    EXPECT_FALSE(scene->column.collapsed);
    // Two taps but one click: an ignored tap is silent too.
    EXPECT_EQ(effectsPlayed("Button Tap.wav"), 1);
    wait(0.3);
    EXPECT_EQ(scene->column.homeItem->position(), (engine::Vec2{kColumnX, 150.292587f}));
    EXPECT_EQ(scene->column.pauseItem->position(), (engine::Vec2{kColumnX, 215.284363f}));
    EXPECT_EQ(scene->column.soundItem->position(), (engine::Vec2{kColumnX, 280.134277f}));
    // The buttons answer again from 0.7 s after the unfolding tap.
    tapButton(scene->column.pauseItem);
    EXPECT_FALSE(director.isPaused());
    wait(0.1);
    tapSettings();
    EXPECT_TRUE(scene->column.collapsed);
}

TEST_F(CaseSettingsTest, PauseFreezesTheCaseAndContinueGoesOnWhereItStood) {
    CaseScene* scene = this->scene();
    tapObject(1);
    unfold();
    EXPECT_FALSE(director.isPaused());
    wait(0.1);
    tapButton(scene->column.pauseItem);
    ASSERT_TRUE(director.isPaused());
    EXPECT_TRUE(scene->column.collapsed);
    EXPECT_FALSE(scene->isTouchEnabled());
    // Read after the pause, because unfold() and the short wait have already used up case time.
    const int timeLeft = scene->timeLeft;
    const engine::Vec2 thumb = scene->hud.thumb[1]->position();
    const engine::Vec2 column = scene->column.pauseItem->position();
    wait(10);
    EXPECT_EQ(scene->timeLeft, timeLeft);
    EXPECT_EQ(scene->hud.thumb[1]->position(), thumb);
    EXPECT_EQ(scene->column.pauseItem->position(), column) << "the fold stands still behind the popup";
    tapObject(2);  // the scene takes no touch behind the popup
    // tapObject counts from 1 and objectState from 0, so object 2 is entry 1.
    EXPECT_EQ(scene->objectState[1], CaseScene::kNotFound);

    tapButton(scene->popup.item1);  // continue
    EXPECT_FALSE(director.isPaused());
    EXPECT_TRUE(scene->isTouchEnabled());
    // A popup is closed by scaling its menu and panel to 0, and this happens with the tap, before
    // another frame.
    EXPECT_EQ(scene->popup.menu->scaleX(), 0.0f);
    EXPECT_EQ(scene->popup.panel->scaleX(), 0.0f);
    wait(1.0);
    // Only the second after the popup counts; the ten paused ones are not made up.
    EXPECT_EQ(scene->timeLeft, timeLeft - 1);
    EXPECT_EQ(scene->column.pauseItem->position(), (engine::Vec2{kColumnX, 88.442055f}));
}

TEST_F(CaseSettingsTest, TheSoundSwitchesOffAndOnWithoutAClick) {
    CaseScene* scene = this->scene();
    unfold();
    // Drops the records of the unfolding, so the lists below hold only what the sound button
    // causes.
    platform.clearRecords();
    tapButton(scene->column.soundItem);
    EXPECT_EQ(MUSIC, 0);
    EXPECT_EQ(scene->column.soundItem->normalImage()->file(), "sound_off.png");
    EXPECT_EQ(scene->column.soundItem->selectedImage()->file(), "sound_on.png") << "only the normal picture changes";
    EXPECT_EQ(calls("effects"), std::vector<std::string>{"stop"});
    EXPECT_EQ(calls("music"), std::vector<std::string>{"stop"});
    tapObject(1);
    tapDesign(300, 300);
    EXPECT_TRUE(calls("effect").empty()) << "silent from now on";

    platform.clearRecords();
    tapButton(scene->column.soundItem);
    EXPECT_EQ(MUSIC, 1);
    EXPECT_EQ(scene->column.soundItem->normalImage()->file(), "sound_on.png");
    EXPECT_EQ(calls("effects"), std::vector<std::string>{"resume"});
    EXPECT_EQ(calls("music"), (std::vector<std::string>{"resume", "play BGM.wav true"}));
    EXPECT_TRUE(calls("effect").empty());

    // Off again, then another case: its sound button shows off.
    tapButton(scene->column.soundItem);
    // MUSIC is 0 again here and outlives the scene, which is how the next case knows to show the
    // off picture.
    director.replaceScene(caseScene(3));
    frames(1);
    // The local pointer belongs to the case just replaced, so the scene is fetched anew.
    EXPECT_EQ(this->scene()->column.soundItem->normalImage()->file(), "sound_off.png");
    // Puts the global back so that the 0 does not outlast this test.
    MUSIC = 1;
}

TEST_F(CaseSettingsTest, HomeThenNoReturnsToTheCaseAndHomeThenYesLeavesIt) {
    CaseScene* scene = this->scene();
    unfold();
    tapButton(scene->column.homeItem);
    ASSERT_TRUE(director.isPaused());
    EXPECT_EQ(scene->popup.panel->file(), "home_popup.png");
    tapButton(scene->popup.item2);  // no
    EXPECT_FALSE(director.isPaused());
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(scene->column.collapsed);
    tapObject(1);
    EXPECT_EQ(scene->score, 10);

    // Gives the fold time to run before the column is opened a second time.
    wait(0.5);
    unfold();
    tapButton(scene->column.homeItem);
    platform.clearRecords();
    tapButton(scene->popup.item1);  // yes
    EXPECT_FALSE(director.isPaused());
    // The change of screen is carried out with the next frame, not inside the tap.
    frames(1);
    EXPECT_EQ(calls("scene"), std::vector<std::string>{"HelloWorld fade"});
    EXPECT_TRUE(platform.recordsOf("store").empty());
}

TEST_F(CaseSettingsTest, TheGameOverPanelStaysOverWhenAPauseOverItCloses) {
    CaseScene* scene = this->scene();
    // The case lasts 120 s, so one second later the game-over panel is up.
    until(121);
    ASSERT_NE(scene->ending.gameOverSprite, nullptr);
    unfold();  // the settings column is still live on the game-over panel
    tapButton(scene->column.pauseItem);
    ASSERT_TRUE(director.isPaused());
    tapButton(scene->popup.item1);
    EXPECT_FALSE(director.isPaused());
    EXPECT_FALSE(scene->isTouchEnabled()) << "the search must not start again behind the panel";
    tapObject(1);
    EXPECT_EQ(scene->score, 0);
    EXPECT_EQ(scene->objectState[0], CaseScene::kNotFound);
}

TEST_F(CaseSettingsTest, ASettingsTapWhileAPopupIsOpenUnfoldsOnlyAfterItCloses) {
    CaseScene* scene = this->scene();
    unfold();
    tapButton(scene->column.pauseItem);
    wait(1.0);
    tapSettings();  // behind the popup: counts as unfolded, its buttons answer nothing yet
    EXPECT_FALSE(scene->column.collapsed);
    EXPECT_TRUE(scene->column.homeItem->isEnabled());
    // Taken after the settings tap: the state has flipped to unfolded, but the buttons have not
    // moved.
    const engine::Vec2 folded = scene->column.homeItem->position();
    wait(2.0);
    EXPECT_EQ(scene->column.homeItem->position(), folded);
    tapButton(scene->column.homeItem);
    EXPECT_EQ(scene->popup.panel->file(), "pause_bg.png") << "no second popup opens";
    tapButton(scene->popup.item1);
    wait(0.7);
    EXPECT_EQ(scene->column.homeItem->position(), (engine::Vec2{kColumnX, 150.292587f}));
}

TEST(CaseBackKey, BehindAPopupItResumesAndLeavesAtOnce) {
    CaseWorld world;
    CaseScene* scene = world.scene();
    world.tapAt(scene->column.settingsItem->position());
    world.wait(0.7);
    world.tapAt(scene->column.pauseItem->position());
    ASSERT_TRUE(world.director.isPaused());
    world.director.backKey();
    EXPECT_FALSE(world.director.isPaused());
    world.frames(1);
    // "none" stands where leaving through the home popup records "fade": the back key changes the
    // screen without one.
    EXPECT_EQ(world.calls("scene").back(), "LevelScene none");
}

}  // namespace
}  // namespace sleuth
