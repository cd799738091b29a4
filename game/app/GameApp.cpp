#include "game/app/GameApp.h"

#include "engine/director/Director.h"
#include "engine/platform/Platform.h"
#include "game/menus/HelloWorld.h"

namespace sleuth {

using engine::Director;

bool GameApp::launchFinished() {
    Director& director = *Director::current();
    director.attachView();
    director.runWithScene(HelloWorld::scene());
    return true;
}

// The director keeps the background apart from a popup's pause: each one per director, so
// a repeated event counts once and a new session in the same process starts in front.
void GameApp::enteredBackground() {
    Director& director = *Director::current();
    if (director.isInBackground()) return;
    director.enterBackground();
    director.platform().audio().pauseMusic();
}

void GameApp::willEnterForeground() {
    Director& director = *Director::current();
    if (!director.isInBackground()) return;
    director.enterForeground();
    // With the sound off the music was stopped, not paused: there is nothing to resume.
    director.platform().audio().resumeMusic();
}

}  // namespace sleuth
