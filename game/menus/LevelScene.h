#pragma once

// The case selection: one case picture at a time in the middle, Prev and Next to step
// through the ten cases, Home back to the title, and a lock over a case not yet unlocked.
//
// The carousel over `currentCase`: the current case's picture lies in the middle slot,
// lower cases' in the left slot (off the left edge), higher cases' in the right slot (off
// the right edge); the lock always sits on the middle slot. Steps are immediate.
//
//   | state | Next                      | Prev                      | middle picture        |
//   |-------|---------------------------|---------------------------|-----------------------|
//   | 1     | to 2                      | stays (pulse, click)      | opens case 1          |
//   | 2..9  | to c+1                    | to c-1                    | opens c if unlocked   |
//   | 10    | stays (pulse, click)      | to 9                      | opens 10 if unlocked  |

#include <array>

#include "game/common/Progress.h"
#include "game/common/Screen.h"

namespace sleuth {

class LevelScene : public Screen, public ScreenFactories<LevelScene> {
public:
    static constexpr const char* kClassName = "LevelScene";
    using ScreenFactories<LevelScene>::create;

    // Carousel slots, design positions.
    static constexpr float kSlotY = 364.949982f;
    static constexpr float kMiddleX = 511.027222f;
    static constexpr float kLeftX = -511.027222f;
    static constexpr float kRightX = 1500.0f;

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch>& touches) override;
    void onBackKey() override;
    // Home, Next, Prev and the pictures of the unlocked cases.
    void hitAreas(std::vector<engine::Rect>& areas) const override;
    std::vector<engine::StateEntry> traceState() const override;

    int currentCase = 0;  // 1..10
    // The values read from "Level_Completed1" .. "Level_Completed10"; exactly 1 is unlocked.
    std::array<int, kCaseCount> caseUnlocked{};
    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, kCaseCount> casePictures{};
    engine::Sprite* lockSprite = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::Sprite* homeButton = nullptr;

private:
    void stepForward();
    void stepBack();
    void putInSlot(int caseNumber, float designX);
    void showLockFor(int caseNumber);
    bool isUnlocked(int caseNumber) const { return caseNumber == 1 || caseUnlocked[caseNumber - 1] == 1; }
};

}  // namespace sleuth
