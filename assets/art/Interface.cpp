// The shared interface pictures: the title, the case selection, a case's strip and settings,
// the lab screens of the line-up and scan, the banners and the popups.

#include <functional>
#include <string>

#include "Catalog.h"
#include "InterfacePictures.h"
#include "Sizes.h"

namespace art {

void addInterfacePictures(Catalog& catalog) {
    using namespace sizes;
    using ui::ColumnButton;
    using ui::PanelButton;
    const struct {
        const char* file;
        int width, height;
        std::function<std::string()> svg;
    } pictures[] = {
        {"bg.png", kScreenW, kScreenH, ui::titleBackdrop},
        {"title.png", kLogoW, kLogoH, ui::logo},
        {"play.png", kPlayW, kPlayH, ui::playButton},
        {"Level_Screen_bg.png", kScreenW, kScreenH, ui::caseSelectionBackdrop},
        {"lock1.png", kLockW, kLockH, ui::lockedCase},
        {"Next.png", kArrowW, kArrowH, [] { return ui::caseArrow(true); }},
        {"Prev.png", kArrowW, kArrowH, [] { return ui::caseArrow(false); }},
        {"Level_Home.png", kHomeW, kHomeH, ui::caseSelectionHome},
        {"frame.png", kFrameW, kFrameH, ui::evidenceTray},
        {"HINT_button.png", kHintW, kHintH, ui::hintPlate},
        {"TIME_btn.png", kTimeW, kTimeH, ui::timePlate},
        {"SCORE_btn.png", kScoreW, kScoreH, ui::scorePlate},
        {"setting.png", kRoundButton, kRoundButton, [] { return ui::columnButton(ColumnButton::Settings); }},
        {"Home_btn2.png", kRoundButton, kRoundButton, [] { return ui::columnButton(ColumnButton::Home); }},
        {"pause.png", kRoundButton, kRoundButton, [] { return ui::columnButton(ColumnButton::Pause); }},
        {"sound_on.png", kRoundButton, kRoundButton, [] { return ui::columnButton(ColumnButton::SoundOn); }},
        {"sound_off.png", kRoundButton, kRoundButton, [] { return ui::columnButton(ColumnButton::SoundOff); }},
        {"new_evidence.png", kNewEvidenceW, kNewEvidenceH, ui::newEvidenceBadge},
        {"suspects-bg.png", kScreenW, kScreenH, ui::labBackdrop},
        {"magnifying-glass.png", kMagnifierW, kMagnifierH, ui::scanMagnifier},
        {"match-found.png", kVerdictW, kVerdictH, [] { return ui::verdict(true); }},
        {"no-match-found.png", kVerdictW, kVerdictH, [] { return ui::verdict(false); }},
        {"ARRESTE.png", kArrestButtonW, kArrestButtonH, ui::arrestButton},
        {"arrest.png", kStampW, kStampH, ui::arrestStamp},
        {"police.png", kPoliceW, kPoliceH, ui::police},
        {"Cngrats.png", kBannerW, kBannerH, [] { return ui::banner(true); }},
        {"CASE-FAILED.png", kBannerW, kBannerH, [] { return ui::banner(false); }},
        {"popup_bg.png", kScreenW, kScreenH, ui::dim},
        {"level-completed.png", kCompletedW, kCompletedH, ui::completedPanel},
        {"Game-over.png", kGameOverW, kGameOverH, ui::gameOverPanel},
        {"pause_bg.png", kPopupPanelW, kPopupPanelH, ui::pausePanel},
        {"home_popup.png", kPopupPanelW, kPopupPanelH, ui::leavePanel},
        {"continue.png", kPanelButtonW, kPanelButtonH, [] { return ui::panelButton(PanelButton::Continue); }},
        {"home_btn.png", kPanelButtonW, kPanelButtonH, [] { return ui::panelButton(PanelButton::Home); }},
        {"restart.png", kPanelButtonW, kPanelButtonH, [] { return ui::panelButton(PanelButton::Restart); }},
        {"yes.png", kPanelButtonW, kPanelButtonH, [] { return ui::panelButton(PanelButton::Yes); }},
        {"no.png", kPanelButtonW, kPanelButtonH, [] { return ui::panelButton(PanelButton::No); }},
    };
    for (const auto& picture : pictures) catalog.add({picture.file, picture.width, picture.height, picture.svg});

    for (EvidenceKind kind : ui::kEvidenceKinds)
        catalog.add({ui::matchImage(kind), kMatchKindW, kMatchKindH, [kind] { return ui::matchStrip(kind); }});
}

}  // namespace art
