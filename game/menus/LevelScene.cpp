/*
 * Lets the player page through the cases and open an unlocked one. Pictures before currentCase
 * stand in the left slot, the current one in the middle and later ones on the right; a step moves
 * just two pictures to keep that order. Unlock values are loaded from the store during init, and
 * the unlock test decides both the lock's opacity and which pictures react to a tap.
 */
#include "game/menus/LevelScene.h"

#include "engine/platform/Platform.h"
#include "game/case/CaseScene.h"
#include "game/content/AssetNames.h"
#include "game/menus/HelloWorld.h"

#ifndef SLEUTH_AD_UNIT_ID
#error "SLEUTH_AD_UNIT_ID is set by the build (CMake cache variable SLEUTH_AD_UNIT_ID)"
#endif

namespace sleuth {

using namespace engine;

namespace {
constexpr float kButtonY = 117.380623f;
}

bool LevelScene::init() {
    if (!Layer::init()) return false;
    director().platform().openUrl(SLEUTH_AD_UNIT_ID);
    // Case 1 is always open, also on a fresh installation.
    storeUnlocked(1);
    currentCase = 1;
    enableInput();
    readWindowSize();

    background = placeBackground(asset::kCaseSelectionBackground, "background");
    addChild(background);
    for (int k = 1; k <= kCaseCount; ++k) {
        Sprite* picture = placeSprite(asset::casePicture(k), k == 1 ? kMiddleX : kRightX, kSlotY,
                                      "casePictures" + std::to_string(k));
        casePictures[k - 1] = picture;
        addChild(picture);
    }
    lockSprite = placeSprite(asset::kLockedCase, kMiddleX, kSlotY, "lockSprite");
    addChild(lockSprite);
    nextButton = placeSprite(asset::kNextButton, 899.323608f, kButtonY, "nextButton");
    addChild(nextButton);
    prevButton = placeSprite(asset::kPreviousButton, 127.594681f, kButtonY, "prevButton");
    addChild(prevButton);
    homeButton = placeSprite(asset::kCaseSelectionHome, 512, kButtonY, "homeButton");
    addChild(homeButton);

    // Read after storeUnlocked(1), so case 1 loads as 1 even on a fresh installation.
    for (int k = 1; k <= kCaseCount; ++k) caseUnlocked[k - 1] = storedProgress(k);
    // The lock shows only after a step: case 1, shown first, is open.
    lockSprite->setOpacity(0);
    return true;
}

void LevelScene::putInSlot(int caseNumber, float designX) {
    casePictures[caseNumber - 1]->setPosition(design(designX, kSlotY));
}

// The lock stays in the middle slot and only its opacity changes, so pass the case that now stands
// there.
void LevelScene::showLockFor(int caseNumber) { lockSprite->setOpacity(isUnlocked(caseNumber) ? 0 : 255); }

// From case 3, n is 4: picture 3 goes left and picture 4 to the middle. From the last case the
// counter overshoots by one, is set back, and nothing moves.
void LevelScene::stepForward() {
    const int n = ++currentCase;
    if (n > kCaseCount) {
        currentCase = kCaseCount;
        return;
    }
    putInSlot(n - 1, kLeftX);
    putInSlot(n, kMiddleX);
    showLockFor(n);
}

// From case 4, n is 3: picture 3 returns to the middle and picture 4 goes right. From case 1 the
// counter drops to 0 and is restored to 1.
void LevelScene::stepBack() {
    const int n = --currentCase;
    if (n < 1) {
        currentCase = 1;
        return;
    }
    putInSlot(n, kMiddleX);
    putInSlot(n + 1, kRightX);
    showLockFor(n);
}

// Each test runs whatever the ones before it did (a tap on two boxes triggers both).
void LevelScene::onTouchesBegan(const std::vector<Touch>& touches) {
    takeTouchPoint(touches);
    if (hits(homeButton)) {
        clickedSound();
        changeScreen(HelloWorld::scene());
    }
    if (hits(nextButton)) {
        clickedSound();
        tapPulse(nextButton, 1.2, 0.2);
        stepForward();
    }
    if (hits(prevButton)) {
        clickedSound();
        tapPulse(prevButton, 1.2, 0.2);
        stepBack();
    }
    // Runs after any step above, so the boxes are tested where that step left the pictures. A
    // locked case ignores the tap.
    for (int k = 1; k <= kCaseCount; ++k) {
        if (hits(casePictures[k - 1]) && isUnlocked(k)) changeScreen(caseScene(k));
    }
}

void LevelScene::hitAreas(std::vector<Rect>& areas) const {
    for (const Sprite* button : {homeButton, nextButton, prevButton}) areas.push_back(button->boundingBox());
    for (int k = 1; k <= kCaseCount; ++k) {
        if (isUnlocked(k)) areas.push_back(casePictures[k - 1]->boundingBox());
    }
}

// Switches at once, without the fade that the home button uses.
void LevelScene::onBackKey() { director().replaceScene(HelloWorld::scene()); }

std::vector<StateEntry> LevelScene::traceState() const {
    std::vector<StateEntry> state{{"currentCase", static_cast<long long>(currentCase)}};
    for (int k = 1; k <= kCaseCount; ++k)
        state.push_back({"caseUnlocked" + std::to_string(k), static_cast<long long>(caseUnlocked[k - 1])});
    for (StateEntry& entry : commonState()) state.push_back(std::move(entry));
    return state;
}

}  // namespace sleuth
