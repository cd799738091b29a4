// The shared interface pictures: the title, the case selection, a case's strip and settings,
// the lab screens of the line-up and scan, the banners and the popups.

#include <functional>
#include <string>

#include "Catalog.h"
#include "InterfacePictures.h"
#include "Sizes.h"
#include "game/content/AssetNames.h"

namespace art {

// Fills the catalog with the interface's pictures without drawing any of them: each entry pairs a
// file name and a pixel size with a function that produces the SVG when it is called. Three groups
// go in, in order: plain pictures, pictures whose builder also reports where its words sit, and
// one match strip for each kind of evidence. The tables are local and vanish on return, so every
// stored function must own what it needs. The catalog does not look for duplicates, so a file name
// repeated here would become a second entry.
void addInterfacePictures(Catalog& catalog) {
    using namespace sizes;
    using ui::ColumnButton;
    using ui::PanelButton;
    // A builder without arguments is named directly, while one that takes a choice is wrapped in a
    // lambda that fixes it, as caseArrow(true) for the next arrow and caseArrow(false) for the
    // previous one. Width and height are the picture's promised size, so they have to agree with
    // the document the builder returns.
    const struct {
        const char* file;
        int width, height;
        std::function<std::string()> svg;
    } pictures[] = {
        {sleuth::asset::kTitleBackground, kScreenW, kScreenH, ui::titleBackdrop},
        {sleuth::asset::kTitleLogo, kLogoW, kLogoH, ui::logo},
        {sleuth::asset::kCaseSelectionBackground, kScreenW, kScreenH, ui::caseSelectionBackdrop},
        {sleuth::asset::kLockedCase, kLockW, kLockH, ui::lockedCase},
        {sleuth::asset::kNextButton, kArrowW, kArrowH, [] { return ui::caseArrow(true); }},
        {sleuth::asset::kPreviousButton, kArrowW, kArrowH, [] { return ui::caseArrow(false); }},
        {sleuth::asset::kCaseSelectionHome, kHomeW, kHomeH, ui::caseSelectionHome},
        {sleuth::asset::kEvidenceTray, kFrameW, kFrameH, ui::evidenceTray},
        {sleuth::asset::kHintPlate, kHintW, kHintH, ui::hintPlate},
        {sleuth::asset::kTimePlate, kTimeW, kTimeH, ui::timePlate},
        {sleuth::asset::kScorePlate, kScoreW, kScoreH, ui::scorePlate},
        {sleuth::asset::kSettingsButton, kRoundButton, kRoundButton, [] { return ui::columnButton(ColumnButton::Settings); }},
        {sleuth::asset::kColumnHomeButton, kRoundButton, kRoundButton, [] { return ui::columnButton(ColumnButton::Home); }},
        {sleuth::asset::kPauseButton, kRoundButton, kRoundButton, [] { return ui::columnButton(ColumnButton::Pause); }},
        {sleuth::asset::kSoundOnButton, kRoundButton, kRoundButton, [] { return ui::columnButton(ColumnButton::SoundOn); }},
        {sleuth::asset::kSoundOffButton, kRoundButton, kRoundButton, [] { return ui::columnButton(ColumnButton::SoundOff); }},
        {sleuth::asset::kNewEvidenceBadge, kNewEvidenceW, kNewEvidenceH, ui::newEvidenceBadge},
        {sleuth::asset::kLabBackground, kScreenW, kScreenH, ui::labBackdrop},
        {sleuth::asset::kScanMagnifier, kMagnifierW, kMagnifierH, ui::scanMagnifier},
        {sleuth::asset::kArrestStamp, kStampW, kStampH, ui::arrestStamp},
        {sleuth::asset::kPolice, kPoliceW, kPoliceH, ui::police},
        {sleuth::asset::kSolvedBanner, kBannerW, kBannerH, [] { return ui::banner(true); }},
        {sleuth::asset::kFailedBanner, kBannerW, kBannerH, [] { return ui::banner(false); }},
        {sleuth::asset::kDim, kScreenW, kScreenH, ui::dim},
        {sleuth::asset::kCompletedPanel, kCompletedW, kCompletedH, ui::completedPanel},
        {sleuth::asset::kGameOverPanel, kGameOverW, kGameOverH, ui::gameOverPanel},
        {sleuth::asset::kPausePanel, kPopupPanelW, kPopupPanelH, ui::pausePanel},
        {sleuth::asset::kLeavePanel, kPopupPanelW, kPopupPanelH, ui::leavePanel},
    };
    // Copies the function out of the local table. The labels member is left at its default, an
    // empty std::function, which must be tested before it is called.
    for (const auto& picture : pictures) catalog.add({picture.file, picture.width, picture.height, picture.svg});

    // The pictures with words on a button or a plate, which say where those words sit.
    const struct {
        const char* file;
        int width, height;
        std::function<LabelledSvg()> make;
    } labelled[] = {
        {sleuth::asset::kPlayButton, kPlayW, kPlayH, ui::playButton},
        {sleuth::asset::kMatchFound, kVerdictW, kVerdictH, [] { return ui::verdict(true); }},
        {sleuth::asset::kNoMatchFound, kVerdictW, kVerdictH, [] { return ui::verdict(false); }},
        {sleuth::asset::kArrestButton, kArrestButtonW, kArrestButtonH, ui::arrestButton},
        {sleuth::asset::kContinueButton, kPanelButtonW, kPanelButtonH, [] { return ui::panelButton(PanelButton::Continue); }},
        {sleuth::asset::kHomeButton, kPanelButtonW, kPanelButtonH, [] { return ui::panelButton(PanelButton::Home); }},
        {sleuth::asset::kRestartButton, kPanelButtonW, kPanelButtonH, [] { return ui::panelButton(PanelButton::Restart); }},
        {sleuth::asset::kYesButton, kPanelButtonW, kPanelButtonH, [] { return ui::panelButton(PanelButton::Yes); }},
        {sleuth::asset::kNoButton, kPanelButtonW, kPanelButtonH, [] { return ui::panelButton(PanelButton::No); }},
    };
    // One builder becomes two functions, each holding its own copy of make, since the table is
    // gone by the time they run. Asking for both the SVG and the labels therefore draws the
    // picture twice, and the boxes fit the words only if make gives the same result each time.
    for (const auto& picture : labelled)
        catalog.add({picture.file, picture.width, picture.height, [make = picture.make] { return make().svg; },
                     [make = picture.make] { return make().labels; }});

    // The file name comes from the same lookup that evidenceKindOf compares against, so a strip
    // and its case agree on the kind. The kind is captured by value because the function outlives
    // the loop.
    for (EvidenceKind kind : ui::kEvidenceKinds)
        catalog.add({ui::matchImage(kind), kMatchKindW, kMatchKindH, [kind] { return ui::matchStrip(kind); }});
}

}  // namespace art
