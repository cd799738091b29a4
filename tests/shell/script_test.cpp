// The session script's reader, on its own: what it takes, and what its refusals say.

#include <gtest/gtest.h>

#include <string>

#include "Script.h"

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

}  // namespace
