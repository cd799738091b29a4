#pragma once

// A picture for the one who draws the scenes, not one the game loads: case N's scene with
// its eight hidden objects where the case table puts them, each in the box a tap finds it
// in, numbered, and the line above which taps search.

#include <string>

#include "Catalog.h"

namespace art {

// The whole SVG document, as large as the scene, or empty when the catalog lacks the
// scene's or an object's picture.
std::string tapBoxesSvg(const Catalog& catalog, int caseNumber);

}  // namespace art
