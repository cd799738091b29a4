#pragma once

// Picture sizes in pixels, fixed by where the game puts each picture (design space 1024 x
// 768, origin bottom left; sprites centred on their positions). Menu items are drawn at
// their own size, so their size is their tap area.

namespace art::sizes {

// Full-window pictures.
constexpr int kScreenW = 1024, kScreenH = 768;

// Title: the logo at (644, 513), Play at (691, 221).
constexpr int kLogoW = 600, kLogoH = 250;
constexpr int kPlayW = 260, kPlayH = 100;

// Case selection: a case picture in the middle (511, 365), between Prev (128, 117) and
// Next (899, 117); Home at (512, 117).
constexpr int kCasePictureW = 560, kCasePictureH = 400;
constexpr int kLockW = 190, kLockH = 220;
constexpr int kArrowW = 130, kArrowH = 100;
constexpr int kHomeW = 120, kHomeH = 90;

// The bottom strip (below design y 123): the frame, plates at y 31, thumbnails 177 apart.
constexpr int kFrameW = 1024, kFrameH = 123;
constexpr int kHintW = 96, kHintH = 58;
constexpr int kTimeW = 112, kTimeH = 56;
constexpr int kScoreW = 96, kScoreH = 56;
constexpr int kThumbW = 150, kThumbH = 58;
// The settings column, 65 apart.
constexpr int kRoundButton = 58;

// Hidden objects: their box is their tap area.
constexpr int kObjectMin = 56, kObjectMax = 88;

// Evidence and line-up: panel at the centre, portraits at x 245 and 777.
constexpr int kEvidencePanelW = 560, kEvidencePanelH = 430;
constexpr int kPortraitW = 300, kPortraitH = 400;
constexpr int kMatchPanelW = 300, kMatchPanelH = 400;
constexpr int kScanPanelW = 300, kScanPanelH = 400;
constexpr int kMatchKindW = 460, kMatchKindH = 110;  // at (512, 631)
constexpr int kMagnifierW = 130, kMagnifierH = 130;
constexpr int kVerdictW = 360, kVerdictH = 84;  // at (769, 154)
constexpr int kArrestButtonW = 230, kArrestButtonH = 84;  // at (245, 154)
constexpr int kStampW = 280, kStampH = 190;  // over the portrait at (245, 384)
constexpr int kPoliceW = 300, kPoliceH = 540;  // at (661, 370)
constexpr int kNewEvidenceW = 210, kNewEvidenceH = 72;

// Banners and panels.
constexpr int kBannerW = 720, kBannerH = 300;  // at (512, 384)
constexpr int kCompletedW = 620, kCompletedH = 470;  // at the centre; buttons at y 270, score at (587, 387)
constexpr int kGameOverW = 560, kGameOverH = 420;  // at (512, 360); buttons at y 268, score at (587, 364)
constexpr int kPopupPanelW = 500, kPopupPanelH = 340;  // at (512, 384); buttons at y 268
constexpr int kPanelButtonW = 130, kPanelButtonH = 64;

}  // namespace art::sizes
