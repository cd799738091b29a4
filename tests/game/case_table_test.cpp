#include <gtest/gtest.h>

#include "CaseFixture.h"

namespace sleuth {
namespace {

using testing::CaseWorld;

TEST(CaseTable, EveryCaseOpensWithItsOwnPicturesAndPositionsAndCanBeSearchedToTheEnd) {
    for (int n = 1; n <= kCaseCount; ++n) {
        SCOPED_TRACE(::testing::Message() << "case " << n);
        CaseWorld world(n);
        CaseScene* scene = world.scene();
        const CaseContent& content = caseContent(n);
        EXPECT_EQ(world.sceneName(), "LevelScene" + std::to_string(n));
        EXPECT_EQ(scene->background->file(), "L" + std::to_string(n) + "_bg.png");
        for (int k = 0; k < kObjectCount; ++k) {
            char object[32];
            char thumb[32];
            std::snprintf(object, sizeof(object), "L%d_object%02d.png", n, k + 1);
            std::snprintf(thumb, sizeof(thumb), "L%d_thum%02d.png", n, k + 1);
            EXPECT_EQ(scene->object[k]->file(), object);
            EXPECT_EQ(scene->thumb[k]->file(), thumb);
            EXPECT_EQ(scene->object[k]->position(), content.objectPositions[k]);
        }
        world.findAll();
        EXPECT_EQ(scene->score, 80);
        world.wait(1.0);
        ASSERT_NE(scene->evidencePanelItem, nullptr);
        EXPECT_EQ(scene->evidencePanelItem->normalImage()->file(), "level-" + std::to_string(n) + "-evidence-panel.png");
        EXPECT_EQ(scene->newEvidenceSprite->position(), content.newEvidenceBadgePosition);
    }
}

TEST(CaseTable, SpotChecksOfTheRecords) {
    EXPECT_EQ(caseContent(1).objectPositions[0], (engine::Vec2{792, 639}));
    EXPECT_EQ(caseContent(10).objectPositions[7], (engine::Vec2{607, 221}));
    EXPECT_EQ(caseContent(3).objectPositions[6], (engine::Vec2{277, 125}));
    EXPECT_EQ(caseContent(1).criminalSide, Side::Left);
    EXPECT_EQ(caseContent(2).criminalSide, Side::Right);
    EXPECT_EQ(caseContent(2).matchEvidenceImage, caseContent(5).matchEvidenceImage);
    EXPECT_EQ(caseContent(4).arrestPicture, "level-4-criminal.png");
    EXPECT_EQ(caseContent(10).arrestPicture, "level-10-criminal.png");
    EXPECT_EQ(caseContent(6).arrestPicture, "level-6-criminal-match-evidence-panel.png");
    EXPECT_EQ(caseContent(9).completionKey, std::optional<std::string>("Level_Completed10"));
    EXPECT_FALSE(caseContent(10).completionKey.has_value());
    EXPECT_EQ(caseContent(10).objectImages[7], "L10_object08.png");
    EXPECT_EQ(caseContent(10).suspectImage, "level-10-suspect.png");
    for (int n = 1; n <= kCaseCount; ++n) {
        EXPECT_EQ(caseContent(n).clickOnWrongPick, n == 1);
        EXPECT_EQ(caseContent(n).constructionLogLine.has_value(), n == 1);
    }
}

TEST(CaseTable, OnlyCaseOneLogsWhileItIsBuilt) {
    for (int n : {1, 2}) {
        CaseWorld world;
        world.director.replaceScene(caseScene(n));
        world.frames(1);
        int lines = 0;
        for (const std::string& line : world.calls("log")) lines += line == "not buy hints";
        EXPECT_EQ(lines, n == 1 ? 1 : 0) << "case " << n;
    }
}

}  // namespace
}  // namespace sleuth
