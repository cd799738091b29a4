#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/shared/AssetFile.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A folder of its own, holding one of each kind of thing a name can stand for.
class AssetFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder + "/folder.plist");
        std::ofstream(folder + "/effect.plist", std::ios::binary) << "<plist/>";
        std::ofstream(folder + "/empty.plist", std::ios::binary);
        // The result is asserted because without the pipe its case would report a missing file
        // instead.
        ASSERT_EQ(::mkfifo((folder + "/pipe.plist").c_str(), 0600), 0);
        // Sparse: larger than an asset may be without taking the disk space.
        std::ofstream(folder + "/huge.plist", std::ios::binary);
        // resize_file needs an existing file, so the stream above creates it first. One byte over
        // the limit here and exactly the limit below pin down both sides of the boundary.
        fs::resize_file(folder + "/huge.plist", kMostAssetBytes + 1);
        std::ofstream(folder + "/largest.plist", std::ios::binary);
        fs::resize_file(folder + "/largest.plist", kMostAssetBytes);
    }
    // Must stay declared before the path, which is initialised from it.
    sleuth::testing::TempFolder temp{"asset-file"};
    const std::string folder = temp.path();
};

TEST_F(AssetFileTest, WhatCannotBeReadIsAReasonNeverAnExceptionOrAWait) {
    struct Case {
        const char* what;
        std::string path;
        // Being optional keeps an empty file, which is read successfully as 0 bytes, apart from a
        // refusal.
        std::optional<std::size_t> size;  // nothing: refused
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"a file", folder + "/effect.plist", 8, ""},
        {"an empty file", folder + "/empty.plist", 0, ""},
        {"a file of the largest size", folder + "/largest.plist", kMostAssetBytes, ""},
        {"a missing file", folder + "/missing.plist", std::nullopt, "is missing"},
        {"below a file", folder + "/effect.plist/inner.plist", std::nullopt, "is missing"},
        {"a directory", folder + "/folder.plist", std::nullopt, "is a directory"},
        // Opening it blocking would wait for a writer for ever.
        {"a FIFO", folder + "/pipe.plist", std::nullopt, "is not a regular file"},
        // Reading it would never end.
        {"a device", "/dev/zero", std::nullopt, "is not a regular file"},
        {"a file over the limit", folder + "/huge.plist", std::nullopt, "larger than an asset may be"},
        // A regular file whose first byte the kernel cannot read.
        {"an I/O error", "/proc/self/mem", std::nullopt, "cannot be read (Input/output error)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AssetFileRead read = readAssetFile(c.path);
        // Asserted rather than expected, since the branch below dereferences the bytes and would
        // be undefined without them. A failure therefore ends the test and leaves the remaining
        // cases unchecked.
        ASSERT_EQ(read.bytes.has_value(), c.size.has_value()) << read.problem;
        if (c.size) {
            EXPECT_EQ(read.bytes->size(), *c.size);
            EXPECT_EQ(read.problem, "");
        } else {
            // A substring match, so the message may carry more detail than the table lists.
            EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
        }
    }
    EXPECT_EQ(*readAssetFile(folder + "/effect.plist").bytes, "<plist/>");
}

TEST_F(AssetFileTest, TheStartOfAFileIsReadAloneWhateverItsSize) {
    EXPECT_EQ(*readAssetFileStart(folder + "/effect.plist", 3).bytes, "<pl");
    // Asking for 100 bytes of an 8-byte file gives those 8, with no padding and no problem.
    EXPECT_EQ(*readAssetFileStart(folder + "/effect.plist", 100).bytes, "<plist/>");
    // The file refused as a whole above still gives its first 24 bytes.
    EXPECT_EQ(readAssetFileStart(folder + "/huge.plist", 24).bytes->size(), 24u);
    // The kind of entry is still checked when only the start is wanted, so a pipe is refused here
    // too instead of being waited on.
    EXPECT_EQ(readAssetFileStart(folder + "/folder.plist", 24).problem, "is a directory");
    EXPECT_EQ(readAssetFileStart(folder + "/pipe.plist", 24).problem, "is not a regular file");
}

// The one rule every backend asks: only an absolute name or a whole ".." part leaves the
// folder, so a file whose name holds two dots reads like any other.
TEST_F(AssetFileTest, ANameLeavesTheFolderOnlyByAWholeDotDotPart) {
    fs::create_directories(folder + "/sub");
    std::ofstream(folder + "/a..b.plist", std::ios::binary) << "dots";
    std::ofstream(folder + "/sub/..c.plist", std::ios::binary) << "inner";
    struct Case {
        std::string name;
        const char* bytes;  // null: refused as leaving the folder
    };
    const std::string outside = "../" + fs::path(folder).filename().string() + "/effect.plist";
    const std::vector<Case> cases = {
        {"effect.plist", "<plist/>"},
        {"a..b.plist", "dots"},
        {"sub/..c.plist", "inner"},
        {"sub/../effect.plist", nullptr},
        {outside, nullptr},  // a file that is there, reached from outside the folder
        {"..", nullptr},
        {"sub/..", nullptr},
        {"/etc/hostname", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AssetFileRead read = readNamedAssetFile(folder, c.name, 0);
        if (c.bytes) {
            EXPECT_EQ(assetNameProblem(c.name), "");
            ASSERT_TRUE(read.bytes.has_value()) << read.problem;
            EXPECT_EQ(*read.bytes, c.bytes);
        } else {
            EXPECT_EQ(assetNameProblem(c.name), "is refused: the name leaves the asset folder");
            EXPECT_EQ(read.problem, assetNameProblem(c.name));
            EXPECT_FALSE(read.bytes.has_value());
        }
    }
}

}  // namespace
}  // namespace engine
