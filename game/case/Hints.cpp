// Hints: three per case, each a burst of particles on the lowest-numbered object not yet
// found.

#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Platform.h"
#include "game/case/CaseScene.h"
#include "game/common/Globals.h"
#include "game/content/AssetNames.h"

namespace sleuth {

using namespace engine;

void CaseScene::hintTap() {
    clickedSound();
    if (HINTS == 0) {
        hud.hintButton->setOpacity(100);  // dimmed for the rest of the case
        return;
    }
    --HINTS;
    KeyValueStore& store = director().platform().store();
    store.setInteger("get_Hints", HINTS);
    store.flush();
    hud.hintCountLabel->setText(std::to_string(HINTS));
    ShowHints();
}

void CaseScene::ShowHints() {
    playEffect(asset::kMagicalStarsSound);
    for (int k = 0; k < kObjectCount; ++k) {
        if (objectState[k] != kNotFound) continue;
        ParticleSystem* sparkle = ParticleSystem::create(asset::kHintParticles);
        sparkle->setName("hint" + std::to_string(k + 1));
        // Above the hidden objects, which were added before it at the same z-order.
        addChild(sparkle, 2);
        sparkle->setPosition(hud.object[k]->position());
        return;
    }
    // All eight found: the spent hint shows nothing.
}

}  // namespace sleuth
