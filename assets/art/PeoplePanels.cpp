// The panels of the scan: a suspect's photograph above the sample taken from them, and the
// crime scene's evidence on the scanner's screen.
//
// The criminal's sample is the crime scene's evidence exactly; the innocent suspect's is of
// the same kind but turned, mirrored and smaller, so that side by side the two do not match.

#include <algorithm>
#include <string>

#include "InterfaceKit.h"
#include "InterfaceEmblems.h"
#include "People.h"
#include "Sizes.h"
#include "Svg.h"

namespace art::people {

namespace {

constexpr double kW = sizes::kMatchPanelW, kH = sizes::kMatchPanelH;

std::string clipped(const std::string& id, const std::string& shape, const std::string& content) {
    return "<clipPath id=\"" + id + "\">" + shape + "</clipPath>" + group(content, "", "clip-path=\"url(#" + id + ")\"");
}

// The kind's emblem, 100 x 100 units, centred on (cx, cy) at `size` px across.
std::string emblem(EvidenceKind kind, double cx, double cy, double size) {
    return placed(evidenceKindArt(kind), cx - size / 2, cy - size / 2, size / 100);
}

std::string sample(EvidenceKind kind, bool criminal, double cx, double cy, double size) {
    if (criminal) return emblem(kind, cx, cy, size);
    return group(emblem(kind, 0, 0, size * 0.82), "translate(" + num(cx) + " " + num(cy) + ") rotate(32) scale(-1 1)");
}

std::string header(std::string& picture, const std::string& caption, double size) {
    return rect(12, 10, kW - 24, 44, Style::filledWith(verticalGradient(picture, palette::night.lighter(0.12), palette::night)).withStroke(palette::ink, 2.5), 10) +
           title(kW / 2, 41, size, caption, palette::gold);
}

}  // namespace

std::string matchPanelPicture(int caseNumber, bool criminal) {
    const Person& who = castMember(caseNumber, criminal);
    const EvidenceKind kind = evidenceKindOf(caseNumber);
    std::string picture;
    picture += rect(1.5, 1.5, kW - 3, kH - 3, Style::filledWith(verticalGradient(picture, palette::paper, palette::paper.darker(0.08))).withStroke(palette::ink, 3), 14);
    picture += rect(7, 7, kW - 14, kH - 14, Style().withStroke(palette::gold.darker(0.15), 1.5), 10);
    picture += header(picture, "SUSPECT SAMPLE", 23);

    // The photograph, on a white print with a faint shadow, held by a clip.
    const double px = 58, py = 64, pw = 184, ph = 164;
    picture += rect(px - 6, py - 6 + 4, pw + 12, ph + 12, Style::filled(palette::ink).withOpacity(0.18), 4);
    picture += rect(px - 6, py - 6, pw + 12, ph + 12, Style::outlined(hex("#fbf8f0"), 2.5), 4);
    const double scale = 0.6;
    const std::string wall = rect(px, py, pw, ph, Style::filledWith(verticalGradient(picture, hex("#c4cedb"), hex("#97a3b6"))));
    std::string lines;
    for (double y = py + 14; y < py + ph; y += 24) lines += line(px, y, px + pw, y, hex("#5c6a80"), 1.2);
    picture += clipped("photo", rect(px, py, pw, ph, Style()),
                    wall + lines + placed(personDrawing(caseNumber, criminal, "m"), kW / 2 * (1 - scale), py - 26, scale));
    picture += rect(px, py, pw, ph, Style().withStroke(palette::ink, 2));
    const PathData paperClip = PathData().move(px + 14, py - 10).lineBy(0, 26).arcBy(7, 7, false, false, 14, 0).lineBy(0, -30).arcBy(5, 5, false, false, -10, 0).lineBy(0, 26);
    picture += path(paperClip, Style().withStroke(palette::steel.darker(0.3), 3));

    const double nameSize = std::min(21.0, 230.0 / (0.66 * static_cast<double>(who.name.size())));
    picture += text(kW / 2, 258, nameSize, who.name, Style::filled(palette::ink));
    picture += text(kW / 2, 275, 13, who.role, Style::filled(palette::woodMid.darker(0.2)));

    // The sample, on a tray with a label.
    const double ty = 284, th = 104;
    picture += rect(24, ty, kW - 48, th, Style::filledWith(verticalGradient(picture, hex("#e6dcc4"), hex("#d6c9aa"))).withStroke(palette::ink, 2.5), 10);
    Style dashed = Style().withStroke(palette::woodMid, 1.5);
    dashed.extra = "stroke-dasharray=\"6 4\"";
    picture += rect(32, ty + 8, kW - 64, th - 16, dashed, 7);
    picture += sample(kind, criminal, kW / 2, ty + th / 2, 94);
    return document(sizes::kMatchPanelW, sizes::kMatchPanelH, picture);
}

LabelledSvg scanPanelPicture(int caseNumber) {
    const EvidenceKind kind = evidenceKindOf(caseNumber);
    std::string picture;
    // The scanner's case, dark metal with a lighter rim.
    picture += rect(1.5, 1.5, kW - 3, kH - 3, Style::filledWith(verticalGradient(picture, hex("#3a4266"), palette::night)).withStroke(palette::ink, 3), 14);
    picture += rect(6, 6, kW - 12, kH - 12, Style().withStroke(hex("#5a6490"), 1.5), 10);
    picture += title(kW / 2, 33, 17, "CRIME SCENE EVIDENCE", palette::gold);

    // The kind's title on a plate under the heading. The game's magnifier sweeps the panel's
    // left half from its middle to its foot (design y 384 down to 200, 130 px tall), so the
    // top 130 px are never under the glass: the plate stays readable wherever it is.
    Label plate{"", 30, 44, kW - 60, 40, 8};
    picture += rect(plate.x, plate.y, plate.w, plate.h, Style::outlined(hex("#151933"), 2.5), plate.radius);
    const std::string kindTitle = evidenceKindTitle(kind);
    const double size = ui::fittedSize(kindTitle, 24, plate.w - 2 * ui::kLabelMargin - 12);
    plate.words = text(kW / 2, plate.y + plate.h / 2 + size * 0.36, size, kindTitle, Style::filled(palette::paper));
    picture += plate.words;

    // The screen: a grid, fine scan lines, a glow behind the evidence and the sweeping bar.
    const double sx = 20, sy = 96, sw = kW - 40, sh = 288;
    const Color phosphor = hex("#5ff2d0");
    std::string screen = rect(sx, sy, sw, sh, Style::filledWith(verticalGradient(picture, hex("#0f2f36"), hex("#071a20"))));
    std::string grid;
    for (double x = sx + 22; x < sx + sw; x += 22) grid += line(x, sy, x, sy + sh, phosphor, 0.8);
    for (double y = sy + 23; y < sy + sh; y += 23) grid += line(sx, y, sx + sw, y, phosphor, 0.8);
    screen += group(grid, "", "opacity=\"0.22\"");
    screen += ellipse(kW / 2, sy + sh / 2, 120, 120, Style::filledWith(radialGradient(picture, 0.5, 0.5, 0.5, {{0, phosphor, 0.32}, {1, phosphor, 0}})));
    screen += emblem(kind, kW / 2, sy + sh / 2, 200);
    std::string scanLines;
    for (double y = sy + 2; y < sy + sh; y += 4) scanLines += rect(sx, y, sw, 1.4, Style::filled(hex("#000000")));
    screen += group(scanLines, "", "opacity=\"0.14\"");
    const double barY = sy + sh * 0.64;
    screen += rect(sx, barY - 22, sw, 22, Style::filledWith(linearGradient(picture, 0, 0, 0, 1, {{0, phosphor}, {1, phosphor}})).withOpacity(0.12));
    screen += line(sx, barY, sx + sw, barY, phosphor, 2.5);
    picture += clipped("screen", rect(sx, sy, sw, sh, Style(), 8), screen);
    picture += rect(sx, sy, sw, sh, Style().withStroke(palette::ink, 3), 8);
    // Focus marks at the screen's corners.
    std::string marks;
    for (int cornerX : {0, 1})
        for (int cornerY : {0, 1}) {
            const double x = cornerX ? sx + sw - 12 : sx + 12, y = cornerY ? sy + sh - 12 : sy + 12;
            const double dx = cornerX ? -22 : 22, dy = cornerY ? -22 : 22;
            marks += path(PathData().move(x, y + dy).line(x, y).line(x + dx, y), Style().withStroke(phosphor, 3));
        }
    picture += marks;
    return {document(sizes::kScanPanelW, sizes::kScanPanelH, picture), {plate}};
}

}  // namespace art::people
