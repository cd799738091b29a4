/*
 * Builds the ten case records on the first request and hands out references to them from then on.
 * What can't be derived sits in two tables in case order, the object positions and one row of odd
 * facts per case; most picture names are composed from the case number instead. A case scene keeps
 * the reference it is given, so the records must neither change nor move once built.
 */
#include "game/case/CaseContent.h"

#include <cassert>
#include <vector>

#include "game/common/AssetNames.h"
#include "game/common/Progress.h"

namespace sleuth {

namespace {

using engine::Vec2;

// Where the eight hidden objects lie, design (x, y), objects 1 to 8.
constexpr Vec2 kObjectPositions[kCaseCount][kObjectCount] = {
    {{792, 639}, {599, 415}, {774, 156}, {901, 277}, {433, 466}, {529, 216}, {99, 640}, {36, 277}},
    {{643, 288}, {53, 247}, {412, 146}, {856, 162}, {122, 513}, {680, 650}, {315, 561}, {764, 361}},
    {{599, 135}, {704, 327}, {955, 190}, {40, 350}, {433, 650}, {913, 366}, {277, 125}, {902, 513}},
    {{497, 130}, {126, 166}, {53, 468}, {905, 407}, {882, 600}, {436, 656}, {780, 242}, {545, 356}},
    {{218, 612}, {436, 507}, {841, 194}, {34, 321}, {770, 566}, {468, 138}, {992, 381}, {441, 341}},
    {{467, 465}, {22, 145}, {427, 307}, {922, 625}, {778, 252}, {307, 134}, {141, 528}, {824, 156}},
    {{725, 362}, {263, 145}, {933, 548}, {881, 216}, {37, 417}, {230, 641}, {735, 149}, {556, 243}},
    {{48, 164}, {521, 636}, {977, 216}, {909, 507}, {374, 346}, {265, 614}, {251, 461}, {988, 345}},
    {{853, 601}, {293, 305}, {509, 320}, {35, 257}, {984, 224}, {905, 430}, {713, 590}, {652, 216}},
    {{123, 261}, {602, 136}, {97, 134}, {788, 206}, {958, 395}, {596, 519}, {212, 603}, {607, 221}},
};

// The rest of what differs, case by case.
struct Row {
    Side criminalSide;
    // Named here rather than composed from the number, because cases can share a picture: 2 and 5
    // both use the fingerprint.
    const char* matchEvidenceImage;
    Vec2 newEvidenceBadgePosition;
    bool arrestShowsPortrait;  // the arrest stamp lies on the criminal's portrait, not the match panel
};
// Row 0 is case 1, and the order must match kObjectPositions. A row left out would still compile:
// the last one would be zero-filled, with a null picture name that can't be made into a string.
constexpr Row kRows[kCaseCount] = {
    {Side::Left, asset::kMatchPawprint, {170, 291}, false},
    {Side::Right, asset::kMatchFingerprint, {750, 394}, false},
    {Side::Right, asset::kMatchHandwriting, {750, 394}, false},
    {Side::Left, asset::kMatchCompanyDetails, {540, 404}, true},
    {Side::Left, asset::kMatchFingerprint, {438, 390}, false},
    {Side::Left, asset::kMatchGunBullet, {820, 195}, false},
    {Side::Right, asset::kMatchShoePrint, {557, 273}, false},
    {Side::Right, asset::kMatchContactLens, {902, 389}, false},
    {Side::Left, asset::kMatchButton, {650, 260}, false},
    {Side::Right, asset::kMatchHairDna, {650, 260}, true},
};

// Expects n in 1..kCaseCount and doesn't check it; the loop in caseContent keeps to that range.
CaseContent record(int n) {
    const Row& row = kRows[n - 1];
    CaseContent c;
    c.caseNumber = n;
    c.backgroundImage = asset::caseScene(n);
    // File names count objects from 1, arrays from 0: for case 2, object 3 lies at
    // kObjectPositions[1][2], which is (412, 146).
    for (int k = 1; k <= kObjectCount; ++k) {
        c.objectImages[k - 1] = asset::caseObject(n, k);
        c.thumbImages[k - 1] = asset::caseThumbnail(n, k);
        c.objectPositions[k - 1] = kObjectPositions[n - 1][k - 1];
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
    // Copies a name set above, so it must come after both: case 4 takes the portrait, case 1 the
    // match panel.
    c.arrestPicture = row.arrestShowsPortrait ? c.criminalImage : c.criminalMatchPanelImage;
    // Solving case 3 concerns the key of case 4; case 10 has no successor and its key stays empty.
    if (n < kCaseCount) c.completionKey = progressKey(n + 1);
    c.clickOnWrongPick = n == 1;
    if (n == 1) c.constructionLogLine = "not buy hints";
    return c;
}

}  // namespace

const CaseContent& caseContent(int caseNumber) {
    // Filled once, even if two threads ask together, and const afterwards, so references into it
    // stay valid.
    static const std::vector<CaseContent> table = [] {
        std::vector<CaseContent> all;
        for (int n = 1; n <= kCaseCount; ++n) all.push_back(record(n));
        return all;
    }();
    assert(caseNumber >= 1 && caseNumber <= kCaseCount);
    // With asserts compiled out, at() still throws for a bad number: 0 becomes a huge index, not
    // -1.
    return table.at(static_cast<std::size_t>(caseNumber - 1));
}

}  // namespace sleuth
