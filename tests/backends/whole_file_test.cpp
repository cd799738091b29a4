/*
 * Tries wholefile::writeOutputFile on the kinds of things that can stand at an output path:
 * nothing, a file, a link, a FIFO, a device and a folder. Each table row prepares an emptied
 * folder, names the path to write and gives the exact error text expected, and some rows then look
 * at what was left on disk. A FIFO with a live reader comes last, outside the table, because it
 * needs a second thread to take the bytes.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "engine/backends/file/WholeFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing output fails the comparison
// with the bytes instead of throwing.
std::string readBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// An output the player names (a screenshot): what is there decides how it is written, and
// nothing there makes the write wait for ever.
TEST(WholeFile, AnOutputIsReplacedWholeWrittenInPlaceOrRefusedWithoutWaiting) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path folder = fs::path(::testing::TempDir()) / ("sleuth_whole_file_" + std::to_string(::getpid()));
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& folder)> prepare;  // the path to write
        std::string error;  // empty: written
        std::function<void(const fs::path& folder)> check;
    };
    const std::string bytes = "picture bytes";
    const Case cases[] = {
        {"a new file", [](const fs::path& f) { return f / "shot.png"; }, "",
         [&](const fs::path& f) {
             EXPECT_EQ(readBytes(f / "shot.png"), bytes);
             // Counts the folder's entries: the output must be the only one.
             EXPECT_EQ(std::distance(fs::directory_iterator(f), fs::directory_iterator()), 1) << "a temporary was left";
         }},
        {"a file that is there keeps its permissions",
         [](const fs::path& f) {
             std::ofstream(f / "shot.png") << "older";
             fs::permissions(f / "shot.png", fs::perms(0640));
             return f / "shot.png";
         },
         "",
         [&](const fs::path& f) {
             EXPECT_EQ(readBytes(f / "shot.png"), bytes);
             EXPECT_EQ(fs::status(f / "shot.png").permissions(), fs::perms(0640));
         }},
        {"a link is followed and kept",
         [](const fs::path& f) {
             // The target is relative to the link's own folder and does not exist yet, so the
             // write has to create real.png through the link.
             fs::create_symlink("real.png", f / "shot.png");
             return f / "shot.png";
         },
         "",
         [&](const fs::path& f) {
             EXPECT_TRUE(fs::is_symlink(f / "shot.png"));
             EXPECT_EQ(readBytes(f / "real.png"), bytes);
         }},
        {"a FIFO that no program reads", [](const fs::path& f) {
             // EXPECT and not ASSERT: a failing ASSERT returns without a value, which a lambda
             // returning a path cannot do.
             EXPECT_EQ(::mkfifo((f / "shot.png").c_str(), 0600), 0);
             return f / "shot.png";
         },
         "it is a FIFO that no program reads", nullptr},
        {"a link to a FIFO that no program reads", [](const fs::path& f) {
             EXPECT_EQ(::mkfifo((f / "fifo").c_str(), 0600), 0);
             fs::create_symlink("fifo", f / "shot.png");
             return f / "shot.png";
         },
         "it is a FIFO that no program reads", nullptr},
        {"a device that takes everything", [](const fs::path&) { return fs::path("/dev/null"); }, "", nullptr},
        {"a full device", [](const fs::path&) { return fs::path("/dev/full"); }, "No space left on device", nullptr},
        {"a folder", [](const fs::path& f) {
             fs::create_directory(f / "shot.png");
             return f / "shot.png";
         },
         "Is a directory", nullptr},
    };
    for (const Case& output : cases) {
        SCOPED_TRACE(output.name);
        // Nearly every case uses the name shot.png, so what the case before left there would
        // change what the next one tests.
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path path = output.prepare(folder);
        std::string error;
        EXPECT_EQ(wholefile::writeOutputFile(path.string(), bytes, error), output.error.empty());
        EXPECT_EQ(error, output.error);
        // A null check makes an empty std::function, which tests false and is skipped.
        if (output.check) output.check(folder);
    }

    // A FIFO with a reader: the bytes reach it, as for a pipe.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path fifo = folder / "shot.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // Without O_NONBLOCK this open would wait for a writer, which only comes later on this same
    // thread. Opening before the write also means the FIFO already has its reader.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::thread reading([&] {
        ::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) & ~O_NONBLOCK);
        char chunk[64];
        // Before the writer opens, a FIFO reads as ended: read on until the bytes are in.
        while (received.size() < bytes.size()) {
            // Zero (no writer) and -1 (an error) both lead to a short sleep and another try; only
            // the full 13 bytes end the loop.
            const ssize_t count = ::read(reader, chunk, sizeof chunk);
            if (count > 0) received.append(chunk, static_cast<std::size_t>(count));
            if (count <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    std::string error;
    EXPECT_TRUE(wholefile::writeOutputFile(fifo.string(), bytes, error)) << error;
    // The thread fills received without a lock, so it is compared only after the join, and the
    // descriptor stays open until then.
    reading.join();
    ::close(reader);
    EXPECT_EQ(received, bytes);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace engine
