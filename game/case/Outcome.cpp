// The endings of a case, and the buttons that leave it.

#include "engine/actions/Action.h"
#include "engine/director/Director.h"
#include "engine/platform/Platform.h"
#include "game/case/CaseScene.h"
#include "game/common/Globals.h"
#include "game/content/AssetNames.h"
#include "game/menus/HelloWorld.h"
#include "game/menus/LevelScene.h"

namespace sleuth {

using namespace engine;

// Plays a case out from the scan's result to the next screen. After a match, Suspects_Arrest
// offers the arrest button, whose tap starts Suspects_Jail; scheduled calls then lead through
// Congratulation to LevelCompleted. A failed match passes through Case_Fail to Restart, and a
// clock at 0 ends in GameOver. Nodes that have served are scaled to 0, not removed, and the ways
// out end in changeScreen.
void CaseScene::Suspects_Arrest() {
    playEffect(asset::kLevelFinishSound);
    // Stored before anything else is shown: leaving from any later moment keeps the unlock.
    if (content_.completionKey) {
        KeyValueStore& store = director().platform().store();
        store.setInteger(*content_.completionKey, 1);
        store.flush();
    }
    // The sweep started in scan() repeats forever, so it has to be stopped here.
    lineUp.magnifier->stopAllActions();
    lineUp.matchResultSprite = placeSprite(asset::kMatchFound, 769, 154, "matchResultSprite");
    addChild(lineUp.matchResultSprite, 3);
    ending.arrestItem = placeItem(asset::kArrestButton, -245, 154, "arrestItem", [this](MenuItemImage*) { Suspects_Jail(); });
    ending.arrestItem->runAction(MoveTo::create(0.8, design(245, 154)));
    showPopupMenu({ending.arrestItem}, 50);
}

// The old match panel is not shrunk with the rest: lineUp.matchPanel is pointed at the arrest
// picture, and the new background, added later at the same z-order, is drawn over the old panel.
void CaseScene::Suspects_Jail() {
    clickedSound();
    for (Node* served : std::initializer_list<Node*>{lineUp.scanPanel, lineUp.matchResultSprite, lineUp.magnifier, ending.arrestItem, lineUp.matchEvidenceSprite})
        served->setScale(0);
    panelBackground = placeBackground(asset::kLabBackground, "panelBackground");
    addChild(panelBackground, 3);
    lineUp.matchPanel = placeSprite(content_.arrestPicture, 245, 384, "matchPanel");
    addChild(lineUp.matchPanel, 3);
    ending.arrestSprite = placeSprite(asset::kArrestStamp, -245, 384, "arrestSprite");
    addChild(ending.arrestSprite, 3);
    ending.arrestSprite->runAction(MoveTo::create(0.3, design(245, 384)));
    ending.policeSprite = placeSprite(asset::kPolice, 1200, 370, "policeSprite");
    addChild(ending.policeSprite, 3);
    ending.policeSprite->runAction(MoveTo::create(0.8, design(661, 370)));
    playEffect(asset::kJailSound);
    // The stamp arrives after 0.3 s and the police after 0.8 s, which leaves the full picture
    // standing for 3.7 s.
    scheduleOnce(&CaseScene::Congratulation, 4.5);
}

void CaseScene::Congratulation() {
    playEffect(asset::kLevelFinishSound);
    ending.bannerSprite = placeSprite(asset::kSolvedBanner, 512, 384, "bannerSprite");
    addChild(ending.bannerSprite, 3);
    scheduleOnce(&CaseScene::LevelCompleted, 3.5);
}

void CaseScene::LevelCompleted() {
    PopUpSound();
    ending.bannerSprite->setScale(0);
    panelBackground = placeBackground(asset::kDim, "panelBackground");
    addChild(panelBackground, 50);
    ending.levelCompletedSprite = placeBackground(asset::kCompletedPanel, "levelCompletedSprite");
    addChild(ending.levelCompletedSprite, 50);
    ending.finalScoreLabel = placeLabel("0", 35, {255, 255, 255}, 587, 387, "finalScoreLabel");
    addChild(ending.finalScoreLabel, 50);
    ending.finalScoreLabel->setText(std::to_string(score));
    ending.completedContinueItem = placeItem(asset::kContinueButton, 365, 270, "completedContinueItem", [this](MenuItemImage*) { goNext(); });
    ending.completedHomeItem = placeItem(asset::kHomeButton, 512, 270, "completedHomeItem", [this](MenuItemImage*) { goHome(); });
    ending.completedRestartItem =
        placeItem(asset::kRestartButton, 657, 270, "completedRestartItem", [this](MenuItemImage*) { Restart(); });
    showPopupMenu({ending.completedContinueItem, ending.completedHomeItem, ending.completedRestartItem}, 50);
    setTouchEnabled(false);
}

// After a wrong pick come 4.5 s of scan, 3.5 s of the no-match result and 3.5 s of this banner, so
// the case restarts 11.5 s after the tap.
void CaseScene::Case_Fail() {
    for (Node* served : std::initializer_list<Node*>{lineUp.matchPanel, lineUp.scanPanel, lineUp.matchResultSprite, lineUp.magnifier, lineUp.matchEvidenceSprite})
        served->setScale(0);
    ending.bannerSprite = placeSprite(asset::kFailedBanner, 512, 384, "bannerSprite");
    addChild(ending.bannerSprite, 3);
    scheduleOnce(&CaseScene::Restart, 3.5);
}

// Runs 1 s after the clock reaches 0, as Clue_found runs 1 s after the last find, and each cancels
// the other. With the last find half a second before 0, Clue_found comes first and the case goes
// on to the line-up.
void CaseScene::GameOver() {
    // A case is never both over and solved: the search may have ended in the same second.
    unschedule(&CaseScene::Clue_found);
    PopUpSound();
    panelBackground = placeBackground(asset::kDim, "panelBackground");
    addChild(panelBackground, 50);
    ending.gameOverSprite = placeSprite(asset::kGameOverPanel, 512, 360, "gameOverSprite");
    addChild(ending.gameOverSprite, 50);
    ending.finalScoreLabel = placeLabel("0", 35, {255, 0, 0}, 587, 364, "finalScoreLabel");
    addChild(ending.finalScoreLabel, 50);
    ending.finalScoreLabel->setText(std::to_string(score));
    popup.item1 = placeItem(asset::kHomeButton, 418, 268, "popupItem1", [this](MenuItemImage*) { goHome(); });
    popup.item2 = placeItem(asset::kRestartButton, 607, 268, "popupItem2", [this](MenuItemImage*) { Restart(); });
    showPopupMenu({popup.item1, popup.item2}, 50);
    // Timer asks for GameOver on each tick at 0, so if it kept running a second panel would
    // follow.
    unschedule(&CaseScene::Timer);
    setTouchEnabled(false);
}

void CaseScene::PopUpSound() { playEffect(asset::kPopUpSound); }

// Leads to LevelScene, not straight into the next case, and plays no click itself.
void CaseScene::goNext() { changeScreen(LevelScene::scene()); }

void CaseScene::goHome() {
    clickedSound();
    changeScreen(HelloWorld::scene());
}

// Case_Fail schedules this too, so the click can sound without a tap.
void CaseScene::Restart() {
    clickedSound();
    changeScreen(caseScene(content_.caseNumber));
}

}  // namespace sleuth
