/*
 * Builds PNG headers byte by byte in memory and compares what checkPictureHeader says about them
 * with the expected verdict, log text and size. The first test runs a table of cases against the
 * default limits. The second passes its own limits, either lowered through tighterSides or set by
 * hand, to show how the side limits and the pixel budget act together. No pixel data is ever
 * supplied, so a claim of 30000 x 30000 costs only a few bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/picture/PictureHeader.h"

namespace engine {
namespace {

// A PNG file's signature and IHDR chunk up to its height; `ihdrLength` is what the chunk
// says of its own length.
std::string pngHeader(std::uint32_t width, std::uint32_t height, std::uint32_t ihdrLength = 13) {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    auto word = [&bytes](std::uint32_t value) {
        // PNG stores numbers with the high byte first: 1024 is 0x00000400 and becomes 00 00 04 00.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
    };
    // The length word starts at offset 8, the chunk name at 12, the width at 16 and the height at
    // 20, which makes 24 bytes in all. The tests below patch bytes by these offsets.
    word(ihdrLength);
    bytes += "IHDR";
    word(width);
    word(height);
    return bytes;
}

using Verdict = PictureHeaderCheck::Verdict;

TEST(PictureHeader, SizesAPngFromItsHeaderAndRefusesWhatIsOverTheLimits) {
    struct Case {
        const char* what;
        std::string bytes;
        Verdict verdict;
        std::string problem;  // a part of the log text; empty: none
    };
    std::string wrongSignature = pngHeader(10, 10);
    wrongSignature[1] = 'Q';
    std::string wrongChunk = pngHeader(10, 10);
    // Offset 12 is the first letter of the chunk name, so the name differs from IHDR only in case.
    wrongChunk[12] = 'i';
    // The cases sit on both sides of each limit. 4096 x 4096 is exactly 16777216 pixels, so it
    // reaches both side limits and the pixel budget at once. With both sides 0x7fffffff, a product
    // kept in 32 bits would wrap to 1, so a pixel count that narrow could not refuse it.
    const std::vector<Case> cases = {
        {"a full-screen background", pngHeader(1024, 768), Verdict::Fits, ""},
        {"the rest of the file is ignored", pngHeader(5, 7) + std::string(100, '\0'), Verdict::Fits, ""},
        {"exactly the largest", pngHeader(4096, 4096), Verdict::Fits, ""},
        {"one column too wide", pngHeader(4097, 1), Verdict::TooLarge, "is 4097 x 1 pixels, larger than we load"},
        {"one row too high", pngHeader(1, 4097), Verdict::TooLarge, "is 1 x 4097 pixels"},
        {"a few bytes that claim 30000 x 30000", pngHeader(30000, 30000), Verdict::TooLarge,
         "is 30000 x 30000 pixels, larger than we load (at most 4096 wide, 4096 high and 16777216 pixels)"},
        {"the largest size PNG allows", pngHeader(0x7fffffff, 0x7fffffff), Verdict::TooLarge, "is 2147483647 x"},
        {"no width", pngHeader(0, 10), Verdict::NotPng, "its header gives a size of 0 x 10 pixels"},
        {"a height PNG does not allow", pngHeader(10, 0x80000000u), Verdict::NotPng, "10 x 2147483648"},
        {"an IHDR of the wrong length", pngHeader(10, 10, 12), Verdict::NotPng, "is not a PNG file"},
        {"another first chunk", wrongChunk, Verdict::NotPng, "is not a PNG file"},
        {"no PNG signature", wrongSignature, Verdict::NotPng, "is not a PNG file"},
        {"cut off before the height ends", pngHeader(10, 10).substr(0, kPictureHeaderBytes - 1), Verdict::NotPng,
         "is not a PNG file"},
        {"empty", "", Verdict::NotPng, "is not a PNG file"},
        {"a bitmap", "BM" + std::string(60, '\0'), Verdict::NotPng, "is not a PNG file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PictureHeaderCheck check = checkPictureHeader(c.bytes);
        EXPECT_EQ(check.verdict, c.verdict);
        EXPECT_EQ(check.fits(), c.verdict == Verdict::Fits);
        // Searching for an empty string succeeds in any text, so a case without a problem has to
        // be compared for equality instead.
        if (c.problem.empty()) {
            EXPECT_EQ(check.problem, "");
        } else {
            EXPECT_NE(check.problem.find(c.problem), std::string::npos) << check.problem;
        }
    }
    // The table checks no sizes; unequal sides here would reveal width and height being swapped.
    const PictureHeaderCheck background = checkPictureHeader(pngHeader(1024, 768));
    EXPECT_EQ(background.size.width, 1024u);
    EXPECT_EQ(background.size.height, 768u);
}

TEST(PictureHeader, ARendererThatHoldsLessLowersTheSidesAndThePixelBudgetStillHolds) {
    // A renderer that gives no limit (0, as SDL's software renderer does) keeps ours.
    const PictureLimits unlimited = PictureLimits{}.tighterSides(0, 0);
    EXPECT_EQ(unlimited.largestWidth, PictureLimits::kLargestSide);
    EXPECT_EQ(unlimited.largestHeight, PictureLimits::kLargestSide);
    // One that holds more does not raise them.
    const PictureLimits roomy = PictureLimits{}.tighterSides(16384, 16384);
    EXPECT_EQ(roomy.largestWidth, PictureLimits::kLargestSide);
    EXPECT_TRUE(checkPictureHeader(pngHeader(4097, 1), roomy).verdict == Verdict::TooLarge);

    // Different limits per side show that each is applied to its own dimension: one more column or
    // one more row is enough to be refused.
    const PictureLimits small = PictureLimits{}.tighterSides(2048, 1024);
    EXPECT_TRUE(checkPictureHeader(pngHeader(2048, 1024), small).fits());
    EXPECT_FALSE(checkPictureHeader(pngHeader(2049, 1024), small).fits());
    EXPECT_FALSE(checkPictureHeader(pngHeader(2048, 1025), small).fits());

    // Sides this generous leave the pixel budget to decide: 16384 x 1024 is exactly 16777216 and
    // fits, while one more row gives 16793600.
    PictureLimits wideSides;
    wideSides.largestWidth = 100000;
    wideSides.largestHeight = 100000;
    EXPECT_TRUE(checkPictureHeader(pngHeader(16384, 1024), wideSides).fits());
    const PictureHeaderCheck overBudget = checkPictureHeader(pngHeader(16384, 1025), wideSides);
    EXPECT_EQ(overBudget.verdict, Verdict::TooLarge);
    EXPECT_NE(overBudget.problem.find("16777216 pixels"), std::string::npos) << overBudget.problem;
}

}  // namespace
}  // namespace engine
