#pragma once

// The case table: what differs between the cases, one row a case. The number of cases is the
// number of rows; nothing else in the game or in the art generator writes it. The rest of a
// case's record (its pictures' names, its progress key) follows from its number by the rules
// of AssetNames.h and ProgressKeys.h. How a case is made or changed: docs/cases.md.
//
// This is the content library (with AssetNames.h and ProgressKeys.h): the game and the art
// and sound generators link it, so that the pictures depend on the table alone.

#include <array>
#include <iterator>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "game/content/AssetNames.h"

namespace sleuth {

constexpr int kObjectCount = 8;

// The top of the evidence strip along the bottom of a case, design y: the hidden objects lie
// above it, and a touch below it searches nothing.
constexpr float kEvidenceStripTop = 123.0f;

enum class Side { Left, Right };

// One case's own facts. Everything else a case has is the same for every case.
struct CaseRow {
    // Where the eight hidden objects lie, design (x, y), objects 1 to 8.
    std::array<engine::Vec2, kObjectCount> objectPositions;
    Side criminalSide;  // the line-up slot that holds the criminal
    const char* matchEvidenceImage;  // the evidence kind's title strip (AssetNames.h)
    engine::Vec2 newEvidenceBadgePosition;  // design
    bool arrestShowsPortrait;  // the arrest stamp lies on the criminal's portrait, not the match panel
};

// Case 1 first.
inline constexpr CaseRow kCaseRows[] = {
    {{{{792, 639}, {599, 415}, {774, 156}, {901, 277}, {433, 466}, {529, 216}, {99, 640}, {36, 277}}},
     Side::Left, asset::kMatchPawprint, {170, 291}, false},
    {{{{643, 288}, {53, 247}, {412, 146}, {856, 162}, {122, 513}, {680, 650}, {315, 561}, {764, 361}}},
     Side::Right, asset::kMatchFingerprint, {750, 394}, false},
    {{{{599, 135}, {704, 327}, {955, 190}, {40, 350}, {433, 650}, {913, 366}, {277, 125}, {902, 513}}},
     Side::Right, asset::kMatchHandwriting, {750, 394}, false},
    {{{{497, 130}, {126, 166}, {53, 468}, {905, 407}, {882, 600}, {436, 656}, {780, 242}, {545, 356}}},
     Side::Left, asset::kMatchCompanyDetails, {540, 404}, true},
    {{{{218, 612}, {436, 507}, {841, 194}, {34, 321}, {770, 566}, {468, 138}, {992, 381}, {441, 341}}},
     Side::Left, asset::kMatchFingerprint, {438, 390}, false},
    {{{{467, 465}, {22, 145}, {427, 307}, {922, 625}, {778, 252}, {307, 134}, {141, 528}, {824, 156}}},
     Side::Left, asset::kMatchGunBullet, {820, 195}, false},
    {{{{725, 362}, {263, 145}, {933, 548}, {881, 216}, {37, 417}, {230, 641}, {735, 149}, {556, 243}}},
     Side::Right, asset::kMatchShoePrint, {557, 273}, false},
    {{{{48, 164}, {521, 636}, {977, 216}, {909, 507}, {374, 346}, {265, 614}, {251, 461}, {988, 345}}},
     Side::Right, asset::kMatchContactLens, {902, 389}, false},
    {{{{853, 601}, {293, 305}, {509, 320}, {35, 257}, {984, 224}, {905, 430}, {713, 590}, {652, 216}}},
     Side::Left, asset::kMatchButton, {650, 260}, false},
    {{{{123, 261}, {602, 136}, {97, 134}, {788, 206}, {958, 395}, {596, 519}, {212, 603}, {607, 221}}},
     Side::Right, asset::kMatchHairDna, {650, 260}, true},
};

// The number of cases: the table's rows.
inline constexpr int kCaseCount = static_cast<int>(std::size(kCaseRows));

// A case's whole record, as the case scene reads it.
struct CaseContent {
    int caseNumber;                                   // 1..kCaseCount
    std::string backgroundImage;                      // "L<N>_bg.png"
    std::array<std::string, kObjectCount> objectImages;  // "L<N>_object01.png" ..
    std::array<engine::Vec2, kObjectCount> objectPositions;  // design
    std::array<std::string, kObjectCount> thumbImages;  // "L<N>_thum01.png" ..; thumbnail k pairs with object k
    engine::Vec2 newEvidenceBadgePosition;            // design
    std::string evidencePanelImage;
    std::string criminalImage;
    std::string suspectImage;  // the innocent suspect
    Side criminalSide;         // the line-up slot that holds the criminal
    std::string matchEvidenceImage;
    std::string criminalMatchPanelImage;
    std::string suspectMatchPanelImage;
    std::string scanPanelImage;
    std::string arrestPicture;  // the picture under the arrest stamp
    std::optional<std::string> completionKey;  // the next case's progress key; none for the last case
    bool clickOnWrongPick;
    std::optional<std::string> constructionLogLine;
};

// The record of case `caseNumber`, 1..kCaseCount.
const CaseContent& caseContent(int caseNumber);

}  // namespace sleuth
