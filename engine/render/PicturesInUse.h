#pragma once

// Which pictures the screens on show may still draw: what a backend keeps when it lets go of
// the textures of screens that have left.

#include <string>
#include <unordered_set>

namespace engine {

class Director;
class Node;

// Every picture file a node at or under `node` may draw, shown or not (a hidden node may
// show later), added to `files`.
void collectPictures(const Node& node, std::unordered_set<std::string>& files);

// Tells when the running or the shown scene has changed, and then which pictures they use.
class PicturesInUse {
public:
    // True, with `files` filled, when either scene differs from the last call's.
    bool changed(const Director& director, std::unordered_set<std::string>& files);

private:
    // Compared, never followed: which scenes the pictures were last collected for.
    const void* lastRunning_ = nullptr;
    const void* lastShown_ = nullptr;
};

}  // namespace engine
