// Plays each case through the real program with the built art: taps at the case table's
// positions must find all eight objects, whatever the pictures' sizes turned out to be.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/common/Progress.h"
#include "game/content/CaseContent.h"

#include "tests/support/TempFolder.h"

namespace {

// A file that doesn't open gives an empty string, so the searches for text that must be present
// then fail.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string tapd(engine::Vec2 point) {
    return "tapd " + std::to_string(point.x) + " " + std::to_string(point.y) + "\n";
}

TEST(RealPlay, EveryCaseIsSearchedToItsEvidencePanelWithTheBuiltArt) {
    const sleuth::testing::TempFolder scratch("real-play");
    const std::string stem = scratch / "run";
    {
        // The inner scope closes the stream, so the keys are on disk before the first run reads
        // them. Case 1 gets no key.
        std::ofstream store(stem + "-store.txt");
        for (int n = 2; n <= sleuth::kCaseCount; ++n) store << sleuth::progressKey(n) << "=1\n";
    }
    for (int n = 1; n <= sleuth::kCaseCount; ++n) {
        SCOPED_TRACE(::testing::Message() << "case " << n);
        const sleuth::CaseContent& content = sleuth::caseContent(n);
        // Play, then n - 1 taps that step through the case selection (two for case 3), then the
        // tap that opens the case. Taps take no session time, so those without a wait between them
        // land between the same two frames.
        std::string script = "wait 2.1\ntapd 691 221\nwait 1.5\n";
        for (int step = 1; step < n; ++step) script += "tapd 899.3 117.4\n";
        script += "tapd 511 365\nwait 1.5\n";
        for (int k = 0; k < 4; ++k) script += tapd(content.objectPositions[k]);
        script += "wait 2.6\n";
        for (int k = 4; k < sleuth::kObjectCount; ++k) script += tapd(content.objectPositions[k]);
        script += "wait 1.2\ndump\n";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before the program starts.
        std::ofstream(stem + "-script.txt") << script;
        const std::string command = std::string("'") + SLEUTH_PROGRAM + "' --headless --store '" + stem +
                                    "-store.txt' --script '" + stem + "-script.txt' --trace '" + stem +
                                    "-trace.txt' 2>/dev/null";
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
        const std::string trace = readFile(stem + "-trace.txt");
        // The closing quote keeps the selection screen's plain "LevelScene" from matching, and
        // case 1 from matching a two-digit case.
        EXPECT_NE(trace.find("\"name\": \"LevelScene" + std::to_string(n) + "\""), std::string::npos);
        // Eight finds at 10 points each; the comma rules out 800.
        EXPECT_NE(trace.find("\"score\": 80,"), std::string::npos) << "not all eight were found";
        EXPECT_NE(trace.find("\"name\": \"evidencePanelItem\""), std::string::npos);
        // Standard error is discarded above, but asset problems are logged in the trace too.
        EXPECT_EQ(trace.find("is missing"), std::string::npos) << "an asset is missing";
    }
    for (const char* part : {"-store.txt", "-script.txt", "-trace.txt"}) std::filesystem::remove(stem + part);
}

}  // namespace
