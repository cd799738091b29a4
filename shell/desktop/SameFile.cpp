#include "SameFile.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace sleuth {

namespace {

namespace fs = std::filesystem;

// The path a write to `path` would create: links followed, absolute, without `.` or `..`.
fs::path resolved(const std::string& path) {
    // Also ends a loop of links, such as a to b to a.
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
        // A relative target counts from the link's own folder: /a/link pointing to out.txt becomes
        // /a/out.txt, which the next round examines in turn.
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    return at.lexically_normal();
}

NamedFile fromStat(const struct stat& info) {
    NamedFile file;
    file.exists = true;
    file.device = info.st_dev;
    file.inode = info.st_ino;
    file.mode = info.st_mode;
    file.rawDevice = info.st_rdev;
    return file;
}

}  // namespace

NamedFile fileAt(const std::string& path) {
    struct stat info {};
    // stat follows links, so a link to an existing file gets that file's identity; a dangling link
    // fails here and is resolved by path.
    if (::stat(path.c_str(), &info) == 0) return fromStat(info);
    NamedFile file;
    file.resolved = resolved(path).string();
    return file;
}

NamedFile standardStream(int descriptor) {
    struct stat info {};
    if (::fstat(descriptor, &info) == 0) return fromStat(info);
    // Closed: it is the same as itself only.
    NamedFile file;
    file.resolved = descriptor == 0 ? "(standard input)" : "(standard output)";
    return file;
}

bool sameFile(const NamedFile& first, const NamedFile& second) {
    // Hard links with different paths match here.
    if (first.exists && second.exists) return first.device == second.device && first.inode == second.inode;
    if (first.exists != second.exists) return false;
    return first.resolved == second.resolved;
}

bool sameFile(const std::string& first, const std::string& second) { return sameFile(fileAt(first), fileAt(second)); }

bool keepsWhatIsWritten(const NamedFile& file) { return !file.exists || S_ISREG(file.mode); }

bool isNullDevice(const NamedFile& file) {
    // Compares device numbers, not paths, so another node for the same device counts too.
    struct stat null {};
    return file.exists && S_ISCHR(file.mode) && ::stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) &&
           file.rawDevice == null.st_rdev;
}

}  // namespace sleuth
