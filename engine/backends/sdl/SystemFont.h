#pragma once

// The font the desktop draws the game's text with, found as a desktop program finds one:
// through fontconfig, by family. The game's text is laid out for Liberation Sans (the page
// is packed from the same glyphs); a font of the same metrics stands in for it. Any other
// sans would change every text's size, so it is refused rather than taken as a fallback.

#include <string>

namespace engine {

struct SystemFont {
    std::string file;     // the font file to open; empty when none was found
    std::string problem;  // why there is none, one plain line for the player
};

// Families the game's text is drawn in, best first: Liberation Sans, then the fonts made to
// its metrics.
extern const char* const kGameFontFamilies[];

// The regular face of the first of kGameFontFamilies that fontconfig knows and whose file
// opens as a font. Looked up once per process; later calls answer the same.
const SystemFont& gameFont();

}  // namespace engine
