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
#include "game/common/AssetNames.h"
#include "game/common/Globals.h"
#include "game/menus/HelloWorld.h"

namespace sleuth {

using namespace engine;

namespace {

constexpr double kSettingsQuietSeconds = 0.7;

}  // namespace

void CaseScene::settings_Action(MenuItemImage* item) {
    if (!settingsTapEnabled) return;  // dropped without any feedback
    switch (item->tag()) {
        case kSettingsTag:
            settingsTapEnabled = false;
            scheduleOnce(&CaseScene::TouchSet, kSettingsQuietSeconds);
            clickedSound();
            if (settingsCollapsed) {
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
            if (MUSIC == 1) {
                soundItem->setNormalImage(Sprite::create(asset::kSoundOffButton));
                MUSIC = 0;
                audio.stopAllEffects();
                audio.stopMusic();
            } else {
                soundItem->setNormalImage(Sprite::create(asset::kSoundOnButton));
                MUSIC = 1;
                audio.resumeAllEffects();
                audio.resumeMusic();
                audio.playMusic(asset::kMusic, true);
            }
            break;
        }
        default: break;
    }
}

void CaseScene::TouchSet() { settingsTapEnabled = true; }

void CaseScene::unfoldColumn() {
    settingsItem->runAction(RotateBy::create(kFoldSeconds, 180));
    MenuItemImage* buttons[3] = {homeItem, pauseItem, soundItem};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->runAction(Spawn::create({MoveTo::create(kFoldSeconds, design(kColumnX, kUnfoldedY[i])),
                                             RotateBy::create(kFoldSeconds, 360)}));
        buttons[i]->setEnabled(true);
    }
    settingsCollapsed = false;
}

void CaseScene::foldColumn() {
    settingsItem->runAction(RotateBy::create(kFoldSeconds, -180));
    for (MenuItemImage* button : {homeItem, pauseItem, soundItem}) {
        button->runAction(Spawn::create({MoveTo::create(kFoldSeconds, design(kColumnX, kFoldedY)),
                                         RotateBy::create(kFoldSeconds, -360)}));
        button->setEnabled(false);
    }
    settingsCollapsed = true;
}

void CaseScene::Action() { foldColumn(); }

void CaseScene::openPopup(const std::string& panel, std::initializer_list<MenuItemImage*> buttons) {
    popupBackground = placeBackground(asset::kDim, "popupBackground");
    addChild(popupBackground, 3);
    popupPanel = placeSprite(panel, 512, 384, "popupPanel");
    addChild(popupPanel, 3);
    showPopupMenu(buttons, 50);
    director().pause();
    touchEnabledBeforePopup_ = isTouchEnabled();
    setTouchEnabled(false);
}

void CaseScene::closePopup() {
    clickedSound();
    director().resume();
    popupBackground->setScale(0);
    popupPanel->setScale(0);
    popupMenu->setScale(0);
    setTouchEnabled(touchEnabledBeforePopup_);
}

void CaseScene::Pause() {
    popupItem1 = placeItem(asset::kContinueButton, 512, 268, "popupItem1", [this](MenuItemImage*) { ResumeBtnClicked(); });
    openPopup(asset::kPausePanel, {popupItem1});
}

void CaseScene::Home_popup() {
    popupItem1 = placeItem(asset::kYesButton, 418, 268, "popupItem1", [this](MenuItemImage*) { clicked_Yes(); });
    popupItem2 = placeItem(asset::kNoButton, 607, 268, "popupItem2", [this](MenuItemImage*) { clicked_No(); });
    openPopup(asset::kLeavePanel, {popupItem1, popupItem2});
}

void CaseScene::ResumeBtnClicked() { closePopup(); }

void CaseScene::clicked_No() { closePopup(); }

void CaseScene::clicked_Yes() {
    clickedSound();
    director().resume();
    changeScreen(HelloWorld::scene());
}

}  // namespace sleuth
