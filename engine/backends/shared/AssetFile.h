#pragma once

// Reading an asset file from disk without ever throwing or blocking: what every platform
// that reads assets from a folder shares.
//
// A name where a file is expected may be a directory, a FIFO (opening it would wait for a
// writer for ever), a device that never ends, or a file the disk fails to read. Each of
// those is an answer with a reason for the log, never an exception: the game goes on with a
// placeholder or an empty effect.

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

struct AssetFileRead {
    std::optional<std::string> bytes;  // the content, or nothing when it cannot be read
    // Empty when read; otherwise the reason, to follow the file's name in a log line:
    // "is missing", "is a directory", "is not a regular file", "cannot be read (...)", ...
    std::string problem;
};

// Larger files are not read whole: no asset we read in one piece comes near (particle
// descriptions are a few kilobytes), and a mistaken multi-gigabyte file must not exhaust
// memory.
constexpr std::size_t kMostAssetBytes = std::size_t{16} << 20;

// Empty when `path` is a regular file that opens; otherwise the reason, as above. For a
// reader that opens the file itself (a decoder library) and would wait on a FIFO for ever.
std::string assetFileProblem(const std::string& path);

// The whole regular file at `path`; a file of more than kMostAssetBytes is refused.
AssetFileRead readAssetFile(const std::string& path);
// The first `count` bytes of the regular file at `path`, or all of it when it is shorter.
AssetFileRead readAssetFileStart(const std::string& path, std::size_t count);

// Empty when `name` may name an asset; otherwise why not: a name that would leave the
// asset folder (empty, absolute, or with a ".." part; "a..b.png" is a fine name). Every
// backend that reads from an asset folder asks this before it opens anything.
std::string assetNameProblem(const std::string& name);
// The reason for a file of more than `count` bytes where a whole file is read.
std::string assetTooLargeProblem(std::size_t count);

// Up to `count` bytes (all for 0) of the asset `name` in `folder`, or why not: also a name
// that would leave the folder.
AssetFileRead readNamedAssetFile(const std::string& folder, const std::string& name, std::size_t count);

}  // namespace engine
