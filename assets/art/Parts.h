#pragma once

// Pieces that several pictures share, so that what shows one thing shows it the same way:
// a hidden object and its thumbnail; a person's portrait and the panels that show that
// person; the scan panel and the evidence kind's emblem.
//
// Each piece is SVG markup in its own box (user units, y down), transparent around it.

#include <string>

namespace art {

// Hidden object `index` (0..7) of case `caseNumber` (1..10), in a 100 x 100 box. It fills
// most of the box, so that its picture is opaque over a fair share of its tap area.
std::string objectArt(int caseNumber, int index);  // Objects.cpp
// What the object is, in a few words ("a muddy pawprint"), for the evidence panel's list.
std::string objectName(int caseNumber, int index);  // Objects.cpp

// A person of case `caseNumber`: the criminal or the innocent suspect, head and shoulders,
// in a 300 x 400 box. The two of a case are plainly different people.
std::string personArt(int caseNumber, bool criminal);  // People.cpp

enum class EvidenceKind { Pawprint, Fingerprint, Handwriting, CompanyDetails, GunBullet, ShoePrint, ContactLens, Button, HairDna };
// The kind a case's scans are about, from its match picture's name.
EvidenceKind evidenceKindOf(int caseNumber);  // Interface.cpp
// The kind's emblem in a 100 x 100 box, and its title ("PAWPRINT", "GUN & BULLET", ...).
std::string evidenceKindArt(EvidenceKind kind);  // Interface.cpp
std::string evidenceKindTitle(EvidenceKind kind);  // Interface.cpp

}  // namespace art
