#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backends/sdl/FileStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string readBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

std::set<std::string> entriesOf(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// A fresh folder per test, and the store's log lines as they came.
class FileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::path(::testing::TempDir()) / ("sleuth_file_store_" + std::string(test->name()) + "_" +
                                                    std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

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
        FileStore store(path.string(), collectLog());
        store.setInteger("score", INT_MAX);
        store.setInteger("caseUnlocked10", INT_MIN);
        store.setInteger("alpha", 1);
        store.setInteger("zero", 0);
        store.setInteger("cl\xc3\xa9", -5);
        store.setInteger("alpha", 2);
        EXPECT_FALSE(fs::exists(path)) << "setInteger must not write";
        store.flush();
    }
    EXPECT_EQ(readBytes(path), "alpha=2\ncaseUnlocked10=-2147483648\ncl\xc3\xa9=-5\nscore=2147483647\nzero=0\n");
    EXPECT_EQ(entriesOf(path.parent_path()), std::set<std::string>{"store.txt"}) << "a temporary file was left";

    FileStore reopened(path.string(), collectLog());
    EXPECT_EQ(reopened.getInteger("alpha"), 2);
    EXPECT_EQ(reopened.getInteger("caseUnlocked10"), INT_MIN);
    EXPECT_EQ(reopened.getInteger("cl\xc3\xa9"), -5);
    EXPECT_EQ(reopened.getInteger("score"), INT_MAX);
    EXPECT_EQ(reopened.getInteger("zero"), 0);
    EXPECT_EQ(reopened.getInteger("absent"), 0);
    EXPECT_EQ(reopened.getInteger(""), 0);
    EXPECT_TRUE(log_.empty()) << log_.front();
}

// Enough lines that many straddle the reader's chunks.
TEST_F(FileStoreTest, LargeStoreReadsBackWhole) {
    const int count = 30000;
    {
        FileStore store(storePath(), collectLog());
        for (int i = 0; i < count; ++i) store.setInteger("key" + std::to_string(i), i * 7919 - 100000000);
        store.flush();
    }
    ASSERT_GT(fs::file_size(storePath()), 4u * 64 * 1024);
    FileStore reopened(storePath(), collectLog());
    for (int i = 0; i < count; ++i) {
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
    store.setInteger("a", 1);
    store.flush();
    EXPECT_FALSE(fs::exists(storePath())) << "a flush with nothing new wrote the file";

    store.setInteger("b", 0);
    store.flush();
    EXPECT_EQ(readBytes(storePath()), "a=1\nb=0\n");
    EXPECT_TRUE(log_.empty());
}

TEST_F(FileStoreTest, ReadsGoodLinesAndLogsEachBadOneWithItsLineNumber) {
    struct Line {
        std::string text;
        std::optional<int> value;  // what `key` reads; none for a line that must be ignored
        std::string key;
    };
    const std::vector<Line> lines = {
        {"alpha=1", 1, "alpha"},
        {"noEquals", std::nullopt, "noEquals"},
        {"=5", std::nullopt, ""},
        {"two words=3", std::nullopt, "two words"},
        {"\tleading=3", std::nullopt, "leading"},
        {"trailing =3", std::nullopt, "trailing"},
        {"", std::nullopt, ""},
        {"spaceBefore= 3", std::nullopt, "spaceBefore"},
        {"spaceAfter=3 ", std::nullopt, "spaceAfter"},
        {"crlf=3\r", std::nullopt, "crlf"},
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
    std::vector<std::string> expectedPrefixes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        file += lines[i].text;
        if (i + 1 < lines.size()) file += '\n';
        const bool blank = lines[i].text.find_first_not_of(" \t") == std::string::npos;
        if (!lines[i].value && !blank) expectedPrefixes.push_back(storePath() + ":" + std::to_string(i + 1) + ":");
    }
    writeBytes(storePath(), file);

    FileStore store(storePath(), collectLog());
    for (const Line& line : lines) {
        SCOPED_TRACE("line \"" + line.text.substr(0, 40) + "\"");
        EXPECT_EQ(store.getInteger(line.key), line.value.value_or(0));
    }
    ASSERT_EQ(log_.size(), expectedPrefixes.size());
    for (std::size_t i = 0; i < log_.size(); ++i) {
        EXPECT_TRUE(startsWith(log_[i], expectedPrefixes[i])) << log_[i] << "\nexpected to start with "
                                                               << expectedPrefixes[i];
        EXPECT_LT(log_[i].size(), 300u) << "a bad line is echoed whole";
    }
}

TEST_F(FileStoreTest, RepeatedKeyKeepsItsLastValueAndIsLogged) {
    writeBytes(storePath(), "a=1\nb=2\na=3\n");
    FileStore store(storePath(), collectLog());
    EXPECT_EQ(store.getInteger("a"), 3);
    EXPECT_EQ(store.getInteger("b"), 2);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_TRUE(startsWith(log_[0], storePath() + ":3:")) << log_[0];
}

TEST_F(FileStoreTest, RefusesKeysThatWouldNotReadBack) {
    const std::vector<std::string> badKeys = {
        "", "two words", "a=b", "tab\t", "new\nline", "nul\0key"s, "del\x7f", std::string(256, 'k'),
    };
    FileStore store(storePath(), collectLog());
    for (const std::string& key : badKeys) {
        SCOPED_TRACE("key \"" + key.substr(0, 40) + "\"");
        log_.clear();
        store.setInteger(key, 5);
        EXPECT_EQ(store.getInteger(key), 0);
        EXPECT_EQ(log_.size(), 1u);
    }
    store.flush();
    EXPECT_FALSE(fs::exists(storePath())) << "refused keys counted as a change";

    const std::string longestKey(255, 'k');
    store.setInteger(longestKey, 6);
    store.flush();
    log_.clear();
    FileStore reopened(storePath(), collectLog());
    EXPECT_EQ(reopened.getInteger(longestKey), 6);
    EXPECT_TRUE(log_.empty()) << log_.front();
}

// Whatever a damaged file holds, the store opens, and what it then writes reads back clean.
TEST_F(FileStoreTest, ArbitraryBytesNeverBreakTheStore) {
    // Mostly the characters of real lines, so that some lines parse and many nearly do.
    const std::string alphabet = "ab=-+0123456789\n\n \t\r\xff\xc3\0"s;
    std::mt19937 random(20240611);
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
        log_.clear();
        FileStore reopened(storePath(), collectLog());
        EXPECT_EQ(reopened.getInteger("marker"), 42);
        EXPECT_TRUE(log_.empty()) << log_.front();
    }
}

// Makes every write to a regular file fail with EFBIG, root or not, for as long as it lives.
class FileSizeLimit {
public:
    FileSizeLimit() {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Without this the kernel's SIGXFSZ would end the test program instead.
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }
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
        for (int round = 1; round <= 3; ++round) {
            store.setInteger("score", 100 * round);
            store.setInteger("round" + std::to_string(round), round);
            store.flush();
        }
    }
    EXPECT_EQ(readBytes(storePath()), oldBytes);
    EXPECT_EQ(entriesOf(folder_), std::set<std::string>{"store.txt"}) << "a temporary file was left";
    EXPECT_EQ(store.getInteger("level"), 3);
    EXPECT_EQ(store.getInteger("score"), 300);
    EXPECT_EQ(store.getInteger("round2"), 2);
    ASSERT_EQ(log_.size(), 1u) << "a failing store must log once, not on every flush";
    EXPECT_NE(log_[0].find(storePath()), std::string::npos) << log_[0];

    // Nothing was set since the failures: what they kept in memory is written now.
    store.flush();
    EXPECT_EQ(readBytes(storePath()), "level=3\nround1=1\nround2=2\nround3=3\nscore=300\n");
    EXPECT_EQ(entriesOf(folder_), std::set<std::string>{"store.txt"});
}

// Places where no store file can be written, even by root.
TEST_F(FileStoreTest, UnwritablePlaceIsLoggedOnceAndLeftAlone) {
    struct Case {
        const char* name;
        fs::path storePath;
        void (*prepare)(const fs::path& folder);
    };
    const std::vector<Case> cases = {
        {"folder is a regular file", "notAFolder/store.txt",
         [](const fs::path& folder) { writeBytes(folder / "notAFolder", "a=1\n"); }},
        {"store path is a folder", "store.txt",
         [](const fs::path& folder) {
             fs::create_directory(folder / "store.txt");
             writeBytes(folder / "store.txt" / "inside", "a=1\n");
         }},
    };
    for (const Case& unwritable : cases) {
        SCOPED_TRACE(unwritable.name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        unwritable.prepare(folder_);
        const std::set<std::string> entriesBefore = entriesOf(folder_);
        const fs::path path = folder_ / unwritable.storePath;

        log_.clear();
        FileStore store(path.string(), collectLog());
        EXPECT_EQ(log_.size(), 1u) << "a path that exists but cannot be read is logged once";

        log_.clear();
        for (int round = 1; round <= 3; ++round) {
            store.setInteger("round", round);
            store.flush();
        }
        EXPECT_EQ(store.getInteger("round"), 3);
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_NE(log_[0].find(path.string()), std::string::npos) << log_[0];
        EXPECT_EQ(entriesOf(folder_), entriesBefore) << "a temporary file was left";
        if (fs::is_directory(folder_ / "store.txt")) {
            EXPECT_EQ(readBytes(folder_ / "store.txt" / "inside"), "a=1\n");
        } else {
            EXPECT_EQ(readBytes(folder_ / "notAFolder"), "a=1\n");
        }
    }
}

// Restores the working folder when the test ends.
class WorkingFolder {
public:
    explicit WorkingFolder(const fs::path& folder) : saved_(fs::current_path()) { fs::current_path(folder); }
    ~WorkingFolder() { fs::current_path(saved_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    fs::path saved_;
};

// The path used when there is no home folder: a bare file name.
TEST_F(FileStoreTest, BareFileNameIsWrittenInTheWorkingFolder) {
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
    explicit EnvironmentVariable(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~EnvironmentVariable() {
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
}

}  // namespace
}  // namespace engine
