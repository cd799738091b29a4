/*
 * Gathers picture file names from a scene's whole tree, and does so again only when the running or
 * the shown scene is a different object from last time.
 */
#include "engine/render/PicturesInUse.h"

#include "engine/director/Director.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine {

void collectPictures(const Node& node, std::unordered_set<std::string>& files) {
    switch (node.kind()) {
        case NodeKind::Sprite: files.insert(static_cast<const Sprite&>(node).file()); break;
        case NodeKind::Item: {
            const auto& item = static_cast<const MenuItemImage&>(node);
            // Both images are kept, because pressing an item switches between them without a scene
            // change to collect again.
            if (item.normalImage()) files.insert(item.normalImage()->file());
            if (item.selectedImage()) files.insert(item.selectedImage()->file());
            break;
        }
        case NodeKind::Particles: files.insert(static_cast<const ParticleSystem&>(node).texture()); break;
        // Labels end up here: their textures are made from text, not from a picture file.
        default: break;
    }
    for (const RefPtr<Node>& child : node.children()) collectPictures(*child, files);
}

bool PicturesInUse::changed(const Director& director, std::unordered_set<std::string>& files) {
    const Scene* running = director.runningScene();
    const Scene* shown = director.sceneToDraw();
    // On false `files` keeps what it held. A first call with neither scene set is false too, as
    // both pointers start null.
    if (running == lastRunning_ && shown == lastShown_) return false;
    lastRunning_ = running;
    lastShown_ = shown;
    files.clear();
    if (running) collectPictures(*running, files);
    // When both are the same scene, the set absorbs the repeated names.
    if (shown) collectPictures(*shown, files);
    return true;
}

}  // namespace engine
