// Sessions of a quick player through the real program with the built art: several inputs
// in one frame, and lifecycle events out of turn. The game must come out running.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

// The tree lines of the session's trace, one a dump.
std::vector<std::string> dumps(const std::string& script) {
    // Script and trace share this stem, and the script file is closed at the end of its statement,
    // before the program opens it.
    const sleuth::testing::TempFolder scratch("quick-input");
    const std::string stem = scratch / "run";
    std::ofstream(stem + "-script.txt") << script;
    const std::string command = std::string("'") + SLEUTH_PROGRAM + "' --headless --script '" + stem +
                                "-script.txt' --trace '" + stem + "-trace.txt' 2>/dev/null";
    // An EXPECT, since a fatal assertion cannot stand in a function that returns a value. After a
    // failed run the callers' check of the number of trees stops the test.
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream trace(stem + "-trace.txt");
    std::vector<std::string> trees;
    for (std::string line; std::getline(trace, line);) {
        // Each dump command gives one such line, so trees[0] belongs to the script's first dump
        // and trees[1] to its second.
        if (line.find(R"("ev": "tree")") != std::string::npos) trees.push_back(line);
    }
    for (const char* part : {"-script.txt", "-trace.txt"}) std::filesystem::remove(stem + part);
    return trees;
}

bool has(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

// From the title into case 1, with the settings column open and answering.
const std::string kIntoCaseOne =
    "wait 2.1\ntapd 691 221\nwait 1.5\ntapd 511 365\nwait 1.5\n"
    "tapd 982 88\nwait 0.8\n";

// Back and the tap on pause reach the game in the same frame, and the pause must not stick to the
// screen that follows. The second dump comes 2.5 s after the next back, which is past the 2 s that
// Play needs to reach x 691.
TEST(QuickInput, BackAndPauseInOneFrameLeaveARunningCaseSelectionAndTitle) {
    const std::vector<std::string> trees = dumps(kIntoCaseOne +
                                                 "back\ntapd 982 215\nframes 1\ndump\n"
                                                 "back\nframes 1\nwait 2.5\ndump\n");
    ASSERT_EQ(trees.size(), 2u);
    EXPECT_TRUE(has(trees[0], R"("name": "LevelScene", "kind": "scene")"));
    EXPECT_TRUE(has(trees[0], R"("paused": false)"));
    EXPECT_TRUE(has(trees[1], R"("name": "HelloWorld", "kind": "scene")"));
    EXPECT_TRUE(has(trees[1], R"("paused": false)"));
    EXPECT_TRUE(has(trees[1], R"("name": "playButton", "kind": "sprite", "image": "play.png", "x": 691)"))
        << "Play swung in";
}

// Waiting 121 s outlasts the case's clock and brings up the panel. After the restart, 3.5 s hold
// three whole seconds, so a clock that starts at 120 shows 117; one that started only after the
// fade would show more.
TEST(QuickInput, RestartAndPauseInOneFrameOnTheGameOverPanelRestartARunningCase) {
    const std::vector<std::string> trees = dumps(kIntoCaseOne +
                                                 "wait 121\ndump\n"
                                                 "tapd 607 268\ntapd 982 215\nframes 1\nwait 3.5\ndump\n");
    ASSERT_EQ(trees.size(), 2u);
    EXPECT_TRUE(has(trees[0], R"("name": "gameOverSprite")")) << "the clock ran out";
    EXPECT_TRUE(has(trees[1], R"("name": "LevelScene1", "kind": "scene")"));
    EXPECT_FALSE(has(trees[1], R"("name": "gameOverSprite")")) << "a new case";
    EXPECT_TRUE(has(trees[1], R"("paused": false)"));
    EXPECT_TRUE(has(trees[1], R"("timeLeft": 117,)")) << "its clock runs from the start of the fade";
}

// Pausing is a state and not a count: two backgrounds must not need two foregrounds.
TEST(QuickInput, ARepeatedBackgroundIsUndoneByOneForeground) {
    const std::vector<std::string> trees = dumps("wait 0.5\nbackground\nbackground\nforeground\nwait 0.1\ndump\n");
    ASSERT_EQ(trees.size(), 1u);
    EXPECT_TRUE(has(trees[0], R"("paused": false)"));
}

}  // namespace
