// The search: the touch dispatcher, finds and misses, the change of rounds and the
// found-animations.

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "game/case/CaseScene.h"
#include "game/content/AssetNames.h"

namespace sleuth {

using namespace engine;

namespace {

std::string animationKey(int index) { return "Animation_" + std::to_string(index + 1); }

}  // namespace

void CaseScene::hitAreas(std::vector<Rect>& areas) const {
    if (hud.hintButton) areas.push_back(hud.hintButton->boundingBox());
    const float left = 0.0f;
    const float right = kDesignWidth * scaleX;
    const float bottom = kStripTop * scaleY;
    const float top = kDesignHeight * scaleY;
    const int first = foundInRound1 == kRoundTwoOpen ? kRoundSize : 0;
    for (int k = first; k < first + kRoundSize; ++k) {
        if (objectState[k] == kFound || !hud.object[k]) continue;
        const Rect box = hud.object[k]->boundingBox();
        const float x0 = std::max(box.left(), left);
        const float x1 = std::min(box.right(), right);
        const float y0 = std::max(box.bottom(), bottom);
        const float y1 = std::min(box.top(), top);
        if (x1 > x0 && y1 > y0) areas.push_back({x0, y0, x1 - x0, y1 - y0});
    }
}

bool CaseScene::outsidePlayArea() const {
    return touchPoint.x <= 0 || touchPoint.x >= kDesignWidth * scaleX || touchPoint.y <= kStripTop * scaleY ||
           touchPoint.y >= kDesignHeight * scaleY;
}

// The dispatcher, on every touch that begins while the layer's touch input is on:
//
//   | row   | when                                        | then                          |
//   |-------|---------------------------------------------|-------------------------------|
//   | 1     | on the hint button                          | the hint tap; go on           |
//   | 2     | outside the play area                       | stop                          |
//   | 3-6   | on object 1, 2, 3 or 4 (lowest first)       | round-1 find                  |
//   | 7     | round 2 not open                            | miss                          |
//   | 8-11  | on object 5, 6, 7 or 8 (lowest first)       | round-2 find (8: and Avidance)|
//   | 12    | anything else                               | miss                          |
//   | 13    | after rows 3-12: round 2 complete           | Clue_found once, 1 s later    |
//
// An object found by an earlier touch whose found-animation has not yet moved it away (a
// second finger in the same frame) is skipped, so such a touch counts as the rows below
// it say: a second find of one object is impossible.
void CaseScene::onTouchesBegan(const std::vector<Touch>& touches) {
    takeTouchPoint(touches);
    if (hits(hud.hintButton)) hintTap();
    if (outsidePlayArea()) return;

    auto findAmong = [this](int first, int last) {
        for (int k = first; k <= last; ++k) {
            if (objectState[k] != kFound && hits(hud.object[k])) {
                find(k);
                return true;
            }
        }
        return false;
    };
    if (!findAmong(0, kRoundSize - 1)) {
        if (foundInRound1 != kRoundTwoOpen || !findAmong(kRoundSize, kObjectCount - 1)) miss();
    }
    // Asked for again while pending (a miss in the last second), it keeps its time.
    if (foundInRound2 == kRoundSize) scheduleOnce(&CaseScene::Clue_found, 1.0);
}

void CaseScene::find(int index) {
    const bool roundOne = index < kRoundSize;
    if (roundOne) {
        ++foundInRound1;
        FiveCompleted();
    } else {
        ++foundInRound2;
    }
    clickedSound();
    Sprite* found = hud.object[index];
    tapPulse(found, 1.2, 0.2);
    found->runAction(FadeOut::create(0));
    scheduleOnce(animationKey(index), 0.0, [this, index] { foundAnimation(index); });
    isScore();
    objectState[index] = kFound;
    if (index == kObjectCount - 1) Avidance();
}

void CaseScene::miss() {
    playEffect(asset::kWrongTapSound);
    hud.minusScoreLabel = floater("-5", {255, 0, 0});
    hud.minusScoreLabel->setName("minusScoreLabel");
    engine::log("faluse no objects found");
    score -= 5;  // no lower bound
    hud.scoreLabel->setText(std::to_string(score));
}

void CaseScene::FiveCompleted() {
    if (foundInRound1 == kRoundSize) scheduleOnce(&CaseScene::ShowNextFive, 2.5);
}

void CaseScene::ShowNextFive() {
    for (int k = 0; k < kRoundSize; ++k) hud.thumb[k]->setOpacity(0);
    for (int k = kRoundSize; k < kObjectCount; ++k) hud.thumb[k]->setOpacity(255);
    for (int k = kRoundSize; k < kObjectCount; ++k) {
        const float x = hud.thumb[k]->position().x;
        hud.thumb[k]->runAction(EaseBounceOut::create(MoveTo::create(1.0, {x, 31 * scaleY})));
    }
    foundInRound1 = kRoundTwoOpen;
    playEffect(asset::kWhooshSound);
}

void CaseScene::foundAnimation(int index) {
    hud.thumb[index]->setOpacity(80);  // stays in the strip, dimmed: ticked off
    // Far outside the window, where no tap reaches it.
    hud.object[index]->setPosition(1000000 * scaleX, 1000000 * scaleY);
    ParticleSystem* burst = ParticleSystem::create(asset::kFoundParticles);
    burst->setName("burst" + std::to_string(index + 1));
    addChild(burst, 0);
    burst->setPosition(hud.thumb[index]->position());
}

}  // namespace sleuth
