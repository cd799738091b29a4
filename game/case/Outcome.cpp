// The endings of a case and the buttons that leave it.

#include "engine/director/Director.h"
#include "engine/platform/Platform.h"
#include "game/case/CaseScene.h"
#include "game/common/Globals.h"
#include "game/menus/HelloWorld.h"

namespace sleuth {

using namespace engine;

void CaseScene::GameOver() {
    // A case is never both over and solved: the search may have ended in the same second.
    unschedule(&CaseScene::Clue_found);
    PopUpSound();
    panelBackground = placeBackground("popup_bg.png", "panelBackground");
    addChild(panelBackground, 50);
    gameOverSprite = placeSprite("Game-over.png", 512, 360, "gameOverSprite");
    addChild(gameOverSprite, 50);
    finalScoreLabel = placeLabel("0", 35, {255, 0, 0}, 587, 364, "finalScoreLabel");
    addChild(finalScoreLabel, 50);
    finalScoreLabel->setText(std::to_string(score));
    popupItem1 = placeItem("home_btn.png", 418, 268, "popupItem1", [this](MenuItemImage*) { goHome(); });
    popupItem2 = placeItem("restart.png", 607, 268, "popupItem2", [this](MenuItemImage*) { Restart(); });
    showPopupMenu({popupItem1, popupItem2}, 50);
    unschedule(&CaseScene::Timer);
    setTouchEnabled(false);
}

void CaseScene::PopUpSound() { playEffect("PopUp.mp3"); }

void CaseScene::goHome() {
    clickedSound();
    changeScreen(HelloWorld::scene());
}

void CaseScene::Restart() {
    clickedSound();
    changeScreen(caseScene(content_.caseNumber));
}

}  // namespace sleuth
