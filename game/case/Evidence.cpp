// The end of the search: the new-evidence badge, the evidence panel, the line-up.

#include "engine/actions/Action.h"
#include "game/case/CaseScene.h"

namespace sleuth {

using namespace engine;

void CaseScene::Avidance() {
    const Vec2 at = content_.newEvidenceBadgePosition;
    newEvidenceSprite = placeSprite("new_evidence.png", at.x, at.y, "newEvidenceSprite");
    newEvidenceSprite->setScaleX(0);
    newEvidenceSprite->setScaleY(0);
    addChild(newEvidenceSprite, 3);
    // A tenth above the mean screen scale: the 32-bit sum, the product in double precision.
    const float peak = static_cast<float>((scaleX + scaleY) * 1.1 * 0.5);
    newEvidenceSprite->runAction(Sequence::create({ScaleTo::create(1.0, peak), ScaleTo::create(0.5, 0.0f)}));
}

void CaseScene::Clue_found() {
    // A case is never both solved and over: the clock may have run out in the same second.
    unschedule(&CaseScene::GameOver);
    clickedSound();
    evidencePanelItem = placeItem(content_.evidencePanelImage, 512, 384, "evidencePanelItem",
                                  [this](MenuItemImage*) { Suspects(); });
    showPopupMenu({evidencePanelItem}, 50);
    unschedule(&CaseScene::Timer);
    setTouchEnabled(false);
    for (MenuItemImage* button : {settingsItem, homeItem, pauseItem, soundItem}) button->setScale(0);
}

void CaseScene::Suspects() {}

}  // namespace sleuth
