// The case clock and the score.

#include <cstdio>

#include "game/case/CaseScene.h"
#include "game/content/AssetNames.h"

namespace sleuth {

// One tick, every second from the case's opening until the search ends or the case is over.
// The clock stops at 0: a tick that comes after the one that reached 0 (in the second
// before GameOver) leaves it there, so it never shows a time below 00:00.
void CaseScene::Timer() {
    if (timeLeft > 0) --timeLeft;
    char text[16];
    std::snprintf(text, sizeof(text), "%02d:%02d", (timeLeft / 60) % 60, timeLeft % 60);
    hud.timeLabel->setText(text);
    // Asked for again while pending, GameOver keeps its time: 1 s after the clock reached 0.
    if (timeLeft <= 0) scheduleOnce(&CaseScene::GameOver, 1.0);
}

void CaseScene::isScore() {
    score += 10;
    playEffect(asset::kCorrectTapSound);
    hud.plusScoreLabel = floater("+10", {255, 255, 0});
    hud.plusScoreLabel->setName("plusScoreLabel");
    hud.scoreLabel->setText(std::to_string(score));
}

}  // namespace sleuth
