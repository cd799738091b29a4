#pragma once

// What differs between the ten cases: one constant record per case. Nothing else in the
// case scene depends on the case's number.

#include <array>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace sleuth {

constexpr int kObjectCount = 8;

enum class Side { Left, Right };

struct CaseContent {
    int caseNumber;                                   // 1..10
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
    std::optional<std::string> completionKey;  // the next case's progress key; none for case 10
    bool clickOnWrongPick;
    std::optional<std::string> constructionLogLine;
};

// The record of case `caseNumber`, 1..10.
const CaseContent& caseContent(int caseNumber);

}  // namespace sleuth
