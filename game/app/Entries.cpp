#include "game/app/Entries.h"

#include "engine/director/Director.h"
#include "game/app/GameApp.h"

namespace sleuth {

using engine::Director;

void surfaceReady(int width, int height) {
    Director* director = Director::current();
    if (!director) return;  // the platform makes the director before it reports a surface
    if (director->isViewAttached()) {
        director->reloadDrawingResources();
        return;
    }
    director->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    // One GameApp per process, never deleted; a later director (a new session in the same
    // process) is run by the same one.
    static GameApp* app = new GameApp;
    app->run();
}

}  // namespace sleuth
