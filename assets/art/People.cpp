// Stand-in until the people art lands.

#include "Catalog.h"
#include "Parts.h"
#include "Sizes.h"
#include "Svg.h"
#include "game/case/CaseContent.h"

namespace art {

std::string personArt(int caseNumber, bool criminal) {
    (void)caseNumber;
    return circle(150, 150, 80, Style::outlined(criminal ? palette::red : palette::green)) +
           rect(60, 240, 180, 160, Style::outlined(palette::steel), 40);
}

void addPeoplePictures(Catalog& catalog) {
    using namespace sizes;
    for (int n = 1; n <= 10; ++n) {
        const sleuth::CaseContent& c = sleuth::caseContent(n);
        auto portrait = [n](bool criminal) {
            return [n, criminal] {
                Document doc(kPortraitW, kPortraitH);
                doc.add(rect(2, 2, kPortraitW - 4, kPortraitH - 4, Style::outlined(palette::paper), 12));
                doc.add(personArt(n, criminal));
                return doc.str();
            };
        };
        catalog.add({c.criminalImage, kPortraitW, kPortraitH, portrait(true)});
        catalog.add({c.suspectImage, kPortraitW, kPortraitH, portrait(false)});
        catalog.add({c.criminalMatchPanelImage, kMatchPanelW, kMatchPanelH, portrait(true)});
        catalog.add({c.suspectMatchPanelImage, kMatchPanelW, kMatchPanelH, portrait(false)});
        catalog.add({c.scanPanelImage, kScanPanelW, kScanPanelH, [n] {
                         Document doc(kScanPanelW, kScanPanelH);
                         doc.add(rect(2, 2, kScanPanelW - 4, kScanPanelH - 4, Style::outlined(palette::night), 12));
                         doc.add(placed(evidenceKindArt(evidenceKindOf(n)), 50, 100, 2.0));
                         return doc.str();
                     }});
        catalog.add({c.evidencePanelImage, kEvidencePanelW, kEvidencePanelH, [n] {
                         Document doc(kEvidencePanelW, kEvidencePanelH);
                         doc.add(rect(4, 4, kEvidencePanelW - 8, kEvidencePanelH - 8, Style::outlined(palette::paper), 18));
                         doc.add(title(kEvidencePanelW / 2.0, 70, 48, "EVIDENCE", palette::gold));
                         return doc.str();
                     }});
    }
}

}  // namespace art
