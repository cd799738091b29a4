#pragma once

// A case scene on the recording platform, entered as the case selection enters it, with
// the case's pictures sized by a table.

#include "GameFixture.h"
#include "game/case/CaseScene.h"

namespace sleuth::testing {

struct CaseWorld : GameWorld {
    static constexpr engine::Size kObjectSize{60, 60};

    explicit CaseWorld(int caseNumber = 1, engine::Size window = {1024, 768}) : GameWorld(window) {
        const struct {
            const char* file;
            engine::Size size;
        } pictures[] = {
            {"frame.png", {1024, 123}},  {"HINT_button.png", {96, 56}}, {"TIME_btn.png", {110, 50}},
            {"SCORE_btn.png", {100, 50}}, {"setting.png", {58, 58}},    {"Home_btn2.png", {58, 58}},
            {"pause.png", {58, 58}},     {"sound_on.png", {58, 58}},   {"sound_off.png", {58, 58}},
            {"new_evidence.png", {160, 60}}, {"popup_bg.png", {1024, 768}}, {"Game-over.png", {520, 380}},
            {"home_btn.png", {110, 60}}, {"restart.png", {110, 60}}, {"continue.png", {110, 60}},
            {"yes.png", {110, 60}},      {"no.png", {110, 60}},      {"ARRESTE.png", {200, 70}},
            {"pause_bg.png", {500, 360}}, {"home_popup.png", {500, 360}},
        };
        for (const auto& picture : pictures) platform.setPictureSize(picture.file, picture.size);
        for (int n = 1; n <= 10; ++n) {
            const CaseContent& c = caseContent(n);
            platform.setPictureSize(c.backgroundImage, {1024, 768});
            for (int k = 0; k < kObjectCount; ++k) {
                platform.setPictureSize(c.objectImages[k], kObjectSize);
                platform.setPictureSize(c.thumbImages[k], {120, 56});
            }
            platform.setPictureSize(c.evidencePanelImage, {520, 420});
            platform.setPictureSize(c.criminalImage, {300, 420});
            platform.setPictureSize(c.suspectImage, {300, 420});
        }
        launch();
        director.replaceScene(caseScene(caseNumber));
        frames(1);  // entered at the end of this frame: the case's clock starts here
        platform.clearRecords();
        opened = frameCount;
    }

    CaseScene* scene() const { return screen<CaseScene>(); }
    // Seconds since the case opened.
    double sinceOpening() const { return (frameCount - opened) * kFrame; }
    // Runs frames until `seconds` after the case opened.
    void until(double seconds) {
        while (sinceOpening() + 1e-9 < seconds) frames(1);
    }
    void tapObject(int number) {
        const engine::Vec2 at = scene()->content().objectPositions[number - 1];
        tapDesign(at.x, at.y);
    }
    // Finds objects 1-4, waits for round 2, finds 5-8 and lets the found-animations run.
    void findAll() {
        for (int k = 1; k <= 4; ++k) tapObject(k);
        wait(2.5);
        frames(1);
        for (int k = 5; k <= 8; ++k) tapObject(k);
        frames(1);
    }

    // Searches to the evidence panel and taps it: the line-up is in place 2.5 s later.
    void toLineUp() {
        findAll();
        wait(1.0);
        tapAt(scene()->lineUp.evidencePanelItem->position());
        wait(2.6);
    }
    // Taps the portrait on the left (design x 245) or the right (x 777).
    void pick(bool left) { tapDesign(left ? 245.0f : 777.0f, 384.0f); }

    long long opened = 0;
};

class CaseTest : public ::testing::Test, public CaseWorld {};

}  // namespace sleuth::testing
