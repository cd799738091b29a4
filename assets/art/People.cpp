// The line-up: each suspect photographed against a height chart, their name and trade on
// a plate below; and every picture of the people of the ten cases, by file name.
//
// Both portraits of a case are framed, lit and labelled alike, so that nothing but the
// evidence tells the guilty from the innocent.

#include <algorithm>

#include "Catalog.h"
#include "People.h"
#include "Sizes.h"
#include "Svg.h"
#include "game/content/CaseContent.h"

namespace art {

namespace people {

namespace {

constexpr double kW = sizes::kPortraitW, kH = sizes::kPortraitH;
constexpr double kInset = 10;               // the dark frame's width, px
constexpr double kPlateTop = 334, kPlateBottom = 388;  // the name plate, px

// The wall behind: a height chart of lines, a labelled one every 10 cm.
std::string heightChart(std::string& picture) {
    const double x0 = kInset, x1 = kW - kInset;
    std::string out = rect(x0, kInset, x1 - x0, kPlateBottom - kInset, Style::filledWith(verticalGradient(picture, hex("#c4cedb"), hex("#97a3b6"))));
    out += ellipse(kW * 0.42, 150, 150, 140, Style::filledWith(radialGradient(picture, 0.5, 0.5, 0.5, {{0, hex("#ffffff"), 0.35}, {1, hex("#ffffff"), 0}})));  // the flash
    const Color lines = hex("#5c6a80");
    for (int k = 0; k * 8 + 22 < kPlateTop; ++k) {
        const double y = 22 + k * 8;
        const bool major = k % 5 == 0;
        if (major) {
            out += line(x0, y, x1, y, lines, 1.6);
            const int cm = 200 - k * 2;
            out += text(x0 + 6, y - 3, 11, std::to_string(cm), Style::filled(lines), "start");
            out += text(x1 - 6, y - 3, 11, std::to_string(cm), Style::filled(lines), "end");
        } else {
            out += line(x0, y, x0 + 12, y, lines, 1.2) + line(x1 - 12, y, x1, y, lines, 1.2);
        }
    }
    return out;
}

std::string namePlate(const Person& p) {
    const double x0 = kInset + 6, x1 = kW - kInset - 6;
    std::string out = rect(x0, kPlateTop, x1 - x0, kPlateBottom - kPlateTop, Style::outlined(palette::night, 3), 8);
    out += rect(x0 + 4, kPlateTop + 4, x1 - x0 - 8, kPlateBottom - kPlateTop - 8, Style().withStroke(palette::gold, 1.6), 5);
    // Long names shrink to keep inside the plate.
    const double size = std::min(24.0, 240.0 / (0.66 * static_cast<double>(p.name.size())));
    out += text(kW / 2, kPlateTop + 26, size, p.name, Style::filled(palette::paper));
    out += text(kW / 2, kPlateTop + 45, 14, p.role, Style::filled(palette::gold));
    return out;
}

}  // namespace

std::string portraitPicture(int caseNumber, bool criminal) {
    std::string picture;
    picture += rect(1.5, 1.5, kW - 3, kH - 3, Style::outlined(palette::night, 3), 14);
    picture += "<clipPath id=\"wall\">" + rect(kInset, kInset, kW - 2 * kInset, kPlateBottom - kInset, Style()) + "</clipPath>";
    picture += heightChart(picture);
    const double scale = 0.92;
    const std::string person = personDrawing(caseNumber, criminal, "p");
    const Person& who = castMember(caseNumber, criminal);
    // The flash throws a flat shadow on the wall, behind and to the right.
    picture += group(placed(silhouette(who, Style::filled(hex("#3a4560")).withOpacity(0.28)), kW / 2 * (1 - scale) + 12, 18, scale),
                  "", "clip-path=\"url(#wall)\"");
    picture += placed(person, kW / 2 * (1 - scale), 14, scale);
    picture += rect(kInset, kInset, kW - 2 * kInset, kH - 2 * kInset, Style().withStroke(palette::gold.darker(0.2), 1.5), 4);
    picture += namePlate(who);
    return document(sizes::kPortraitW, sizes::kPortraitH, picture);
}

}  // namespace people

std::string personArt(int caseNumber, bool criminal) {
    return people::personDrawing(caseNumber, criminal, "person" + std::to_string(caseNumber) + (criminal ? "c" : "s"));
}

void addPeoplePictures(Catalog& catalog) {
    using namespace sizes;
    for (int n = 1; n <= sleuth::kCaseCount; ++n) {
        const sleuth::CaseContent& c = sleuth::caseContent(n);
        catalog.add({c.criminalImage, kPortraitW, kPortraitH, [n] { return people::portraitPicture(n, true); }});
        catalog.add({c.suspectImage, kPortraitW, kPortraitH, [n] { return people::portraitPicture(n, false); }});
        catalog.add({c.criminalMatchPanelImage, kMatchPanelW, kMatchPanelH, [n] { return people::matchPanelPicture(n, true); }});
        catalog.add({c.suspectMatchPanelImage, kMatchPanelW, kMatchPanelH, [n] { return people::matchPanelPicture(n, false); }});
        catalog.add({c.scanPanelImage, kScanPanelW, kScanPanelH, [n] { return people::scanPanelPicture(n).svg; },
                     [n] { return people::scanPanelPicture(n).labels; }});
        catalog.add({c.evidencePanelImage, kEvidencePanelW, kEvidencePanelH, [n] { return people::evidencePanelPicture(n); }});
    }
}

}  // namespace art
