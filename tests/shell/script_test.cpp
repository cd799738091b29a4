// The session script's reader, on its own: what it takes, and what its refusals say.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "Options.h"
#include "Recording.h"
#include "RecordingStart.h"
#include "Script.h"
#include "ScriptPlayer.h"
#include "ScriptRecorder.h"
#include "TextLines.h"

#include "tests/support/TempFolder.h"

namespace {

using namespace std::string_literals;
using sleuth::Command;

TEST(SessionScript, TakesAScriptSavedWithAByteOrderMark) {
    std::string error;
    const auto script = sleuth::parseScript("\xef\xbb\xbfwait 0.5\r\ndump\r\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->size(), 2u);
    EXPECT_EQ((*script)[0].kind, Command::Kind::Wait);
    EXPECT_EQ((*script)[0].frames, 30);
    EXPECT_EQ((*script)[1].kind, Command::Kind::Dump);
    EXPECT_EQ((*script)[1].line, 2);
    // Only at the very start: anywhere else the mark is part of a word.
    EXPECT_FALSE(sleuth::parseScript("dump\n\xef\xbb\xbf" "dump\n", error));
    EXPECT_EQ(error, "script line 2: unknown command \"\\xef\\xbb\\xbfdump\"");
}

// The script's lines and words are cut as the stream library cuts them (std::getline, >>),
// which the reader used before: the same texts must read the same.
TEST(SessionScript, CutsLinesAndWordsAsStreamsDo) {
    const std::string texts[] = {"", "\n", "\n\n", "wait 1", "wait 1\n", "a\n\nb\n", "  tap\t 10  20 \r\n",
                                 "\v\fx\ry\n z", "caf\xc3\xa9 \xa0 x", "   ", "\tdump\t"};
    for (const std::string& text : texts) {
        std::istringstream lineStream(text);
        std::vector<std::string> lines;
        for (std::string line; std::getline(lineStream, line);) lines.push_back(line);
        EXPECT_EQ(sleuth::textLines(text), lines) << testing::PrintToString(text);
        std::istringstream wordStream(text);
        std::vector<std::string> words;
        for (std::string word; wordStream >> word;) words.push_back(word);
        EXPECT_EQ(sleuth::lineWords(text), words) << testing::PrintToString(text);
    }
}

TEST(SessionScript, QuotesABadLineEscapedAndCutShort) {
    const std::string longLine = "tap 1 " + std::string(10 * 1024 * 1024, '2') + "x";
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        // The terminal's escape sequences arrive as text, not as commands to the terminal.
        {"back \x1b[2J\n", "script line 1: back takes nothing more: \"back \\x1b[2J\""},
        {"\x1b]0;owned\x07\n", "script line 1: unknown command \"\\x1b]0;owned\\x07\""},
        {"tap \"1\" 2\n", "script line 1: tap takes two numbers, X and Y, each from -1000000 to 1000000: "
                          "\"tap \\\"1\\\" 2\""},
        // A line of megabytes is quoted by its first 60 bytes.
        {longLine, "script line 1: tap takes two numbers, X and Y, each from -1000000 to 1000000: \"tap 1 " +
                       std::string(54, '2') + "\"..."},
        // Each refusal says the range it takes.
        {"wait 86401\n", "script line 1: wait takes one number of seconds, from 0 to 86400: \"wait 86401\""},
        {"frames -1\n", "script line 1: frames takes one whole number, from 0 to 5184000: \"frames -1\""},
        // The director takes no longer frame whole.
        {"frame 0.26\n", "script line 1: frame takes one length in seconds, from 0 to 0.25: \"frame 0.26\""},
        {"down 1 2 -1\n", "script line 1: down takes two numbers, X and Y, each from -1000000 to 1000000, and a "
                          "finger from 0 to 2147483647 if not the first: \"down 1 2 -1\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(sleuth::parseScript(c.script, error)) << c.message;
        EXPECT_EQ(error, c.message);
    }
}

TEST(SessionScript, WaitsUpToADay) {
    std::string error;
    const auto script = sleuth::parseScript("wait 86400\nwait 0\n", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ((*script)[0].frames, 86400LL * 60);
    EXPECT_EQ((*script)[1].frames, 0);
}

// A recording is read back as the same touches, to the last bit of each float, and the same
// frames, to the last bit of each double; frames of the simulated clock collapse into one line.
TEST(SessionScript, ARecordingReadsBackAsWhatWasRecorded) {
    using engine::TouchRouter;
    const sleuth::testing::TempFolder scratch("script");
    const std::string path = scratch / "script.txt";
    const float x = 123.456789f, y = 0.1f;
    const double oddFrame = 0.016971234567891234;
    const auto play = [&](sleuth::ScriptRecorder& recorder) {
        recorder.header({"seed: 7"});
        recorder.frame(sleuth::ScriptPlayer::kSimulatedFrame);
        recorder.frame(sleuth::ScriptPlayer::kSimulatedFrame);
        recorder.touches(TouchRouter::Phase::Began, {{3, {x, y}}});
        recorder.frame(oddFrame);
        recorder.touches(TouchRouter::Phase::Cancelled, {{3, {x, y}}});
        recorder.backKey();
        recorder.frame(sleuth::ScriptPlayer::kSimulatedFrame);
    };
    {
        sleuth::ScriptRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.open(path, error)) << error;
        play(recorder);
        ASSERT_TRUE(recorder.finish(error)) << error;
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::remove(path.c_str());
    {
        // Kept in memory, as the page keeps it, and read while the session goes on: the same.
        sleuth::ScriptRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.openInMemory(error)) << error;
        play(recorder);
        recorder.flush();
        EXPECT_EQ(recorder.text(), text.str());
    }
    std::string error;
    const auto script = sleuth::parseScript(text.str(), error);
    ASSERT_TRUE(script) << error << "\n" << text.str();
    ASSERT_EQ(script->size(), 6u) << text.str();
    const std::vector<Command>& c = *script;
    EXPECT_EQ(c[0].kind, Command::Kind::Frames);
    EXPECT_EQ(c[0].frames, 2);
    EXPECT_EQ(c[1].kind, Command::Kind::Down);
    EXPECT_EQ(static_cast<float>(c[1].x), x);
    EXPECT_EQ(static_cast<float>(c[1].y), y);
    EXPECT_EQ(c[1].finger, 3);
    EXPECT_EQ(c[2].kind, Command::Kind::Frame);
    EXPECT_EQ(c[2].x, oddFrame);
    EXPECT_EQ(c[3].kind, Command::Kind::Cancel);
    EXPECT_EQ(c[4].kind, Command::Kind::Back);
    EXPECT_EQ(c[5].kind, Command::Kind::Frames);
    EXPECT_EQ(c[5].frames, 1);
    EXPECT_EQ(text.str().rfind("# seed: 7\n", 0), 0u);
}

// A header written is read back as written; a script without a version line is no recording,
// whatever its comments say.
TEST(SessionScript, ARecordingsHeaderReadsBackAndAHandWrittenScriptHasNone) {
    sleuth::RecordingHeader written;
    written.version = sleuth::programVersion();
    written.seed = 18446744073709551615ull;
    written.width = 800;
    written.height = 600;
    written.store = {{"Level_Completed2", 1}, {"Music", -7}};
    std::string text;
    for (const std::string& line : sleuth::recordingHeaderLines(written, "sleuth 1.0.0 (test)")) text += "# " + line + "\n";
    text += "frames 3\n# seed: 9 (a comment after the first command is no header)\n";
    std::optional<sleuth::RecordingHeader> read;
    std::string error;
    ASSERT_TRUE(sleuth::readRecordingHeader(text, read, error)) << error << "\n" << text;
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(read->version, written.version);
    EXPECT_EQ(read->seed, written.seed);
    EXPECT_EQ(read->width, 800);
    EXPECT_EQ(read->height, 600);
    EXPECT_EQ(read->store, written.store);
    EXPECT_EQ(sleuth::otherVersionWarning(*read), "");

    for (const std::string& script : {"# seed: 7\n# window: 1x1\nwait 1\n"s, "wait 1\n# version: 1.0.0\n"s, ""s}) {
        ASSERT_TRUE(sleuth::readRecordingHeader(script, read, error)) << error;
        EXPECT_FALSE(read) << script;
    }
}

TEST(SessionScript, ADamagedRecordingHeaderNamesItsLine) {
    const std::string whole = "# version: 1.0.0\n# seed: 7\n# window: 1024x768\n# store: empty\nframes 1\n";
    struct Case {
        std::string from, to;  // the damage done to the whole header
        const char* message;
    };
    const Case cases[] = {
        {"seed: 7", "seed: seven", "script line 2: a damaged recording: a seed that is not a whole number"},
        {"seed: 7", "seed: 18446744073709551616", "script line 2:"},
        {"window: 1024x768", "window: 1024x0", "script line 3: a damaged recording: a window that is not WxH"},
        {"store: empty", "store: Music=loud", "script line 4: a damaged recording: a store line that is not key=value"},
        {"store: empty", "store: Music=1\n# store: Music=0", "script line 5: a damaged recording: the store key \"Music\" twice"},
        {"store: empty", "store: Music=1\n# store: empty", "script line 5:"},
        {"# seed: 7\n", "", "its header has no seed line"},
        {"# window: 1024x768\n", "", "its header has no window line"},
        {"# store: empty\n", "", "its header has no store line"},
        {"version: 1.0.0", "version: 1.0.0\n# version: 1.0.1", "script line 2: a damaged recording: a second version"},
    };
    for (const Case& c : cases) {
        std::string script = whole;
        script.replace(script.find(c.from), c.from.size(), c.to);
        std::optional<sleuth::RecordingHeader> read;
        std::string error;
        EXPECT_FALSE(sleuth::readRecordingHeader(script, read, error)) << script;
        EXPECT_NE(error.find(c.message), std::string::npos) << script << " gave: " << error;
        EXPECT_FALSE(read);
    }
}

// A run of frames longer than a `frames` line may hold goes on as many lines as it needs, so
// that the reader takes back every recording the recorder writes, and counts the same frames.
TEST(SessionScript, ALongRunOfFramesIsRecordedOnLinesTheReaderTakes) {
    const long long most = sleuth::kMostFramesALine;
    struct Case {
        long long frames;
        std::string lines;  // what the recorder writes of them
    };
    const Case cases[] = {
        {1, "frames 1\n"},
        {most, "frames 5184000\n"},
        // wait 86400 and wait 1
        {most + 60, "frames 5184000\nframes 60\n"},
        {2 * most, "frames 5184000\nframes 5184000\n"},
        {2 * most + 1, "frames 5184000\nframes 5184000\nframes 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        sleuth::ScriptRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.openInMemory(error)) << error;
        // One by one as a session hands them on, and the rest at once.
        recorder.frame(sleuth::ScriptPlayer::kSimulatedFrame);
        recorder.frames(c.frames - 1);
        recorder.backKey();
        recorder.flush();
        const std::string text = recorder.text();
        EXPECT_EQ(text, c.lines + "back\n");
        const auto script = sleuth::parseScript(text, error);
        ASSERT_TRUE(script) << error;
        long long read = 0;
        for (const Command& command : *script) read += command.frames;
        EXPECT_EQ(read, c.frames);
    }
}

// A recording's window is held to the limits of --window: the same sizes are taken and
// refused by both.
TEST(SessionScript, ARecordingsWindowHasTheLimitsOfTheCommandLine) {
    struct Case {
        const char* size;
        bool drawn;
    };
    const Case cases[] = {
        {"8192x4050", true},    // 8192 a side, and exactly the pixels of an 8K screen
        {"7680x4320", true},
        {"1x8192", true},
        {"8193x1", false},      // one past the side
        {"1x8193", false},
        {"8192x4051", false},   // one row past the pixels
        {"7681x4320", false},
        {"16384x16384", false},
        {"99999x99999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        std::string error;
        const auto options = sleuth::parseOptions({"--headless", "--script", "-", "--window", c.size}, error);
        EXPECT_EQ(options.has_value(), c.drawn) << error;
        const std::string header = "# version: 1.0.0\n# seed: 1\n# window: "s + c.size + "\n# store: empty\nframes 1\n";
        std::optional<sleuth::RecordingHeader> read;
        std::string headerError;
        EXPECT_EQ(sleuth::readRecordingHeader(header, read, headerError), c.drawn) << headerError;
        if (!c.drawn) {
            EXPECT_EQ(headerError, "script line 3: a damaged recording: a window of "s + c.size +
                                       " is larger than sleuth draws: at most 8192 pixels a side and 33177600 "
                                       "pixels in all (7680x4320)");
            EXPECT_EQ(error, "option --window: "s + c.size +
                                 " is larger than sleuth draws: at most 8192 pixels a side and 33177600 pixels in "
                                 "all (7680x4320)");
        }
    }
}

// The start both shells take from a recording: its seed and window unless the shell names
// its own, its store when it plays on one of its own, and its version checked.
TEST(SessionScript, ARecordingStartsTheSessionFromItsHeader) {
    const std::string recorded = "# version: "s + sleuth::programVersion() +
                                 "\n# seed: 7\n# window: 800x600\n# store: Music=1\nframes 1\n";
    sleuth::Replay replay;
    std::string error;
    ASSERT_TRUE(sleuth::readReplay(recorded, false, "ask", replay, error)) << error;
    ASSERT_TRUE(replay.header);
    EXPECT_EQ(replay.warning, "");
    const sleuth::SessionStart shell{3, 1024, 768};
    struct Case {
        bool seedNamed, windowNamed;
        std::uint64_t seed;
        int width;
    };
    for (const Case& c : {Case{false, false, 7, 800}, Case{true, false, 3, 800}, Case{false, true, 7, 1024}}) {
        const sleuth::SessionStart start = sleuth::startOf(replay, shell, c.seedNamed, c.windowNamed);
        EXPECT_EQ(start.seed, c.seed);
        EXPECT_EQ(start.width, c.width);
    }
    const std::map<std::string, int> opened = {{"get_Hints", 2}};
    EXPECT_EQ(sleuth::storeAtStart(replay, true, opened), (std::map<std::string, int>{{"Music", 1}}));
    EXPECT_EQ(sleuth::storeAtStart(replay, false, opened), opened);

    // A script written by hand starts as the shell says, on the shell's store.
    ASSERT_TRUE(sleuth::readReplay("frames 1\n", false, "ask", replay, error)) << error;
    EXPECT_FALSE(replay.header);
    EXPECT_EQ(sleuth::startOf(replay, shell, false, false).seed, 3u);
    EXPECT_EQ(sleuth::storeAtStart(replay, true, opened), opened);

    // Another version's recording: refused, saying how to ask for it, or played with a warning.
    std::string older = recorded;
    older.replace(older.find(sleuth::programVersion()), std::string(sleuth::programVersion()).size(), "0.1.0");
    EXPECT_FALSE(sleuth::readReplay(older, false, "add --any-version", replay, error));
    EXPECT_FALSE(replay.header);
    EXPECT_NE(error.find("made by sleuth version \"0.1.0\""), std::string::npos) << error;
    const std::string asked = "; to play it all the same, add --any-version";
    ASSERT_GT(error.size(), asked.size());
    EXPECT_EQ(error.substr(error.size() - asked.size()), asked);
    ASSERT_TRUE(sleuth::readReplay(older, true, "add --any-version", replay, error)) << error;
    ASSERT_TRUE(replay.header);
    EXPECT_NE(replay.warning.find("made by sleuth version \"0.1.0\""), std::string::npos) << replay.warning;
    EXPECT_EQ(replay.warning.find("--any-version"), std::string::npos) << replay.warning;
}

}  // namespace
