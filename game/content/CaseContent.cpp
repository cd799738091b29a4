/*
 * Expands the compact case rows into full records and hands them out by case number. The first
 * lookup builds the whole table; later ones return references into it, which stay valid because
 * the table never changes afterwards.
 */
#include "game/content/CaseContent.h"

#include <cassert>
#include <vector>

#include "game/content/ProgressKeys.h"

namespace sleuth {

namespace {

CaseContent record(int n) {
    const CaseRow& row = kCaseRows[n - 1];
    CaseContent c;
    c.caseNumber = n;
    c.backgroundImage = asset::caseScene(n);
    for (int k = 1; k <= kObjectCount; ++k) {
        c.objectImages[k - 1] = asset::caseObject(n, k);
        c.thumbImages[k - 1] = asset::caseThumbnail(n, k);
        c.objectPositions[k - 1] = row.objectPositions[k - 1];
    }
    c.newEvidenceBadgePosition = row.newEvidenceBadgePosition;
    c.evidencePanelImage = asset::caseFile(n, asset::kEvidencePanelEnding);
    c.criminalImage = asset::caseFile(n, asset::kCriminalEnding);
    c.suspectImage = asset::caseFile(n, asset::kSuspectEnding);
    c.criminalSide = row.criminalSide;
    c.matchEvidenceImage = row.matchEvidenceImage;
    c.criminalMatchPanelImage = asset::caseFile(n, asset::kCriminalMatchPanelEnding);
    c.suspectMatchPanelImage = asset::caseFile(n, asset::kSuspectMatchPanelEnding);
    c.scanPanelImage = asset::caseFile(n, asset::kScanPanelEnding);
    // Copies a name set above, so criminalImage and criminalMatchPanelImage have to be filled
    // first.
    c.arrestPicture = row.arrestShowsPortrait ? c.criminalImage : c.criminalMatchPanelImage;
    // Case 1 gets "Level_Completed2"; the last case has no successor and stays without a key.
    if (n < kCaseCount) c.completionKey = progressKey(n + 1);
    c.clickOnWrongPick = n == 1;
    if (n == 1) c.constructionLogLine = "not buy hints";
    return c;
}

}  // namespace

const CaseContent& caseContent(int caseNumber) {
    static const std::vector<CaseContent> table = [] {
        std::vector<CaseContent> all;
        for (int n = 1; n <= kCaseCount; ++n) all.push_back(record(n));
        return all;
    }();
    // With assertions compiled out, at() still rejects a bad number by throwing: 0 becomes a huge
    // index after the cast.
    assert(caseNumber >= 1 && caseNumber <= kCaseCount);
    return table.at(static_cast<std::size_t>(caseNumber - 1));
}

}  // namespace sleuth
