// The crime scenes' pictures: for each case its scene, its eight hidden objects and their
// thumbnails, and its picture on the case selection.

#include "Scenes.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "Catalog.h"
#include "Objects.h"
#include "Sizes.h"
#include "Svg.h"
#include "game/content/CaseContent.h"

namespace art {

namespace scene {

// Turns a case number into SVG markup and registers the pictures made from it in the catalog. The
// catalog gets each picture's file name and size at once, but its markup comes from a stored
// function that draws only when called. A scene's markup is used twice, at full size as the
// background and shrunk inside the framed case picture. The object pictures and their thumbnails
// share one cropping step, which differs between them only in place and scale. Case numbers count
// from 1 and object indices from 0.
void drawScene(int caseNumber, std::string& sketch) {
    using Draw = void (*)(std::string&);
    static const Draw scenes[] = {drawLivingRoom, drawOffice,  drawKitchen, drawBackAlley, drawWarehouse,
                                  drawGarden,     drawGarage,  drawLibrary, drawHotelRoom, drawMuseum};
    // Ties the table's length to the number of cases, so that a case added without a scene stops
    // the build instead of reading past the end.
    static_assert(std::size(scenes) == sleuth::kCaseCount, "one scene a case");
    // Numbers outside the range take the nearest case: 0 draws the first scene, and one past the
    // last draws the last.
    scenes[std::clamp(caseNumber, 1, sleuth::kCaseCount) - 1](sketch);
}

const char* sceneTitle(int caseNumber) {
    static const char* const titles[] = {"THE LIVING ROOM", "THE OFFICE",  "THE KITCHEN", "THE BACK ALLEY", "THE WAREHOUSE",
                                         "THE GARDEN",      "THE GARAGE",  "THE LIBRARY", "THE HOTEL ROOM", "THE MUSEUM"};
    static_assert(std::size(titles) == sleuth::kCaseCount, "one title a case");
    // Clamped just as in drawScene, so a scene and its title stay paired for any number.
    return titles[std::clamp(caseNumber, 1, sleuth::kCaseCount) - 1];
}

}  // namespace scene

namespace {

using namespace sizes;

std::string sceneMarkup(int caseNumber) {
    std::string sketch;
    scene::drawScene(caseNumber, sketch);
    return sketch;
}

// The object's crop of its 100 x 100 box, `scale` px per box unit, placed with its crop's
// top left corner at (x, y).
std::string objectCrop(int caseNumber, int index, double x, double y, double scale) {
    const ObjectSize size = objectSize(caseNumber, index);
    // The longer side of the object spans the whole 100 units and the shorter side a centred band.
    // An object of 80 x 60 px has boxScale 0.8 and a crop of 100 x 75 units, starting at left 0
    // and top 12.5. Nothing is clipped here: the crop is only moved into place.
    const double boxScale = std::max(size.width, size.height) / 100.0;
    const double cropW = size.width / boxScale;
    const double cropH = size.height / boxScale;
    const double left = 50 - cropW / 2;
    const double top = 50 - cropH / 2;
    return placed(objectArt(caseNumber, index), x - left * scale, y - top * scale, scale);
}

std::string objectPicture(int caseNumber, int index) {
    const ObjectSize size = objectSize(caseNumber, index);
    std::string picture;
    // The scale equals objectCrop's own boxScale, so the crop fills the document exactly. For 80 x
    // 60 px at 0.8 the art moves up by 10 px, and the document's edges cut off what lies outside
    // the band.
    picture += objectCrop(caseNumber, index, 0, 0, std::max(size.width, size.height) / 100.0);
    return document(size.width, size.height, picture);
}

// An evidence card for the bottom strip, the object centred on it.
std::string thumbnailPicture(int caseNumber, int index) {
    std::string picture;
    // The gradient's definition goes into the same string as the card that is painted with it, as
    // the returned url needs.
    const std::string paper = verticalGradient(picture, palette::paper.lighter(0.3), palette::paper.darker(0.06));
    picture += rect(2, 2, kThumbW - 4, kThumbH - 4, Style::filledWith(paper).withStroke(palette::ink, 2.5), 9);
    picture += rect(7, 7, kThumbW - 14, kThumbH - 14,
                 Style::filled(palette::paper).withOpacity(0).withStroke(palette::woodMid.lighter(0.3), 1.2), 6);
    const ObjectSize size = objectSize(caseNumber, index);
    const double boxScale = std::max(size.width, size.height) / 100.0;
    const double cropW = size.width / boxScale;
    const double cropH = size.height / boxScale;
    // The largest scale at which the crop fits 118 x 48 px with its proportions kept. A crop of
    // 100 x 75 units gets min(1.18, 0.64) = 0.64, so it is 64 x 48 px and lands at (43, 5) on the
    // card.
    const double scale = std::min(118.0 / cropW, 48.0 / cropH);
    picture += objectCrop(caseNumber, index, (kThumbW - cropW * scale) / 2, (kThumbH - cropH * scale) / 2, scale);
    return document(kThumbW, kThumbH, picture);
}

// The case picture: a framed view of the scene, police tape across a corner, the case's
// number and title on a plate below.
std::string casePicture(int caseNumber) {
    std::string picture;
    const double viewX = 22, viewY = 20, viewW = 516, viewH = 286;
    const double sceneScale = viewW / 1024.0;
    // The first scene row shown, in scene units. The view is about 568 units high at this scale,
    // so centring it on row 330 gives about 46. The clamp keeps the view between row 0 and row
    // 645, and needs viewH / sceneScale to stay at or below 645 for its bounds to be in order.
    const double sceneTop = std::clamp(330 - viewH / sceneScale / 2, 0.0, 645 - viewH / sceneScale);

    picture += rect(6, 10, kCasePictureW - 12, kCasePictureH - 14, Style::filled(rgb(0, 0, 0)).withOpacity(0.3), 22);
    const std::string wood = verticalGradient(picture, hex("#7a5233"), palette::woodDeep);
    picture += rect(4, 4, kCasePictureW - 8, kCasePictureH - 12, Style::filledWith(wood).withStroke(palette::ink, 4), 20);
    picture += rect(12, 12, kCasePictureW - 24, kCasePictureH - 28,
                 Style::filled(palette::ink).withOpacity(0).withStroke(palette::gold.darker(0.15), 2), 14);
    picture += "<clipPath id=\"caseView\"><rect x=\"" + num(viewX) + "\" y=\"" + num(viewY) + "\" width=\"" + num(viewW) +
            "\" height=\"" + num(viewH) + "\" rx=\"8\"/></clipPath>";
    // The clip sits on the outer group because its rectangle is in the picture's units. On the
    // inner group it would be moved and shrunk along with the scene.
    picture += group(group(sceneMarkup(caseNumber),
                        "translate(" + num(viewX) + " " + num(viewY - sceneTop * sceneScale) + ") scale(" + num(sceneScale) + ")"),
                  "", "clip-path=\"url(#caseView)\"");
    // Police tape across the view's top right corner.
    const std::string tape = group(rect(-140, -15, 280, 30, Style::filled(hex("#f2c230")).withStroke(palette::ink, 2)) +
                                       text(-55, 6, 15, "CRIME SCENE", Style::filled(palette::ink)) +
                                       text(66, 6, 15, "DO NOT CROSS", Style::filled(palette::ink)),
                                   "translate(" + num(viewX + viewW - 100) + " " + num(viewY + 72) + ") rotate(38)");
    // The tape is longer than the corner it crosses: its ends reach to about x 548 and y 6, beyond
    // the view's right edge at 538 and top at 20, and the clip trims them.
    picture += group(tape, "", "clip-path=\"url(#caseView)\"");
    // Drawn after the scene and the tape, so that the outline covers their clipped edges.
    picture += rect(viewX, viewY, viewW, viewH, Style::filled(palette::ink).withOpacity(0).withStroke(palette::ink, 4), 8);

    // The plate.
    const double plateY = 316;
    const std::string brass = verticalGradient(picture, hex("#f6d57a"), hex("#c08d2e"));
    picture += rect(60, plateY, kCasePictureW - 120, 62, Style::filledWith(brass).withStroke(palette::ink, 3), 10);
    // One screw 14 px in from each end of the plate. Both values must be double for the list to
    // have a single type.
    for (double sx : {74.0, kCasePictureW - 74.0}) {
        picture += circle(sx, plateY + 31, 5, Style::outlined(hex("#a57a2a"), 1.5));
        picture += line(sx - 3, plateY + 31, sx + 3, plateY + 31, palette::ink, 1.2);
    }
    picture += text(kCasePictureW / 2.0, plateY + 24, 19, "CASE " + std::to_string(caseNumber), Style::filled(hex("#6b3a1a")));
    picture += text(kCasePictureW / 2.0, plateY + 52, 27, scene::sceneTitle(caseNumber), Style::filled(palette::ink));
    return document(kCasePictureW, kCasePictureH, picture);
}

}  // namespace

void addScenePictures(Catalog& catalog) {
    for (int n = 1; n <= sleuth::kCaseCount; ++n) {
        const sleuth::CaseContent& c = sleuth::caseContent(n);
        // The functions run after these loops have ended, so they capture the numbers by value.
        catalog.add({c.backgroundImage, kScreenW, kScreenH, [n] {
                         std::string picture;
                         picture += sceneMarkup(n);
                         return document(kScreenW, kScreenH, picture);
                     }});
        catalog.add({sleuth::asset::casePicture(n), kCasePictureW, kCasePictureH, [n] { return casePicture(n); }});
        for (int k = 0; k < sleuth::kObjectCount; ++k) {
            // The same objectSize call sizes the document in objectPicture, which keeps the
            // catalog's entry and the drawn picture in agreement.
            const ObjectSize size = objectSize(n, k);
            catalog.add({c.objectImages[k], size.width, size.height, [n, k] { return objectPicture(n, k); }});
            catalog.add({c.thumbImages[k], kThumbW, kThumbH, [n, k] { return thumbnailPicture(n, k); }});
        }
    }
}

}  // namespace art
