/*
 * Builds one SVG document by nesting the catalog's finished pictures and drawing marks over them.
 * The scene and objects are found by the file names in the case's content, and their markup is
 * generated on the spot. A picture that cannot be found makes the whole result empty, which the
 * caller has to check for.
 */
#include "TapBoxes.h"

#include "Svg.h"
#include "game/content/CaseContent.h"

namespace art {

namespace {

// Compares whole file names one by one and returns null when none matches. The result points into
// the catalog, which must outlive it.
const Picture* find(const Catalog& catalog, const std::string& file) {
    for (const Picture& picture : catalog.pictures()) {
        if (picture.file == file) return &picture;
    }
    return nullptr;
}

// `svg`, a whole document, as an element placed with its top left corner at (x, y).
std::string nested(const std::string& svg, double x, double y) {
    const std::string start = "<svg ";
    // The position is spliced in as the first attributes of the root element, so the text must
    // begin with exactly this tag. Anything else yields an empty string, which adds nothing to the
    // overlay.
    if (svg.compare(0, start.size(), start) != 0) return {};
    return "<svg x=\"" + num(x) + "\" y=\"" + num(y) + "\" " + svg.substr(start.size());
}

}  // namespace

std::string tapBoxesSvg(const Catalog& catalog, int caseNumber) {
    const sleuth::CaseContent& content = sleuth::caseContent(caseNumber);
    const Picture* scene = find(catalog, content.backgroundImage);
    if (!scene) return {};
    // Design y runs up from the window's foot, the picture's y down from its top.
    const auto pictureY = [scene](double designY) { return scene->height - designY; };
    std::string overlay = nested(scene->svg(), 0, 0);
    const Color mark = hex("#ff2bd6");
    const double searchLine = pictureY(sleuth::kEvidenceStripTop);
    overlay += line(0, searchLine, scene->width, searchLine, mark, 2);
    for (int k = 0; k < sleuth::kObjectCount; ++k) {
        const Picture* object = find(catalog, content.objectImages[k]);
        if (!object) return {};
        const engine::Vec2 at = content.objectPositions[k];
        // The position is the object's centre, so half its size is taken off. An 80 x 60 object at
        // design (200, 300) in a scene 768 high has its corner at (160, 438).
        const double left = at.x - object->width / 2.0;
        const double top = pictureY(at.y) - object->height / 2.0;
        overlay += nested(object->svg(), left, top);
        // A default style has no fill, so the object stays visible inside its box.
        overlay += rect(left, top, object->width, object->height, Style{}.withStroke(mark, 2));
        overlay += title(left + 10, top + 16, 16, std::to_string(k + 1), mark);
    }
    return document(scene->width, scene->height, overlay);
}

}  // namespace art
