#pragma once

// The kinds of evidence the scans are about, and each kind's emblem and title, which the lab
// screens, the scan panels and the match strips share (InterfaceEmblems.cpp).

#include <string>

namespace art {

enum class EvidenceKind { Pawprint, Fingerprint, Handwriting, CompanyDetails, GunBullet, ShoePrint, ContactLens, Button, HairDna };
// The kind a case's scans are about, from its match picture's name.
EvidenceKind evidenceKindOf(int caseNumber);
// The kind's emblem in a 100 x 100 box (SVG markup, y down, transparent around it), and its
// title ("PAWPRINT", "GUN & BULLET", ...).
std::string evidenceKindArt(EvidenceKind kind);
std::string evidenceKindTitle(EvidenceKind kind);

}  // namespace art
