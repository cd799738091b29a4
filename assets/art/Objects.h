#pragma once

// The hidden objects' own sizes, beside their art (Parts.h). Each object's picture is a crop
// of its 100 x 100 box: `width` x `height` pixels, centred on the box, the longer side
// spanning the whole box. The art is drawn to fill that crop.

namespace art {

struct ObjectSize {
    int width;   // px, kObjectMin .. kObjectMax
    int height;  // px, kObjectMin .. kObjectMax
};

ObjectSize objectSize(int caseNumber, int index);  // Objects.cpp

}  // namespace art
