#pragma once

// Every asset the game loads under a fixed name, in one table. The game's screens load them
// by these names, the art and sound generators write files of these names, and the asset
// check makes sure each one is built and decodes. The pictures of each case are named by the
// case table (game/case/CaseContent.h) and casePicture() below.
//
// The file names are the ones the stored game has always used; they are not ours to tidy
// ("ARRESTE.png", "Hint_Partical.plist" are spelt as they are on purpose).

#include <string>

namespace sleuth::asset {

// One row an asset: its constant and its file name. Kept as one list so that the constants
// and kAllFixedNames cannot drift apart.
#define SLEUTH_FIXED_ASSETS(ROW)                                                  \
    /* The title. */                                                               \
    ROW(kTitleBackground, "bg.png")                                                \
    ROW(kTitleLogo, "title.png")                                                   \
    ROW(kPlayButton, "play.png")                                                   \
    /* The case selection. */                                                      \
    ROW(kCaseSelectionBackground, "Level_Screen_bg.png")                           \
    ROW(kLockedCase, "lock1.png")                                                  \
    ROW(kNextButton, "Next.png")                                                   \
    ROW(kPreviousButton, "Prev.png")                                               \
    ROW(kCaseSelectionHome, "Level_Home.png")                                      \
    /* A case's strip along the bottom and its settings column. */                 \
    ROW(kEvidenceTray, "frame.png")                                                \
    ROW(kHintPlate, "HINT_button.png")                                             \
    ROW(kTimePlate, "TIME_btn.png")                                                \
    ROW(kScorePlate, "SCORE_btn.png")                                              \
    ROW(kSettingsButton, "setting.png")                                            \
    ROW(kColumnHomeButton, "Home_btn2.png")                                        \
    ROW(kPauseButton, "pause.png")                                                 \
    ROW(kSoundOnButton, "sound_on.png")                                            \
    ROW(kSoundOffButton, "sound_off.png")                                          \
    ROW(kNewEvidenceBadge, "new_evidence.png")                                     \
    /* The line-up, the scan, the arrest and the jail. */                          \
    ROW(kLabBackground, "suspects-bg.png")                                         \
    ROW(kScanMagnifier, "magnifying-glass.png")                                    \
    ROW(kMatchFound, "match-found.png")                                            \
    ROW(kNoMatchFound, "no-match-found.png")                                       \
    ROW(kArrestButton, "ARRESTE.png")                                              \
    ROW(kArrestStamp, "arrest.png")                                                \
    ROW(kPolice, "police.png")                                                     \
    /* The evidence kinds' title strips, which the case table picks from. */       \
    ROW(kMatchPawprint, "MATCH-PAWPRINT.png")                                      \
    ROW(kMatchFingerprint, "MATCH-FINGERPRINT.png")                                \
    ROW(kMatchHandwriting, "MATCH-HANDWRITING.png")                                \
    ROW(kMatchCompanyDetails, "MATCH-COMPANY-DETAILS.png")                         \
    ROW(kMatchGunBullet, "MATCH-GUN-BULLET.png")                                   \
    ROW(kMatchShoePrint, "MATCH-SHOE-PRINT.png")                                   \
    ROW(kMatchContactLens, "MATCH-CONTACT-LANCE.png")                              \
    ROW(kMatchButton, "MATCH-BUTTON.png")                                          \
    ROW(kMatchHairDna, "MATCH-HAIR-DNA.png")                                       \
    /* Banners, popups and their buttons. */                                       \
    ROW(kSolvedBanner, "Cngrats.png")                                              \
    ROW(kFailedBanner, "CASE-FAILED.png")                                          \
    ROW(kDim, "popup_bg.png")                                                      \
    ROW(kCompletedPanel, "level-completed.png")                                    \
    ROW(kGameOverPanel, "Game-over.png")                                           \
    ROW(kPausePanel, "pause_bg.png")                                               \
    ROW(kLeavePanel, "home_popup.png")                                             \
    ROW(kContinueButton, "continue.png")                                           \
    ROW(kHomeButton, "home_btn.png")                                               \
    ROW(kRestartButton, "restart.png")                                             \
    ROW(kYesButton, "yes.png")                                                     \
    ROW(kNoButton, "no.png")                                                       \
    /* Particle effects and the textures their descriptions name. */               \
    ROW(kHintParticles, "Hint_Partical.plist")                                     \
    ROW(kFoundParticles, "right.plist")                                            \
    ROW(kGlowTexture, "particle-glow.png")                                         \
    ROW(kStarTexture, "particle-star.png")                                         \
    /* Sounds. */                                                                  \
    ROW(kMusic, "BGM.wav")                                                         \
    ROW(kButtonTapSound, "Button Tap.wav")                                         \
    ROW(kWrongTapSound, "Wrong_tap.wav")                                           \
    ROW(kJailSound, "Jail.wav")                                                    \
    ROW(kCorrectTapSound, "Correct_tap.mp3")                                       \
    ROW(kWhooshSound, "fire.mp3")                                                  \
    ROW(kMagicalStarsSound, "magical_stars.mp3")                                   \
    ROW(kScanningSound, "Scanning.mp3")                                            \
    ROW(kLevelFinishSound, "Level_Finish.mp3")                                     \
    ROW(kPopUpSound, "PopUp.mp3")

#define SLEUTH_ASSET_CONSTANT(name, file) inline constexpr const char name[] = file;
SLEUTH_FIXED_ASSETS(SLEUTH_ASSET_CONSTANT)
#undef SLEUTH_ASSET_CONSTANT

#define SLEUTH_ASSET_ENTRY(name, file) file,
inline constexpr const char* kAllFixedNames[] = {SLEUTH_FIXED_ASSETS(SLEUTH_ASSET_ENTRY)};
#undef SLEUTH_ASSET_ENTRY

#undef SLEUTH_FIXED_ASSETS

// Each case's own pictures, case `caseNumber` 1 .. 10 and hidden object `object` 1 .. 8. The
// case table (CaseContent) gives them to the game under these names.
// Its picture on the case selection: "Level_<n>.png".
inline std::string casePicture(int caseNumber) { return "Level_" + std::to_string(caseNumber) + ".png"; }
// Its crime scene: "L<n>_bg.png".
inline std::string caseScene(int caseNumber) { return "L" + std::to_string(caseNumber) + "_bg.png"; }
// A hidden object and its thumbnail in the strip: "L<n>_object0<k>.png", "L<n>_thum0<k>.png".
inline std::string caseObject(int caseNumber, int object) {
    return "L" + std::to_string(caseNumber) + "_object" + (object < 10 ? "0" : "") + std::to_string(object) + ".png";
}
inline std::string caseThumbnail(int caseNumber, int object) {
    return "L" + std::to_string(caseNumber) + "_thum" + (object < 10 ? "0" : "") + std::to_string(object) + ".png";
}
// Its panels and portraits: "level-<n>-" and one of the endings below.
inline std::string caseFile(int caseNumber, const char* ending) {
    return "level-" + std::to_string(caseNumber) + "-" + ending;
}
inline constexpr const char kEvidencePanelEnding[] = "evidence-panel.png";
inline constexpr const char kCriminalEnding[] = "criminal.png";
inline constexpr const char kSuspectEnding[] = "suspect.png";
inline constexpr const char kCriminalMatchPanelEnding[] = "criminal-match-evidence-panel.png";
inline constexpr const char kSuspectMatchPanelEnding[] = "suspect-match-evidence-panel.png";
inline constexpr const char kScanPanelEnding[] = "evidence-scan-panel.png";

}  // namespace sleuth::asset
