// Where the hit-area overlay says a tap counts is where the screens' own touch handling acts.

#include <gtest/gtest.h>

#include <vector>

#include "CaseFixture.h"
#include "game/menus/LevelScene.h"

namespace sleuth::testing {
namespace {

using engine::HitArea;
using engine::Rect;
using engine::Vec2;

// Asks the director for the areas that count at this moment and keeps the boxes of one source. The
// result is a copy: after a tap or a change of screen it must be asked for again.
std::vector<Rect> areasFrom(const engine::Director& director, HitArea::Source source) {
    std::vector<HitArea> areas;
    director.hitAreas(areas);
    std::vector<Rect> boxes;
    for (const HitArea& area : areas) {
        if (area.source == source) boxes.push_back(area.box);
    }
    return boxes;
}

// Half the size is added to the lower left corner: a box from x 10 with width 40 has its centre at
// x 30.
Vec2 centre(const Rect& box) { return {box.left() + box.size.width / 2, box.bottom() + box.size.height / 2}; }

bool anyHolds(const std::vector<Rect>& boxes, Vec2 point) {
    for (const Rect& box : boxes) {
        if (box.contains(point)) return true;
    }
    return false;
}

TEST_F(CaseTest, EachAreaOfTheSearchIsAFindOrTheHintAndFoundObjectsDropOut) {
    CaseScene* scene = this->scene();
    // The loop below walks this copy, so objects that drop out as they are found do not disturb
    // it.
    const std::vector<Rect> roundOne = areasFrom(director, HitArea::Source::Layer);
    ASSERT_EQ(roundOne.size(), 5u) << "the hint button and objects 1-4";
    // Tapping the middle of each area does what the area promises: never a miss.
    for (const Rect& box : roundOne) {
        const int scoreBefore = scene->score;
        const int foundBefore = scene->foundInRound1;
        const int hintsBefore = HINTS;
        tapAt(centre(box));
        frames(1);
        // An object tap raises the find count by one and the hint button uses up one hint; either
        // proves that the area was live.
        EXPECT_TRUE(scene->foundInRound1 == foundBefore + 1 || HINTS == hintsBefore - 1)
            << "a tap at (" << centre(box).x << ", " << centre(box).y << ") found nothing";
        EXPECT_GE(scene->score, scoreBefore) << "an outlined area counted as a miss";
    }
    // All four objects of the round are found, so only the hint button is left.
    EXPECT_EQ(areasFrom(director, HitArea::Source::Layer).size(), 1u) << "found objects still outlined";

    wait(2.6);  // round 2 opens
    // The find counter also marks the stage: with round 2 open it holds this special value instead
    // of a count.
    ASSERT_EQ(scene->foundInRound1, CaseScene::kRoundTwoOpen);
    const std::vector<Rect> roundTwo = areasFrom(director, HitArea::Source::Layer);
    ASSERT_EQ(roundTwo.size(), 5u) << "the hint button and objects 5-8";
    for (int k = 5; k <= 8; ++k) {
        // Objects are numbered from 1 and the table from 0, so object 5 is entry 4.
        const Vec2 at = scene->content().objectPositions[k - 1];
        EXPECT_TRUE(anyHolds(roundTwo, {at.x, at.y})) << "object " << k;
    }
    // The search's areas never reach into the strip at the bottom, where taps are no search.
    for (const Rect& box : roundTwo) {
        // Only the hint button may reach below the strip's top edge at 123; a box there must have
        // its centre on that button.
        if (box.bottom() < 123.0f) {
            EXPECT_TRUE(scene->hud.hintButton->boundingBox().contains(centre(box)));
        }
    }
}

TEST_F(CaseTest, BehindThePausePopupOnlyItsButtonsCount) {
    CaseScene* scene = this->scene();
    tapAt(scene->column.settingsItem->position());
    wait(1.0);
    // The column's buttons are menu items, while the searched objects belong to the layer, so the
    // two sources are asked for separately.
    const std::vector<Rect> column = areasFrom(director, HitArea::Source::MenuItem);
    EXPECT_TRUE(anyHolds(column, scene->column.pauseItem->position()));
    tapAt(scene->column.pauseItem->position());
    ASSERT_TRUE(director.isPaused());

    EXPECT_TRUE(areasFrom(director, HitArea::Source::Layer).empty()) << "the case takes no touch behind the popup";
    const std::vector<Rect> buttons = areasFrom(director, HitArea::Source::MenuItem);
    EXPECT_TRUE(anyHolds(buttons, scene->popup.item1->position()));
    // Object 1 was outlined by the layer before the pause; the popup's menu must not cover its
    // spot with an area either.
    EXPECT_FALSE(anyHolds(buttons, scene->content().objectPositions[0]));
}

TEST_F(GameTest, TheTitleAndTheCaseSelectionOutlineTheirButtonsAndOpenCasesOnly) {
    launch();
    frames(1);
    std::vector<Rect> title = areasFrom(director, HitArea::Source::Layer);
    ASSERT_EQ(title.size(), 1u);
    tapAt(centre(title[0]));
    // No frame has run since the tap, so the title still has its one area.
    EXPECT_TRUE(areasFrom(director, HitArea::Source::Layer).size() == 1u) << "the change is only asked for later";
    wait(0.4);
    EXPECT_TRUE(areasFrom(director, HitArea::Source::Layer).empty()) << "no tap counts while the screens change";
    // With the 0.4 s before, 1.6 s have passed since the tap, enough for the change of screens to
    // end.
    wait(1.2);
    ASSERT_EQ(sceneName(), "LevelScene");

    auto* selection = screen<LevelScene>();
    // Home, Next, Prev and case 1; the nine locked cases are no areas.
    EXPECT_EQ(areasFrom(director, HitArea::Source::Layer).size(), 4u);
    tapAt(selection->nextButton->position());
    frames(1);
    // Entry 1 is case 2. Next is tapped first to turn the selection on to it, so that its picture
    // is tested where it then stands.
    EXPECT_FALSE(anyHolds(areasFrom(director, HitArea::Source::Layer), selection->casePictures[1]->position()))
        << "locked case 2 is outlined";
}

}  // namespace
}  // namespace sleuth::testing
