/*
 * Builds the case scene and holds the small helpers its other stages use. The factories check the
 * case number, make the layer and wrap it in a scene; init then resets the counters, builds the
 * HUD and the settings column from the case's record, and starts the one-second clock. From there
 * the scene is driven by touches, menu callbacks and Timer. The pointers stored in hud, column and
 * popup refer to children of the layer, so later stages can move or hide what was built here.
 */
#include "game/case/CaseScene.h"

#include <cstdio>

#include "engine/actions/Action.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "game/case/SettingsColumn.h"
#include "game/common/Globals.h"
#include "game/content/AssetNames.h"
#include "game/menus/LevelScene.h"

namespace sleuth {

using namespace engine;

namespace {

// Where the strip's four thumbnails stand, design x; they rise from y -31 to y 31.
constexpr float kThumbX[4] = {192.607986f, 369.246979f, 544.101318f, 722.766296f};
constexpr float kThumbHiddenY = -31.0f;
constexpr float kThumbShownY = 31.0f;

// `format` must take exactly one int. snprintf cuts the text at 31 characters rather than overrun
// the buffer.
std::string formatted(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

}  // namespace

CaseScene* CaseScene::create(int caseNumber) {
    // The range is checked before the node is made, because the constructor already looks up the
    // case's record.
    if (caseNumber < 1 || caseNumber > kCaseCount) return nullptr;
    CaseScene* layer = createNode<CaseScene>(caseNumber);
    if (layer) layer->setName("LevelScene" + std::to_string(caseNumber));
    return layer;
}

// A scene comes back even when no layer could be made; it is then empty, so callers get no null to
// test for.
Scene* CaseScene::scene(int caseNumber) {
    Scene* scene = Scene::create();
    scene->setName("LevelScene" + std::to_string(caseNumber));
    if (CaseScene* layer = create(caseNumber)) scene->addChild(layer, 0);
    return scene;
}

Scene* caseScene(int caseNumber) { return CaseScene::scene(caseNumber); }

bool CaseScene::init() {
    if (!Layer::init()) return false;
    HINTS = kHintsPerCase;
    timeLeft = kCaseSeconds;
    foundInRound1 = 0;
    foundInRound2 = 0;
    score = 0;
    // The array's initial zeros are neither kNotFound (100) nor kFound (101), so it must be filled
    // before anything reads an object's state.
    objectState.fill(kNotFound);
    column.tapEnabled = true;
    enableInput();
    readWindowSize();

    buildHud();
    buildSettingsColumn();

    if (content_.constructionLogLine) engine::log(*content_.constructionLogLine);
    // This has to follow buildHud, which makes the label with a fixed "3"; the text then comes
    // from the actual count.
    hud.hintCountLabel->setText(formatted("%d", HINTS));
    schedule(&CaseScene::Timer, 1.0);
    return true;
}

void CaseScene::buildHud() {
    hud.background = placeBackground(content_.backgroundImage, "background");
    addChild(hud.background, 0);
    hud.frame = placeSprite(asset::kEvidenceTray, 511.027222f, 61.446484f, "frame");
    addChild(hud.frame, 0);
    hud.hintButton = placeSprite(asset::kHintPlate, 52.853706f, 31.533882f, "hintButton");
    addChild(hud.hintButton, 0);
    hud.hintCountLabel = placeLabel("3", 25, {255, 255, 0}, 53.79924f, 20.509184f, "hintCountLabel");
    addChild(hud.hintCountLabel, 2);
    hud.timeButton = placeSprite(asset::kTimePlate, 863.493347f, 31.533882f, "timeButton");
    addChild(hud.timeButton, 2);
    hud.timeLabel = placeLabel("00:00", 20, {255, 0, 0}, 865.519287f, 20.536415f, "timeLabel");
    addChild(hud.timeLabel, 2);
    hud.scoreButton = placeSprite(asset::kScorePlate, 968.390137f, 31.533882f, "scoreButton");
    addChild(hud.scoreButton, 2);
    hud.scoreLabel = placeLabel("0", 23, {255, 255, 255}, 967.281189f, 19.536415f, "scoreLabel");
    addChild(hud.scoreLabel, 2);

    // Index k ties an object to its thumbnail and its record entries, while the node names count
    // from 1: object[0] is "object1".
    for (int k = 0; k < kObjectCount; ++k) {
        const Vec2 at = content_.objectPositions[k];
        hud.object[k] = placeSprite(content_.objectImages[k], at.x, at.y, "object" + std::to_string(k + 1));
        addChild(hud.object[k], 2);
    }
    // Four places in the strip, for round 1's thumbnails and then round 2's.
    for (int k = 0; k < kObjectCount; ++k) {
        // k % 4 gives both rounds the same places: thumbnails 0 and 4 both stand at x 192.6. Only
        // the first four rise now; the others wait at the hidden height.
        hud.thumb[k] = placeSprite(content_.thumbImages[k], kThumbX[k % 4], kThumbHiddenY, "thumb" + std::to_string(k + 1));
        addChild(hud.thumb[k], 0);
        if (k < 4) hud.thumb[k]->runAction(EaseBounceOut::create(MoveTo::create(1.0, design(kThumbX[k], kThumbShownY))));
    }
    // Round 2's thumbnails are transparent as well as lowered, so showing them takes both a move
    // and a change of opacity.
    for (int k = 4; k < kObjectCount; ++k) hud.thumb[k]->setOpacity(0);
}

void CaseScene::buildSettingsColumn() {
    // All four buttons share one callback, which receives the tapped item; the tag set here is
    // what differs between them for the handler.
    auto item = [this](const std::string& file, float designY, int tag, const std::string& name) {
        MenuItemImage* button =
            MenuItemImage::create(file, file, [this](MenuItemImage* tapped) { settings_Action(tapped); });
        button->setName(name);
        button->setPosition(design(kColumnX, designY));
        button->setTag(tag);
        button->setScaleX(scaleX);
        button->setScaleY(scaleY);
        return button;
    };
    column.settingsItem = item(asset::kSettingsButton, kFoldedY, kSettingsTag, "settingsItem");
    column.homeItem = item(asset::kColumnHomeButton, kBuiltY[0], kHomeTag, "homeItem");
    column.pauseItem = item(asset::kPauseButton, kBuiltY[1], kPauseTag, "pauseItem");
    // The picture follows the sound setting at the time of building, so a case entered with the
    // sound off starts with the matching button.
    column.soundItem = item(MUSIC == 1 ? asset::kSoundOnButton : asset::kSoundOffButton, kBuiltY[2], kSoundTag, "soundItem");
    // The settings button last, so that it is drawn over the three folded under it.
    column.menu = Menu::create({column.homeItem, column.pauseItem, column.soundItem, column.settingsItem});
    column.menu->setName("settingsMenu");
    column.menu->setPosition(0, 0);
    addChild(column.menu, 50);

    // Folded at once: the player sees the three spin into the settings button.
    for (MenuItemImage* button : {column.homeItem, column.pauseItem, column.soundItem}) {
        // The move and the turn run together over kFoldSeconds. A turn of -360 degrees leaves each
        // button upright at the end.
        button->runAction(
            Spawn::create({MoveTo::create(kFoldSeconds, design(kColumnX, kFoldedY)), RotateBy::create(kFoldSeconds, -360)}));
        // Folded buttons lie under the settings button, and disabling them keeps them from taking
        // its taps.
        button->setEnabled(false);
    }
    // Set at once, while the folding still runs: the flag tells which way the column is going, not
    // whether it has arrived.
    column.collapsed = true;
}

// The item is not yet in the layer; it appears once the caller passes it to a menu, as
// showPopupMenu does.
MenuItemImage* CaseScene::placeItem(const std::string& file, float designX, float designY, const std::string& name,
                                    MenuItemImage::Callback callback) {
    MenuItemImage* item = MenuItemImage::create(file, file, std::move(callback));
    item->setName(name);
    item->setPosition(design(designX, designY));
    return item;
}

Menu* CaseScene::showPopupMenu(std::initializer_list<MenuItemImage*> items, int zOrder) {
    popup.menu = Menu::create(items);
    popup.menu->setName("popupMenu");
    popup.menu->setPosition(0, 0);
    addChild(popup.menu, zOrder);
    return popup.menu;
}

Label* CaseScene::floater(const std::string& text, Color3 color) {
    Label* label = Label::create(text, "Arial", 30);
    label->setPosition(touchPoint);
    label->setScaleX(scaleX);
    label->setScaleY(scaleY);
    label->setColor(color);
    addChild(label, 50);
    // touchPoint is already in window units, so only the rise of 50 is scaled: at scaleY 0.5 the
    // label climbs 25. The fade of zero length hides it on arrival, and it stays a child of the
    // layer.
    label->runAction(Sequence::create(
        {MoveTo::create(0.5, {touchPoint.x, touchPoint.y + 50 * scaleY}), FadeOut::create(0)}));
    return label;
}

// The setting is read at each call, so switching the sound takes effect from the next effect on.
void CaseScene::playEffect(const char* file) {
    if (MUSIC == 1) director().platform().audio().playEffect(file);
}

void CaseScene::onBackKey() {
    director().resume();
    director().replaceScene(LevelScene::scene());
}

// The case's own entries come first, then those common to screens. foundInRound1 can read 1000
// here, which is kRoundTwoOpen and not a count.
std::vector<StateEntry> CaseScene::traceState() const {
    std::vector<StateEntry> state{{"caseNumber", static_cast<long long>(content_.caseNumber)},
                                  {"foundInRound1", static_cast<long long>(foundInRound1)},
                                  {"foundInRound2", static_cast<long long>(foundInRound2)}};
    for (int k = 0; k < kObjectCount; ++k)
        state.push_back({"objectState" + std::to_string(k + 1), static_cast<long long>(objectState[k])});
    state.push_back({"timeLeft", static_cast<long long>(timeLeft)});
    state.push_back({"score", static_cast<long long>(score)});
    state.push_back({"settingsCollapsed", column.collapsed});
    state.push_back({"settingsTapEnabled", column.tapEnabled});
    for (StateEntry& entry : commonState()) state.push_back(std::move(entry));
    return state;
}

}  // namespace sleuth
