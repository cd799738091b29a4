// The endings of a case, and the buttons that leave it.

#include "engine/actions/Action.h"
#include "engine/director/Director.h"
#include "engine/platform/Platform.h"
#include "game/case/CaseScene.h"
#include "game/common/AssetNames.h"
#include "game/common/Globals.h"
#include "game/menus/HelloWorld.h"
#include "game/menus/LevelScene.h"

namespace sleuth {

using namespace engine;

void CaseScene::Suspects_Arrest() {
    playEffect(asset::kLevelFinishSound);
    // Stored before anything else is shown: leaving from any later moment keeps the unlock.
    if (content_.completionKey) {
        KeyValueStore& store = director().platform().store();
        store.setInteger(*content_.completionKey, 1);
        store.flush();
    }
    magnifier->stopAllActions();
    matchResultSprite = placeSprite(asset::kMatchFound, 769, 154, "matchResultSprite");
    addChild(matchResultSprite, 3);
    arrestItem = placeItem(asset::kArrestButton, -245, 154, "arrestItem", [this](MenuItemImage*) { Suspects_Jail(); });
    arrestItem->runAction(MoveTo::create(0.8, design(245, 154)));
    showPopupMenu({arrestItem}, 50);
}

void CaseScene::Suspects_Jail() {
    clickedSound();
    for (Node* served : std::initializer_list<Node*>{scanPanel, matchResultSprite, magnifier, arrestItem, matchEvidenceSprite})
        served->setScale(0);
    panelBackground = placeBackground(asset::kLabBackground, "panelBackground");
    addChild(panelBackground, 3);
    matchPanel = placeSprite(content_.arrestPicture, 245, 384, "matchPanel");
    addChild(matchPanel, 3);
    arrestSprite = placeSprite(asset::kArrestStamp, -245, 384, "arrestSprite");
    addChild(arrestSprite, 3);
    arrestSprite->runAction(MoveTo::create(0.3, design(245, 384)));
    policeSprite = placeSprite(asset::kPolice, 1200, 370, "policeSprite");
    addChild(policeSprite, 3);
    policeSprite->runAction(MoveTo::create(0.8, design(661, 370)));
    playEffect(asset::kJailSound);
    scheduleOnce(&CaseScene::Congratulation, 4.5);
}

void CaseScene::Congratulation() {
    playEffect(asset::kLevelFinishSound);
    bannerSprite = placeSprite(asset::kSolvedBanner, 512, 384, "bannerSprite");
    addChild(bannerSprite, 3);
    scheduleOnce(&CaseScene::LevelCompleted, 3.5);
}

void CaseScene::LevelCompleted() {
    PopUpSound();
    bannerSprite->setScale(0);
    panelBackground = placeBackground(asset::kDim, "panelBackground");
    addChild(panelBackground, 50);
    levelCompletedSprite = placeBackground(asset::kCompletedPanel, "levelCompletedSprite");
    addChild(levelCompletedSprite, 50);
    finalScoreLabel = placeLabel("0", 35, {255, 255, 255}, 587, 387, "finalScoreLabel");
    addChild(finalScoreLabel, 50);
    finalScoreLabel->setText(std::to_string(score));
    completedContinueItem = placeItem(asset::kContinueButton, 365, 270, "completedContinueItem", [this](MenuItemImage*) { goNext(); });
    completedHomeItem = placeItem(asset::kHomeButton, 512, 270, "completedHomeItem", [this](MenuItemImage*) { goHome(); });
    completedRestartItem =
        placeItem(asset::kRestartButton, 657, 270, "completedRestartItem", [this](MenuItemImage*) { Restart(); });
    showPopupMenu({completedContinueItem, completedHomeItem, completedRestartItem}, 50);
    setTouchEnabled(false);
}

void CaseScene::Case_Fail() {
    for (Node* served : std::initializer_list<Node*>{matchPanel, scanPanel, matchResultSprite, magnifier, matchEvidenceSprite})
        served->setScale(0);
    bannerSprite = placeSprite(asset::kFailedBanner, 512, 384, "bannerSprite");
    addChild(bannerSprite, 3);
    scheduleOnce(&CaseScene::Restart, 3.5);
}

void CaseScene::GameOver() {
    // A case is never both over and solved: the search may have ended in the same second.
    unschedule(&CaseScene::Clue_found);
    PopUpSound();
    panelBackground = placeBackground(asset::kDim, "panelBackground");
    addChild(panelBackground, 50);
    gameOverSprite = placeSprite(asset::kGameOverPanel, 512, 360, "gameOverSprite");
    addChild(gameOverSprite, 50);
    finalScoreLabel = placeLabel("0", 35, {255, 0, 0}, 587, 364, "finalScoreLabel");
    addChild(finalScoreLabel, 50);
    finalScoreLabel->setText(std::to_string(score));
    popupItem1 = placeItem(asset::kHomeButton, 418, 268, "popupItem1", [this](MenuItemImage*) { goHome(); });
    popupItem2 = placeItem(asset::kRestartButton, 607, 268, "popupItem2", [this](MenuItemImage*) { Restart(); });
    showPopupMenu({popupItem1, popupItem2}, 50);
    unschedule(&CaseScene::Timer);
    setTouchEnabled(false);
}

void CaseScene::PopUpSound() { playEffect(asset::kPopUpSound); }

void CaseScene::goNext() { changeScreen(LevelScene::scene()); }

void CaseScene::goHome() {
    clickedSound();
    changeScreen(HelloWorld::scene());
}

void CaseScene::Restart() {
    clickedSound();
    changeScreen(caseScene(content_.caseNumber));
}

}  // namespace sleuth
