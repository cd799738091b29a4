/*
 * Opens every case in turn and compares the built scene with that case's table entry: its
 * pictures, object positions and evidence badge. Each round builds a new CaseWorld, so score and
 * found objects start afresh. Other tests check that the badge positions are on screen and what a
 * case logs while it is built.
 */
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
        EXPECT_EQ(scene->hud.background->file(), "L" + std::to_string(n) + "_bg.png");
        for (int k = 0; k < kObjectCount; ++k) {
            char object[32];
            char thumb[32];
            // File names count objects from 1 with two digits: case 3 with k = 0 gives
            // L3_object01.png and L3_thum01.png.
            std::snprintf(object, sizeof(object), "L%d_object%02d.png", n, k + 1);
            std::snprintf(thumb, sizeof(thumb), "L%d_thum%02d.png", n, k + 1);
            EXPECT_EQ(scene->hud.object[k]->file(), object);
            EXPECT_EQ(scene->hud.thumb[k]->file(), thumb);
            EXPECT_EQ(scene->hud.object[k]->position(), content.objectPositions[k]);
        }
        world.findAll();
        // Ten points for each of the eight objects, with nothing lost to misses.
        EXPECT_EQ(scene->score, 80);
        world.wait(1.0);
        // The panel exists only some time after the last find, and a null here would crash the
        // checks below, so the test stops.
        ASSERT_NE(scene->lineUp.evidencePanelItem, nullptr);
        EXPECT_EQ(scene->lineUp.evidencePanelItem->normalImage()->file(), "level-" + std::to_string(n) + "-evidence-panel.png");
        EXPECT_EQ(scene->lineUp.newEvidenceSprite->position(), content.newEvidenceBadgePosition);
    }
}

// Where the table places things, checked against the scene rather than copied from the
// table; the objects' boxes are checked with their built pictures (asset_files_test.cpp).
TEST(CaseTable, TheNewEvidenceBadgeLiesInsideTheScene) {
    for (int n = 1; n <= kCaseCount; ++n) {
        const engine::Vec2 at = caseContent(n).newEvidenceBadgePosition;
        EXPECT_GT(at.x, 0.0f) << "case " << n;
        EXPECT_LT(at.x, Screen::kDesignWidth) << "case " << n;
        // The lower limit is the top of the strip, not 0, so the badge cannot lie over the strip.
        EXPECT_GT(at.y, CaseScene::kStripTop) << "case " << n;
        EXPECT_LT(at.y, Screen::kDesignHeight) << "case " << n;
    }
}

TEST(CaseTable, OnlyCaseOneLogsWhileItIsBuilt) {
    for (int n : {1, 2}) {
        CaseWorld world;
        world.director.replaceScene(caseScene(n));
        world.frames(1);
        int lines = 0;
        // The comparison adds 1 for a matching line and 0 for others, so unrelated log lines do
        // not disturb the count.
        for (const std::string& line : world.calls("log")) lines += line == "not buy hints";
        EXPECT_EQ(lines, n == 1 ? 1 : 0) << "case " << n;
    }
}

}  // namespace
}  // namespace sleuth
