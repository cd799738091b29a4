// Loads the game library in a real JVM, through its Java side, and reads what it prints.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

std::vector<std::string> runJvm(int& status) {
    const sleuth::testing::TempFolder scratch("jvm");
    const std::string out = scratch / "jvm.txt";
    std::string environment;
    if (SLEUTH_SANITIZED) {
        // A sanitised library needs its runtime loaded first; the JVM uses SIGSEGV itself.
        environment = "LD_PRELOAD=\"$(gcc -print-file-name=libasan.so):$(gcc -print-file-name=libubsan.so)\" "
                      "ASAN_OPTIONS=handle_segv=0:detect_leaks=0:allow_user_segv_handler=1 ";
    }
    const std::string command = environment + "'" SLEUTH_JAVA "' -Xshare:off -cp '" SLEUTH_JVM_CLASSES
                                "' org.sleuth.game.GameRenderer '" SLEUTH_LIBRARY "' 1280 720 > '" +
                                out + "' 2>&1";
    const int raw = std::system(command.c_str());
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::filesystem::remove(out);
    return lines;
}

int indexOf(const std::vector<std::string>& lines, const std::string& part) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(part) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
}

int countOf(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const std::string& line : lines) n += line.find(part) != std::string::npos;
    return n;
}

TEST(GameLibraryInAJvm, LoadsAndStartsOnceThenOnlyReloadsOnANewSurface) {
    int status = -1;
    const std::vector<std::string> lines = runJvm(status);
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    ASSERT_EQ(status, 0) << all;

    // The JVM took the version JNI_OnLoad answered: otherwise loading throws.
    const int loaded = indexOf(lines, "jvm: library loaded");
    const int first = indexOf(lines, "jvm: surface ready");
    const int second = indexOf(lines, "jvm: surface ready again");
    ASSERT_GE(loaded, 0) << all;
    ASSERT_GT(first, loaded) << all;
    ASSERT_GT(second, first) << all;

    // The first surface: one title screen, with its music.
    const int title = indexOf(lines, R"("ev": "scene", "name": "HelloWorld", "transition": "none")");
    EXPECT_GT(title, loaded) << all;
    EXPECT_LT(title, first) << all;
    EXPECT_EQ(countOf(lines, R"("ev": "scene")"), 1) << all;
    EXPECT_EQ(countOf(lines, R"("op": "play", "file": "BGM.wav", "loop": true)"), 1) << all;

    // The second: only the notification, no second application or title.
    const int notified = indexOf(lines, R"("ev": "notify", "name": "event_come_to_foreground")");
    EXPECT_GT(notified, first) << all;
    EXPECT_LT(notified, second) << all;
    EXPECT_EQ(second - first, 2) << "nothing else happens on the second surface:\n" << all;
}

}  // namespace
