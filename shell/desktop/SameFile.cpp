#include "SameFile.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace sleuth {

namespace {

namespace fs = std::filesystem;

// The path a write to `path` would create: links followed, absolute, without `.` or `..`.
fs::path resolved(const std::string& path) {
    constexpr int kMostLinks = 40;  // as the kernel allows
    std::error_code failure;
    fs::path at = fs::absolute(path, failure);
    if (failure) return path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        // The folders above first, then the last part while it is a link.
        at = fs::weakly_canonical(at.parent_path(), failure) / at.filename();
        if (failure || !fs::is_symlink(at, failure)) break;
        const fs::path target = fs::read_symlink(at, failure);
        if (failure) break;
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    return at.lexically_normal();
}

}  // namespace

bool sameFile(const std::string& first, const std::string& second) {
    struct stat a {};
    struct stat b {};
    const bool firstExists = ::stat(first.c_str(), &a) == 0;
    const bool secondExists = ::stat(second.c_str(), &b) == 0;
    if (firstExists && secondExists) return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    if (firstExists != secondExists) return false;
    return resolved(first) == resolved(second);
}

}  // namespace sleuth
