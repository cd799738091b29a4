#pragma once

// Writes a picture as a PNG file and says so when the file did not get it all.

#include <SDL.h>

#include <string>

namespace engine {

// The picture is encoded in memory first and then written out, every write and the close
// checked: SDL_image's own file writer reports success on a full disk. The file is written
// whole or not at all: a temporary beside it takes the bytes and then replaces it, so a full
// disk leaves no cut-short picture (and an older picture of that name stays). A link is
// followed and its target replaced; a path that is not a regular file (a device such as
// /dev/full, a FIFO with a reader) is written in place, and a FIFO that nobody reads is
// refused at once (WholeFile.h). False with the reason in `error`.
bool writePngFile(SDL_Surface* picture, const std::string& path, std::string& error);

}  // namespace engine
