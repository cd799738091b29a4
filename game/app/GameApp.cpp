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

void GameApp::enteredBackground() {
    Director& director = *Director::current();
    pausedByBackground_ = !director.isPaused();
    director.pause();
    director.platform().audio().pauseMusic();
}

void GameApp::willEnterForeground() {
    Director& director = *Director::current();
    if (pausedByBackground_) director.resume();
    pausedByBackground_ = false;
    // With the sound off the music was stopped, not paused: there is nothing to resume.
    director.platform().audio().resumeMusic();
}

}  // namespace sleuth
