#include "engine/backends/sdl/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The game's keys are short names. The bound keeps every line we write short, and lets the
// reader drop a runaway line of a damaged file without holding it in memory.
constexpr std::size_t kLongestKey = 255;  // bytes
// Room for the longest key, '=', and a value with a sign and some leading zeros.
constexpr std::size_t kLongestLine = 1024;  // bytes, without the newline
constexpr std::size_t kReadChunk = 64 * 1024;  // bytes
// Log lines quote at most this much of a bad line or key.
constexpr std::size_t kLongestExcerpt = 60;  // bytes

std::string errorText(int error) { return std::generic_category().message(error); }

// `text` quoted in printable ASCII and cut short: file bytes and refused keys may hold
// anything, and a log entry must stay one readable line.
std::string excerpt(std::string_view text) {
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size() && i < kLongestExcerpt; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte == '"' || byte == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(byte);
        } else if (byte >= 0x20 && byte < 0x7f) {
            quoted += static_cast<char>(byte);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            quoted += escaped;
        }
    }
    quoted += '"';
    if (text.size() > kLongestExcerpt) quoted += "...";
    return quoted;
}

// Why `key` cannot be kept, or nullptr when it can. The reader and `setInteger` share this
// rule, so that every key written is read back as written.
const char* keyProblem(std::string_view key) {
    if (key.empty()) return "empty key";
    if (key.size() > kLongestKey) return "key longer than 255 bytes";
    for (const char c : key) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte == '=') return "'=' in key";
        // Space and below are whitespace or control characters, NUL and newline among them.
        if (byte <= 0x20 || byte == 0x7f) return "whitespace or control character in key";
    }
    return nullptr;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a whole decimal 32-bit number; returns why not, or nullptr on success.
const char* parseValue(std::string_view text, int& value) {
    // A leading '+' still makes a whole number, though we never write one.
    if (text.size() >= 2 && text[0] == '+' && isDigit(text[1])) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range) return "value out of the 32-bit range";
    if (error != std::errc() || stop != end) return "value is not a whole decimal number";
    return nullptr;
}

bool isBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
    });
}

// The folder that holds `path`: "." for a bare file name.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string joined(std::string folder, const char* rest) {
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder + "/" + rest;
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

bool writeAll(int file, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t count = ::write(file, text.data() + done, text.size() - done);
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

// The temporary file of one write: closed and removed on every way out, unless it has been
// renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& storePath) : name_(storePath + ".XXXXXX") {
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

}  // namespace

FileStore::FileStore(std::string path, LogLine log) : path_(std::move(path)), log_(std::move(log)) {
    read();
}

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
    if (const char* problem = keyProblem(key)) {
        logLine("store " + path_ + ": key " + excerpt(key) + " refused (" + problem + ")");
        return;
    }
    const auto [entry, added] = values_.try_emplace(key, value);
    if (!added && entry->second == value) return;
    entry->second = value;
    unwritten_ = true;
}

int FileStore::getInteger(const std::string& key) {
    const auto entry = values_.find(key);
    return entry == values_.end() ? 0 : entry->second;
}

void FileStore::flush() {
    if (!unwritten_) return;
    const WriteOutcome outcome = write();
    // Once renamed into place the file holds what memory holds, even if the folder sync
    // after it failed; writing it again would change nothing.
    if (outcome.replaced) unwritten_ = false;
    if (!outcome.failure.empty() && !writeFailureLogged_) {
        writeFailureLogged_ = true;
        logLine("store " + path_ + " not written: " + outcome.failure +
                "; the values stay in memory and later failures are not logged");
    }
}

void FileStore::read() {
    // Non-blocking, so that a FIFO at the store path cannot hang the game on open.
    const int file = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) {
        const int error = errno;
        if (error != ENOENT) logLine("store " + path_ + " cannot be read: " + errorText(error));
        return;
    }
    struct stat info;
    if (::fstat(file, &info) != 0) {
        const int error = errno;
        ::close(file);
        logLine("store " + path_ + " cannot be read: " + errorText(error));
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        logLine("store " + path_ + " cannot be read: not a regular file");
        ::close(file);
        return;
    }

    std::vector<char> chunk(kReadChunk);
    std::string line;
    bool overlong = false;
    unsigned long long lineNumber = 1;
    for (;;) {
        const ssize_t count = ::read(file, chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            const int error = errno;
            // What was read so far counts; the unfinished line does not.
            logLine("store " + path_ + " cannot be read past line " + std::to_string(lineNumber) + ": " +
                    errorText(error));
            break;
        }
        if (count == 0) {
            // A last line without its newline still counts.
            if (!line.empty() || overlong) readLine(line, overlong, lineNumber);
            break;
        }
        const char* begin = chunk.data();
        const char* const end = begin + count;
        while (begin != end) {
            const char* const newline = std::find(begin, end, '\n');
            const std::size_t room = kLongestLine - line.size();
            const std::size_t length = static_cast<std::size_t>(newline - begin);
            line.append(begin, std::min(length, room));
            if (length > room) overlong = true;
            if (newline == end) break;
            readLine(line, overlong, lineNumber);
            line.clear();
            overlong = false;
            ++lineNumber;
            begin = newline + 1;
        }
    }
    ::close(file);
}

void FileStore::readLine(const std::string& line, bool overlong, unsigned long long lineNumber) {
    const std::string where = path_ + ":" + std::to_string(lineNumber) + ": ";
    auto ignore = [&](const std::string& why) { logLine(where + "line ignored, " + why + ": " + excerpt(line)); };

    if (overlong) return ignore("longer than " + std::to_string(kLongestLine) + " bytes");
    if (isBlank(line)) return;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return ignore("no '='");
    const std::string_view key(line.data(), equals);
    if (const char* problem = keyProblem(key)) return ignore(problem);
    int value = 0;
    if (const char* problem = parseValue(std::string_view(line).substr(equals + 1), value)) return ignore(problem);

    const auto [entry, added] = values_.insert_or_assign(std::string(key), value);
    if (!added) logLine(where + "key " + excerpt(key) + " repeated; this later value counts");
}

FileStore::WriteOutcome FileStore::write() const {
    WriteOutcome outcome;
    // `error` is taken from errno at the failing call, before building text can touch it.
    auto failed = [&outcome](int error, const std::string& step) {
        outcome.failure = step + ": " + errorText(error);
        return outcome;
    };

    const std::string folder = folderOf(path_);
    if (const int error = makeFolders(folder)) return failed(error, "creating the folder " + folder);

    std::string text;
    for (const auto& [key, value] : values_) text += key + "=" + std::to_string(value) + "\n";

    // mkstemp makes the file 0600, which suits a player's private save data.
    TemporaryFile temporary(path_);
    if (temporary.descriptor() < 0) {
        const int error = errno;
        return failed(error, "creating a temporary file in " + folder);
    }
    if (!writeAll(temporary.descriptor(), text)) {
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
    if (::rename(temporary.name().c_str(), path_.c_str()) != 0) {
        const int error = errno;
        return failed(error, "renaming " + temporary.name());
    }
    temporary.keep();
    outcome.replaced = true;

    // The rename is only durable once the folder's entry is on disk too.
    const int folderDescriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor < 0) {
        const int error = errno;
        return failed(error, "opening the folder " + folder + " to sync it");
    }
    const int syncResult = ::fsync(folderDescriptor);
    const int syncError = errno;
    ::close(folderDescriptor);
    if (syncResult != 0) return failed(syncError, "syncing the folder " + folder);
    return outcome;
}

void FileStore::logLine(const std::string& line) const {
    if (log_) log_(line);
}

}  // namespace engine
