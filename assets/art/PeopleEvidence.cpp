// The evidence panel, shown when a case's search is over: the eight things found, each on
// a card with its name, the last and decisive one marked as the key evidence.

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "Objects.h"
#include "People.h"
#include "Sizes.h"
#include "Svg.h"

namespace art::people {

namespace {

constexpr double kW = sizes::kEvidencePanelW, kH = sizes::kEvidencePanelH;
constexpr int kColumns = 4, kRows = 2;
constexpr double kMargin = 26, kGap = 12;            // px
// Four cards have three gaps between them; what is left of the width after those and both margins
// is shared equally.
constexpr double kCardW = (kW - 2 * kMargin - (kColumns - 1) * kGap) / kColumns;
constexpr double kCardH = 136, kFirstRowY = 86, kRowGap = 10;

// "a muddy pawprint" as a label: no article, a capital first letter.
std::string label(std::string name) {
    // The trailing space keeps "a " from matching "an apple" or "antique". Matching is
    // case-sensitive, and only one article is removed.
    for (const char* article : {"a ", "an ", "the "}) {
        const std::string a = article;
        if (name.compare(0, a.size(), a) == 0) {
            name.erase(0, a.size());
            break;
        }
    }
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char may hold. The empty check also covers a name that was nothing
    // but an article.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// Words broken into lines of at most `width` characters.
std::vector<std::string> wrapped(const std::string& content, std::size_t width) {
    std::vector<std::string> lines;
    std::string current, word;
    auto flush = [&] {
        if (word.empty()) return;
        // The extra 1 is the joining space. With width 15, "Muddy pawprint" (14) stays on one
        // line. A word longer than the width is never split: it takes a line of its own and
        // overruns. Lengths are counted in bytes.
        if (!current.empty() && current.size() + 1 + word.size() > width) {
            lines.push_back(current);
            current.clear();
        }
        current += (current.empty() ? "" : " ") + word;
        word.clear();
    };
    for (char c : content) {
        if (c == ' ') flush();
        else word += c;
    }
    // The last word has no space after it, so it must be flushed before the final line is stored.
    // Repeated spaces add no empty words, and empty content gives no lines.
    flush();
    if (!current.empty()) lines.push_back(current);
    return lines;
}

std::string card(int caseNumber, int index, double x, double y, bool key) {
    std::string out;
    out += rect(x + 2, y + 4, kCardW, kCardH, Style::filled(palette::ink).withOpacity(0.16), 10);  // a flat shadow
    const Color face = key ? hex("#fbe7b0") : hex("#fbf6ea");
    out += rect(x, y, kCardW, kCardH, Style::outlined(face, key ? 3.5 : 2.5), 10);
    if (key) out += rect(x + 4, y + 4, kCardW - 8, kCardH - 8, Style().withStroke(palette::gold.darker(0.1), 2.5), 7);
    // The object sits in a soft pool of light on the card.
    out += ellipse(x + kCardW / 2, y + 52, 44, 40, Style::filled(key ? palette::gold : hex("#e9dcc0")).withOpacity(key ? 0.35 : 0.55));
    // The 84 in the centring goes with the scale 0.84, so change both together.
    out += placed(objectArt(caseNumber, index), x + (kCardW - 84) / 2, y + 8, 0.84);

    double size = 12.5;
    std::vector<std::string> lines = wrapped(label(objectName(caseNumber, index)), 15);
    // A name that needs more than two lines is wrapped again in smaller type with two more
    // characters per line. It may still take three, and then the lines are set closer.
    if (lines.size() > 2) {
        size = 11;
        lines = wrapped(label(objectName(caseNumber, index)), 17);
    }
    const double lineGap = lines.size() > 2 ? 12 : 14;
    // The label is anchored at its last line, 10 px above the card's foot, and grows upwards: two
    // lines sit at y + 112 and y + 126. The size becomes a double before 1 is subtracted, so an
    // empty label cannot wrap round to a huge unsigned number.
    double ty = y + kCardH - 10 - (static_cast<double>(lines.size()) - 1) * lineGap;
    for (const std::string& l : lines) {
        out += text(x + kCardW / 2, ty, size, l, Style::filled(palette::ink));
        ty += lineGap;
    }
    if (key) {  // a red tag on the corner
        // The tag sticks out 4 px to the right of the card and 8 px above it, less than the 12 and
        // 10 px gaps between cards. Closing the path from the inner point cuts the notch in its
        // left end.
        out += path(PathData().move(x + kCardW - 46, y - 8).lineBy(50, 0).lineBy(0, 20).lineBy(-50, 0).lineBy(6, -10).close(),
                    Style::outlined(palette::red, 2.2));
        out += text(x + kCardW - 18, y + 7, 12, "KEY", Style::filled(palette::paper));
    } else {
        out += circle(x + 14, y + 14, 10, Style::outlined(palette::night, 2));
        out += text(x + 14, y + 18.5, 12, std::to_string(index + 1), Style::filled(palette::paper));
    }
    return out;
}

}  // namespace

std::string evidencePanelPicture(int caseNumber) {
    std::string picture;
    picture += rect(6, 10, kW - 12, kH - 14, Style::filled(palette::ink).withOpacity(0.25), 22);
    picture += rect(3, 3, kW - 6, kH - 10, Style::filledWith(verticalGradient(picture, palette::paper.lighter(0.2), palette::paper.darker(0.07))).withStroke(palette::ink, 4), 20);
    picture += rect(11, 11, kW - 22, kH - 26, Style().withStroke(palette::gold.darker(0.1), 2), 14);
    picture += title(kW / 2, 62, 46, "EVIDENCE", palette::gold);
    picture += line(kW / 2 - 200, 50, kW / 2 - 130, 50, palette::gold.darker(0.15), 2.5) + line(kW / 2 + 130, 50, kW / 2 + 200, 50, palette::gold.darker(0.15), 2.5);
    for (int k = 0; k < kColumns * kRows; ++k) {
        // Cards fill row by row: k = 5 lands in the second column of the second row, at y = 86 +
        // 146 = 232.
        const double x = kMargin + (k % kColumns) * (kCardW + kGap);
        const double y = kFirstRowY + (k / kColumns) * (kCardH + kRowGap);
        // The key card is chosen by position, so the decisive object has to be the last of the
        // case's eight.
        picture += card(caseNumber, k, x, y, k == kColumns * kRows - 1);
    }
    picture += text(kW / 2, kH - 26, 20, "Tap to see the suspects", Style::filled(palette::night));
    return document(sizes::kEvidencePanelW, sizes::kEvidencePanelH, picture);
}

}  // namespace art::people
