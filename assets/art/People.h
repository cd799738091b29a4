#pragma once

// The people of the ten cases and the pictures that show them: line-up portraits, the
// suspects' sample panels, the crime scene's scan panel and the evidence panel.

#include <string>

#include "Catalog.h"
#include "PeopleFaces.h"

namespace art::people {

// The criminal or the innocent suspect of case `caseNumber` (1..10).
const Person& castMember(int caseNumber, bool criminal);  // PeopleCast.cpp
// The same person's picture, head and shoulders in a 300 x 400 box; `id` keeps its clip
// paths apart from others in the same document.
std::string personDrawing(int caseNumber, bool criminal, const std::string& id);  // PeopleCast.cpp

// Whole SVG documents.
std::string portraitPicture(int caseNumber, bool criminal);    // People.cpp: 300 x 400, the line-up mugshot
std::string matchPanelPicture(int caseNumber, bool criminal);  // PeoplePanels.cpp: 300 x 400
LabelledSvg scanPanelPicture(int caseNumber);                  // PeoplePanels.cpp: 300 x 400, the caption on its plate
std::string evidencePanelPicture(int caseNumber);              // PeopleEvidence.cpp: 560 x 430

}  // namespace art::people

namespace art {

// A person of case `caseNumber`: the criminal or the innocent suspect, head and shoulders,
// SVG markup in a 300 x 400 box (y down), transparent around it, for the portraits and the
// panels that show that person. The two of a case are plainly different people.
std::string personArt(int caseNumber, bool criminal);  // People.cpp

}  // namespace art
