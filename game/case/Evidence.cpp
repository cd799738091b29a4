// From the end of the search to the verdict: the new-evidence badge, the evidence panel,
// the line-up and the scan of the chosen suspect.

#include "engine/actions/Action.h"
#include "game/case/CaseScene.h"
#include "game/content/AssetNames.h"

namespace sleuth {

using namespace engine;

namespace {
// Line-up slots, design: each portrait swings in from beyond its edge.
constexpr float kLeftSlotX = 245.0f;
constexpr float kRightSlotX = 777.0f;
constexpr float kSlotY = 384.0f;
constexpr float kOffscreenX = 1500.0f;
}  // namespace

void CaseScene::Avidance() {
    const Vec2 at = content_.newEvidenceBadgePosition;
    lineUp.newEvidenceSprite = placeSprite(asset::kNewEvidenceBadge, at.x, at.y, "newEvidenceSprite");
    lineUp.newEvidenceSprite->setScaleX(0);
    lineUp.newEvidenceSprite->setScaleY(0);
    addChild(lineUp.newEvidenceSprite, 3);
    // A tenth above the mean screen scale: the 32-bit sum, the product in double precision.
    const float peak = static_cast<float>((scaleX + scaleY) * 1.1 * 0.5);
    lineUp.newEvidenceSprite->runAction(Sequence::create({ScaleTo::create(1.0, peak), ScaleTo::create(0.5, 0.0f)}));
}

void CaseScene::Clue_found() {
    // A case is never both solved and over: the clock may have run out in the same second.
    unschedule(&CaseScene::GameOver);
    clickedSound();
    lineUp.evidencePanelItem = placeItem(content_.evidencePanelImage, 512, 384, "evidencePanelItem",
                                  [this](MenuItemImage*) { Suspects(); });
    showPopupMenu({lineUp.evidencePanelItem}, 50);
    unschedule(&CaseScene::Timer);
    setTouchEnabled(false);
    for (MenuItemImage* button : {column.settingsItem, column.homeItem, column.pauseItem, column.soundItem}) button->setScale(0);
}

void CaseScene::Suspects() {
    // The panel answers one tap: a second one while it shrinks would bring a second line-up
    // over the first.
    lineUp.evidencePanelItem->setEnabled(false);
    lineUp.evidencePanelItem->runAction(ScaleTo::create(0.8, 0.0f));

    lineUp.criminalItem = placeItem(content_.criminalImage, 0, kSlotY, "criminalItem", [this](MenuItemImage*) { Suspects_Found(); });
    lineUp.suspectItem = placeItem(content_.suspectImage, 0, kSlotY, "suspectItem", [this](MenuItemImage*) { Wrong_Suspect(); });
    const bool criminalLeft = content_.criminalSide == Side::Left;
    MenuItemImage* left = criminalLeft ? lineUp.criminalItem : lineUp.suspectItem;
    MenuItemImage* right = criminalLeft ? lineUp.suspectItem : lineUp.criminalItem;
    left->setPosition(design(-kOffscreenX, kSlotY));
    right->setPosition(design(kOffscreenX, kSlotY));
    left->runAction(EaseElasticInOut::create(MoveTo::create(2.5, design(kLeftSlotX, kSlotY)), 0.3));
    right->runAction(EaseElasticInOut::create(MoveTo::create(2.5, design(kRightSlotX, kSlotY)), 0.3));
    showPopupMenu({left, right}, 50);
    playEffect(asset::kWhooshSound);
    unschedule(&CaseScene::Timer);
    setTouchEnabled(false);
}

void CaseScene::Suspects_Found() { scan(true); }

void CaseScene::Wrong_Suspect() {
    if (content_.clickOnWrongPick) clickedSound();
    scan(false);
}

void CaseScene::scan(bool criminal) {
    // The choice is final: both portraits go at once.
    lineUp.criminalItem->setScale(0);
    lineUp.suspectItem->setScale(0);
    playEffect(asset::kScanningSound);
    panelBackground = placeBackground(asset::kLabBackground, "panelBackground");
    addChild(panelBackground, 3);
    lineUp.matchEvidenceSprite = placeSprite(content_.matchEvidenceImage, 512, 631, "matchEvidenceSprite");
    addChild(lineUp.matchEvidenceSprite, 3);
    lineUp.matchPanel = placeSprite(criminal ? content_.criminalMatchPanelImage : content_.suspectMatchPanelImage, 245, 384,
                             "matchPanel");
    addChild(lineUp.matchPanel, 3);
    lineUp.scanPanel = placeSprite(content_.scanPanelImage, 777, 384, "scanPanel");
    addChild(lineUp.scanPanel, 3);
    lineUp.magnifier = placeSprite(asset::kScanMagnifier, 740, 384, "magnifier");
    addChild(lineUp.magnifier, 3);
    // It rests for the first second (it starts where the first leg ends), then sweeps.
    lineUp.magnifier->runAction(RepeatForever::create(
        Sequence::create({MoveTo::create(1.0, design(740, 384)), MoveTo::create(1.0, design(740, 200))})));
    if (criminal) {
        scheduleOnce(&CaseScene::Suspects_Arrest, 4.5);
    } else {
        scheduleOnce(&CaseScene::Not_Found, 4.5);
    }
}

void CaseScene::Not_Found() {
    playEffect(asset::kWrongTapSound);
    lineUp.magnifier->stopAllActions();
    lineUp.matchResultSprite = placeSprite(asset::kNoMatchFound, 769, 154, "matchResultSprite");
    addChild(lineUp.matchResultSprite, 3);
    scheduleOnce(&CaseScene::Case_Fail, 3.5);
}

}  // namespace sleuth
