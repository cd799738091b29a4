// Runs the real `sleuth` program headless and reads what it prints.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string folder() {
    static const std::string made = [] {
        std::string path = ::testing::TempDir() + "/sleuth_runner_test";
        std::filesystem::create_directories(path);
        return path;
    }();
    return made;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `arguments` are passed through the shell as they stand; the script goes in on stdin.
Outcome sleuth(const std::string& arguments, const std::string& script) {
    // CTest runs the tests of this file side by side, each in its own process.
    static int calls = 0;
    const std::string stem = folder() + "/" + std::to_string(getpid()) + "-" + std::to_string(++calls);
    const std::string in = stem + "-script.txt";
    const std::string out = stem + "-out.txt";
    const std::string err = stem + "-err.txt";
    std::ofstream(in, std::ios::binary) << script;
    const std::string command = std::string("'") + SLEUTH_PROGRAM + "' " + arguments + " < '" + in + "' > '" + out +
                                "' 2> '" + err + "'";
    Outcome run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readFile(out);
    run.err = readFile(err);
    return run;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) found.push_back(line);
    return found;
}

const std::string kHeadless = "--headless --assets '/nonexistent' --script - --trace -";

TEST(SessionRunner, AcceptsEveryCommandAndTracesWhatHappens) {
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
    EXPECT_EQ(count(R"("op": "end")"), 1);
    // Each touch end is logged: tap, up and tapd (the design point, mapped onto the window).
    EXPECT_EQ(count("x==>"), 3);
    EXPECT_EQ(count("x==>512.000000,y==>384.000000"), 1);
    // Every line is one JSON object with a time first.
    for (const std::string& line : trace) EXPECT_EQ(line.rfind("{\"t\": ", 0), 0u) << line;
    // 0.5 s and 3 frames at 60 a second: the dump is stamped 0.55 s.
    EXPECT_NE(run.out.find(R"({"t": 0.5500, "ev": "tree")"), std::string::npos);
    const std::string png = readFile(shot);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
}

TEST(SessionRunner, RejectsABadLineWithItsNumberBeforeRunningAnything) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\nfly 1 2\n", "script line 2: unknown command \"fly\""},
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
    };
    for (const Case& c : cases) {
        const Outcome run = sleuth(c.arguments, "wait 0.1\n");
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << c.arguments << " gave: " << run.err;
    }
}

}  // namespace
