/*
 * Builds the title screen, starts its entrance animations and sets the audio to match MUSIC.
 * Timers carry the flow on: one begins the button's pulse when its swing ends, and a tap on Play
 * starts another that opens the case selection.
 */
#include "game/menus/HelloWorld.h"

#include "engine/actions/Action.h"
#include "engine/platform/Platform.h"
#include "game/common/Globals.h"
#include "game/content/AssetNames.h"
#include "game/menus/LevelScene.h"

namespace sleuth {

using namespace engine;

bool HelloWorld::init() {
    if (!Layer::init()) return false;
    enableInput();
    readWindowSize();

    background = placeBackground(asset::kTitleBackground, "background");
    addChild(background);

    title = placeSprite(asset::kTitleLogo, 644, 513, "title");
    // Replaces the window scale that placeSprite set, so the eased action below grows the title
    // from nothing.
    title->setScaleX(scaleX * 0);
    title->setScaleY(scaleY * 0);
    addChild(title);
    title->runAction(EaseBackOut::create(ScaleTo::create(1.5, 1.0f)));

    // Starts at the mirror image of its final x, with its centre left of the window.
    playButton = placeSprite(asset::kPlayButton, -691, 221, "playButton");
    addChild(playButton);
    playButton->runAction(EaseElasticInOut::create(MoveTo::create(2.0, design(691, 221)), 0.3));

    Audio& audio = director().platform().audio();
    if (MUSIC == 1) {
        audio.resumeAllEffects();
        audio.resumeMusic();
        audio.playMusic(asset::kMusic, true);
    } else {
        audio.stopAllEffects();
        audio.stopMusic();
    }

    scheduleOnce(&HelloWorld::PlayBtnAnimation, 2.0);
    return true;
}

void HelloWorld::PlayBtnAnimation() {
    // Absolute scales: after its first cycle the button shows at its picture's own size.
    playButton->runAction(RepeatForever::create(Sequence::create({ScaleTo::create(0.5, 1.05f), ScaleTo::create(1.0, 1.0f)})));
}

void HelloWorld::onTouchesBegan(const std::vector<Touch>& touches) {
    takeTouchPoint(touches);
    if (hits(playButton)) {
        clickedSound();
        tapPulse(playButton, 1.1, 0.1);
        // The tap pulse takes 0.1 s each way, 0.2 s in all, so it has run its course before the
        // screen change begins.
        scheduleOnce(&HelloWorld::newGame, 0.3);
    }
}

void HelloWorld::newGame() { changeScreen(LevelScene::scene()); }

void HelloWorld::onBackKey() { director().end(); }

}  // namespace sleuth
