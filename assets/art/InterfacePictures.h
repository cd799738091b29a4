#pragma once

// Every interface picture as a whole SVG document at its size in Sizes.h, grouped by the file
// that draws it.

#include <string>

#include "Catalog.h"
#include "InterfaceEmblems.h"

namespace art::ui {

// InterfaceEmblems.cpp: the kinds of evidence in the order of EvidenceKind, and the name of
// each kind's title strip ("MATCH-FINGERPRINT.png"), as the case table names it.
constexpr EvidenceKind kEvidenceKinds[] = {EvidenceKind::Pawprint,    EvidenceKind::Fingerprint, EvidenceKind::Handwriting,
                                           EvidenceKind::CompanyDetails, EvidenceKind::GunBullet, EvidenceKind::ShoePrint,
                                           EvidenceKind::ContactLens, EvidenceKind::Button,      EvidenceKind::HairDna};
std::string matchImage(EvidenceKind kind);

// InterfaceTitle.cpp: the title screen.
std::string titleBackdrop();  // bg.png
std::string logo();           // title.png
LabelledSvg playButton();     // play.png

// InterfaceCaseSelection.cpp: the case selection.
std::string caseSelectionBackdrop();    // Level_Screen_bg.png
std::string lockedCase();               // lock1.png
std::string caseArrow(bool next);       // Next.png, Prev.png
std::string caseSelectionHome();        // Level_Home.png

// InterfaceHud.cpp: the strip along the bottom of a case and the settings column.
std::string evidenceTray();   // frame.png
std::string hintPlate();      // HINT_button.png
std::string timePlate();      // TIME_btn.png
std::string scorePlate();     // SCORE_btn.png
enum class ColumnButton { Settings, Home, Pause, SoundOn, SoundOff };
std::string columnButton(ColumnButton which);
std::string newEvidenceBadge();  // new_evidence.png

// InterfaceLab.cpp: the line-up, the scan, the arrest and the jail.
std::string labBackdrop();                  // suspects-bg.png
std::string matchStrip(EvidenceKind kind);  // MATCH-*.png
std::string scanMagnifier();                // magnifying-glass.png
LabelledSvg verdict(bool found);            // match-found.png, no-match-found.png
LabelledSvg arrestButton();                 // ARRESTE.png
std::string arrestStamp();                  // arrest.png
std::string police();                       // police.png, InterfacePolice.cpp

// InterfacePanels.cpp: banners, popups and their buttons.
std::string banner(bool solved);  // Cngrats.png, CASE-FAILED.png
std::string dim();                // popup_bg.png
std::string completedPanel();     // level-completed.png
std::string gameOverPanel();      // Game-over.png
std::string pausePanel();         // pause_bg.png
std::string leavePanel();         // home_popup.png
enum class PanelButton { Continue, Home, Restart, Yes, No };
LabelledSvg panelButton(PanelButton which);

}  // namespace art::ui
