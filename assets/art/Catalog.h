#pragma once

// Every picture the game loads, by file name, with its size in pixels and its SVG.

#include <functional>
#include <string>
#include <vector>

namespace art {

struct Picture {
    std::string file;  // the exact name the game loads, e.g. "L3_object05.png"
    int width;
    int height;
    std::function<std::string()> svg;  // the whole SVG document, width x height
};

class Catalog {
public:
    void add(Picture picture) { pictures_.push_back(std::move(picture)); }
    const std::vector<Picture>& pictures() const { return pictures_; }

private:
    std::vector<Picture> pictures_;
};

// Each part of the art adds its pictures.
void addInterfacePictures(Catalog& catalog);  // Interface.cpp: title, case selection, HUD, panels, buttons
void addScenePictures(Catalog& catalog);      // Scenes.cpp: crime scenes, hidden objects, thumbnails, case pictures
void addPeoplePictures(Catalog& catalog);     // People.cpp: line-up portraits, match and scan panels, evidence panels
void addParticlePictures(Catalog& catalog);   // Particles.cpp: the particles' own small textures

}  // namespace art
