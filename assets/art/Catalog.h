#pragma once

// Every picture the game loads, by file name, with its size in pixels and its SVG.

#include <functional>
#include <string>
#include <vector>

namespace art {

// Words set on a button's face or a plate: the words alone, as markup in the picture's
// units, and the face they stay inside. The face is a rounded box, px, y down.
struct Label {
    std::string words;
    double x = 0, y = 0, w = 0, h = 0, radius = 0;
};

// A picture's SVG document with the words it sets on its buttons and plates.
struct LabelledSvg {
    std::string svg;
    std::vector<Label> labels;
};

struct Picture {
    std::string file;  // the exact name the game loads, e.g. "L3_object05.png"
    int width;
    int height;
    std::function<std::string()> svg;  // the whole SVG document, width x height
    // The words the picture sets on its buttons and plates; none when it has no such words.
    std::function<std::vector<Label>()> labels = {};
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
