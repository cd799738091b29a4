#pragma once

// The case scene that all ten cases share, driven by the case's record (CaseContent).
// `LevelScene1` .. `LevelScene10` are its ten factories.
//
// Its behaviour is spread over files by stage: construction and HUD here and in
// CaseScene.cpp, the search in Search.cpp, the clock and score in Clock.cpp, hints in
// Hints.cpp, the evidence and line-up in Evidence.cpp, the endings in Outcome.cpp, the
// settings column and its popups in Settings.cpp.
//
// Nothing is removed from the layer while the case runs: what has served is scaled to 0,
// made transparent or moved far off. The stages' members are plain pointers to the layer's
// children, the layer owns them.

#include <array>
#include <vector>

#include "engine/menu/Menu.h"
#include "game/common/Progress.h"
#include "game/common/Screen.h"
#include "game/content/CaseContent.h"

namespace sleuth {

class CaseScene : public Screen {
public:
    // An object's state: not yet found, or found.
    static constexpr int kNotFound = 100;
    static constexpr int kFound = 101;
    // `foundInRound1` takes this value when round 2 opens.
    static constexpr int kRoundTwoOpen = 1000;
    static constexpr int kCaseSeconds = 120;
    static constexpr int kHintsPerCase = 3;
    // Objects 1-4 are searched in round 1, 5-8 in round 2.
    static constexpr int kRoundSize = 4;
    // The strip below the play area, design y; taps on it or on the window's edges are no
    // search taps.
    static constexpr float kStripTop = kEvidenceStripTop;

    explicit CaseScene(int caseNumber) : content_(caseContent(caseNumber)) {}

    // The layer of case `caseNumber` (1..10), initialised; nothing when that fails.
    static CaseScene* create(int caseNumber);
    // A new scene holding a new layer of the case, named "LevelScene<number>".
    static engine::Scene* scene(int caseNumber);

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch>& touches) override;
    // Back to the case selection at once. A popup may have paused the engine: it is resumed
    // first (the director drops a leaving screen's pause in any case; the background's
    // pause it keeps).
    void onBackKey() override;
    std::vector<engine::StateEntry> traceState() const override;
    // The hint button, and the objects of the open round not yet found, each as far as it
    // lies in the play area.
    void hitAreas(std::vector<engine::Rect>& areas) const override;

    const CaseContent& content() const { return content_; }

    // Search (Search.cpp).
    void FiveCompleted();
    void ShowNextFive();
    // The found-animation of object `index` (0..7): `Animation_1` .. `Animation_8`.
    void foundAnimation(int index);
    // Clock and score (Clock.cpp).
    void Timer();
    void isScore();
    // Hints (Hints.cpp).
    void ShowHints();
    // Evidence and line-up (Evidence.cpp).
    void Avidance();
    void Clue_found();
    void Suspects();
    void Suspects_Found();
    void Wrong_Suspect();
    void Not_Found();
    // Endings (Outcome.cpp).
    void Suspects_Arrest();
    void Suspects_Jail();
    void Congratulation();
    void LevelCompleted();
    void Case_Fail();
    void goNext();
    void GameOver();
    void PopUpSound();
    void goHome();
    void Restart();
    // The settings column and its popups (Settings.cpp).
    void settings_Action(engine::MenuItemImage* item);
    void TouchSet();
    void Action();
    void Pause();
    void Home_popup();
    void ResumeBtnClicked();
    void clicked_No();
    void clicked_Yes();

    // Search progress.
    int foundInRound1 = 0;  // 0..4, or kRoundTwoOpen
    int foundInRound2 = 0;  // 0..4; 4 ends the search
    std::array<int, kObjectCount> objectState{};  // kNotFound or kFound, objects 1..8
    // Clock and score.
    int timeLeft = 0;  // seconds
    int score = 0;

    // The layer's children, grouped by the stage that makes them and the file that builds
    // them. Each is null until its stage has come; a stage that comes again (a second
    // popup, the ending after the scan) points its members at the new children.

    // The crime scene and the HUD over it, built with the case (CaseScene.cpp), and the score's
    // floaters (Search.cpp, Clock.cpp).
    struct Hud {
        engine::Sprite* background = nullptr;
        engine::Sprite* frame = nullptr;  // the evidence tray under the thumbnails
        engine::Sprite* hintButton = nullptr;
        engine::Label* hintCountLabel = nullptr;
        engine::Sprite* timeButton = nullptr;
        engine::Label* timeLabel = nullptr;
        engine::Sprite* scoreButton = nullptr;
        engine::Label* scoreLabel = nullptr;
        std::array<engine::Sprite*, kObjectCount> object{};
        std::array<engine::Sprite*, kObjectCount> thumb{};
        // The latest "+10" of a find and "-5" of a miss.
        engine::Label* plusScoreLabel = nullptr;
        engine::Label* minusScoreLabel = nullptr;
    };
    // The settings column at the right edge: built with the case (CaseScene.cpp), folded,
    // unfolded and tapped in Settings.cpp.
    struct SettingsColumn {
        engine::Menu* menu = nullptr;
        engine::MenuItemImage* settingsItem = nullptr;
        engine::MenuItemImage* homeItem = nullptr;
        engine::MenuItemImage* pauseItem = nullptr;
        engine::MenuItemImage* soundItem = nullptr;
        bool collapsed = false;
        bool tapEnabled = false;  // off while the column folds or unfolds
    };
    // The popups over the case: pause, home and game over (Settings.cpp, Outcome.cpp).
    struct Popup {
        // The menu of the latest popup or panel that has buttons, whichever stage made it.
        engine::Menu* menu = nullptr;
        engine::Sprite* background = nullptr;
        engine::Sprite* panel = nullptr;
        engine::MenuItemImage* item1 = nullptr;
        engine::MenuItemImage* item2 = nullptr;
    };
    // The new evidence, the line-up of two suspects and the scan of the chosen one
    // (Evidence.cpp); the ending clears the scan away.
    struct LineUp {
        engine::Sprite* newEvidenceSprite = nullptr;
        engine::MenuItemImage* evidencePanelItem = nullptr;
        engine::MenuItemImage* criminalItem = nullptr;
        engine::MenuItemImage* suspectItem = nullptr;
        engine::Sprite* matchEvidenceSprite = nullptr;
        engine::Sprite* matchPanel = nullptr;  // the ending's arrest picture takes its place
        engine::Sprite* scanPanel = nullptr;
        engine::Sprite* magnifier = nullptr;
        engine::Sprite* matchResultSprite = nullptr;  // "match" or "no match" (Outcome.cpp, Evidence.cpp)
    };
    // The endings: the arrest and the solved case, the failed one, the clock run out
    // (Outcome.cpp).
    struct Ending {
        engine::MenuItemImage* arrestItem = nullptr;
        engine::Sprite* arrestSprite = nullptr;
        engine::Sprite* policeSprite = nullptr;
        engine::Sprite* bannerSprite = nullptr;
        engine::Sprite* levelCompletedSprite = nullptr;
        engine::Sprite* gameOverSprite = nullptr;
        engine::Label* finalScoreLabel = nullptr;
        engine::MenuItemImage* completedContinueItem = nullptr;
        engine::MenuItemImage* completedHomeItem = nullptr;
        engine::MenuItemImage* completedRestartItem = nullptr;
    };

    Hud hud;
    SettingsColumn column;
    Popup popup;
    LineUp lineUp;
    Ending ending;
    // The full-screen backdrop laid last: the lab's under the scan and the jail (Evidence.cpp,
    // Outcome.cpp), the dim under an ending's panel (Outcome.cpp).
    engine::Sprite* panelBackground = nullptr;

private:
    void buildHud();
    void buildSettingsColumn();
    // A menu item at a design position, drawn at its picture's own size; one picture for
    // its normal and its pressed look.
    engine::MenuItemImage* placeItem(const std::string& file, float designX, float designY, const std::string& name,
                                     engine::MenuItemImage::Callback callback);
    // A menu of `items` at the window's origin, added to the layer: it becomes `popupMenu`.
    engine::Menu* showPopupMenu(std::initializer_list<engine::MenuItemImage*> items, int zOrder);
    // A short floater at the touch: "+10" or "-5", rising 50 design units in 0.5 s and
    // vanishing as it arrives.
    engine::Label* floater(const std::string& text, engine::Color3 color);
    void playEffect(const char* file);

    // The scan of the chosen suspect, the criminal or not (Evidence.cpp).
    void scan(bool criminal);
    // Folds or unfolds the column (Settings.cpp).
    void foldColumn();
    void unfoldColumn();
    // Opens a popup over the case, which freezes it; `closePopup` takes it away again.
    void openPopup(const std::string& panel, std::initializer_list<engine::MenuItemImage*> buttons);
    void closePopup();

    // The touch dispatcher's parts (Search.cpp, Hints.cpp).
    void hintTap();
    bool outsidePlayArea() const;
    void find(int index);
    void miss();

    const CaseContent& content_;
    // The layer's touch input when the open popup came: closing the popup puts it back,
    // so a case that was over (or past its search) stays so behind a closed popup.
    bool touchEnabledBeforePopup_ = true;
};

// The factories of case N, as every screen has them.
template <int N>
struct LevelSceneN {
    static_assert(N >= 1 && N <= kCaseCount, "cases are numbered 1 to kCaseCount");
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
