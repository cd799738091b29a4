#include "engine/backends/file/FileStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/backends/file/StoreText.h"

namespace engine {
namespace {

constexpr std::size_t kReadChunk = 64 * 1024;  // bytes
// A write waits at most 2 s for another copy of the game to finish its own write (a few
// milliseconds, longer on a busy disk); a copy that holds the lock longer is stopped or
// stuck, and the game must not freeze behind it.
constexpr int kLockAttempts = 200;
constexpr auto kLockRetryPause = std::chrono::milliseconds(10);
// Symbolic links followed before giving up, as the kernel does.
constexpr int kMostLinks = 40;
constexpr const char* kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporaryRandomPart = 6;  // the XXXXXX of mkstemp
// Names tried for a copy kept aside: `.bad`, then dated, then dated and numbered.
constexpr int kAsideNames = 100;

std::string errorText(int error) { return std::generic_category().message(error); }

// The folder that holds `path`: "." for a bare file name.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string joined(std::string folder, const std::string& rest) {
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder + "/" + rest;
}

std::string lines(unsigned long long count) { return std::to_string(count) + (count == 1 ? " line" : " lines"); }

// `path` with every symbolic link on its last part followed, also a link whose target does
// not exist yet (writing then creates the target). Links in the folders above are left to
// the kernel.
std::string followLinks(std::string path) {
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::vector<char> target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 2);
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return path;
        const std::string next(target.data(), static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : joined(folderOf(path), next);
    }
    // Opening it fails with ELOOP, which says what is wrong.
    return path;
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// The store file as found on disk.
struct LoadedFile {
    enum class State {
        Missing,   // nothing there: an empty store
        Read,      // `text` holds the whole file
        TooLarge,  // over kLargestStoreFile; not read
        Refused,   // there, but unreadable or not a regular file; `text` holds whole lines read before a read error
    };
    State state = State::Missing;
    std::string text;
    unsigned long long size = 0;  // bytes, when too large
    std::string why;              // when refused: "cannot be read: ...", "is a FIFO, ..."
    dev_t device = 0;
    ino_t inode = 0;
    mode_t permissions = 0;  // of a file that is there (Read, TooLarge)
};

LoadedFile load(const std::string& path) {
    LoadedFile loaded;
    // Non-blocking, so that a FIFO at the store path cannot hang the game on open.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (file < 0) {
        const int error = errno;
        if (error == ENOENT) return loaded;
        loaded.state = LoadedFile::State::Refused;
        loaded.why = "cannot be read: " + errorText(error);
        return loaded;
    }
    struct stat info;
    if (::fstat(file, &info) != 0) {
        const int error = errno;
        ::close(file);
        loaded.state = LoadedFile::State::Refused;
        loaded.why = "cannot be read: " + errorText(error);
        return loaded;
    }
    loaded.device = info.st_dev;
    loaded.inode = info.st_ino;
    loaded.permissions = info.st_mode & 0777;
    if (!S_ISREG(info.st_mode)) {
        ::close(file);
        loaded.state = LoadedFile::State::Refused;
        loaded.why = std::string("is ") + kindOf(info.st_mode) + ", not a regular file";
        return loaded;
    }
    if (static_cast<unsigned long long>(info.st_size) > kLargestStoreFile) {
        ::close(file);
        loaded.state = LoadedFile::State::TooLarge;
        loaded.size = static_cast<unsigned long long>(info.st_size);
        return loaded;
    }

    loaded.state = LoadedFile::State::Read;
    std::vector<char> chunk(kReadChunk);
    for (;;) {
        const ssize_t count = ::read(file, chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            const int error = errno;
            // What was read so far counts; the unfinished line does not.
            const std::size_t lastNewline = loaded.text.rfind('\n');
            loaded.text.resize(lastNewline == std::string::npos ? 0 : lastNewline + 1);
            loaded.state = LoadedFile::State::Refused;
            loaded.why = "cannot be read past byte " + std::to_string(loaded.text.size()) + ": " + errorText(error);
            break;
        }
        if (count == 0) break;
        loaded.text.append(chunk.data(), static_cast<std::size_t>(count));
        // It grew while we read it.
        if (loaded.text.size() > kLargestStoreFile) {
            loaded.state = LoadedFile::State::TooLarge;
            loaded.size = loaded.text.size();
            loaded.text.clear();
            break;
        }
    }
    ::close(file);
    return loaded;
}

// Creates `folder` and its missing parents, as `mkdir -p` does (new folders are private to
// the user, 0700). Returns 0, or the errno of the step that failed.
int makeFolders(const std::string& folder) {
    std::size_t slash = 0;
    while (slash != std::string::npos) {
        slash = folder.find('/', slash + 1);
        const std::string prefix = folder.substr(0, slash);
        struct stat info;
        if (::stat(prefix.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) return ENOTDIR;
            continue;
        }
        if (errno != ENOENT) return errno;
        // Someone else may create it between the two calls; that is as good.
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    }
    return 0;
}

bool writeAll(int file, const char* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::write(file, bytes + done, size - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) {
            // No progress and no error: give up rather than spin.
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

// The lock that every writer of a store takes on the store's folder, for as long as one of
// its temporaries exists. Released when the descriptor closes, also when the process dies.
class FolderLock {
public:
    enum class Result { Held, Busy, Unsupported };

    explicit FolderLock(const std::string& folder) {
        descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    ~FolderLock() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // -1 (errno set) when the folder could not be opened.
    int descriptor() const { return descriptor_; }

    Result take(int attempts) {
        for (int attempt = 0; attempt < attempts;) {
            if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return Result::Held;
            if (errno == EINTR) continue;
            // Some network file systems cannot lock a folder; a lone player is still safe.
            if (errno != EWOULDBLOCK) return Result::Unsupported;
            if (++attempt < attempts) std::this_thread::sleep_for(kLockRetryPause);
        }
        return Result::Busy;
    }

private:
    int descriptor_ = -1;
};

// The temporary file of one write: closed and removed on every way out, unless it has been
// renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& storePath)
        : name_(storePath + kTemporaryInfix + std::string(kTemporaryRandomPart, 'X')) {
        descriptor_ = ::mkstemp(name_.data());
        if (descriptor_ < 0) name_.clear();
    }
    ~TemporaryFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
        if (!name_.empty()) ::unlink(name_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int descriptor() const { return descriptor_; }
    const std::string& name() const { return name_; }
    // Closes the file; returns false (errno set) when the close reports an error.
    bool close() {
        const int descriptor = std::exchange(descriptor_, -1);
        return ::close(descriptor) == 0;
    }
    void keep() { name_.clear(); }

private:
    std::string name_;
    int descriptor_ = -1;
};

bool isTemporaryOf(const std::string& entry, const std::string& storeName) {
    const std::string prefix = storeName + kTemporaryInfix;
    if (entry.size() != prefix.size() + kTemporaryRandomPart || entry.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    for (std::size_t i = prefix.size(); i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

std::string asideName(const std::string& path, int attempt, const std::string& stamp) {
    if (attempt == 0) return path + ".bad";
    if (attempt == 1) return path + ".bad-" + stamp;
    return path + ".bad-" + stamp + "-" + std::to_string(attempt);
}

// Copies `from` to the new file `to`, which must not exist. Returns 0 or the errno.
int copyToNewFile(const std::string& from, const std::string& to) {
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (source < 0) return errno;
    const int copy = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (copy < 0) {
        const int error = errno;
        ::close(source);
        return error;
    }
    int error = 0;
    std::vector<char> chunk(kReadChunk);
    for (;;) {
        const ssize_t count = ::read(source, chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            error = errno;
            break;
        }
        if (count == 0) break;
        if (!writeAll(copy, chunk.data(), static_cast<std::size_t>(count))) {
            error = errno;
            break;
        }
    }
    if (error == 0 && ::fsync(copy) != 0) error = errno;
    if (::close(copy) != 0 && error == 0) error = errno;
    ::close(source);
    if (error != 0) ::unlink(to.c_str());
    return error;
}

// Keeps the file at `path` under a new name beside it, never replacing an existing file:
// a second name for the same file where the file system allows it (instant, also for a
// large file), else a copy. Returns the name, or nothing with `error` set.
std::optional<std::string> keepAside(const std::string& path, int& error) {
    char stamp[32] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&now, &local) != nullptr) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);

    bool linking = true;
    for (int attempt = 0; attempt < kAsideNames; ++attempt) {
        const std::string name = asideName(path, attempt, stamp);
        if (linking) {
            if (::link(path.c_str(), name.c_str()) == 0) return name;
            if (errno == EEXIST) continue;
            // No hard links here (some removable and network file systems): copy instead.
            linking = false;
        }
        error = copyToNewFile(path, name);
        if (error == 0) return name;
        if (error != EEXIST) return std::nullopt;
    }
    error = EEXIST;
    return std::nullopt;
}

}  // namespace

FileStore::FileStore(std::string path, LogLine log) : path_(std::move(path)), log_(std::move(log)) { open(); }

std::string FileStore::defaultPath() {
    // The XDG rules: a relative XDG_DATA_HOME is invalid and is ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') return joined(dataHome, "sleuth/store.txt");
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return joined(home, ".local/share/sleuth/store.txt");
    // No home at all (a stripped environment, a service account): the working folder is the
    // one place left that we can name.
    return "sleuth-store.txt";
}

void FileStore::setInteger(const std::string& key, int value) {
    if (const char* problem = setStoreValue(values_, unwritten_, key, value))
        logLine("store " + path_ + ": key " + quotedExcerpt(key) + " refused (" + problem + ")");
}

int FileStore::getInteger(const std::string& key) { return storeValue(values_, key); }

void FileStore::flush() {
    if (unwritten_.empty() || memoryOnly_) return;
    const WriteOutcome outcome = write();
    if (outcome.failure.empty()) {
        if (writeFailureLogged_) logLine("store " + path_ + " is written again");
        writeFailureLogged_ = false;
    } else if (!writeFailureLogged_) {
        writeFailureLogged_ = true;
        logLine("store " + path_ + " not written: " + outcome.failure +
                "; the values stay in memory, and the next flush and the exit try again");
    }
}

bool FileStore::writeBeforeExit() {
    if (unwritten_.empty()) return true;
    std::string failure = "it was refused when it opened (see above)";
    for (int attempt = 0; !memoryOnly_ && attempt < kExitAttempts; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(kExitRetryPauseMilliseconds));
        const WriteOutcome outcome = write();
        if (outcome.failure.empty()) {
            if (writeFailureLogged_) logLine("store " + path_ + " is written again");
            writeFailureLogged_ = false;
            return true;
        }
        failure = outcome.failure;
        // The file stopped being one we may write: trying again changes nothing.
        if (memoryOnly_) break;
    }
    if (unwritten_.empty()) return true;
    logLine("store " + path_ + " not written at the exit: " + failure + "; " + std::to_string(unwritten_.size()) +
            (unwritten_.size() == 1 ? " value" : " values") + " set in this run " +
            (unwritten_.size() == 1 ? "is" : "are") + " lost");
    return false;
}

void FileStore::open() {
    target_ = followLinks(path_);
    const LoadedFile file = load(target_);
    switch (file.state) {
        case LoadedFile::State::Missing: break;
        case LoadedFile::State::Refused:
            values_ = parseStoreText(file.text).values;
            memoryOnly_ = true;
            logLine("store " + path_ + " " + file.why +
                    "; it is left as it is and this run keeps its values in memory only");
            return;
        case LoadedFile::State::TooLarge:
            logLine("store " + path_ + " is " + std::to_string(file.size) + " bytes, more than the " +
                    std::to_string(kLargestStoreFile) +
                    " a store may be: it is not read, and is kept aside before the store is next written");
            break;
        case LoadedFile::State::Read: {
            StoreText text = parseStoreText(file.text);
            values_ = std::move(text.values);
            for (const std::string& problem : text.problems) logLine(path_ + ":" + problem);
            if (text.problemLines > 0) {
                const std::string shown = text.problemLines > text.problems.size()
                                              ? " (the first " + std::to_string(text.problems.size()) + " above)"
                                              : "";
                logLine("store " + path_ + ": " + lines(text.problemLines) + " not read as written" + shown +
                        "; the file is kept aside before the store is next written");
            }
            break;
        }
    }
    removeLeftTemporaries();
}

void FileStore::removeLeftTemporaries() {
    const std::string folder = folderOf(target_);
    FolderLock lock(folder);
    // No folder yet, or another copy of the game is writing right now: its temporary is not
    // ours to remove, and the next start looks again.
    if (lock.descriptor() < 0 || lock.take(1) == FolderLock::Result::Busy) return;
    DIR* entries = ::fdopendir(::dup(lock.descriptor()));
    if (entries == nullptr) return;
    const std::string storeName = nameOf(target_);
    unsigned removed = 0;
    std::string failure;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        if (!isTemporaryOf(name, storeName)) continue;
        struct stat info;
        if (::fstatat(::dirfd(entries), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) {
            continue;
        }
        if (::unlinkat(::dirfd(entries), name.c_str(), 0) == 0) {
            ++removed;
        } else if (failure.empty()) {
            failure = "; " + joined(folder, name) + " cannot be removed: " + errorText(errno);
        }
    }
    ::closedir(entries);
    if (removed > 0 || !failure.empty()) {
        logLine("store " + path_ + ": removed " + std::to_string(removed) +
                " temporary files left by a run that was stopped while writing" + failure);
    }
}

FileStore::WriteOutcome FileStore::write() {
    WriteOutcome outcome;
    // `error` is taken from errno at the failing call, before building text can touch it.
    auto failed = [&outcome](int error, const std::string& step) {
        outcome.failure = step + ": " + errorText(error);
        return outcome;
    };

    const std::string folder = folderOf(target_);
    if (const int error = makeFolders(folder)) return failed(error, "creating the folder " + folder);
    FolderLock lock(folder);
    if (lock.descriptor() < 0) {
        const int error = errno;
        return failed(error, "opening the folder " + folder);
    }
    if (lock.take(kLockAttempts) == FolderLock::Result::Busy) {
        outcome.failure = "another copy of the game kept the store locked";
        return outcome;
    }

    // The file as it is now: another copy of the game may have written it since we read it.
    const LoadedFile file = load(target_);
    std::map<std::string, int> stored;
    bool keepFileAside = file.state == LoadedFile::State::TooLarge;
    switch (file.state) {
        case LoadedFile::State::Missing:
        case LoadedFile::State::TooLarge: break;
        case LoadedFile::State::Refused:
            memoryOnly_ = true;
            logLine("store " + path_ + " " + file.why + " now; it is left as it is and this run keeps its values " +
                    "in memory only");
            return outcome;
        case LoadedFile::State::Read: {
            StoreText text = parseStoreText(file.text);
            keepFileAside = text.problemLines > 0;
            stored = std::move(text.values);
            break;
        }
    }
    std::map<std::string, int> values = overlaidStoreValues(values_, stored, unwritten_);

    const std::string text = formatStoreText(values);
    if (text.size() > kLargestStoreFile) {
        outcome.failure = "it would be " + std::to_string(text.size()) + " bytes, more than the " +
                          std::to_string(kLargestStoreFile) + " a store may be";
        return outcome;
    }

    if (keepFileAside && keptAside_ && asideDevice_ == file.device && asideInode_ == file.inode) {
        keepFileAside = false;
    }
    if (keepFileAside) {
        int error = 0;
        const std::optional<std::string> aside = keepAside(target_, error);
        if (!aside) return failed(error, "keeping the file as it was aside");
        keptAside_ = true;
        asideDevice_ = file.device;
        asideInode_ = file.inode;
        const char* why =
            file.state == LoadedFile::State::TooLarge ? "too large to read" : "with lines that could not be read";
        logLine("store " + path_ + ": the file as it was, " + why + ", is kept as " + *aside);
    }

    // mkstemp makes the file 0600, which suits a player's private save data; a file that is
    // there keeps the permissions its owner gave it.
    TemporaryFile temporary(target_);
    if (temporary.descriptor() < 0) {
        const int error = errno;
        return failed(error, "creating a temporary file in " + folder);
    }
    const bool fileThere = file.state == LoadedFile::State::Read || file.state == LoadedFile::State::TooLarge;
    if (fileThere && file.permissions != 0600 && ::fchmod(temporary.descriptor(), file.permissions) != 0) {
        const int error = errno;
        return failed(error, "giving " + temporary.name() + " the file's permissions");
    }
    reachedStep(WriteStep::TemporaryCreated);
    const std::size_t half = text.size() / 2;
    bool written = writeAll(temporary.descriptor(), text.data(), half);
    if (written) {
        reachedStep(WriteStep::HalfWritten);
        written = writeAll(temporary.descriptor(), text.data() + half, text.size() - half);
    }
    if (!written) {
        const int error = errno;
        return failed(error, "writing " + temporary.name());
    }
    if (::fsync(temporary.descriptor()) != 0) {
        const int error = errno;
        return failed(error, "syncing " + temporary.name());
    }
    if (!temporary.close()) {
        const int error = errno;
        return failed(error, "closing " + temporary.name());
    }
    reachedStep(WriteStep::TemporaryComplete);
    if (::rename(temporary.name().c_str(), target_.c_str()) != 0) {
        const int error = errno;
        return failed(error, "renaming " + temporary.name());
    }
    temporary.keep();
    reachedStep(WriteStep::Renamed);
    // Once renamed into place the file holds what memory holds, even if the folder sync
    // below fails; writing it again would change nothing.
    outcome.replaced = true;
    values_ = std::move(values);
    unwritten_.clear();

    // The rename is only durable once the folder's entry is on disk too.
    if (::fsync(lock.descriptor()) != 0) {
        const int error = errno;
        return failed(error, "syncing the folder " + folder);
    }
    return outcome;
}

void FileStore::logLine(const std::string& line) const {
    if (log_) log_(line);
}

void FileStore::reachedStep(WriteStep step) const {
    if (writeStepHook_) writeStepHook_(step);
}

}  // namespace engine
