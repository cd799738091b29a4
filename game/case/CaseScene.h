#pragma once

// The case scene that all ten cases share, driven by the case's number. `LevelScene1` ..
// `LevelScene10` are its ten factories.

#include "game/common/Progress.h"
#include "game/common/Screen.h"

namespace sleuth {

class CaseScene : public Screen {
public:
    explicit CaseScene(int caseNumber) : caseNumber_(caseNumber) {}

    // The layer of case `caseNumber` (1..10), initialised; nothing when that fails.
    static CaseScene* create(int caseNumber);
    // A new scene holding a new layer of the case, named "LevelScene<number>".
    static engine::Scene* scene(int caseNumber);

    bool init() override;
    // Back to the case selection at once. A popup may have paused the engine: it is resumed
    // first, or the next screen would start frozen.
    void onBackKey() override;
    std::vector<engine::StateEntry> traceState() const override;

    int caseNumber() const { return caseNumber_; }

private:
    int caseNumber_;
};

// The factories of case N, as every screen has them.
template <int N>
struct LevelSceneN {
    static_assert(N >= 1 && N <= kCaseCount, "cases are numbered 1 to 10");
    static CaseScene* create() { return CaseScene::create(N); }
    static engine::Scene* scene() { return CaseScene::scene(N); }
};

using LevelScene1 = LevelSceneN<1>;
using LevelScene2 = LevelSceneN<2>;
using LevelScene3 = LevelSceneN<3>;
using LevelScene4 = LevelSceneN<4>;
using LevelScene5 = LevelSceneN<5>;
using LevelScene6 = LevelSceneN<6>;
using LevelScene7 = LevelSceneN<7>;
using LevelScene8 = LevelSceneN<8>;
using LevelScene9 = LevelSceneN<9>;
using LevelScene10 = LevelSceneN<10>;

// The scene of case `caseNumber` (1..10), as `LevelScene<number>::scene()` makes it.
engine::Scene* caseScene(int caseNumber);

}  // namespace sleuth
