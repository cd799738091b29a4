// Runs the real `sleuth` program headless and reads what it prints.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

// What one run left behind. A status of -1 means that no exit code could be had, so it matches no
// code a test expects.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// The suite's own fresh folder, removed when the suite ends: another user's or another run's
// files are never met.
std::string folder() {
    // Made on the first call and destroyed when the process ends, so all tests in one process
    // share it.
    static const sleuth::testing::TempFolder made("runner");
    return made.path();
}

// Reads bytes unchanged, since screenshots pass through here as well as text. A file that does not
// open gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `arguments` are passed through the shell as they stand; the script goes in on stdin, and
// standard output goes to `out` unless another file is named.
Outcome sleuth(const std::string& arguments, const std::string& script, const std::string& stdoutFile = "") {
    // CTest runs the tests of this file side by side, each in its own process.
    static int calls = 0;
    // The process number keeps parallel tests apart and the counter keeps apart the calls within
    // one test, so a second run never overwrites the files of the first.
    const std::string stem = folder() + "/" + std::to_string(getpid()) + "-" + std::to_string(++calls);
    const std::string in = stem + "-script.txt";
    const std::string out = stdoutFile.empty() ? stem + "-out.txt" : stdoutFile;
    const std::string err = stem + "-err.txt";
    // The temporary stream is closed at the end of this statement, so the script is complete
    // before the shell opens it.
    std::ofstream(in, std::ios::binary) << script;
    // The program and the three files are quoted here, but the arguments are not: a caller whose
    // path may hold a space has to put its own single quotes around it.
    const std::string command = std::string("'") + SLEUTH_PROGRAM + "' " + arguments + " < '" + in + "' > '" + out +
                                "' 2> '" + err + "'";
    Outcome run;
    const int raw = std::system(command.c_str());
    // std::system returns a wait status and not an exit code, so it has to be taken apart before
    // it is compared.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // A named output file is not read back. For /dev/full that matters, because reading it yields
    // zero bytes without end.
    run.out = stdoutFile.empty() ? readFile(out) : std::string();
    run.err = readFile(err);
    return run;
}

// A last line without a newline still counts, and an empty text gives no lines. Tests use the size
// to demand exactly one message.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) found.push_back(line);
    return found;
}

// Both dashes stand for the standard streams: the script comes from input and the trace goes to
// output, so Outcome::out holds the trace.
const std::string kHeadless = "--headless --script - --trace -";

TEST(SessionRunner, AcceptsEveryCommandAndTracesWhatHappens) {
    // The name has spaces in it and stands unquoted in the script, so the screenshot command must
    // take the rest of its line as the path.
    const std::string shot = folder() + "/" + std::to_string(getpid()) + " every command.png";
    const Outcome run = sleuth(kHeadless,
                           "# every command once\n"
                           "wait 0.5\n"
                           "frames 3   # comments may follow\n"
                           "tap 100 100\n"
                           "down 10 10\nmove 20 20\nup 30 30\n"
                           "tapd 512 384\n"
                           "background\nforeground\n"
                           "surface\n"
                           "\n"
                           "dump\n"
                           "screenshot " + shot + "\n"
                           "back\n"
                           "wait 0.1\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> trace = lines(run.out);
    // Counts lines that contain the text, not occurrences, so an event is counted once however
    // often its line repeats a word.
    auto count = [&](const std::string& part) {
        int n = 0;
        for (const std::string& line : trace) n += line.find(part) != std::string::npos;
        return n;
    };
    EXPECT_EQ(count(R"("ev": "scene", "name": "HelloWorld")"), 1);
    EXPECT_EQ(count(R"("ev": "tree")"), 1);
    EXPECT_EQ(count(R"("ev": "director", "op": "pause")"), 1);  // the background step
    EXPECT_EQ(count(R"("ev": "music", "op": "pause")"), 1);
    EXPECT_EQ(count(R"("ev": "director", "op": "resume")"), 1);
    EXPECT_EQ(count(R"("name": "event_come_to_foreground")"), 1);
    // On the title, back ends the application. The wait after it must still be accepted, and must
    // not end it a second time.
    EXPECT_EQ(count(R"("op": "end")"), 1);
    // Each touch end is logged: tap, up and tapd (the design point, mapped onto the window).
    EXPECT_EQ(count("x==>"), 3);
    // The point comes through unchanged because the window has the size of the design space when
    // no other size is given.
    EXPECT_EQ(count("x==>512.000000,y==>384.000000"), 1);
    // Every line is one JSON object with a time first.
    for (const std::string& line : trace) EXPECT_EQ(line.rfind("{\"t\": ", 0), 0u) << line;
    // 0.5 s and 3 frames at 60 a second: the dump is stamped 0.55 s.
    EXPECT_NE(run.out.find(R"({"t": 0.5500, "ev": "tree")"), std::string::npos);
    const std::string png = readFile(shot);
    // A PNG signature is eight bytes long, with the letters PNG from the second byte on; a file no
    // longer than that holds no picture.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
}

// The design space is the game's 1024 x 768, stretched over whatever window there is; the
// same script, saved by an editor with a byte-order mark, plays the same.
TEST(SessionRunner, TapdStretchesTheDesignSpaceOverTheWindow) {
    // Each axis has its own factor: 2048 / 1024 = 2 and 1152 / 768 = 1.5, so 512, 384 arrives as
    // 1024, 576 and the corner 1024, 0 as 2048, 0.
    const std::string script = "wait 0.5\ntapd 512 384\ntapd 1024 0\n";
    for (const std::string& text : {script, "\xef\xbb\xbf" + script}) {
        const Outcome run = sleuth(kHeadless + " --window 2048x1152", text);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("x==>1024.000000,y==>576.000000"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("x==>2048.000000,y==>0.000000"), std::string::npos) << run.out;
    }
}

// What reached the game, recorded as a script, plays the same session again: every trace
// line, times included, from the seed its header names, and to the same store, on a copy of
// the store file or on the header's keys in memory.
TEST(SessionRunner, ARecordingReplaysToTheSameTrace) {
    const std::string stem = folder() + "/" + std::to_string(getpid()) + "-recorded";
    const std::string store = stem + "-store.txt", recording = stem + ".txt";
    std::ofstream(store) << "Level_Completed2=1\n";
    // Third arguments, fractional positions, a cancel and a background all take part, so a
    // recording that dropped or rounded one of them would give a different trace.
    const std::string played =
        "wait 2.1\ntapd 691 221\nwait 1.5\ndown 500 400 3\nmove 510 390 3\nup 520.5 380.25 3\ncancel 1 2\n"
        "tapd 899 117\nwait 0.5\nbackground\nwait 0.2\nforeground\nsurface\nframes 7\ntapd 511 365\nwait 2\n"
        "tap 300 300\nback\nwait 1\n";
    const Outcome first = sleuth(kHeadless + " --seed 7 --store '" + store + "' --record '" + recording + "'", played);
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string recorded = readFile(recording);
    EXPECT_NE(recorded.find("# seed: 7\n"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("# store: Level_Completed2=1\n"), std::string::npos) << recorded;
    EXPECT_EQ(recorded.find("wait"), std::string::npos) << "frames are recorded, not waits: " << recorded;
    // Kept before the file is reset below: the replay has to end with this same content.
    const std::string finalStore = readFile(store);
    // The first run may have changed the store. The replay must begin from what the first run
    // began with, or the two sessions would differ from the start.
    std::ofstream(store, std::ios::trunc) << "Level_Completed2=1\n";
    // No --seed is given, so the seed can only come from the recording's header.
    const Outcome replay = sleuth("--headless --store '" + store + "' --script '" + recording + "' --trace -", "");
    ASSERT_EQ(replay.status, 0) << replay.err;
    // Two empty traces would also be equal, so this makes sure that there is something to compare.
    EXPECT_GT(lines(first.out).size(), 10u);
    EXPECT_EQ(replay.out, first.out);
    EXPECT_EQ(readFile(store), finalStore);
    // Without a store file, the store the header names, in memory.
    const Outcome inMemory = sleuth("--headless --script '" + recording + "' --trace -", "");
    ASSERT_EQ(inMemory.status, 0) << inMemory.err;
    EXPECT_EQ(inMemory.out, first.out);
}

// A recording made by another version says so before it runs, and plays only when asked to;
// a damaged one is a bad script: one message, exit 2, nothing run.
TEST(SessionRunner, ARecordingOfAnotherVersionPlaysOnlyWhenAskedAndADamagedOneIsRefused) {
    const std::string older = "# version: 0.1.0\n# seed: 1\n# window: 1024x768\n# store: empty\nframes 2\ntap 10 10\n";
    std::string damaged = older;
    // The damaged script gets a version that is accepted, so that the complaint is about the
    // window. That header stands on the third line, which is the number the message must give.
    damaged.replace(damaged.find("0.1.0"), 5, "1.0.0");
    damaged.replace(damaged.find("1024x768"), 8, "1024x");
    struct Case {
        std::string arguments, script;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {kHeadless, older, 2, "made by sleuth version \"0.1.0\"; this is version 1."},
        {kHeadless + " --any-version", older, 0, "made by sleuth version \"0.1.0\""},
        {kHeadless, damaged, 2, "script line 3: a damaged recording: a window that is not WxH"},
    };
    for (const Case& c : cases) {
        const Outcome run = sleuth(c.arguments, c.script);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << c.script;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // One line in every case: when an old recording is played after all, the notice about its
        // version is still the only thing said.
        EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
        // The recorded tap at 10, 10 leaves its point in the trace when the script runs, so
        // finding it must go together with status 0.
        EXPECT_EQ(run.out.find("x==>10.000000") != std::string::npos, c.status == 0) << "the tap runs only when played";
    }
}

TEST(SessionRunner, RejectsABadLineWithItsNumberBeforeRunningAnything) {
    using namespace std::string_literals;
    struct Case {
        // A std::string and not a const char*, so that the row with a NUL byte keeps what follows
        // it. The s suffix on that literal takes its full length, where a plain literal would end
        // at the NUL.
        std::string script;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\nfly 1 2\n", "script line 2: unknown command \"fly\""},
        {"wait 0x10\n", "script line 1:"},
        {"tap 1e7 2\n", "script line 1:"},
        {"tapd 2 -1000001\n", "script line 1:"},
        {"wait 1\ntap 1\0junk 2\n"s, "script line 2: a NUL byte"},
        {"wait\n", "script line 1:"},
        {"wait -1\n", "script line 1:"},
        {"wait soon\n", "script line 1:"},
        {"# fine\n\nframes 2.5\n", "script line 3:"},
        {"tap 1\n", "script line 1:"},
        {"tap 1 2 3\n", "script line 1:"},
        {"tapd x 2\n", "script line 1:"},
        {"back now\n", "script line 1:"},
        {"screenshot\n", "script line 1:"},
        {"dump\nwait 1e400\n", "script line 2:"},
    };
    for (const Case& c : cases) {
        const Outcome run = sleuth(kHeadless, c.script);
        // Status 2 stands for input that is refused before the run, and status 1, in other tests
        // here, for a run that could not be completed.
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << " gave: " << run.err;
        EXPECT_EQ(run.out, "") << "nothing runs before the script is read whole: " << c.script;
    }
}

TEST(SessionRunner, RejectsBadOptionsNamingThem) {
    struct Case {
        const char* arguments;
        const char* named;
    };
    // The size of a window has two limits. 16384 is over the 8192 allowed for a side; 8192x8192
    // keeps to that, but its 67108864 pixels are more than the 33177600 allowed in all.
    const Case cases[] = {
        {"--headless --script - --window 1024", "--window"},
        {"--headless --script - --window 0x768", "--window"},
        {"--headless --script - --window 12x34x5", "--window"},
        {"--headless --script - --seed -3", "--seed"},
        {"--headless --script - --seed", "--seed"},
        {"--headless --script - --colour red", "--colour"},
        {"--headless", "--script"},
        {"--headless --fullscreen --script -", "--fullscreen"},
        {"--headless --script /nonexistent/script.txt", "/nonexistent/script.txt"},
        {"--headless --script - --window 16384x16384", "--window: 16384x16384 is larger than sleuth draws: at most 8192"},
        {"--headless --script - --window 8192x8192", "33177600 pixels in all"},
        {"--headless --script - --store", "--store needs a value"},
        {"--headless --script - --trace ''", "--trace needs a value that is not empty"},
    };
    for (const Case& c : cases) {
        // The script itself is good, so a refusal can only come from the options.
        const Outcome run = sleuth(c.arguments, "wait 0.1\n");
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << c.arguments << " gave: " << run.err;
    }
}

TEST(SessionRunner, RefusesFilesItCannotUseWithOneMessageBeforeRunningAnything) {
    const std::string stem = folder() + "/" + std::to_string(getpid());
    // An existing file that is not a folder, for the --assets row: that message must differ from
    // the one for a path that does not exist.
    const std::string aFile = stem + "-plain-file.txt";
    std::ofstream(aFile) << "not a folder\n";
    struct Case {
        std::string arguments;
        std::string message;
    };
    // The suite's folder serves as a path that exists but can be neither read as a script nor
    // opened for writing. The paths in single quotes are for the shell; the double quotes belong
    // to the expected message.
    const Case cases[] = {
        {"--headless --trace - --script '" + folder() + "'", "\"" + folder() + "\" does not read: Is a directory"},
        {"--headless --trace - --script /nonexistent/script.txt", "\"/nonexistent/script.txt\" does not open"},
        {"--headless --trace - --script - --assets /nonexistent", "the folder \"/nonexistent\" does not exist"},
        {"--headless --trace - --script - --assets '" + aFile + "'", "\"" + aFile + "\" is not a folder"},
        {"--headless --script - --trace '" + folder() + "'", "\"" + folder() + "\" does not open"},
        {"--headless --script - --record '" + folder() + "'", "the recording file \"" + folder() + "\" does not open"},
    };
    for (const Case& c : cases) {
        const Outcome run = sleuth(c.arguments, "dump\n");
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << " gave: " << run.err;
        // The first problem found ends the matter, with no second message following from it.
        EXPECT_EQ(lines(run.err).size(), 1u) << c.arguments << " gave: " << run.err;
        EXPECT_EQ(run.out, "") << "nothing may run: " << c.arguments;
    }
}

TEST(SessionRunner, AFileNotWrittenIsAMessageAndAFailedExit) {
    std::string manyDumps;
    // Forty dumps give far more text than one short wait, enough for writing to fail while the
    // session is still running.
    for (int i = 0; i < 40; ++i) manyDumps += "dump\nwait 0.1\n";
    struct Case {
        const char* what;
        std::string arguments;
        std::string script;
        // Empty for the usual file; only the row whose trace goes to standard output names one.
        std::string stdoutFile;
        std::string message;
    };
    // /dev/full can be opened like any file but fails every write with "No space left on device",
    // so these runs pass the checks of the options and fail only at writing.
    const Case cases[] = {
        // A short trace fails only when it is written out at the end; a long one on the way.
        {"short trace", "--headless --script - --trace /dev/full", "wait 0.1\n", "",
         "the trace file \"/dev/full\" was not written: No space left on device"},
        {"long trace", "--headless --script - --trace /dev/full", manyDumps, "",
         "the trace file \"/dev/full\" was not written: No space left on device"},
        {"trace on standard output", kHeadless, "wait 0.1\n", "/dev/full",
         "the trace on standard output was not written"},
        {"screenshot", "--headless --script -", "wait 0.1\nscreenshot /dev/full\n", "",
         "script line 2: screenshot \"/dev/full\" was not written: No space left on device"},
        {"recording", "--headless --script - --record /dev/full", "wait 0.1\n", "",
         "the recording file \"/dev/full\" was not written: No space left on device"},
    };
    for (const Case& c : cases) {
        const Outcome run = sleuth(c.arguments, c.script, c.stdoutFile);
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << " gave: " << run.err;
    }
}

TEST(SessionRunner, HelpAndVersionPrintAndRunNothing) {
    for (const char* option : {"--help", "-h"}) {
        // --help wins over everything after it, even what would be refused.
        const Outcome run = sleuth(std::string(option) + " --headless --colour red", "");
        EXPECT_EQ(run.status, 0) << option;
        EXPECT_EQ(run.err, "") << option;
        // Each option and key has to be named in the help, along with the files and the size limit
        // a user may need to look up.
        for (const char* part : {"--window", "--fullscreen", "--headless", "--script", "--trace", "--store", "--assets",
                                 "--seed", "--record", "--any-version", "--show-hit-areas", "--verbose", "--version", "F11", "Escape", "store.txt",
                                 "/session.md", "/particles.md", "8192"}) {
            EXPECT_NE(run.out.find(part), std::string::npos) << option << " does not mention " << part;
        }
    }
    for (const char* option : {"--version", "-V"}) {
        const Outcome run = sleuth(option, "");
        EXPECT_EQ(run.status, 0) << option;
        // rfind with position 0 looks only at the start of the text, so this asks whether the
        // output begins with these words.
        EXPECT_EQ(run.out.rfind("sleuth 1.", 0), 0u) << run.out;
        EXPECT_EQ(lines(run.out).size(), 1u) << run.out;
    }
}

TEST(SessionRunner, DebugLinesReachStandardErrorOnlyWhenVerboseAndProblemsAlwaysOnce) {
    // Every tap logs its point; an asset folder without pictures gives problems to report,
    // and the surface made anew asks for every picture again.
    const std::string empty = folder() + "/" + std::to_string(getpid()) + "-no-assets";
    // The folder has to exist, since a missing one is refused before the run. An empty one is
    // accepted and makes each picture a problem of its own.
    std::filesystem::create_directories(empty);
    const std::string script = "wait 0.2\ntap 100 100\nsurface\nwait 0.2\ntap 100 100\n";
    // The same session runs twice, and only the debug lines on standard error may differ with the
    // option. Problems are expected both times.
    for (const bool verbose : {false, true}) {
        const Outcome run =
            sleuth("--headless --script - --trace - --assets '" + empty + "'" + (verbose ? " --verbose" : ""), script);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("x==>") != std::string::npos, verbose) << run.err;
        EXPECT_NE(run.out.find("x==>100.000000"), std::string::npos) << "the trace always has the debug lines";
        int problems = 0;
        std::vector<std::string> seen;
        for (const std::string& line : lines(run.err)) {
            if (line.find("picture \"") == std::string::npos) continue;
            ++problems;
            // Compares whole lines: different missing pictures may each have a message, but the
            // same message may not come again after the surface is made anew.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), line), 0) << "said twice: " << line;
            seen.push_back(line);
        }
        // Without this the check for repeats would also pass when nothing at all was reported.
        EXPECT_GT(problems, 0) << "no missing picture was reported: " << run.err;
        EXPECT_NE(run.out.find("\"ev\": \"log\", \"text\": \"picture"), std::string::npos) << "problems go to the trace too";
    }
    std::filesystem::remove_all(empty);
}

TEST(SessionRunner, ShowHitAreasOutlinesTheTitlesPlayButtonInAScreenshot) {
    const std::string stem = folder() + "/" + std::to_string(getpid());
    const std::string plain = stem + "-plain.png";
    const std::string outlined = stem + "-outlined.png";
    const std::string script = "wait 2.5\nscreenshot " + plain + "\n";
    ASSERT_EQ(sleuth("--headless --script -", script).status, 0);
    std::string shown = script;
    // Only the name of the picture changes, so the two sessions are alike but for the option.
    shown.replace(shown.find(plain), plain.size(), outlined);
    ASSERT_EQ(sleuth("--headless --show-hit-areas --script -", shown).status, 0);
    EXPECT_NE(readFile(plain), readFile(outlined)) << "--show-hit-areas drew nothing";
    // A picture that was never written reads as empty and would also differ from the plain one;
    // its size rules that out.
    EXPECT_GT(readFile(outlined).size(), 8u);
}

// Starts the program with standard output and error in files; the environment is this
// process's with `environment` put in.
pid_t start(const std::vector<std::string>& arguments, const std::string& output,
            const std::vector<std::pair<std::string, std::string>>& environment) {
    // The program is started without a shell between, so the returned number is its own and a
    // signal sent to it reaches the program directly. The parent returns here; all that follows
    // happens in the child.
    const pid_t child = fork();
    if (child != 0) return child;
    // Set after the fork, so the test process and the cases that follow keep their own
    // environment.
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    const int null = open("/dev/null", O_RDONLY);
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(null, 0);
    dup2(out, 1);
    // Standard output and error share one open file and so one write position: neither overwrites
    // what the other wrote.
    dup2(out, 2);
    // execv takes pointers to non-const characters but does not change the strings. They belong to
    // `arguments`, which outlives the call, and the list must end with a null pointer.
    std::vector<char*> argv{const_cast<char*>(SLEUTH_PROGRAM)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(SLEUTH_PROGRAM, argv.data());
    // Reached only when execv fails. _exit skips the destructors of static objects; a plain exit
    // would run them in the child and remove the suite's folder while the parent still uses it.
    _exit(127);
}

TEST(SessionRunner, AStopSignalEndsTheRunWithTheTraceWrittenWhole) {
    // Far longer than the test: only the signal ends it.
    std::string longScript;
    // Dumps at the very start produce enough trace for its first lines to reach the file early,
    // which is the sign the test waits for.
    for (int i = 0; i < 40; ++i) longScript += "dump\n";
    // A thousand waits of 86400 s of game time, each followed by a dump.
    for (int i = 0; i < 1000; ++i) longScript += "wait 86400\ndump\n";
    const std::string stem = folder() + "/" + std::to_string(getpid()) + "-signal";
    std::ofstream(stem + "-script.txt") << longScript;

    struct Case {
        const char* what;
        int signal;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"headless, SIGTERM", SIGTERM, {"--headless", "--script", stem + "-script.txt"}},
        {"headless, SIGINT", SIGINT, {"--headless", "--script", stem + "-script.txt"}},
        {"headless, SIGHUP", SIGHUP, {"--headless", "--script", stem + "-script.txt"}},
        // In a window, on SDL's drivers that need no screen, asked for by name.
        {"window, SIGTERM", SIGTERM, {"--store", stem + "-store.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string trace = stem + "-trace.txt";
        // The file from the case before would look like the first lines of this run, and the
        // signal could then come before the program is ready for it.
        std::filesystem::remove(trace);
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--trace", trace});
        const pid_t child =
            start(arguments, stem + "-output.txt", {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}});
        // fork returns -1 when it fails, and kill with -1 would signal every process the user may
        // signal, so the test must stop here.
        ASSERT_GT(child, 0);

        // The first trace lines reach the file once the run is under way, with the signals
        // caught. Waiting is bounded only so that a broken program fails the test instead of
        // hanging it.
        int raw = 0;
        // Set once waitpid has collected the child. After that its number must not be waited for
        // or signalled again, and both loops stop on it.
        bool ended = false;
        // At most 6000 rounds of 10 ms, so about 60 s.
        for (int i = 0; i < 6000 && !ended; ++i) {
            std::error_code failure;
            // For a missing file file_size sets the error and returns the largest possible value,
            // which is greater than 0, so the size alone would end the wait too early.
            if (std::filesystem::file_size(trace, failure) > 0 && !failure) break;
            // With WNOHANG waitpid returns 0 while the child still runs, and the child's number
            // once it has ended and been collected.
            ended = waitpid(child, &raw, WNOHANG) == child;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_FALSE(ended) << "it ended before the signal: " << readFile(stem + "-output.txt");
        kill(child, c.signal);
        for (int i = 0; i < 6000 && !ended; ++i) {
            ended = waitpid(child, &raw, WNOHANG) == child;
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // A child that ignores the signal is killed and collected before the test fails, so it
        // neither runs on nor stays behind as a zombie.
        if (!ended) {
            kill(child, SIGKILL);
            waitpid(child, &raw, 0);
            FAIL() << "the signal did not end the run";
        }
        // A signal that is not caught ends a process without an exit code. This tells such a death
        // from an orderly end with the code below.
        ASSERT_TRUE(WIFEXITED(raw)) << "killed by the signal instead of ending the run";
        // The shell's convention for a run ended by a signal: SIGTERM is 15 and gives 143, SIGINT
        // is 2 and gives 130, SIGHUP is 1 and gives 129.
        EXPECT_EQ(WEXITSTATUS(raw), 128 + c.signal) << readFile(stem + "-output.txt");

        const std::string written = readFile(trace);
        // Must stop the test when it fails, because back() on an empty string is undefined.
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written.back(), '\n') << "the last line is cut";
        for (const std::string& line : lines(written)) {
            // Fatal, so that one broken trace does not report thousands of lines. It also proves
            // that the line is not empty before its last character is read. A tree line can be
            // very long, hence the cut at 200.
            ASSERT_EQ(line.rfind("{\"t\": ", 0), 0u) << line.substr(0, 200);
            ASSERT_EQ(line.back(), '}') << line.substr(0, 200);
        }
    }
    for (const char* part : {"-script.txt", "-store.txt", "-trace.txt", "-output.txt"}) std::filesystem::remove(stem + part);
}

TEST(SessionRunner, WithoutADisplayAWindowRunSaysSoInsteadOfRunningUnseen) {
    // A console with a graphics device could show the window; this checks a machine without.
    if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "this machine has a graphics device";
    const std::string store = folder() + "/" + std::to_string(getpid()) + "-no-display-store.txt";
    // `timeout` ends a program that opened an invisible window after all. Started by a path
    // relative to its own folder (as scripts/play starts it), its hint still runs elsewhere.
    const std::filesystem::path program(SLEUTH_PROGRAM);
    const std::string command = "cd '" + program.parent_path().string() +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/nonexistent "
                                "timeout 60 ./'" + program.filename().string() + "' --store '" + store + "' 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string said;
    char block[512];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, pipe)) > 0;) said.append(block, got);
    const int raw = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1) << said;
    EXPECT_NE(said.find("sleuth: no display"), std::string::npos) << said;
    // Only the program's own lines: no library's complaint about the missing login session.
    for (const std::string& line : lines(said)) EXPECT_EQ(line.rfind("sleuth: ", 0), 0u) << line;

    // The hint works as it is written.
    const std::string lead = "without a window, play a session script headless: ";
    const std::size_t hint = said.find(lead);
    ASSERT_NE(hint, std::string::npos) << said;
    const std::string hinted = said.substr(hint + lead.size(), said.find('\n', hint) - hint - lead.size());
    const std::string tried = "cd '" + folder() + "' && " + hinted + " > /dev/null 2>&1";
    const int ran = std::system(tried.c_str());
    EXPECT_TRUE(WIFEXITED(ran) && WEXITSTATUS(ran) == 0) << hinted;
}

// Runs `command` through the shell with standard error joined to standard output.
Outcome shell(const std::string& command) {
    // Everything the command says is put in err, and out stays empty. If the pipe cannot be made,
    // the status keeps its -1.
    Outcome run;
    // In a line of several commands the redirection belongs to the last one, which is the program
    // itself in the calls below.
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char block[512];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, pipe)) > 0;) run.err.append(block, got);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// A fresh folder of this test's own.
std::string scratchFolder(const std::string& name) {
    // Tests that run side by side get different folders through the process number, even under the
    // same name.
    const std::string path = folder() + "/" + std::to_string(getpid()) + "-" + name;
    // A test may ask for the same name once for each of its cases, and files left by one case must
    // not be seen by the next.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

// After 2.1 s the Play button is at rest at 691, 221; 1.5 s more cover the delay after the tap and
// the change of screen.
const std::string kToCaseSelection = "wait 2.1\ntapd 691 221\nwait 1.5\n";

TEST(SessionRunner, RefusesATraceRecordingOrScreenshotOverTheStoreOrTheScriptBeforeRunning) {
    const std::string here = scratchFolder("outputs");
    const std::string store = here + "/store.txt";
    const std::string progress = "Level_Completed2=1\n";
    std::ofstream(store) << progress;
    // The link and the folder give the same file other spellings, so comparing the paths as text
    // would not find the clash.
    std::filesystem::create_symlink(store, here + "/link-to-store");
    std::filesystem::create_directory(here + "/sub");
    const std::string script = here + "/script.txt";
    const std::string scriptText = "frames 1\n";
    std::ofstream(script) << scriptText;
    struct Case {
        std::string arguments;
        std::string script;  // on standard input
        std::string message;
    };
    // The rows reach one file directly, through the link and through sub/.. . new.txt exists under
    // neither spelling yet, so two names for a file still to be made must be recognised as well.
    const Case cases[] = {
        {"--trace '" + store + "' --store '" + store + "'", "", "option --trace: \"" + store + "\" is the store file"},
        {"--trace '" + here + "/link-to-store' --store '" + store + "'", "", "is the store file"},
        {"--trace '" + here + "/sub/../store.txt' --store '" + here + "/link-to-store'", "", "is the store file"},
        {"--trace '" + here + "/new.txt' --store '" + here + "/sub/../new.txt'", "", "is the store file"},
        {"--store '" + store + "'", "screenshot " + here + "/link-to-store\n",
         "script line 1: screenshot \"" + here + "/link-to-store\" is the store file"},
        {"--trace '" + script + "' --script '" + here + "/sub/../script.txt'", "", "option --trace: \"" + script + "\" is the script"},
        {"--record '" + here + "/link-to-store' --store '" + store + "'", "", "option --record: \"" + here + "/link-to-store\" is the store file"},
        {"--record '" + script + "' --script '" + script + "'", "", "option --record: \"" + script + "\" is the script"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        // Rows that name no script file get theirs from standard input, which is how the
        // screenshot row hands over its command.
        const bool fromInput = c.arguments.find("--script") == std::string::npos;
        const Outcome run = sleuth("--headless " + c.arguments + (fromInput ? " --script -" : ""), c.script);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
        // Opening a file for writing empties it, so unchanged content shows that the refusal came
        // before any opening. The missing new.txt shows the same for a file not yet made.
        EXPECT_EQ(readFile(store), progress);
        EXPECT_EQ(readFile(script), scriptText);
        EXPECT_FALSE(std::filesystem::exists(here + "/new.txt"));
    }
    // Another file of the same name elsewhere is no reason to refuse.
    const Outcome fine = sleuth("--headless --script - --store '" + store + "' --trace '" + here + "/sub/store.txt'", "frames 1\n");
    EXPECT_EQ(fine.status, 0) << fine.err;
    std::filesystem::remove_all(here);
}

// The description the game shows when an object is found, spoilt in each way a file can be.
TEST(SessionRunner, AParticleDescriptionThatCannotBeReadIsReportedOnceAsPicturesAre) {
    // The built assets lie beside the program, wherever the build put it.
    const std::filesystem::path built = std::filesystem::path(SLEUTH_PROGRAM).parent_path() / "assets";
    const std::string whole = readFile((built / "right.plist").string());
    // Half of the description serves as the file cut short, so the original must have been found
    // and be of some length.
    ASSERT_GT(whole.size(), 100u);
    struct Case {
        const char* name;
        // Gets the path where the description would stand, with nothing there yet. Doing nothing
        // is therefore the missing file.
        std::function<void(const std::filesystem::path& file)> spoil;
        const char* said;
    };
    // The last row's function holds a reference to `whole`, which outlives the table.
    const Case cases[] = {
        {"missing", [](const std::filesystem::path&) {}, "the file is missing or cannot be read"},
        {"a folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
         "the file is missing or cannot be read"},
        {"empty", [](const std::filesystem::path& file) { std::ofstream{file}; }, "right.plist"},
        {"cut short", [&](const std::filesystem::path& file) { std::ofstream(file) << whole.substr(0, whole.size() / 2); },
         "right.plist"},
    };
    // Two objects found: the description is asked for twice.
    const std::string script = kToCaseSelection + "tapd 511 365\nwait 1.5\ntapd 792 639\nwait 0.5\ntapd 599 415\nwait 0.5\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string assets = scratchFolder("particle-assets");
        // Everything else is linked to the built assets, so the description is the only thing that
        // can give a message.
        for (const auto& entry : std::filesystem::directory_iterator(built)) {
            if (entry.path().filename() != "right.plist") {
                std::filesystem::create_symlink(entry.path(), assets / entry.path().filename());
            }
        }
        c.spoil(std::filesystem::path(assets) / "right.plist");
        const Outcome run = sleuth(kHeadless + " --assets '" + assets + "'", script);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> said = lines(run.err);
        // Two objects ask for the description, but one line is all that may be said. That also
        // shows that no picture was missing.
        ASSERT_EQ(said.size(), 1u) << run.err;
        EXPECT_EQ(said[0].rfind("sleuth: particles \"right.plist\"", 0), 0u) << said[0];
        EXPECT_NE(said[0].find(c.said), std::string::npos) << said[0];
        // In the trace the message is a JSON string, so its quotes have a backslash before them;
        // standard error has them plain.
        EXPECT_NE(run.out.find("\"ev\": \"log\", \"text\": \"particles \\\"right.plist\\\""), std::string::npos)
            << "the trace has it too";
        // Removes the links and not what they point to, so the built assets stay.
        std::filesystem::remove_all(assets);
    }
}

// Writes to regular files fail past `blocks` of 512 bytes, as on a full disk; the run's
// output comes back through a pipe, which no limit touches.
std::string onAFullDisk(int blocks, const std::string& arguments) {
    // A write past the limit raises SIGXFSZ, which would kill the program. The shell ignores it,
    // and an ignored signal stays ignored across exec, so the write fails with "File too large"
    // instead. exec puts the program in the shell's place, so its exit code is the one read.
    return "trap '' XFSZ; ulimit -f " + std::to_string(blocks) + "; exec '" + SLEUTH_PROGRAM + "' " + arguments;
}

TEST(SessionRunner, AScreenshotThatDoesNotFitLeavesNoPartOfItself) {
    const std::string here = scratchFolder("full-disk");
    // Written by the test process, which has no limit.
    std::ofstream(here + "/script.txt") << "wait 2.5\nscreenshot " + here + "/title.png\n";
    // A new picture, and one that is there already: it stays as it was.
    for (const bool there : {false, true}) {
        SCOPED_TRACE(there ? "over an older picture" : "a new picture");
        if (there) std::ofstream(here + "/title.png") << "older";
        // 16 blocks of 512 bytes are 8192 bytes, less than the screenshot needs, so writing starts
        // and then fails on the way.
        const Outcome run = shell(onAFullDisk(16, "--headless --script '" + here + "/script.txt'"));
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find("screenshot \"" + here + "/title.png\" was not written: File too large"), std::string::npos)
            << run.err;
        // The whole folder is compared and not only the picture's name, so a partly written file
        // under a temporary name would be found too.
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(here)) names.insert(entry.path().filename().string());
        const std::set<std::string> expected =
            there ? std::set<std::string>{"script.txt", "title.png"} : std::set<std::string>{"script.txt"};
        EXPECT_EQ(names, expected);
        if (there) {
            EXPECT_EQ(readFile(here + "/title.png"), "older");
        }
    }
    std::filesystem::remove_all(here);
}

TEST(SessionRunner, ProgressThatCannotBeWrittenFailsTheRunAndSaysSo) {
    const std::string here = scratchFolder("store-full");
    std::ofstream(here + "/script.txt") << kToCaseSelection;
    std::ofstream(here + "/store.txt") << "get_Hints=3\n";
    // With a limit of 0 not one byte can be written to a regular file, so the store fails however
    // small it is.
    const Outcome run =
        shell(onAFullDisk(0, "--headless --store '" + here + "/store.txt' --script '" + here + "/script.txt'"));
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("sleuth: store " + here + "/store.txt not written at the exit"), std::string::npos) << run.err;
    // The failed write must leave the earlier progress whole, not an empty or shortened file.
    EXPECT_EQ(readFile(here + "/store.txt"), "get_Hints=3\n");
    std::filesystem::remove_all(here);
}

TEST(SessionRunner, WithoutAHomeOnlyTheProgramSpeaksAndSaysWhereProgressIsKept) {
    const std::string here = scratchFolder("no-home");
    // Back on the title ends the application, so the run in the window ends by itself.
    std::ofstream(here + "/script.txt") << "wait 0.5\nback\n";
    // In a window on SDL's dummy driver, with every sound driver SDL tries.
    const Outcome run = shell("cd '" + here + "' && env -u XDG_DATA_HOME -u XDG_RUNTIME_DIR -u SDL_AUDIODRIVER HOME= "
                              "SDL_VIDEODRIVER=dummy '" + SLEUTH_PROGRAM + "' --script script.txt");
    EXPECT_EQ(run.status, 0) << run.err;
    // A line without this beginning would come from a library, such as a sound driver that finds
    // no device.
    for (const std::string& line : lines(run.err)) EXPECT_EQ(line.rfind("sleuth: ", 0), 0u) << line;
    // canonical resolves links in the path of the temporary folder, because the program names the
    // real folder it was started in.
    const std::string where = "progress is kept in " + std::filesystem::canonical(here).string() + "/sleuth-store.txt";
    EXPECT_NE(run.err.find(where), std::string::npos) << run.err;
    // The first and the last place found are the same only when the text occurs once; the check
    // above has ruled out that it is not there.
    EXPECT_EQ(run.err.find(where), run.err.rfind(where)) << "said more than once";
    std::filesystem::remove_all(here);
}

// A store path that names no file to read (a FIFO, a device, a folder, a loop of links) is
// answered as at any start, when the session is recorded too: the store's own loader refuses
// it without reading, and the recording's header says the store was empty. `timeout` only
// turns a hang into a failure.
TEST(SessionRunner, ARecordedSessionStartsOnAStoreThatIsNoFileAsAnyOtherDoes) {
    const std::string here = scratchFolder("special-stores");
    std::ofstream(here + "/one.txt") << "frames 1\n";
    ASSERT_EQ(mkfifo((here + "/fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(here + "/folder");
    std::filesystem::create_symlink(here + "/loop-b", here + "/loop-a");
    std::filesystem::create_symlink(here + "/loop-a", here + "/loop-b");
    struct Case {
        std::string store;
        std::string said;  // of the store, on standard error
    };
    const Case cases[] = {
        {here + "/fifo", "is a FIFO, not a regular file"},
        {"/dev/zero", "is a character device, not a regular file"},
        {"/dev/null", ""},  // keeps nothing, as asked, and says nothing
        {here + "/folder", "is a folder, not a regular file"},
        {here + "/loop-a", "cannot be read: Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        const std::string run = "timeout 60 '" + std::string(SLEUTH_PROGRAM) + "' --headless --script '" + here +
                                "/one.txt' --store '" + c.store + "'";
        const Outcome plain = shell(run);
        std::filesystem::remove(here + "/rec.txt");
        const Outcome recorded = shell(run + " --record '" + here + "/rec.txt'");
        EXPECT_EQ(recorded.status, 0) << recorded.err;
        EXPECT_EQ(recorded.status, plain.status);
        EXPECT_EQ(recorded.err, plain.err);
        if (c.said.empty()) {
            EXPECT_EQ(recorded.err, "");
        } else {
            EXPECT_NE(recorded.err.find("sleuth: store " + c.store + " " + c.said), std::string::npos) << recorded.err;
        }
        const std::string recording = readFile(here + "/rec.txt");
        EXPECT_NE(recording.find("\n# store: empty\nframes 1\n"), std::string::npos) << recording;
    }
    std::filesystem::remove_all(here);
}

// No output is written over an input or over another output, whatever names the file: a path,
// a link, or `-` for a standard stream that is that file (`1<>`, `>>`). Only a file that keeps
// what is written counts as an input to spare, and the null device may be named by them all.
TEST(SessionRunner, OutputsNeverWriteOverEachOtherOrTheInputs) {
    const std::string here = scratchFolder("outputs-apart");
    const std::string progress = "Level_Completed2=1\n";
    const std::string played = "frames 1\n";
    const std::string program = "'" + std::string(SLEUTH_PROGRAM) + "' --headless ";
    struct Case {
        std::string command;  // run in `here`
        std::string message;  // empty: it runs
    };
    const Case cases[] = {
        {"--script s.txt --trace x.txt --record x.txt",
         "option --record: \"x.txt\" is the trace file (\"x.txt\"), which the recording would overwrite"},
        {"--script shot-x.txt --record x.txt",
         "script line 2: screenshot \"x.txt\" is the recording file (\"x.txt\"), which the picture would overwrite"},
        {"--script shot-x.txt --trace x.txt", "script line 2: screenshot \"x.txt\" is the trace file"},
        {"--script s.txt --store store.txt --trace - 1<>store.txt",
         "option --trace: standard output is the store file (\"store.txt\"), which the trace would overwrite"},
        {"--script s.txt --store store.txt --record - >>store.txt",
         "option --record: standard output is the store file (\"store.txt\")"},
        {"--script s.txt --trace - 1<>s.txt", "option --trace: standard output is the script (\"s.txt\")"},
        {"--script - --record - <s.txt 1<>s.txt", "option --record: standard output is the script (standard input)"},
        {"--script s.txt --trace - --record - >out.txt",
         "option --record: standard output is the trace file (standard output)"},
        {"--script s.txt --store s.txt", "option --store: \"s.txt\" is the script (\"s.txt\"), which the store would overwrite"},
        {"--script s.txt --store store.txt --trace ./sub/../link-to-store --record store.txt",
         "option --trace: \"./sub/../link-to-store\" is the store file"},
        // The null device keeps nothing and may be named by any of them.
        {"--script s.txt --store /dev/null --trace /dev/null --record /dev/null", ""},
        {"--script /dev/null --trace /dev/null", ""},
        {"--script shot-null.txt --store /dev/null --trace /dev/null", ""},
        {"--script - --trace - --store /dev/null </dev/null >/dev/null", ""},
        // As the store it keeps nothing, as asked, also of a session that sets values.
        {"--script selection.txt --store /dev/null", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        std::filesystem::remove_all(here);
        std::filesystem::create_directories(here + "/sub");
        std::ofstream(here + "/store.txt") << progress;
        std::ofstream(here + "/s.txt") << played;
        std::ofstream(here + "/shot-x.txt") << "frames 1\nscreenshot x.txt\n";
        std::ofstream(here + "/shot-null.txt") << "frames 1\nscreenshot /dev/null\n";
        std::ofstream(here + "/selection.txt") << kToCaseSelection;
        std::filesystem::create_symlink("store.txt", here + "/link-to-store");
        // Standard error to the test, whatever the case does with standard output.
        const Outcome run = shell("cd '" + here + "' && { " + program + c.command + "; }");
        if (c.message.empty()) {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_EQ(run.status, 2);
            EXPECT_NE(run.err.find("sleuth: " + c.message), std::string::npos) << run.err;
            EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
            EXPECT_FALSE(std::filesystem::exists(here + "/x.txt")) << "written: " << readFile(here + "/x.txt");
        }
        EXPECT_EQ(readFile(here + "/store.txt"), progress);
        EXPECT_EQ(readFile(here + "/s.txt"), played);
        EXPECT_FALSE(std::filesystem::exists(here + "/s.txt.bad"));
    }
    std::filesystem::remove_all(here);
}

// The trace and the recording into a FIFO or a pipe: written while a program reads it, and
// refused at once in plain words when none does, instead of waiting for a reader for ever.
TEST(SessionRunner, AFifoOrPipeOutputIsWrittenWhenReadAndRefusedWhenNot) {
    const std::string here = scratchFolder("fifo-outputs");
    std::ofstream(here + "/s.txt") << "frames 1\n";
    ASSERT_EQ(mkfifo((here + "/fifo").c_str(), 0600), 0);
    const std::string program = "timeout 60 '" + std::string(SLEUTH_PROGRAM) + "' --headless --script s.txt ";
    struct Case {
        const char* option;
        const char* line;  // the reader gets it
    };
    for (const Case& c : {Case{"--trace", "\"ev\": \"scene\""}, Case{"--record", "# store: empty\nframes 1\n"}}) {
        SCOPED_TRACE(c.option);
        std::filesystem::remove(here + "/got.txt");
        // The shell's own writer waits until the reader has the FIFO open, and holds it open
        // until the program is done with it.
        const Outcome read = shell("cd '" + here + "' && bash -c 'cat fifo > got.txt & exec 3>fifo; " + program +
                                   c.option + " fifo; status=$?; exec 3>&-; wait; exit $status'");
        EXPECT_EQ(read.status, 0) << read.err;
        EXPECT_NE(readFile(here + "/got.txt").find(c.line), std::string::npos) << readFile(here + "/got.txt");

        std::filesystem::remove(here + "/got.txt");
        const Outcome piped =
            shell("cd '" + here + "' && bash -c '" + program + c.option + " >(cat > got.txt); status=$?; wait $!; exit $status'");
        EXPECT_EQ(piped.status, 0) << piped.err;
        EXPECT_NE(readFile(here + "/got.txt").find(c.line), std::string::npos) << readFile(here + "/got.txt");

        const Outcome unread = shell("cd '" + here + "' && " + program + c.option + " fifo");
        EXPECT_EQ(unread.status, 2) << unread.err;
        const std::string what = std::string(c.option) == "--trace" ? "trace" : "recording";
        EXPECT_EQ(unread.err, "sleuth: the " + what + " file \"fifo\" is a FIFO or pipe that no program reads: start "
                                                      "its reader first\n");
    }
    std::filesystem::remove_all(here);
}

// A recording reaches its file line by line as the session plays, so that a run that is
// killed (or stuck, and then killed) leaves every line it played, whole, and plays again.
TEST(SessionRunner, AKilledRunLeavesItsRecordingUpToWhereItWas) {
    const std::string here = scratchFolder("killed-recording");
    std::string script = "wait 0.5\n";
    for (int i = 1; i <= 40; ++i) script += "tap " + std::to_string(10 * i) + " 300\n";
    for (int i = 0; i < 1000; ++i) script += "wait 86400\n";
    std::ofstream(here + "/script.txt") << script;
    const std::string lastTap = "\nup 400 300 1\n";
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"headless", {"--headless"}},
        // In a window, on SDL's drivers that need no screen, asked for by name.
        {"window", {"--store", here + "/store.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string recording = here + "/recording.txt";
        std::filesystem::remove(recording);
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--script", here + "/script.txt", "--record", recording});
        const pid_t child =
            start(arguments, here + "/output.txt", {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}});
        ASSERT_GT(child, 0);
        // Until the last tap is in the file; bounded only so that a broken program fails the
        // test instead of hanging it.
        int raw = 0;
        bool ended = false;
        for (int i = 0; i < 6000 && !ended && readFile(recording).find(lastTap) == std::string::npos; ++i) {
            ended = waitpid(child, &raw, WNOHANG) == child;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!ended) {
            kill(child, SIGKILL);
            waitpid(child, &raw, 0);
        }
        ASSERT_FALSE(ended) << "it ended before it was killed: " << readFile(here + "/output.txt");
        const std::string written = readFile(recording);
        ASSERT_NE(written.find(lastTap), std::string::npos) << "the taps did not reach the file: " << written;
        EXPECT_EQ(written.back(), '\n') << "the last line is cut";
        for (int i = 1; i <= 40; ++i) {
            const std::string tap = "down " + std::to_string(10 * i) + " 300 1\nup " + std::to_string(10 * i) + " 300 1\n";
            EXPECT_NE(written.find(tap), std::string::npos) << tap;
        }
        const Outcome replay = sleuth("--headless --script '" + recording + "' --trace -", "");
        EXPECT_EQ(replay.status, 0) << replay.err;
        // The game's y runs upwards.
        EXPECT_NE(replay.out.find("x==>400.000000,y==>468.000000"), std::string::npos) << "the last tap plays";
    }
    std::filesystem::remove_all(here);
}

}  // namespace
