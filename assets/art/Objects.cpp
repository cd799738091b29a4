// Stand-in until the object art lands.

#include "Parts.h"
#include "Svg.h"

namespace art {

std::string objectArt(int caseNumber, int index) {
    const Color colors[] = {palette::red, palette::gold, palette::green, palette::steel,
                            palette::wood, hex("#8e5bd6"), hex("#3b8ed6"), hex("#d6743b")};
    return rect(8, 8, 84, 84, Style::outlined(colors[(index + caseNumber) % 8]), 12) +
           text(50, 62, 34, std::to_string(index + 1), Style::filled(palette::ink));
}

std::string objectName(int caseNumber, int index) {
    (void)caseNumber;
    return "evidence " + std::to_string(index + 1);
}

}  // namespace art
