// The settings column at the right edge, and the pause and leave-case popups.
//
//   | button   | tag  | a tap (only while settingsTapEnabled)                          |
//   |----------|------|----------------------------------------------------------------|
//   | settings | 1001 | click; folds or unfolds the column; no taps for 0.7 s          |
//   | home     | 1002 | click; folds the column; the leave-case popup                  |
//   | pause    | 1003 | click; folds the column; the pause popup                       |
//   | sound    | 1004 | the sound off or on, without a click                           |
//
// A popup pauses the engine and switches the layer's touch input off; its menu stays live,
// and so does the settings column.

#include "engine/actions/Action.h"
#include "engine/director/Director.h"
#include "engine/platform/Platform.h"
#include "game/case/CaseScene.h"
#include "game/case/SettingsColumn.h"
#include "game/common/Globals.h"
#include "game/content/AssetNames.h"
#include "game/menus/HelloWorld.h"

namespace sleuth {

using namespace engine;

namespace {

// Handles taps on the settings column and runs the two popups it can open. settings_Action picks
// the response by the item's tag; home and pause fold the column first, then build their buttons
// and hand them to openPopup. That call pauses the director and saves the layer's touch state,
// which closePopup puts back. Leaving the case skips closePopup and only resumes the director
// before the screen changes.
constexpr double kSettingsQuietSeconds = 0.7;

}  // namespace

void CaseScene::settings_Action(MenuItemImage* item) {
    if (!column.tapEnabled) return;  // dropped without any feedback
    switch (item->tag()) {
        case kSettingsTag:
            // The quiet time of 0.7 s outlasts the 0.5 s fold, so a second tap cannot start the
            // opposite moves and turns while the first are still running.
            column.tapEnabled = false;
            scheduleOnce(&CaseScene::TouchSet, kSettingsQuietSeconds);
            clickedSound();
            if (column.collapsed) {
                unfoldColumn();
            } else {
                foldColumn();
            }
            break;
        case kHomeTag:
            clickedSound();
            Action();
            Home_popup();
            break;
        case kPauseTag:
            clickedSound();
            Action();
            Pause();
            break;
        case kSoundTag: {
            Audio& audio = director().platform().audio();
            // Any value other than 1 counts as off. Unlike a spent hint, the choice is not written
            // to the store here.
            if (MUSIC == 1) {
                column.soundItem->setNormalImage(Sprite::create(asset::kSoundOffButton));
                MUSIC = 0;
                audio.stopAllEffects();
                audio.stopMusic();
            } else {
                column.soundItem->setNormalImage(Sprite::create(asset::kSoundOnButton));
                MUSIC = 1;
                audio.resumeAllEffects();
                audio.resumeMusic();
                // Switching off stopped the music instead of pausing it, so the track is started
                // anew.
                audio.playMusic(asset::kMusic, true);
            }
            break;
        }
        default: break;
    }
}

void CaseScene::TouchSet() { column.tapEnabled = true; }

void CaseScene::unfoldColumn() {
    column.settingsItem->runAction(RotateBy::create(kFoldSeconds, 180));
    MenuItemImage* buttons[3] = {column.homeItem, column.pauseItem, column.soundItem};
    // Positions go by index, so the order of buttons must match kUnfoldedY: pause, at index 1,
    // moves to y 215.28. Each button makes a full turn and ends upright.
    for (int i = 0; i < 3; ++i) {
        buttons[i]->runAction(Spawn::create({MoveTo::create(kFoldSeconds, design(kColumnX, kUnfoldedY[i])),
                                             RotateBy::create(kFoldSeconds, 360)}));
        buttons[i]->setEnabled(true);
    }
    column.collapsed = false;
}

// The turn of -180 undoes the 180 of unfoldColumn. It is relative and does not look at
// column.collapsed, so each call adds another half turn.
void CaseScene::foldColumn() {
    column.settingsItem->runAction(RotateBy::create(kFoldSeconds, -180));
    for (MenuItemImage* button : {column.homeItem, column.pauseItem, column.soundItem}) {
        button->runAction(Spawn::create({MoveTo::create(kFoldSeconds, design(kColumnX, kFoldedY)),
                                         RotateBy::create(kFoldSeconds, -360)}));
        // Disabled as soon as the fold starts, since all three end up at the settings button's own
        // place.
        button->setEnabled(false);
    }
    column.collapsed = true;
}

void CaseScene::Action() { foldColumn(); }

void CaseScene::openPopup(const std::string& panel, std::initializer_list<MenuItemImage*> buttons) {
    popup.background = placeBackground(asset::kDim, "popupBackground");
    addChild(popup.background, 3);
    popup.panel = placeSprite(panel, 512, 384, "popupPanel");
    addChild(popup.panel, 3);
    showPopupMenu(buttons, 50);
    director().pause();
    // Read before touch is switched off, or closePopup would restore the off state and the search
    // would stay dead.
    touchEnabledBeforePopup_ = isTouchEnabled();
    setTouchEnabled(false);
}

void CaseScene::closePopup() {
    clickedSound();
    director().resume();
    popup.background->setScale(0);
    popup.panel->setScale(0);
    popup.menu->setScale(0);
    setTouchEnabled(touchEnabledBeforePopup_);
}

void CaseScene::Pause() {
    popup.item1 = placeItem(asset::kContinueButton, 512, 268, "popupItem1", [this](MenuItemImage*) { ResumeBtnClicked(); });
    openPopup(asset::kPausePanel, {popup.item1});
}

void CaseScene::Home_popup() {
    popup.item1 = placeItem(asset::kYesButton, 418, 268, "popupItem1", [this](MenuItemImage*) { clicked_Yes(); });
    popup.item2 = placeItem(asset::kNoButton, 607, 268, "popupItem2", [this](MenuItemImage*) { clicked_No(); });
    openPopup(asset::kLeavePanel, {popup.item1, popup.item2});
}

void CaseScene::ResumeBtnClicked() { closePopup(); }

void CaseScene::clicked_No() { closePopup(); }

// The pause belongs to the director, not to this scene, so it has to be lifted before the next
// screen is shown.
void CaseScene::clicked_Yes() {
    clickedSound();
    director().resume();
    changeScreen(HelloWorld::scene());
}

}  // namespace sleuth
