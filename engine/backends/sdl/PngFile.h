#pragma once

// Writes a picture as a PNG file and says so when the file did not get it all.

#include <SDL.h>

#include <string>

namespace engine {

// The picture is encoded in memory first and then written out, every write and the close
// checked: SDL_image's own file writer reports success on a full disk. False with the reason
// in `error`; a file that failed on the way is left as it is (it may be a device, such as
// /dev/full, that is not ours to remove).
bool writePngFile(SDL_Surface* picture, const std::string& path, std::string& error);

}  // namespace engine
