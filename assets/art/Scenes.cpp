// Stand-in until the scene art lands.

#include "Catalog.h"
#include "Parts.h"
#include "Sizes.h"
#include "Svg.h"
#include "game/case/CaseContent.h"

namespace art {

void addScenePictures(Catalog& catalog) {
    using namespace sizes;
    for (int n = 1; n <= 10; ++n) {
        const sleuth::CaseContent& c = sleuth::caseContent(n);
        catalog.add({c.backgroundImage, kScreenW, kScreenH, [n] {
                         Document doc(kScreenW, kScreenH);
                         doc.add(rect(0, 0, kScreenW, kScreenH, Style::filled(hex("#5a6b7c").lighter(n * 0.03))));
                         return doc.str();
                     }});
        catalog.add({"Level_" + std::to_string(n) + ".png", kCasePictureW, kCasePictureH, [n] {
                         Document doc(kCasePictureW, kCasePictureH);
                         doc.add(rect(4, 4, kCasePictureW - 8, kCasePictureH - 8, Style::outlined(palette::paper), 16));
                         doc.add(title(kCasePictureW / 2.0, 220, 60, "CASE " + std::to_string(n), palette::gold));
                         return doc.str();
                     }});
        for (int k = 0; k < 8; ++k) {
            catalog.add({c.objectImages[k], 72, 72, [n, k] {
                             Document doc(72, 72);
                             doc.add(placed(objectArt(n, k), 0, 0, 0.72));
                             return doc.str();
                         }});
            catalog.add({c.thumbImages[k], kThumbW, kThumbH, [n, k] {
                             Document doc(kThumbW, kThumbH);
                             doc.add(rect(2, 2, kThumbW - 4, kThumbH - 4, Style::outlined(palette::paper), 10));
                             doc.add(placed(objectArt(n, k), 50, 4, 0.5));
                             return doc.str();
                         }});
        }
    }
}

}  // namespace art
