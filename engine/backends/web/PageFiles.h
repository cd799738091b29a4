#pragma once

// The game's files as the page holds them: the loader (shell/web/files.js) keeps each file it
// has fetched in `Module.sleuthFiles`, by the game's own name ("L1_bg.png"), and the program
// reads them from there. The page's program carries no file system.

#include <cstddef>
#include <string>

#include "engine/backends/shared/AssetFile.h"

namespace engine {

// Up to `count` bytes (all for 0, refused above kMostAssetBytes) of the file `name`, or why
// not: "is missing" when the page holds no such file (not yet fetched, or not served), and
// the asset folder's rule for names.
AssetFileRead readPageFile(const std::string& name, std::size_t count);

}  // namespace engine
