#pragma once

// Every asset the game loads under a fixed name, in one table. The game's screens load them
// by these names, the art and sound generators write files of these names, and the asset
// check makes sure each one is built and decodes. The pictures of each case are named by the
// case table (game/content/CaseContent.h) and casePicture() below.
//
// The file names are the ones the stored game has always used; they are not ours to tidy
// ("ARRESTE.png", "Hint_Partical.plist" are spelt as they are on purpose).

#include <string>

namespace sleuth::asset {

// One row an asset: its kind, its constant and its file name. Kept as one list so that the
// constants, kAllFixedNames and the build's lists cannot drift apart: assets/CMakeLists.txt
// reads the rows (keep each on one line, as written) for the files each generator makes. The
// kinds: Title, a picture the title screen shows (the page loads these before it starts the
// game); Picture, any other picture (the art generator draws it); Particles, a particle
// description (a source in assets/particles/ as it stands); Sound (the synthesiser makes it).
#define SLEUTH_FIXED_ASSETS(ROW)                                                    \
    /* The title. */                                                                \
    ROW(Title, kTitleBackground, "bg.png")                                          \
    ROW(Title, kTitleLogo, "title.png")                                             \
    ROW(Title, kPlayButton, "play.png")                                             \
    /* The case selection. */                                                       \
    ROW(Picture, kCaseSelectionBackground, "Level_Screen_bg.png")                   \
    ROW(Picture, kLockedCase, "lock1.png")                                          \
    ROW(Picture, kNextButton, "Next.png")                                           \
    ROW(Picture, kPreviousButton, "Prev.png")                                       \
    ROW(Picture, kCaseSelectionHome, "Level_Home.png")                              \
    /* A case's strip along the bottom and its settings column. */                  \
    ROW(Picture, kEvidenceTray, "frame.png")                                        \
    ROW(Picture, kHintPlate, "HINT_button.png")                                     \
    ROW(Picture, kTimePlate, "TIME_btn.png")                                        \
    ROW(Picture, kScorePlate, "SCORE_btn.png")                                      \
    ROW(Picture, kSettingsButton, "setting.png")                                    \
    ROW(Picture, kColumnHomeButton, "Home_btn2.png")                                \
    ROW(Picture, kPauseButton, "pause.png")                                         \
    ROW(Picture, kSoundOnButton, "sound_on.png")                                    \
    ROW(Picture, kSoundOffButton, "sound_off.png")                                  \
    ROW(Picture, kNewEvidenceBadge, "new_evidence.png")                             \
    /* The line-up, the scan, the arrest and the jail. */                           \
    ROW(Picture, kLabBackground, "suspects-bg.png")                                 \
    ROW(Picture, kScanMagnifier, "magnifying-glass.png")                            \
    ROW(Picture, kMatchFound, "match-found.png")                                    \
    ROW(Picture, kNoMatchFound, "no-match-found.png")                               \
    ROW(Picture, kArrestButton, "ARRESTE.png")                                      \
    ROW(Picture, kArrestStamp, "arrest.png")                                        \
    ROW(Picture, kPolice, "police.png")                                             \
    /* The evidence kinds' title strips, which the case table picks from. */        \
    ROW(Picture, kMatchPawprint, "MATCH-PAWPRINT.png")                              \
    ROW(Picture, kMatchFingerprint, "MATCH-FINGERPRINT.png")                        \
    ROW(Picture, kMatchHandwriting, "MATCH-HANDWRITING.png")                        \
    ROW(Picture, kMatchCompanyDetails, "MATCH-COMPANY-DETAILS.png")                 \
    ROW(Picture, kMatchGunBullet, "MATCH-GUN-BULLET.png")                           \
    ROW(Picture, kMatchShoePrint, "MATCH-SHOE-PRINT.png")                           \
    ROW(Picture, kMatchContactLens, "MATCH-CONTACT-LANCE.png")                      \
    ROW(Picture, kMatchButton, "MATCH-BUTTON.png")                                  \
    ROW(Picture, kMatchHairDna, "MATCH-HAIR-DNA.png")                               \
    /* Banners, popups and their buttons. */                                        \
    ROW(Picture, kSolvedBanner, "Cngrats.png")                                      \
    ROW(Picture, kFailedBanner, "CASE-FAILED.png")                                  \
    ROW(Picture, kDim, "popup_bg.png")                                              \
    ROW(Picture, kCompletedPanel, "level-completed.png")                            \
    ROW(Picture, kGameOverPanel, "Game-over.png")                                   \
    ROW(Picture, kPausePanel, "pause_bg.png")                                       \
    ROW(Picture, kLeavePanel, "home_popup.png")                                     \
    ROW(Picture, kContinueButton, "continue.png")                                   \
    ROW(Picture, kHomeButton, "home_btn.png")                                       \
    ROW(Picture, kRestartButton, "restart.png")                                     \
    ROW(Picture, kYesButton, "yes.png")                                             \
    ROW(Picture, kNoButton, "no.png")                                               \
    /* Particle effects and the textures their descriptions name. */                \
    ROW(Particles, kHintParticles, "Hint_Partical.plist")                           \
    ROW(Particles, kFoundParticles, "right.plist")                                  \
    ROW(Picture, kGlowTexture, "particle-glow.png")                                 \
    ROW(Picture, kStarTexture, "particle-star.png")                                 \
    /* Sounds. */                                                                   \
    ROW(Sound, kMusic, "BGM.wav")                                                   \
    ROW(Sound, kButtonTapSound, "Button Tap.wav")                                   \
    ROW(Sound, kWrongTapSound, "Wrong_tap.wav")                                     \
    ROW(Sound, kJailSound, "Jail.wav")                                              \
    ROW(Sound, kCorrectTapSound, "Correct_tap.mp3")                                 \
    ROW(Sound, kWhooshSound, "fire.mp3")                                            \
    ROW(Sound, kMagicalStarsSound, "magical_stars.mp3")                             \
    ROW(Sound, kScanningSound, "Scanning.mp3")                                      \
    ROW(Sound, kLevelFinishSound, "Level_Finish.mp3")                               \
    ROW(Sound, kPopUpSound, "PopUp.mp3")

#define SLEUTH_ASSET_CONSTANT(kind, name, file) inline constexpr const char name[] = file;
SLEUTH_FIXED_ASSETS(SLEUTH_ASSET_CONSTANT)
#undef SLEUTH_ASSET_CONSTANT

#define SLEUTH_ASSET_ENTRY(kind, name, file) file,
inline constexpr const char* kAllFixedNames[] = {SLEUTH_FIXED_ASSETS(SLEUTH_ASSET_ENTRY)};
#undef SLEUTH_ASSET_ENTRY

#undef SLEUTH_FIXED_ASSETS

// Each case's own pictures, case `caseNumber` 1 .. kCaseCount and hidden object `object` 1 .. 8. The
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
