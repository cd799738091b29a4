#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/backends/file/FileStore.h"
#include "engine/store/StorePolicy.h"
#include "engine/store/StoreText.h"
#include "engine/backends/recording/RecordingPlatform.h"
#include "engine/backends/sdl/SdlPlatform.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Gives an empty string for a file that cannot be opened as well as for an empty one, so tests
// where that matters also check existence or entries. Binary mode keeps "\r\n" and NUL bytes as
// they are on disk.
std::string readBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The parent folder must exist already, since the stream creates none. The stream closes on
// return, so a store opened afterwards sees all the bytes.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

// Lists one level only, folders and links included, by bare name. A set is used because directory
// order is unspecified, and it lets a test compare the complete contents, which is how a leftover
// temporary shows up.
std::set<std::string> entriesOf(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A text shorter than the prefix is compared as it is and comes out unequal, so no length check is
// needed. An empty prefix matches everything.
bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// A clock the test moves: the test's own thread advances it by each pause it asks for (so
// the exit's pauses are counted, not waited); a writer thread's pauses pass as a short real
// sleep and move nothing.
class TestClock : public StoreClock {
public:
    double seconds() override {
        const std::lock_guard<std::mutex> guard(mutex_);
        return seconds_;
    }
    void sleep(double seconds) override {
        if (std::this_thread::get_id() != testThread_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return;
        }
        {
            const std::lock_guard<std::mutex> guard(mutex_);
            seconds_ += seconds;
            ++pauses_;
        }
        if (onPause) onPause(pauses_);
    }
    std::string stamp() override { return "20260101-000000"; }

    // The pauses the test's thread was made to take.
    int pauses() const { return pauses_; }
    std::function<void(int pauses)> onPause;

private:
    std::mutex mutex_;
    const std::thread::id testThread_ = std::this_thread::get_id();
    double seconds_ = 0.0;
    int pauses_ = 0;
};

// A fresh folder per test, and the store's log lines as they came.
class FileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps apart test programs that run at the same time, and the test name
        // keeps apart tests within one program.
        folder_ = fs::path(::testing::TempDir()) / ("sleuth_file_store_" + std::string(test->name()) + "_" +
                                                    std::to_string(::getpid()));
        // An earlier run that crashed may have left this folder behind if its process id has come
        // round again.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // With an error code passed in, a folder that cannot be removed does not throw out of the
        // teardown.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // The returned function points back at the fixture, so each store that uses it must die before
    // the fixture does; stores local to a test body do. Stores alive together append to the same
    // list. In a forked child it fills the child's copy, which the parent never sees.
    FileStore::LogLine collectLog() {
        return [this](const std::string& line) { log_.push_back(line); };
    }
    std::string storePath() const { return (folder_ / "store.txt").string(); }

    fs::path folder_;
    std::vector<std::string> log_;
};

TEST_F(FileStoreTest, ValuesSurviveReopening) {
    // Folders that do not exist yet, as on a first run.
    const fs::path path = folder_ / "data" / "sleuth" / "store.txt";
    {
        // Scoped so that the store is gone before the reopening below: what is read back then
        // comes from the file and not from shared memory.
        FileStore store(path.string(), collectLog());
        store.setInteger("score", INT_MAX);
        store.setInteger("caseUnlocked10", INT_MIN);
        store.setInteger("alpha", 1);
        store.setInteger("zero", 0);
        // The key holds a two-byte UTF-8 character, which must come back byte for byte.
        store.setInteger("cl\xc3\xa9", -5);
        store.setInteger("alpha", 2);
        EXPECT_FALSE(fs::exists(path)) << "setInteger must not write";
        store.flush();
    }
    // Lines come out in byte order of their keys, not in the order they were set, and the second
    // value of "alpha" replaces the first instead of adding a line.
    EXPECT_EQ(readBytes(path), "alpha=2\ncaseUnlocked10=-2147483648\ncl\xc3\xa9=-5\nscore=2147483647\nzero=0\n");
    EXPECT_EQ(entriesOf(path.parent_path()), std::set<std::string>{"store.txt"}) << "a temporary file was left";

    FileStore reopened(path.string(), collectLog());
    EXPECT_EQ(reopened.getInteger("alpha"), 2);
    EXPECT_EQ(reopened.getInteger("caseUnlocked10"), INT_MIN);
    EXPECT_EQ(reopened.getInteger("cl\xc3\xa9"), -5);
    EXPECT_EQ(reopened.getInteger("score"), INT_MAX);
    EXPECT_EQ(reopened.getInteger("zero"), 0);
    // An absent key and the empty key both read as 0 and log nothing, so a caller cannot tell
    // absence from a stored zero.
    EXPECT_EQ(reopened.getInteger("absent"), 0);
    EXPECT_EQ(reopened.getInteger(""), 0);
    // The message after << is evaluated only when the check fails, that is when the list has a
    // line, so front() is never called on an empty list. The same pattern recurs below.
    EXPECT_TRUE(log_.empty()) << log_.front();
}

// Enough lines that many straddle the reader's chunks.
TEST_F(FileStoreTest, LargeStoreReadsBackWhole) {
    const int count = 30000;
    {
        FileStore store(storePath(), collectLog());
        // The values run from -100000000 to 137562081 (29999 * 7919 - 100000000), so they fit an
        // int, cover both signs and vary in length, which moves the line ends around relative to
        // any fixed chunk size.
        for (int i = 0; i < count; ++i) store.setInteger("key" + std::to_string(i), i * 7919 - 100000000);
        store.flush();
    }
    // Guards the test itself: the file must be larger than four blocks of 64 KiB, or the loop
    // below would prove little about reading in pieces.
    ASSERT_GT(fs::file_size(storePath()), 4u * 64 * 1024);
    FileStore reopened(storePath(), collectLog());
    for (int i = 0; i < count; ++i) {
        // ASSERT rather than EXPECT, so a broken reader stops at its first wrong key instead of
        // reporting thousands.
        ASSERT_EQ(reopened.getInteger("key" + std::to_string(i)), i * 7919 - 100000000) << "key" << i;
    }
    EXPECT_TRUE(log_.empty()) << log_.front();
}

TEST_F(FileStoreTest, FlushWritesOnlyWhatChanged) {
    FileStore store(storePath(), collectLog());
    store.flush();
    EXPECT_FALSE(fs::exists(storePath())) << "an empty, unchanged store was written";

    store.setInteger("a", 1);
    store.flush();
    ASSERT_TRUE(fs::exists(storePath()));
    // Were the file rewritten, it would come back.
    fs::remove(storePath());
    store.flush();
    // Setting a key to the value it already has must not count as a change.
    store.setInteger("a", 1);
    store.flush();
    EXPECT_FALSE(fs::exists(storePath())) << "a flush with nothing new wrote the file";

    // The opposite case: "b" would read as 0 anyway, but the key is new, so setting it to 0 is a
    // change and must reach the file. The flush also brings back "a=1" from memory, although the
    // file was removed.
    store.setInteger("b", 0);
    store.flush();
    EXPECT_EQ(readBytes(storePath()), "a=1\nb=0\n");
    EXPECT_TRUE(log_.empty());
}

TEST_F(FileStoreTest, ReadsGoodLinesAndDescribesTheFirstBadOnesWithTheirLineNumbers) {
    struct Line {
        std::string text;
        std::optional<int> value;  // what `key` reads; none for a line that must be ignored
        std::string key;
    };
    // The index in this list plus one is the line number in the file, so an inserted entry shifts
    // the numbers that follow. Blanks around key and value are trimmed and one "\r" at the end is
    // dropped, while a blank inside a key spoils the line. Numbers are plain decimal with an
    // optional sign and must fit an int: 2147483647 is read, 2147483648 is ignored rather than
    // clamped. Entries with an embedded NUL need the s suffix, without which the text would end at
    // the NUL.
    const std::vector<Line> lines = {
        {"alpha=1", 1, "alpha"},
        {"noEquals", std::nullopt, "noEquals"},
        {"=5", std::nullopt, ""},
        {"two words=3", std::nullopt, "two words"},
        {"\tleading=3", 3, "leading"},
        {"trailing =3", 3, "trailing"},
        {"", std::nullopt, ""},
        {"spaceBefore= 3", 3, "spaceBefore"},
        {"spaceAfter=3 ", 3, "spaceAfter"},
        {"crlf=3\r", 3, "crlf"},
        {"   ", std::nullopt, ""},
        {"emptyValue=", std::nullopt, "emptyValue"},
        {"word=abc", std::nullopt, "word"},
        {"junk=12x", std::nullopt, "junk"},
        {"twoEquals=1=2", std::nullopt, "twoEquals"},
        {"fraction=1.5", std::nullopt, "fraction"},
        {"hex=0x10", std::nullopt, "hex"},
        {"signOnly=-", std::nullopt, "signOnly"},
        {"twoSigns=+-5", std::nullopt, "twoSigns"},
        {"aboveRange=2147483648", std::nullopt, "aboveRange"},
        {"belowRange=-2147483649", std::nullopt, "belowRange"},
        {"huge=99999999999999999999999999999999", std::nullopt, "huge"},
        {"nul\0key=1"s, std::nullopt, "nul\0key"s},
        {"nulValue=1\0"s, std::nullopt, "nulValue"},
        {"control\x01=1", std::nullopt, "control\x01"},
        {std::string(300, 'k') + "=1", std::nullopt, std::string(300, 'k')},
        {"longLine=" + std::string(100000, '7'), std::nullopt, "longLine"},
        {"beta=-2147483648", INT_MIN, "beta"},
        {"gamma=2147483647", INT_MAX, "gamma"},
        {"leadingZeros=007", 7, "leadingZeros"},
        {"plus=+5", 5, "plus"},
        {"minusZero=-0", 0, "minusZero"},
        {"utf8\xc3\xa9=4", 4, "utf8\xc3\xa9"},
        {"last=9", 9, "last"},  // written without its newline
    };
    std::string file;
    std::vector<std::string> badLinePrefixes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        file += lines[i].text;
        // The last entry gets no newline, so the end of the file has to end a line too.
        if (i + 1 < lines.size()) file += '\n';
        // Blank lines have no value either but are no problem lines. Without this exception the
        // expected total would be too high by two, for the empty line and the one of three spaces.
        const bool blank = lines[i].text.find_first_not_of(" \t") == std::string::npos;
        if (!lines[i].value && !blank) badLinePrefixes.push_back(storePath() + ":" + std::to_string(i + 1) + ":");
    }
    writeBytes(storePath(), file);

    FileStore store(storePath(), collectLog());
    for (const Line& line : lines) {
        // Cut to 40 characters because one of the lines is over 100000 long.
        SCOPED_TRACE("line \"" + line.text.substr(0, 40) + "\"");
        // An ignored line leaves its key absent, which reads as 0. For the entries that have no
        // value, only the log checks below can tell "ignored" from "read as zero".
        EXPECT_EQ(store.getInteger(line.key), line.value.value_or(0));
    }
    // The first few bad lines one by one, then one line that counts them all.
    ASSERT_EQ(log_.size(), kDescribedProblemLines + 1);
    for (std::size_t i = 0; i < kDescribedProblemLines; ++i) {
        // The prefix is path, colon, line number, colon. The first bad lines are 2, 3, 4, 12 and
        // 13, the numbers between belonging to good or blank lines, so a reader that numbered only
        // the problems would fail here.
        EXPECT_TRUE(startsWith(log_[i], badLinePrefixes[i])) << log_[i] << "\nexpected to start with "
                                                              << badLinePrefixes[i];
        EXPECT_LT(log_[i].size(), 300u) << "a bad line is echoed whole";
    }
    // The total covers all bad lines, 19 in this list, and not just those described one by one.
    EXPECT_NE(log_.back().find(std::to_string(badLinePrefixes.size()) + " lines"), std::string::npos) << log_.back();
}

// The table of malformed store texts that the page's tests read too (its header says how a
// case is written), as the file's bytes.
struct MalformedStore {
    std::string name;
    std::string bytes;
    std::map<std::string, int> values;
    std::size_t messages = 0;  // when the store opens
    std::string mentioned;     // in the last of them
    std::vector<int> lines;    // the bad lines described one by one
    bool keptAside = false;
    bool pageOnly = false;
};

// The bytes the page makes of an item's characters: UTF-8, a lone surrogate as UTF-8 would
// write its code point; \xHH stays the byte HH.
std::string storeCaseBytes(const std::string& escaped) {
    std::vector<long> units;  // UTF-16 code units; a raw byte is -1 - byte
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        if (c != '\\' || i + 1 == escaped.size()) {
            units.push_back(static_cast<unsigned char>(c));
            continue;
        }
        const char e = escaped[++i];
        switch (e) {
            case 'n': units.push_back('\n'); break;
            case 'r': units.push_back('\r'); break;
            case 't': units.push_back('\t'); break;
            case '0': units.push_back(0); break;
            case '\\': units.push_back('\\'); break;
            case 'x': units.push_back(-1 - std::stol(escaped.substr(i + 1, 2), nullptr, 16)); i += 2; break;
            case 'u': units.push_back(std::stol(escaped.substr(i + 1, 4), nullptr, 16)); i += 4; break;
            default: ADD_FAILURE() << "unknown escape \\" << e; break;
        }
    }
    std::string bytes;
    for (std::size_t i = 0; i < units.size(); ++i) {
        long c = units[i];
        if (c < 0) {
            bytes += static_cast<char>(-1 - c);
            continue;
        }
        if (c >= 0xd800 && c <= 0xdbff && i + 1 < units.size() && units[i + 1] >= 0xdc00 && units[i + 1] <= 0xdfff) {
            c = 0x10000 + ((c - 0xd800) << 10) + (units[++i] - 0xdc00);
        }
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xc0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 63));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xe0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 63));
            bytes += static_cast<char>(0x80 | (c & 63));
        } else {
            bytes += static_cast<char>(0xf0 | (c >> 18));
            bytes += static_cast<char>(0x80 | ((c >> 12) & 63));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 63));
            bytes += static_cast<char>(0x80 | (c & 63));
        }
    }
    return bytes;
}

std::vector<MalformedStore> malformedStores() {
    std::ifstream file(SLEUTH_MALFORMED_STORES);
    EXPECT_TRUE(file) << SLEUTH_MALFORMED_STORES;
    std::vector<MalformedStore> cases;
    std::map<std::string, std::string> fields;
    const auto finish = [&]() {
        if (fields.empty()) return;
        MalformedStore store;
        store.name = fields["case"];
        std::string repeated;
        for (long i = 0, times = fields.count("times") ? std::stol(fields["times"]) : 0; i < times; ++i) {
            repeated += fields["repeated"];
        }
        store.bytes = storeCaseBytes(fields["text"] + repeated + fields["after"]);
        std::istringstream values(fields["values"]);
        for (std::string pair; values >> pair;) {
            const std::size_t equals = pair.rfind('=');
            store.values[storeCaseBytes(pair.substr(0, equals))] = std::stoi(pair.substr(equals + 1));
        }
        store.messages = std::stoul(fields["messages"]);
        store.mentioned = fields["mentioned"];
        std::istringstream lines(fields["lines"]);
        for (int line; lines >> line;) store.lines.push_back(line);
        store.keptAside = store.messages > 0 && fields["kept"] != "no";
        store.pageOnly = fields["only"] == "page";
        cases.push_back(store);
        fields.clear();
    };
    for (std::string line; std::getline(file, line);) {
        if (line.empty()) {
            finish();
            continue;
        }
        if (line[0] == '#') continue;
        const std::size_t colon = line.find(':');
        std::string value = line.substr(colon + 1);
        if (!value.empty() && value[0] == ' ') value.erase(0, 1);
        fields[line.substr(0, colon)] = value;
    }
    finish();
    EXPECT_GT(cases.size(), 0u);
    return cases;
}

// Files as players and editors leave them. Each opens with the keys it can, says once what
// it could not read, and on the first write keeps the file as it was beside the new one.
TEST_F(FileStoreTest, MalformedFilesKeepWhatTheyCanAndAreKeptAsideBeforeTheFirstWrite) {
    using Values = std::map<std::string, int>;
    const std::string aside = storePath() + ".bad";
    for (const MalformedStore& malformed : malformedStores()) {
        if (malformed.pageOnly) continue;
        SCOPED_TRACE(malformed.name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        writeBytes(storePath(), malformed.bytes);

        log_.clear();
        FileStore store(storePath(), collectLog());
        EXPECT_EQ(store.values(), malformed.values);
        ASSERT_EQ(log_.size(), malformed.messages) << (log_.empty() ? "" : log_.back());
        if (!log_.empty()) {
            EXPECT_NE(log_.back().find(storePath()), std::string::npos) << log_.back();
            EXPECT_NE(log_.back().find(malformed.mentioned), std::string::npos) << log_.back();
            std::vector<int> described;
            for (std::size_t i = 0; i + 1 < log_.size(); ++i) {
                EXPECT_TRUE(startsWith(log_[i], storePath() + ":")) << log_[i];
                described.push_back(std::atoi(log_[i].c_str() + storePath().size() + 1));
                EXPECT_LT(log_[i].size(), 300u) << "a bad line is echoed whole";
            }
            EXPECT_EQ(described, malformed.lines);
        }
        EXPECT_EQ(readBytes(storePath()), malformed.bytes) << "opening changed the file";

        log_.clear();
        store.setInteger("marker", 7);
        store.flush();
        Values written = malformed.values;
        written["marker"] = 7;
        EXPECT_EQ(readBytes(storePath()), formatStoreText(written));
        if (malformed.keptAside) {
            EXPECT_EQ(readBytes(aside), malformed.bytes);
            ASSERT_EQ(log_.size(), 1u);
            EXPECT_NE(log_[0].find(aside), std::string::npos) << log_[0];
            EXPECT_EQ(entriesOf(folder_), (std::set<std::string>{"store.txt", "store.txt.bad"}));
        } else {
            EXPECT_TRUE(log_.empty()) << log_.front();
            EXPECT_EQ(entriesOf(folder_), std::set<std::string>{"store.txt"});
        }

        log_.clear();
        FileStore reopened(storePath(), collectLog());
        EXPECT_EQ(reopened.getInteger("marker"), 7);
        EXPECT_TRUE(log_.empty()) << "what was written does not read back clean: " << log_.front();
    }
}

TEST_F(FileStoreTest, RepeatedKeyKeepsItsLastValueAndIsLogged) {
    writeBytes(storePath(), "a=1\nb=2\na=3\n");
    FileStore store(storePath(), collectLog());
    EXPECT_EQ(store.getInteger("a"), 3);
    EXPECT_EQ(store.getInteger("b"), 2);
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_TRUE(startsWith(log_[0], storePath() + ":3:")) << log_[0];
}

TEST_F(FileStoreTest, RefusesKeysThatWouldNotReadBack) {
    // Each key would be changed or lost by writing and reading: "a=b" would split at its first
    // '=', "new\nline" would become two lines, and a leading byte-order mark would be dropped if
    // the key came first in the file. The last two hold UTF-8 encoded surrogates, U+D800 and
    // U+DFFF, which valid UTF-8 excludes. 256 bytes is one more than the longest key allowed.
    const std::vector<std::string> badKeys = {
        "", "two words", "a=b", "tab\t", "new\nline", "nul\0key"s, "del\x7f", std::string(256, 'k'),
        "\xef\xbb\xbfmarked", "lone\xed\xa0\x80surrogate", "\xed\xbf\xbf",
    };
    FileStore store(storePath(), collectLog());
    for (const std::string& key : badKeys) {
        SCOPED_TRACE("key \"" + key.substr(0, 40) + "\"");
        log_.clear();
        store.setInteger(key, 5);
        // A refused key is not held in memory either, so the running game sees the same 0 that it
        // would see after a restart.
        EXPECT_EQ(store.getInteger(key), 0);
        EXPECT_EQ(log_.size(), 1u);
    }
    store.flush();
    EXPECT_FALSE(fs::exists(storePath())) << "refused keys counted as a change";

    // The other side of the length limit: 255 bytes must be accepted and must survive a reopening.
    const std::string longestKey(255, 'k');
    store.setInteger(longestKey, 6);
    store.flush();
    // Drops the line logged for the last refused key, so that the check below sees only what the
    // reopened store says.
    log_.clear();
    FileStore reopened(storePath(), collectLog());
    EXPECT_EQ(reopened.getInteger(longestKey), 6);
    EXPECT_TRUE(log_.empty()) << log_.front();
}

// Whatever a damaged file holds, the store opens, and what it then writes reads back clean.
TEST_F(FileStoreTest, ArbitraryBytesNeverBreakTheStore) {
    // Mostly the characters of real lines, so that some lines parse and many nearly do.
    const std::string alphabet = "ab=-+0123456789\n\n \t\r\xff\xc3\0"s;
    // A fixed seed, with the generator's output reduced by % instead of passed through a
    // distribution: the standard fixes the generator's sequence but not that of distributions, so
    // a failure repeats with the same bytes elsewhere.
    std::mt19937 random(20240611);
    // Covers the empty file, a single byte, and two sizes beyond 64 KiB.
    for (const std::size_t size : {0u, 1u, 7u, 1000u, 70000u, 300000u}) {
        SCOPED_TRACE("size " + std::to_string(size));
        std::string bytes(size, ' ');
        for (char& byte : bytes) byte = alphabet[random() % alphabet.size()];
        writeBytes(storePath(), bytes);

        log_.clear();
        {
            FileStore store(storePath(), collectLog());
            store.setInteger("marker", 42);
            store.flush();
        }
        // The first store may complain about the damage as much as it likes; only the file it
        // wrote has to read without complaint.
        log_.clear();
        FileStore reopened(storePath(), collectLog());
        EXPECT_EQ(reopened.getInteger("marker"), 42);
        EXPECT_TRUE(log_.empty()) << log_.front();
    }
}

// Makes every write to a regular file fail with EFBIG, root or not, for as long as it lives.
class FileSizeLimit {
public:
    // The limit covers the whole process, so files a test needs must be written before one of
    // these is made. Creating, renaming and removing files still work, which lets a store get as
    // far as an empty temporary before its write fails.
    FileSizeLimit() {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Without this the kernel's SIGXFSZ would end the test program instead.
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        // Only the soft limit drops to zero. The hard limit stays as it was, since a process
        // without privileges could not raise it again afterwards.
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        // Restored after the limit, so there is no moment when a write could still raise the
        // signal with its old handling back in place.
        std::signal(SIGXFSZ, savedHandler_);
    }
    // A copy would restore the limit at its own end, while the first object is still meant to hold
    // it down.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = SIG_DFL;
};

TEST_F(FileStoreTest, FailedWriteKeepsTheOldFileAndTheValues) {
    const std::string oldBytes = "level=3\nscore=10\n";
    writeBytes(storePath(), oldBytes);
    FileStore store(storePath(), collectLog());
    {
        FileSizeLimit limit;
        // Three failures in a row, each with a new value and a new key, so that the store has to
        // gather changes over several failed flushes and not just keep the latest.
        for (int round = 1; round <= 3; ++round) {
            store.setInteger("score", 100 * round);
            store.setInteger("round" + std::to_string(round), round);
            store.flush();
        }
    }
    EXPECT_EQ(readBytes(storePath()), oldBytes);
    EXPECT_EQ(entriesOf(folder_), std::set<std::string>{"store.txt"}) << "a temporary file was left";
    EXPECT_EQ(store.getInteger("level"), 3);
    // 100 * 3, the value of the last round: a failed flush does not undo what was set.
    EXPECT_EQ(store.getInteger("score"), 300);
    EXPECT_EQ(store.getInteger("round2"), 2);
    ASSERT_EQ(log_.size(), 1u) << "a failing store must log once, not on every flush";
    EXPECT_NE(log_[0].find(storePath()), std::string::npos) << log_[0];

    // Nothing was set since the failures: what they kept in memory is written now.
    store.flush();
    // The keys of all three rounds arrive in one write, next to "level", which was never set in
    // this run.
    EXPECT_EQ(readBytes(storePath()), "level=3\nround1=1\nround2=2\nround3=3\nscore=300\n");
    EXPECT_EQ(entriesOf(folder_), std::set<std::string>{"store.txt"});
    ASSERT_EQ(log_.size(), 2u) << "the write that worked again was not said";
    EXPECT_NE(log_[1].find("is written again"), std::string::npos) << log_[1];
}

TEST_F(FileStoreTest, CopiesKeptAsideNeverReplaceAnOlderCopy) {
    // Occupies the usual name for a copy, so the store has to find another one.
    writeBytes(storePath() + ".bad", "an older copy\n");
    const std::string damaged = "junk\nLevel_Completed2=1\n";
    std::vector<std::string> messages;
    for (int round = 1; round <= 3; ++round) {
        // The write at the end of a round leaves a file that reads well, so it has to be damaged
        // again for the next round to need a copy.
        writeBytes(storePath(), damaged);
        log_.clear();
        FileStore store(storePath(), collectLog());
        store.setInteger("round", round);
        {
            // The copy is kept, then the write fails; its retries keep no more copies.
            FileSizeLimit limit;
            store.flush();
            store.flush();
        }
        // The limit is lifted here, so the same store now completes the write it could not do
        // twice.
        store.flush();
        EXPECT_EQ(readBytes(storePath()), "Level_Completed2=1\nround=" + std::to_string(round) + "\n");
        // The list is cleared at the start of a round, so its lines are gathered here for the
        // search by name after the loop.
        messages.insert(messages.end(), log_.begin(), log_.end());
    }
    EXPECT_EQ(readBytes(storePath() + ".bad"), "an older copy\n");
    std::set<std::string> copies;
    for (const std::string& entry : entriesOf(folder_)) {
        // The dash picks out the copies made by this test and skips both the store itself and the
        // older "store.txt.bad".
        if (!startsWith(entry, "store.txt.bad-")) continue;
        copies.insert(entry);
        EXPECT_EQ(readBytes(folder_ / entry), damaged) << entry;
        const bool named = std::any_of(messages.begin(), messages.end(), [&](const std::string& line) {
            return line.find((folder_ / entry).string()) != std::string::npos;
        });
        // A copy under an unusual name helps the player only if the log says where it is, so the
        // full path must occur in some line.
        EXPECT_TRUE(named) << entry << " is named by no log line";
    }
    EXPECT_EQ(copies.size(), 3u) << "one copy a round";
    EXPECT_EQ(entriesOf(folder_).size(), 5u) << "store.txt, the older copy and the three copies";
}

TEST_F(FileStoreTest, StoreTooLargeToReadBackIsNotWritten) {
    writeBytes(storePath(), "Level_Completed2=1\n");
    FileStore store(storePath(), collectLog());
    for (int i = 0; i < 50000; ++i) store.setInteger("a_rather_long_key_number_" + std::to_string(i), i);
    store.flush();
    EXPECT_EQ(readBytes(storePath()), "Level_Completed2=1\n");
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("more than the"), std::string::npos) << log_[0];
    EXPECT_EQ(store.getInteger("a_rather_long_key_number_49999"), 49999);

    // The exit names the first few values it loses, and counts the rest.
    TestClock clock;
    FileStore again(storePath(), collectLog(), clock);
    for (int i = 0; i < 50000; ++i) again.setInteger("a_rather_long_key_number_" + std::to_string(i), i);
    log_.clear();
    EXPECT_FALSE(again.writeBeforeExit());
    ASSERT_FALSE(log_.empty());
    EXPECT_NE(log_.back().find("50000 values set in this run are lost: \"a_rather_long_key_number_0\"=0, "),
              std::string::npos) << log_.back().substr(0, 300);
    EXPECT_NE(log_.back().find(" and 49990 more"), std::string::npos) << log_.back().substr(0, 300);
    EXPECT_LT(log_.back().size(), 1000u);
}

// Paths that are there but are no file the store may replace. The store reads nothing from
// them or what they hold, writes nothing, says so once, and the game plays from memory.
TEST_F(FileStoreTest, RefusedPathIsNeverWrittenAndSaidOnce) {
    struct Case {
        const char* name;
        fs::path storePath;
        // A plain function pointer, which the lambdas convert to because they capture nothing; the
        // folder comes in as an argument instead. An ASSERT in one of them ends only that lambda
        // and not the test.
        void (*prepare)(const fs::path& folder);
    };
    const std::vector<Case> cases = {
        {"folder is a regular file", "notAFolder/store.txt",
         [](const fs::path& folder) { writeBytes(folder / "notAFolder", "a=1\n"); }},
        {"store path is a folder", "store.txt",
         [](const fs::path& folder) {
             fs::create_directory(folder / "store.txt");
             // The files placed inside or behind a refused path all hold "a=1", so a store that
             // read one of them would give itself away by returning 1 for "a".
             writeBytes(folder / "store.txt" / "inside", "a=1\n");
         }},
        {"store path is a FIFO", "store.txt",
         [](const fs::path& folder) { ASSERT_EQ(::mkfifo((folder / "store.txt").c_str(), 0600), 0); }},
        {"link to a FIFO", "store.txt",
         [](const fs::path& folder) {
             ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
             fs::create_symlink("fifo", folder / "store.txt");
         }},
        {"link to a folder", "store.txt",
         [](const fs::path& folder) {
             fs::create_directory(folder / "data");
             writeBytes(folder / "data" / "inside", "a=1\n");
             fs::create_symlink(folder / "data", folder / "store.txt");
         }},
        {"link to itself", "store.txt",
         [](const fs::path& folder) { fs::create_symlink("store.txt", folder / "store.txt"); }},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        refused.prepare(folder_);
        const std::set<std::string> entriesBefore = entriesOf(folder_);
        const fs::path path = folder_ / refused.storePath;
        // Looks at the link itself, not at what it points to. That works for the link to itself,
        // and it would show a link that had been replaced by a regular file.
        const fs::file_status statusBefore = fs::symlink_status(path);

        log_.clear();
        {
            FileStore store(path.string(), collectLog());
            // The refusal is settled when the store opens, before anything has been set or
            // flushed.
            EXPECT_FALSE(store.writesFile());
            for (int round = 1; round <= 3; ++round) {
                store.setInteger("round", round);
                store.flush();
            }
            EXPECT_EQ(store.getInteger("round"), 3);
            EXPECT_EQ(store.getInteger("a"), 0);
        }
        // One line for the opening and three flushes together.
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_NE(log_[0].find(path.string()), std::string::npos) << log_[0];
        EXPECT_NE(log_[0].find("memory only"), std::string::npos) << log_[0];
        EXPECT_EQ(entriesOf(folder_), entriesBefore);
        EXPECT_EQ(fs::symlink_status(path).type(), statusBefore.type());
        for (const char* kept : {"notAFolder", "store.txt/inside", "data/inside"}) {
            // The overload without an error code would throw for "store.txt/inside" when store.txt
            // is the link to itself.
            std::error_code noSuchFile;
            if (fs::exists(folder_ / kept, noSuchFile)) {
                EXPECT_EQ(readBytes(folder_ / kept), "a=1\n") << kept;
            }
        }
    }
}

// Runs `body` in a child process without root's right to read any file when the tests run
// as root (the child becomes `nobody`), else here. Returns what `body` returns; 100 and up
// mean the child itself failed.
int runUnprivileged(const std::function<int()>& body) {
    // Without root the file permissions already apply, so no child is needed. The body may
    // therefore run in either process and must hand its findings back through the return value
    // alone: variables it changes in a child are lost.
    if (::geteuid() != 0) return body();
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, because once the user is no longer root the process has no right
        // left to change its group. _exit is used throughout the child so that it neither runs the
        // test program's exit handlers nor prints output buffered before the fork a second time.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return 101;
    // 102 stands for a child ended by a signal, which has no exit status of its own.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 102;
}

TEST_F(FileStoreTest, UnreadableFileIsNeverWrittenOver) {
    const std::string progress = "Level_Completed2=1\nLevel_Completed3=1\n";
    writeBytes(storePath(), progress);
    ::chmod(storePath().c_str(), 0);
    // Anyone may create and rename files here: only the store's own rule keeps the file.
    fs::permissions(folder_, fs::perms::all);
    const int result = runUnprivileged([this] {
        // A list of its own instead of the fixture's, whose copy in a child would not come back.
        // The EXPECT macros are avoided for the same reason, and the number returned tells which
        // check failed.
        std::vector<std::string> log;
        FileStore store(storePath(), [&log](const std::string& line) { log.push_back(line); });
        store.setInteger("Level_Completed1", 1);
        store.flush();
        store.setInteger("get_Hints", 2);
        store.flush();
        if (store.getInteger("Level_Completed1") != 1 || store.getInteger("get_Hints") != 2) return 1;
        if (log.size() != 1) return 2;
        if (log[0].find("cannot be read") == std::string::npos || log[0].find("memory only") == std::string::npos) {
            return 3;
        }
        return 0;
    });
    EXPECT_EQ(result, 0) << "1: values lost in memory, 2: not said exactly once, 3: the message does not say why";
    ::chmod(storePath().c_str(), 0600);
    // The permissions were given back just above; without that, readBytes would return an empty
    // string when the tests do not run as root.
    EXPECT_EQ(readBytes(storePath()), progress);
    EXPECT_EQ(entriesOf(folder_), std::set<std::string>{"store.txt"});
}

TEST_F(FileStoreTest, LinkIsWrittenThroughToItsTarget) {
    struct Case {
        const char* name;
        // A leading '@' stands for the test folder: "@/real/target.txt" becomes the folder's path
        // followed by "/real/target.txt". Other targets are relative, and the system resolves them
        // from the folder that holds the link.
        std::vector<std::pair<std::string, std::string>> links;  // link, what it points to
        std::string target;                                      // where the store's bytes live
        bool targetExists;
    };
    const std::vector<Case> cases = {
        {"relative link into another folder", {{"store.txt", "real/target.txt"}}, "real/target.txt", true},
        {"absolute link", {{"store.txt", "@/real/target.txt"}}, "real/target.txt", true},
        {"chain of links", {{"store.txt", "middle"}, {"middle", "real/target.txt"}}, "real/target.txt", true},
        {"link to a file not yet made", {{"store.txt", "new/made.txt"}}, "new/made.txt", false},
    };
    for (const Case& linked : cases) {
        SCOPED_TRACE(linked.name);
        fs::remove_all(folder_);
        // Only "real" is made here. In the last case "new" does not exist, so the store has to
        // create the folder of the link's target before writing.
        fs::create_directories(folder_ / "real");
        if (linked.targetExists) writeBytes(folder_ / linked.target, "Level_Completed2=1\n");
        for (const auto& [link, pointee] : linked.links) {
            const std::string to = pointee[0] == '@' ? (folder_.string() + pointee.substr(1)) : pointee;
            // A link may be made before the thing it points to, so the order within a chain does
            // not matter.
            fs::create_symlink(to, folder_ / link);
        }

        log_.clear();
        {
            FileStore store(storePath(), collectLog());
            // The chain is followed to its end when the store opens, also when no file is there
            // yet.
            EXPECT_EQ(store.target(), (folder_ / linked.target).string());
            EXPECT_EQ(store.getInteger("Level_Completed2"), linked.targetExists ? 1 : 0);
            store.setInteger("Level_Completed3", 1);
            store.flush();
        }
        EXPECT_TRUE(log_.empty()) << log_.front();
        EXPECT_EQ(readBytes(folder_ / linked.target),
                  linked.targetExists ? "Level_Completed2=1\nLevel_Completed3=1\n" : "Level_Completed3=1\n");
        // A rename onto store.txt would have replaced the link by a regular file and left the
        // target with its old bytes.
        for (const auto& [link, pointee] : linked.links) EXPECT_TRUE(fs::is_symlink(folder_ / link)) << link;
        // The target's own folder is looked at as well, which matters for "new", where the other
        // two entries would not show a temporary.
        for (const fs::path& folder : {folder_, folder_ / "real", (folder_ / linked.target).parent_path()}) {
            for (const std::string& entry : entriesOf(folder)) {
                EXPECT_EQ(entry.find(".tmp-"), std::string::npos) << "a temporary was left: " << entry;
            }
        }
    }
}

// Holds the lock that every writer of a store takes on its folder.
class HeldFolderLock {
public:
    // The lock belongs to this opening of the folder and not to the process, so a store in the
    // same test that opens the folder itself is shut out just like another program. LOCK_NB makes
    // a lock already taken fail the check instead of waiting.
    explicit HeldFolderLock(const fs::path& folder) : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
        EXPECT_EQ(::flock(descriptor_, LOCK_EX | LOCK_NB), 0);
    }
    // Closing the only descriptor of this opening releases the lock. A copied object would close
    // the same number twice, hence the deleted copies.
    ~HeldFolderLock() { ::close(descriptor_); }
    HeldFolderLock(const HeldFolderLock&) = delete;
    HeldFolderLock& operator=(const HeldFolderLock&) = delete;

private:
    int descriptor_;
};

TEST_F(FileStoreTest, TemporariesOfAStoppedRunAreRemovedAtTheNextStart) {
    writeBytes(storePath(), "Level_Completed2=1\n");
    // Ours: today's name whatever it holds (a write cut anywhere), and the older name when
    // it holds a store text (a write cut between lines).
    const std::map<std::string, std::string> ours = {
        {".store.txt.sleuth-writing-Ab12Cd", "Level_Compl"},
        {".store.txt.sleuth-writing-XYZ789", ""},
        {"store.txt.tmp-Ab12Cd", "Level_Completed2=1\n"},
        {"store.txt.tmp-XYZ789", ""},
    };
    // Like ours but not: other lengths, other files' temporaries, the player's own copies, and
    // a file of the older name that is no store text (as a player may name a backup).
    const std::set<std::string> others = {"store.txt.tmp-Ab12C",  "store.txt.tmp-Ab12Cd7",
                                          "store.txt.tmp-Ab-2Cd", "store.txt.backup",
                                          "store.txt.bad",        "other.txt.tmp-Ab12Cd",
                                          "store.txt.ABCDEF",     ".other.txt.sleuth-writing-Ab12Cd",
                                          "store.txt.tmp-backup", ".store.txt.sleuth-writing-Ab12C"};
    for (const auto& [name, bytes] : ours) writeBytes(folder_ / name, bytes);
    for (const std::string& name : others) writeBytes(folder_ / name, "kept");
    fs::create_directory(folder_ / "store.txt.tmp-Folder");

    std::set<std::string> everything(others);
    for (const auto& [name, bytes] : ours) everything.insert(name);
    everything.insert({"store.txt", "store.txt.tmp-Folder"});
    {
        // Another copy of the game is writing: its temporaries are not ours to remove.
        HeldFolderLock writing(folder_);
        FileStore store(storePath(), collectLog());
        EXPECT_EQ(store.getInteger("Level_Completed2"), 1);
    }
    EXPECT_EQ(entriesOf(folder_), everything);
    EXPECT_TRUE(log_.empty()) << log_.front();

    FileStore store(storePath(), collectLog());
    for (const auto& [name, bytes] : ours) everything.erase(name);
    EXPECT_EQ(entriesOf(folder_), everything);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("removed 4 temporary files"), std::string::npos) << log_[0];
    for (const std::string& name : others) EXPECT_EQ(readBytes(folder_ / name), "kept") << name;

    // A write leaves none of its own, and names its temporary as above.
    std::vector<std::string> seen;
    store.setWriteStepHook([&](FileStore::WriteStep step) {
        if (step != FileStore::WriteStep::TemporaryCreated) return;
        for (const std::string& entry : entriesOf(folder_)) {
            if (!everything.count(entry)) seen.push_back(entry);
        }
    });
    store.setInteger("Level_Completed3", 1);
    store.flush();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(startsWith(seen[0], ".store.txt.sleuth-writing-")) << seen[0];
    EXPECT_EQ(entriesOf(folder_), everything);
}

// The game flushes when it earns something, and maybe never again: what a failed flush kept
// in memory is written at the exit, or the exit says it is lost.
TEST_F(FileStoreTest, WhatAFailedFlushKeptIsWrittenAtTheExitOrSaidLost) {
    struct Case {
        const char* name;
        // Makes the flush fail; the failure's log line may end it (`release`).
        std::function<void(FileStore& store, std::function<void()>& release)> failFlush;
        bool writtenAtExit;
    };
    const std::vector<Case> cases = {
        {"the disk was full at the flush and is freed later",
         [](FileStore& store, std::function<void()>&) {
             FileSizeLimit full;
             store.flush();
         },
         true},
        {"the disk stays full", [](FileStore& store, std::function<void()>&) { store.flush(); }, false},
    };
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        writeBytes(storePath(), "Level_Completed2=1\n");
        log_.clear();
        std::function<void()> release;
        TestClock clock;  // the exit's retries are counted, not waited
        FileStore store(storePath(), [&](const std::string& line) {
            log_.push_back(line);
            if (release) std::exchange(release, nullptr)();
        }, clock);
        store.setInteger("Level_Completed3", 1);
        std::optional<FileSizeLimit> stillFull;
        if (!failing.writtenAtExit) stillFull.emplace();
        failing.failFlush(store, release);
        ASSERT_EQ(readBytes(storePath()), "Level_Completed2=1\n") << "the flush was meant to fail";

        EXPECT_EQ(store.writeBeforeExit(), failing.writtenAtExit);
        stillFull.reset();
        ASSERT_EQ(log_.size(), 2u);
        EXPECT_NE(log_[0].find("not written"), std::string::npos) << log_[0];
        if (failing.writtenAtExit) {
            EXPECT_EQ(readBytes(storePath()), "Level_Completed2=1\nLevel_Completed3=1\n");
            EXPECT_NE(log_[1].find("is written again"), std::string::npos) << log_[1];
        } else {
            EXPECT_EQ(readBytes(storePath()), "Level_Completed2=1\n");
            EXPECT_NE(log_[1].find("not written at the exit"), std::string::npos) << log_[1];
            EXPECT_NE(log_[1].find("1 value set in this run is lost: \"Level_Completed3\"=1"), std::string::npos)
                << log_[1];
        }
        EXPECT_EQ(entriesOf(folder_), std::set<std::string>{"store.txt"});
    }

    // A store refused when it opened has nothing it may write: what the run set is lost.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "store.txt");
    log_.clear();
    FileStore refused(storePath(), collectLog());
    EXPECT_TRUE(refused.writeBeforeExit()) << "nothing was set, nothing is lost";
    refused.setInteger("Level_Completed3", 1);
    EXPECT_FALSE(refused.writeBeforeExit());
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_NE(log_[1].find("refused when it opened"), std::string::npos) << log_[1];
    EXPECT_NE(log_[1].find("is lost"), std::string::npos) << log_[1];
}

// Another copy of the game holds the store's lock. The frames never wait for it (no pause on
// the game's thread); a writer thread writes once it is let go; the exit tries for 2 s of
// the store's clock (0.5 s after a stop signal) and then says what is lost.
TEST_F(FileStoreTest, AHeldLockNeverHoldsUpAFrameAndTheExitGivesUpInTime) {
    struct Case {
        const char* name;
        double patience;
        int releasedAfterPauses;  // of the exit; -1: held for ever
        bool written;
        int pauses;  // the exit's
    };
    const Case cases[] = {
        {"held for ever, the program ends", StoreRetry::kExitPatience, -1, false, 20},
        {"held for ever, a stop signal ends the program", StoreRetry::kStopPatience, -1, false, 5},
        {"let go during the exit's third pause", StoreRetry::kExitPatience, 3, true, 3},
    };
    for (const Case& held : cases) {
        SCOPED_TRACE(held.name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        writeBytes(storePath(), "Level_Completed2=1\n");
        log_.clear();
        TestClock clock;
        auto lock = std::make_unique<HeldFolderLock>(folder_);
        FileStore store(storePath(), collectLog(), clock);
        for (int frame = 1; frame <= 5; ++frame) {
            store.setInteger("Level_Completed3", 1);
            store.setInteger("get_Hints", frame);
            store.flush();
            EXPECT_TRUE(store.writerWaiting()) << "frame " << frame;
        }
        EXPECT_EQ(clock.pauses(), 0) << "a frame waited for the lock";
        EXPECT_EQ(readBytes(storePath()), "Level_Completed2=1\n");

        clock.onPause = [&](int pauses) {
            if (pauses == held.releasedAfterPauses) lock.reset();
        };
        EXPECT_EQ(store.writeBeforeExit(held.patience), held.written);
        EXPECT_EQ(clock.pauses(), held.pauses);
        EXPECT_LE(clock.seconds(), held.patience + 1e-9);
        if (held.written) {
            EXPECT_EQ(readBytes(storePath()), "Level_Completed2=1\nLevel_Completed3=1\nget_Hints=5\n");
        } else {
            EXPECT_EQ(readBytes(storePath()), "Level_Completed2=1\n");
            ASSERT_FALSE(log_.empty());
            EXPECT_NE(log_.back().find("not written at the exit: another copy of the game kept the store locked; 2 "
                                       "values set in this run are lost: \"Level_Completed3\"=1, \"get_Hints\"=5"),
                      std::string::npos)
                << log_.back();
        }
    }

    // Let go while the game plays: the writer writes it, and the game's next call hears of it.
    writeBytes(storePath(), "Level_Completed2=1\n");
    log_.clear();
    auto lock = std::make_unique<HeldFolderLock>(folder_);
    FileStore store(storePath(), collectLog());
    store.setInteger("Level_Completed4", 1);
    store.flush();
    lock.reset();
    while (store.writerWaiting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(readBytes(storePath()), "Level_Completed2=1\nLevel_Completed4=1\n");
    EXPECT_TRUE(store.writeBeforeExit());
    for (const std::string& line : log_) EXPECT_EQ(line.find("lost"), std::string::npos) << line;
}

// A write fails (a full disk); before the next one the store's path has become something the
// store may not write. The value never reached a file: nothing says it was written, the exit
// says it is lost, and that the store was refused during the run.
TEST_F(FileStoreTest, AStoreRefusedMidRunIsNeverSaidWritten) {
    struct Case {
        const char* name;
        void (*become)(const fs::path& store);
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& store) { fs::create_directory(store); }},
        {"a FIFO", [](const fs::path& store) { ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0); }},
        {"a link to a device", [](const fs::path& store) { fs::create_symlink("/dev/null", store); }},
        {"a link to itself", [](const fs::path& store) { fs::create_symlink(store.filename(), store); }},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        writeBytes(storePath(), "Level_Completed2=1\n");
        log_.clear();
        FileStore store(storePath(), collectLog());
        store.setInteger("Level_Completed3", 1);
        {
            FileSizeLimit full;
            store.flush();
        }
        fs::remove(storePath());
        refused.become(storePath());
        store.flush();
        EXPECT_FALSE(store.writesFile());
        EXPECT_FALSE(store.writeBeforeExit());
        for (const std::string& line : log_) EXPECT_EQ(line.find("written again"), std::string::npos) << line;
        ASSERT_EQ(log_.size(), 3u);
        EXPECT_NE(log_[1].find("now; it is left as it is"), std::string::npos) << log_[1];
        EXPECT_NE(log_[2].find("refused during this run"), std::string::npos) << log_[2];
        EXPECT_NE(log_[2].find("\"Level_Completed3\"=1"), std::string::npos) << log_[2];
    }
}

// The player (or a packager) chose who may read the file: a write keeps that, also through a
// link; only a new file is made private.
TEST_F(FileStoreTest, WritesKeepTheFilesOwnPermissions) {
    struct Case {
        const char* name;
        mode_t before;  // 0: no file yet
        bool throughLink;
    };
    const Case cases[] = {
        {"new file", 0, false}, {"0644 file", 0644, false}, {"0640 file behind a link", 0640, true},
        {"0600 file", 0600, false},
    };
    for (const Case& file : cases) {
        SCOPED_TRACE(file.name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        const fs::path target = folder_ / (file.throughLink ? "real.txt" : "store.txt");
        if (file.before != 0) {
            writeBytes(target, "a=1\n");
            // Set explicitly, because the mode a stream gives a new file depends on the umask of
            // whoever runs the tests.
            ASSERT_EQ(::chmod(target.c_str(), file.before), 0);
        }
        if (file.throughLink) fs::create_symlink("real.txt", storePath());
        // Two stores in turn: the second starts from the file the first one wrote, so a mode lost
        // in one rewrite would still be wrong after the next. For a new file, the second write has
        // to keep the 0600 of the first.
        for (int value = 2; value <= 3; ++value) {
            FileStore store(storePath(), collectLog());
            store.setInteger("a", value);
            store.flush();
        }
        struct stat info {};
        ASSERT_EQ(::stat(target.c_str(), &info), 0);
        // The mask removes the file type bits. stat follows links, though the path given is the
        // target itself in any case.
        EXPECT_EQ(info.st_mode & 07777, file.before != 0 ? file.before : 0600);
        EXPECT_EQ(readBytes(target), "a=3\n");
        if (file.throughLink) {
            EXPECT_TRUE(fs::is_symlink(storePath()));
        }
    }
    EXPECT_TRUE(log_.empty()) << log_.front();
}

TEST_F(FileStoreTest, TwoStoresOnOneFileLoseNoKey) {
    FileStore first(storePath(), collectLog());
    // Both open before a file exists, so neither learns of the other's keys by opening.
    FileStore second(storePath(), collectLog());
    first.setInteger("Level_Completed2", 1);
    first.flush();
    // The other copy of the game spends a hint: the unlock above must survive it.
    second.setInteger("get_Hints", 2);
    second.flush();
    // The second store never set the first key and had not seen it when it opened. It survives
    // because a flush reads the file again and lays only its own changes over it.
    EXPECT_EQ(readBytes(storePath()), "Level_Completed2=1\nget_Hints=2\n");
    EXPECT_EQ(second.getInteger("Level_Completed2"), 1) << "a write reads what the other copy wrote";

    // This store has not read the hint count of 2 yet, and the key would read as 0 in its memory;
    // the set must still count as a change and win over the file.
    first.setInteger("get_Hints", 0);
    first.setInteger("Level_Completed3", 1);
    first.flush();
    EXPECT_EQ(readBytes(storePath()), "Level_Completed2=1\nLevel_Completed3=1\nget_Hints=0\n");
    second.setInteger("Level_Completed4", 1);
    second.flush();
    // The second store had set get_Hints to 2 itself, but that change was already written. Its
    // later flush must take the 0 from the file and not repeat the old 2.
    EXPECT_EQ(readBytes(storePath()), "Level_Completed2=1\nLevel_Completed3=1\nLevel_Completed4=1\nget_Hints=0\n")
        << "a store wrote back a value it had not changed";
    EXPECT_TRUE(log_.empty()) << log_.front();
}

// Waits for a child; true when it exited with status 0.
bool exitedCleanly(pid_t child) {
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(FileStoreTest, TwoProcessesWritingAtOnceLoseNoKey) {
    constexpr int kKeysEach = 60;
    // Both children open their store, then start writing together when this end closes.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (const char* prefix : {"first", "second"}) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(start[1]);
            int problems = 0;
            FileStore store(storePath(), [&problems](const std::string& line) {
                std::fprintf(stderr, "%s\n", line.c_str());
                ++problems;
            });
            char byte = 0;
            if (::read(start[0], &byte, 1) != 0) ::_exit(2);
            for (int i = 0; i < kKeysEach; ++i) {
                store.setInteger(prefix + std::to_string(i), i);
                store.flush();
            }
            // As the program ends: a write that waits for the other's lock is made now.
            if (!store.writeBeforeExit()) ::_exit(3);
            ::_exit(problems == 0 ? 0 : 1);
        }
        ASSERT_GT(child, 0);
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (const pid_t child : children) EXPECT_TRUE(exitedCleanly(child));

    FileStore store(storePath(), collectLog());
    for (const char* prefix : {"first", "second"}) {
        for (int i = 0; i < kKeysEach; ++i) EXPECT_EQ(store.getInteger(prefix + std::to_string(i)), i) << prefix << i;
    }
    EXPECT_TRUE(log_.empty()) << log_.front();
}

// A child flushes a new generation of every key, and stops at one step of a write, where
// it is killed: at each step in turn, after a few whole writes. The file must always be one
// whole generation, never older than the last one seen, and the next start must leave no
// temporary behind.
TEST_F(FileStoreTest, KilledWhileFlushingLeavesTheOldOrTheNewFile) {
    using Step = FileStore::WriteStep;
    const Step steps[] = {Step::TemporaryCreated, Step::HalfWritten, Step::TemporaryComplete, Step::Renamed};
    constexpr int kRounds = 8;
    constexpr int kKeys = 12;
    auto keyName = [](int k) { return "Level_Completed" + std::to_string(k); };
    {
        FileStore first(storePath(), collectLog());
        for (int k = 0; k < kKeys; ++k) first.setInteger(keyName(k), 0);
        first.flush();
    }
    int lastGeneration = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (const Step killedAt : steps) {
            // The rounds use 0, 1 and 2 whole writes in turn, so the fatal write is also tried on
            // a store that has written before.
            SCOPED_TRACE("round " + std::to_string(round) + ", step " + std::to_string(static_cast<int>(killedAt)));
            // Whole writes before the one that is stopped: 0 to 2.
            const int wholeWrites = round % 3;
            int atStep[2];
            ASSERT_EQ(::pipe(atStep), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(atStep[0]);
                FileStore store(storePath(), nullptr);
                int writes = 0;  // whole writes so far
                // Called at the steps of a write. With one whole write and a kill at HalfWritten,
                // the first write runs through until Renamed raises `writes` to 1, and the second
                // then stops halfway.
                store.setWriteStepHook([&](Step step) {
                    if (writes < wholeWrites) {
                        writes += step == Step::Renamed;
                        return;
                    }
                    if (step != killedAt) return;
                    // Says where it is, then waits for the kill.
                    if (::write(atStep[1], "s", 1) != 1) ::_exit(1);
                    // Never returns, so the write stays exactly at this step, with its files as
                    // they are, until the kill arrives.
                    for (;;) ::pause();
                });
                // Starts one above what the file holds and sets all the keys to the same number,
                // so a mix of two writes would show as unequal values. The loop has no end; only
                // the hook or the kill stops the child.
                for (int generation = store.getInteger(keyName(0)) + 1;; ++generation) {
                    for (int k = 0; k < kKeys; ++k) store.setInteger(keyName(k), generation);
                    store.flush();
                }
            }
            ::close(atStep[1]);
            char byte = 0;
            // The parent has closed its own write end just above, so a child that dies early makes
            // this return 0 instead of blocking for good.
            const bool reached = ::read(atStep[0], &byte, 1) == 1;
            ::close(atStep[0]);
            ::kill(child, SIGKILL);
            int status = 0;
            // The kill cannot be caught, so no cleanup code runs in the child. Waiting for its end
            // makes sure that nothing touches the file while it is examined.
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(reached) << "the child ended before the step";

            // Parsed directly from the bytes, because opening a store here would already remove
            // the temporary that is looked for further down.
            const StoreText text = parseStoreText(readBytes(storePath()));
            ASSERT_EQ(text.problemLines, 0u);
            ASSERT_EQ(text.values.size(), static_cast<std::size_t>(kKeys));
            const int generation = text.values.begin()->second;
            for (const auto& [key, value] : text.values) ASSERT_EQ(value, generation) << key;
            ASSERT_GE(generation, lastGeneration) << "the file went back to an older generation";
            // Killed after its rename, the write is in place; before, the file is the last whole one.
            EXPECT_EQ(generation, lastGeneration + wholeWrites + (killedAt == Step::Renamed ? 1 : 0));
            lastGeneration = generation;

            const bool temporaryLeft = entriesOf(folder_).size() > 1;
            EXPECT_EQ(temporaryLeft, killedAt != Step::Renamed) << "the temporary of a cut write";
            // The killed child's lock ended with it, so this opening is free to clear up at once.
            FileStore next(storePath(), nullptr);
            ASSERT_EQ(entriesOf(folder_), std::set<std::string>{"store.txt"});
        }
    }
}

// The store opens before the program has its trace: what it reports waits for the trace.
TEST_F(FileStoreTest, ReportsWhileThePlatformStartsReachStandardErrorAndTheTrace) {
    // One bad line, which gives exactly two messages: the line itself and the summary.
    writeBytes(storePath(), "junk\nLevel_Completed2=1\n");
    SdlPlatform::Options options;
    options.audioDevice = SdlAudio::Device::None;
    options.storePath = storePath();
    ::testing::internal::CaptureStderr();
    // The store is opened while the platform is constructed, so its messages come out inside the
    // capture and before anything can receive them as records.
    SdlPlatform platform(options);
    const std::string standardError = ::testing::internal::GetCapturedStderr();
    // The program wraps the platform for its trace only after the platform has started.
    RecordingPlatform recording(platform);
    std::vector<std::string> traced;
    recording.setRecordSink(
        [&traced](const PlatformRecord& record) {
            if (record.ev == "log") traced.push_back(record.text("text"));
        },
        false);

    const std::vector<std::string> expected = {
        storePath() + ":1: line ignored, no '=': \"junk\"",
        "store " + storePath() +
            ": 1 line not read as written; the file is kept aside before the store is next written",
    };
    // The lines reach the sink once and in their order, although both were reported before the
    // wrapper existed.
    EXPECT_EQ(traced, expected);
    for (const std::string& line : expected) EXPECT_NE(standardError.find(line + "\n"), std::string::npos) << line;
    EXPECT_TRUE(recording.records().empty());

    recording.log("later");
    // Exactly one more: the waiting lines were handed over once, and new ones now go straight
    // through.
    EXPECT_EQ(traced.size(), expected.size() + 1) << "early lines were sent twice, or the later one not at all";
    EXPECT_EQ(recording.store().getInteger("Level_Completed2"), 1);
}

// Restores the working folder when the test ends.
class WorkingFolder {
public:
    // The old folder is noted in the initializer, before the body changes it. The working folder
    // belongs to the whole process, so later tests would otherwise start in a folder that has been
    // removed.
    explicit WorkingFolder(const fs::path& folder) : saved_(fs::current_path()) { fs::current_path(folder); }
    ~WorkingFolder() { fs::current_path(saved_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    fs::path saved_;
};

// The path used when there is no home folder: a bare file name.
TEST_F(FileStoreTest, BareFileNameIsWrittenInTheWorkingFolder) {
    // Declared before the store, so it is destroyed after it: a relative path keeps its meaning
    // for as long as the store lives.
    WorkingFolder here(folder_);
    FileStore store("sleuth-store.txt", collectLog());
    store.setInteger("a", 1);
    store.flush();
    EXPECT_TRUE(log_.empty()) << log_.front();
    EXPECT_EQ(readBytes(folder_ / "sleuth-store.txt"), "a=1\n");
    EXPECT_EQ(entriesOf(folder_), std::set<std::string>{"sleuth-store.txt"});
}

// Sets or unsets an environment variable, and puts it back when the test ends.
class EnvironmentVariable {
public:
    // The name is kept as a pointer, so it must outlive the object, as a literal does. The value
    // is copied into a string, since a later setenv may invalidate what getenv returned.
    explicit EnvironmentVariable(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~EnvironmentVariable() {
        // Unset and empty are different states, and the optional keeps them apart: an empty value
        // is put back as empty, an absent one is removed again.
        if (saved_) {
            ::setenv(name_, saved_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

    void set(const char* value) {
        if (value) {
            ::setenv(name_, value, 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(FileStoreDefaultPath, FollowsXdgDataHomeThenHome) {
    struct Case {
        const char* dataHome;  // nullptr: unset
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data", "/home/ann", "/data/sleuth/store.txt"},
        {"/data/", "/home/ann", "/data/sleuth/store.txt"},
        {"/data", nullptr, "/data/sleuth/store.txt"},
        {nullptr, "/home/ann", "/home/ann/.local/share/sleuth/store.txt"},
        {"", "/home/ann", "/home/ann/.local/share/sleuth/store.txt"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/sleuth/store.txt"},
        {nullptr, nullptr, "sleuth-store.txt"},
        {"relative/data", "", "sleuth-store.txt"},
    };
    EnvironmentVariable dataHome("XDG_DATA_HOME");
    EnvironmentVariable home("HOME");
    for (const Case& environment : cases) {
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (environment.dataHome ? environment.dataHome : "(unset)") +
                     " HOME=" + (environment.home ? environment.home : "(unset)"));
        dataHome.set(environment.dataHome);
        home.set(environment.home);
        EXPECT_EQ(FileStore::defaultPath(), environment.expected);
    }
    // A relative HOME is set: it names a folder from the working one, which is written whole.
    dataHome.set(nullptr);
    home.set("homes/ann");
    EXPECT_EQ(FileStore::defaultPath(), (fs::current_path() / "homes/ann/.local/share/sleuth/store.txt").string());
}

}  // namespace
}  // namespace engine
