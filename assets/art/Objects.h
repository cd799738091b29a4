#pragma once

// The hidden objects: their art, their names and their own sizes (Objects.cpp). A hidden
// object and its thumbnail show the same art, so that what shows one thing shows it the
// same way. Each object's picture is a crop of its 100 x 100 box: `width` x `height` pixels,
// centred on the box, the longer side spanning the whole box. The art is drawn to fill that
// crop.

#include <string>

namespace art {

// Hidden object `index` (0..7) of case `caseNumber` (1..10), SVG markup in a 100 x 100 box
// (y down), transparent around it. It fills most of the box, so that its picture is opaque
// over a fair share of its tap area.
std::string objectArt(int caseNumber, int index);
// What the object is, in a few words ("a muddy pawprint"), for the evidence panel's list.
std::string objectName(int caseNumber, int index);

struct ObjectSize {
    int width;   // px, kObjectMin .. kObjectMax
    int height;  // px, kObjectMin .. kObjectMax
};

ObjectSize objectSize(int caseNumber, int index);

}  // namespace art
