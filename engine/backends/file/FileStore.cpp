#include "engine/backends/file/FileStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/store/StoreText.h"

namespace engine {
namespace {

using wholefile::errorText;
using wholefile::folderOf;
using wholefile::joined;
using wholefile::nameOf;

constexpr std::size_t kReadChunk = 64 * 1024;  // bytes
// The temporaries of older versions: `<name>.tmp-XXXXXX`.
constexpr const char* kOlderTemporaryInfix = ".tmp-";
const std::string kBusy = "another copy of the game kept the store locked";

StoreRules rulesFor(const std::string& path) {
    StoreRules rules;
    rules.shownName = path;
    rules.baseName = path;
    return rules;
}

// The store file as found on disk; `permissions` of a file that is there (Read, TooLarge).
StoredText load(const std::string& path, mode_t& permissions) {
    StoredText loaded;
    permissions = 0;
    // Non-blocking, so that a FIFO at the store path cannot hang the game on open.
    const int file = wholefile::openForReading(path);
    if (file < 0) {
        const int error = errno;
        if (error == ENOENT) return loaded;
        loaded.state = StoredText::State::Refused;
        loaded.why = "cannot be read: " + errorText(error);
        return loaded;
    }
    struct stat info;
    if (::fstat(file, &info) != 0) {
        const int error = errno;
        ::close(file);
        loaded.state = StoredText::State::Refused;
        loaded.why = "cannot be read: " + errorText(error);
        return loaded;
    }
    // A file is the same damaged one for as long as it is the same file.
    loaded.identity = "file:" + std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
    if (!S_ISREG(info.st_mode)) {
        ::close(file);
        loaded.state = StoredText::State::Refused;
        loaded.why = std::string("is ") + wholefile::kindOf(info.st_mode) + ", not a regular file";
        return loaded;
    }
    permissions = info.st_mode & 0777;
    if (static_cast<unsigned long long>(info.st_size) > kLargestStoreFile) {
        ::close(file);
        loaded.state = StoredText::State::TooLarge;
        loaded.size = static_cast<unsigned long long>(info.st_size);
        return loaded;
    }

    loaded.state = StoredText::State::Read;
    std::vector<char> chunk(kReadChunk);
    for (;;) {
        const ssize_t count = ::read(file, chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            const int error = errno;
            // What was read so far counts; the unfinished line does not.
            const std::size_t lastNewline = loaded.bytes.rfind('\n');
            loaded.bytes.resize(lastNewline == std::string::npos ? 0 : lastNewline + 1);
            loaded.state = StoredText::State::Refused;
            loaded.why = "cannot be read past byte " + std::to_string(loaded.bytes.size()) + ": " + errorText(error);
            break;
        }
        if (count == 0) break;
        loaded.bytes.append(chunk.data(), static_cast<std::size_t>(count));
        // It grew while we read it.
        if (loaded.bytes.size() > kLargestStoreFile) {
            loaded.state = StoredText::State::TooLarge;
            loaded.size = loaded.bytes.size();
            loaded.bytes.clear();
            break;
        }
    }
    if (loaded.state == StoredText::State::Read) loaded.size = loaded.bytes.size();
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

    // One try, never waiting.
    Result take() {
        for (;;) {
            if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return Result::Held;
            if (errno == EINTR) continue;
            // Some network file systems cannot lock a folder; a lone player is still safe.
            return errno == EWOULDBLOCK ? Result::Busy : Result::Unsupported;
        }
    }

private:
    int descriptor_ = -1;
};

// A leftover of an older version's temporary: `<name>.tmp-` and six letters or digits.
bool isOlderTemporaryOf(const std::string& entry, const std::string& storeName) {
    const std::string prefix = storeName + kOlderTemporaryInfix;
    if (entry.size() != prefix.size() + wholefile::kTemporaryRandomPart || entry.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    for (std::size_t i = prefix.size(); i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// True when the file `name` in `folder` reads as a whole store text (every line a key and its
// value): what a write of the store left, and no file of the player's own.
bool readsAsStoreText(int folder, const std::string& name) {
    const int file = ::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (file < 0) return false;
    std::string text;
    std::vector<char> chunk(kReadChunk);
    bool whole = true;
    for (;;) {
        const ssize_t count = ::read(file, chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) whole = false;
        if (count <= 0) break;
        text.append(chunk.data(), static_cast<std::size_t>(count));
        if (text.size() > kLargestStoreFile) {
            whole = false;
            break;
        }
    }
    ::close(file);
    return whole && parseStoreText(text).problemLines == 0;
}

// Copies `from` to the new file `to`, which must not exist. Returns 0 or the errno.
int copyToNewFile(const std::string& from, const std::string& to) {
    const int source = wholefile::openForReading(from);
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
        if (!wholefile::writeAll(copy, chunk.data(), static_cast<std::size_t>(count))) {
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

}  // namespace

// The store's file with the folder's lock held: what the policy reads, keeps and replaces.
class FileStore::FileStorage : public StoreStorage {
public:
    FileStorage(const std::string& target, int folder, const std::function<void(WriteStep)>& hook)
        : target_(target), folder_(folder), hook_(hook) {}

    StoredText read() override {
        StoredText text = load(target_, permissions_);
        there_ = text.state == StoredText::State::Read || text.state == StoredText::State::TooLarge;
        return text;
    }

    // A second name for the same file where the file system allows it (instant, also for a
    // large file), else a copy.
    int keepAs(const std::string& name, std::string& why) override {
        if (linking_) {
            if (::link(target_.c_str(), name.c_str()) == 0) return 0;
            if (errno == EEXIST) return kNameTaken;
            // No hard links here (some removable and network file systems): copy instead.
            linking_ = false;
        }
        const int error = copyToNewFile(target_, name);
        if (error == EEXIST) return kNameTaken;
        if (error != 0) why = errorText(error);
        return error;
    }

    Replaced replace(const std::string& text) override {
        const wholefile::Replaced done =
            wholefile::replaceWhole(target_, text, there_ ? permissions_ : 0600, folder_, hook_);
        return {done.replaced, done.failure};
    }

private:
    const std::string& target_;
    int folder_;
    const std::function<void(WriteStep)>& hook_;
    mode_t permissions_ = 0;
    bool there_ = false;
    bool linking_ = true;
};

FileStore::FileStore(std::string path, LogLine log, StoreClock& clock)
    : path_(std::move(path)),
      log_(std::move(log)),
      core_(rulesFor(path_), [this](const std::string& line) { logLine(line); }, clock),
      gameThread_(std::this_thread::get_id()) {
    open();
}

FileStore::~FileStore() { stopWriter(); }

std::string FileStore::defaultPath() {
    // The XDG rules: a relative XDG_DATA_HOME is invalid and is ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') return joined(dataHome, "sleuth/store.txt");
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        if (home[0] == '/') return joined(home, ".local/share/sleuth/store.txt");
        // A relative HOME is set all the same: it names a folder from the working one.
        std::error_code failure;
        const std::filesystem::path here = std::filesystem::current_path(failure);
        if (!failure) return joined((here / home).lexically_normal().string(), ".local/share/sleuth/store.txt");
    }
    // No home at all (a stripped environment, a service account): the working folder is the
    // one place left that we can name.
    return "sleuth-store.txt";
}

void FileStore::logLine(const std::string& line) {
    if (std::this_thread::get_id() != gameThread_) {
        const std::lock_guard<std::mutex> guard(linesMutex_);
        writerLines_.push_back(line);
        return;
    }
    if (log_) log_(line);
}

void FileStore::passOnWriterLines() {
    std::vector<std::string> lines;
    {
        const std::lock_guard<std::mutex> guard(linesMutex_);
        lines.swap(writerLines_);
    }
    for (const std::string& line : lines) {
        if (log_) log_(line);
    }
}

void FileStore::setInteger(const std::string& key, int value) {
    passOnWriterLines();
    const std::lock_guard<std::recursive_mutex> guard(mutex_);
    core_.set(key, value);
}

int FileStore::getInteger(const std::string& key) {
    passOnWriterLines();
    const std::lock_guard<std::recursive_mutex> guard(mutex_);
    return core_.get(key);
}

FileStore::Lock FileStore::attemptWrite(StoreCore::Attempt& attempt) {
    const std::lock_guard<std::recursive_mutex> guard(mutex_);
    attempt = {};
    const std::string folder = folderOf(target_);
    if (const int error = makeFolders(folder)) {
        attempt = {StoreCore::Result::Failed, "creating the folder " + folder + ": " + errorText(error)};
        return Lock::Held;
    }
    FolderLock lock(folder);
    if (lock.descriptor() < 0) {
        attempt = {StoreCore::Result::Failed, "opening the folder " + folder + ": " + errorText(errno)};
        return Lock::Held;
    }
    if (lock.take() == FolderLock::Result::Busy) return Lock::Busy;
    FileStorage storage(target_, lock.descriptor(), writeStepHook_);
    attempt = core_.write(storage);
    return Lock::Held;
}

void FileStore::settle(const StoreCore::Attempt& attempt) {
    const std::lock_guard<std::recursive_mutex> guard(mutex_);
    if (attempt.result == StoreCore::Result::Refused) {
        memoryOnly_ = true;
        logLine("store " + path_ + " " + attempt.failure +
                " now; it is left as it is and this run keeps its values in memory only");
        return;
    }
    core_.report(attempt);
}

void FileStore::flush() {
    passOnWriterLines();
    const std::lock_guard<std::recursive_mutex> guard(mutex_);
    if (!core_.hasUnwritten() || memoryOnly_) return;
    // The writer writes all that is set by the time it has the lock.
    if (writerRunning_) return;
    StoreCore::Attempt attempt;
    if (attemptWrite(attempt) == Lock::Busy) {
        startWriter();
        return;
    }
    settle(attempt);
}

void FileStore::startWriter() {
    if (writer_.joinable()) writer_.join();
    stopWriter_ = false;
    writerRunning_ = true;
    writer_ = std::thread([this] {
        double waited = 0.0;
        bool said = false;
        while (!stopWriter_) {
            const double pause = waited < StoreRetry::kLockPatience ? StoreRetry::kLockPause : StoreRetry::kLongLockPause;
            core_.clock().sleep(pause);
            waited += pause;
            if (stopWriter_) break;
            StoreCore::Attempt attempt;
            if (attemptWrite(attempt) == Lock::Busy) {
                if (!said && waited >= StoreRetry::kLockPatience) {
                    said = true;
                    settle({StoreCore::Result::Failed, kBusy});
                }
                continue;
            }
            settle(attempt);
            break;
        }
        writerRunning_ = false;
    });
}

void FileStore::stopWriter() {
    stopWriter_ = true;
    if (writer_.joinable()) writer_.join();
    writerRunning_ = false;
}

bool FileStore::writeBeforeExit(double patience) {
    stopWriter();
    passOnWriterLines();
    const std::lock_guard<std::recursive_mutex> guard(mutex_);
    if (!core_.hasUnwritten()) return true;
    std::string failure = refusedAtOpen_ ? "it was refused when it opened (see above)"
                                         : "it was refused during this run (see above)";
    if (!memoryOnly_) {
        StoreClock& clock = core_.clock();
        const double start = clock.seconds();
        const int attempts = 1 + static_cast<int>(std::floor(patience / StoreRetry::kExitPause + 1e-9));
        for (int attempt = 0; attempt < attempts; ++attempt) {
            if (attempt > 0) {
                if (clock.seconds() - start + StoreRetry::kExitPause > patience + 1e-9) break;
                clock.sleep(StoreRetry::kExitPause);
            }
            StoreCore::Attempt made;
            if (attemptWrite(made) == Lock::Busy) {
                failure = kBusy;
                continue;
            }
            settle(made);
            if (made.result == StoreCore::Result::Written) return true;
            if (made.result == StoreCore::Result::Refused) {
                // The file stopped being one we may write: trying again changes nothing.
                failure = "it was refused during this run (see above)";
                break;
            }
            failure = made.failure;
            if (!core_.hasUnwritten()) return true;
        }
    }
    if (!core_.hasUnwritten()) return true;
    logLine(core_.lostAtExit(failure));
    return false;
}

void FileStore::open() {
    target_ = wholefile::followLinks(path_);
    mode_t permissions = 0;
    const StoredText file = load(target_, permissions);
    if (file.state == StoredText::State::Refused) {
        core_.opened(file);
        memoryOnly_ = true;
        refusedAtOpen_ = true;
        logLine("store " + path_ + " " + file.why + "; it is left as it is and this run keeps its values in memory only");
        return;
    }
    core_.opened(file);
    removeLeftTemporaries();
}

void FileStore::removeLeftTemporaries() {
    const std::string folder = folderOf(target_);
    FolderLock lock(folder);
    // No folder yet, or another copy of the game is writing right now: its temporary is not
    // ours to remove, and the next start looks again.
    if (lock.descriptor() < 0 || lock.take() == FolderLock::Result::Busy) return;
    DIR* entries = ::fdopendir(::dup(lock.descriptor()));
    if (entries == nullptr) return;
    const std::string storeName = nameOf(target_);
    unsigned removed = 0;
    std::string failure;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        const bool ours = wholefile::isTemporaryOf(name, storeName);
        if (!ours && !isOlderTemporaryOf(name, storeName)) continue;
        struct stat info;
        if (::fstatat(::dirfd(entries), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) {
            continue;
        }
        // The older name is one a player might give a file: only a store text goes.
        if (!ours && !readsAsStoreText(::dirfd(entries), name)) continue;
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

}  // namespace engine
