// The texture cache both drawing backends keep, on hooks that only count: what is made
// once, what is let go and when, what is reported, and the bytes alive.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/backends/shared/TextureCache.h"

namespace engine {
namespace {

using Cache = TextureCache<int>;

// Hooks that hand out numbered textures and write down what they were asked.
struct Backend {
    // Numbering starts at 1 because handle 0 stands for no texture, as the empty text below
    // expects.
    int next = 1;
    std::map<int, std::string> alive;  // texture -> what it shows
    // Grows with each texture made and never shrinks, so a remake after a release shows up here,
    // while `alive` follows what is currently held.
    std::vector<std::string> made;
    std::vector<std::string> log;

    // The hooks capture `this`, so a Backend must stay where it was built; a copy's hooks would
    // write into the original. The cache is declared last and so is destroyed first, while the
    // containers its hooks use still exist.
    Cache cache{{[this](const std::string& file, std::string& problem) -> Cache::Texture {
                     if (file.rfind("missing", 0) == 0) {
                         // The cache puts this text into its report, after the quoted file name.
                         // Returning before make() keeps failed loads out of `made`.
                         problem = "is missing";
                         return {};
                     }
                     return {make(file), 10, 20, false};
                 },
                 [this](const std::string& text, const std::string& font, int pixels, Color3) -> Cache::Texture {
                     // The colour is left out of the name, so a white and a red text of the same
                     // words are told apart by handle, not by `made`.
                     return {make(text + "/" + font + "/" + std::to_string(pixels)), 4, 2, false};
                 },
                 [this](int width, int height, const std::uint8_t* rgba) {
                     EXPECT_EQ(rgba[0], 60) << "a dark frame";
                     return make("placeholder " + std::to_string(width) + "x" + std::to_string(height));
                 },
                 [this](int texture) {
                     // erase() returns how many entries it removed, so a second destroy of the
                     // same handle, or one for a handle never made, gives 0 and fails the test.
                     EXPECT_EQ(alive.erase(texture), 1u) << "destroyed once, and only what was made";
                 },
                 [this](const std::string& line) { log.push_back(line); },
                 [this](const std::string& text, const std::string& font, int pixels, Color3, float scale) -> Cache::Texture {
                     // The pixel size stays the unscaled one and the scale is passed beside it. At
                     // scale 2 the name ends in "x2.0" and the texture is 8 x 4 instead of 4 x 2.
                     return {make(text + "/" + font + "/" + std::to_string(pixels) + " x" + std::to_string(scale).substr(0, 3)),
                             static_cast<int>(4 * scale), static_cast<int>(2 * scale), false};
                 }}};

    int make(const std::string& what) {
        made.push_back(what);
        alive[next] = what;
        return next++;
    }
};

TEST(TextureCache, APictureIsMadeOncePerFileUntilReleased) {
    Backend backend;
    Cache& cache = backend.cache;
    const int first = cache.picture("a.png").handle;
    EXPECT_EQ(cache.picture("a.png").handle, first);
    cache.picture("b.png");
    EXPECT_EQ(backend.made, (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_EQ(cache.liveBytes(), 2u * 10 * 20 * kTextureBytesPerPixel);

    // The argument lists what to keep; a.png is not in it and is destroyed. Live bytes fall from
    // 400 pixels' worth to 200, while the peak keeps the 400.
    cache.releasePicturesExcept({"b.png"});
    EXPECT_EQ(backend.alive.size(), 1u);
    EXPECT_EQ(cache.liveBytes(), 10u * 20 * kTextureBytesPerPixel);
    EXPECT_EQ(cache.peakBytes(), 2u * 10 * 20 * kTextureBytesPerPixel);
    cache.picture("a.png");
    EXPECT_EQ(backend.made.back(), "a.png") << "a released picture is made again when drawn";

    cache.destroyAll();
    EXPECT_TRUE(backend.alive.empty());
    EXPECT_EQ(cache.liveBytes(), 0u);
}

TEST(TextureCache, MissingPicturesShareOnePlaceholderAndAreReportedOnceEach) {
    Backend backend;
    Cache& cache = backend.cache;
    // Held by value so that later calls to the cache cannot change what is compared.
    const Cache::Texture one = cache.picture("missing-1.png");
    EXPECT_EQ(one.width, kPlaceholderSize);
    EXPECT_EQ(one.height, kPlaceholderSize);
    EXPECT_TRUE(one.opaque);
    EXPECT_EQ(cache.picture("missing-2.png").handle, one.handle);
    EXPECT_EQ(backend.made.size(), 1u) << "one placeholder for all";

    // Released, destroyed with the context, lost with it: still once each.
    cache.releasePicturesExcept({});
    EXPECT_EQ(backend.alive.size(), 1u) << "releasing pictures keeps the placeholder";
    // Which files were reported has to outlive the textures. Five requests for two files, with a
    // release, a destroy and a forget in between, still give two log lines, in the order the files
    // were first asked for.
    cache.picture("missing-1.png");
    cache.destroyAll();
    cache.picture("missing-1.png");
    cache.forgetAll();
    cache.picture("missing-2.png");
    EXPECT_EQ(backend.log, (std::vector<std::string>{"picture \"missing-1.png\" is missing; drawing a placeholder",
                                                     "picture \"missing-2.png\" is missing; drawing a placeholder"}));
}

TEST(TextureCache, TextsAreSharedByKeyAndTheLeastRecentlyDrawnGoFirst) {
    Backend backend;
    Cache& cache = backend.cache;
    const Color3 white{255, 255, 255};
    // 20.4 and 19.6 both round to 20 before the lookup, so they share one key; the hook receives
    // the rounded number.
    const int hello = cache.text("Hello", "Arial", 20.4f, white).handle;
    EXPECT_EQ(cache.text("Hello", "Arial", 19.6f, white).handle, hello) << "sizes round to whole pixels";
    const int red = cache.text("Hello", "Arial", 20, {255, 0, 0}).handle;
    EXPECT_NE(red, hello) << "another colour";
    EXPECT_EQ(cache.text("", "Arial", 20, white).handle, 0) << "an empty text draws nothing";

    // Each text is new, so the count rises by one a turn from the two Hellos until the cache is
    // full, with nothing evicted yet.
    for (std::size_t i = 0; cache.textCount() < kTextCacheSize; ++i) {
        cache.text("clock " + std::to_string(i), "Arial", 20, white);
    }
    // The white Hello was drawn before the red one, so without this call it would be the next to
    // go. Drawing it again leaves the red one as the oldest.
    cache.text("Hello", "Arial", 20, white);  // drawn again: now the most recent
    // Taken before the extra text, so that exactly one more texture proves the later Hello was
    // found and not rendered again.
    const std::size_t made = backend.made.size();
    cache.text("one more", "Arial", 20, white);
    EXPECT_EQ(cache.textCount(), kTextCacheSize);
    EXPECT_EQ(cache.text("Hello", "Arial", 20, white).handle, hello) << "the recent text stays";
    EXPECT_EQ(backend.made.size(), made + 1);
    // Equal to the count in the cache, so the evicted text's texture was really destroyed and not
    // just dropped from the list.
    EXPECT_EQ(backend.alive.size(), kTextCacheSize);
    EXPECT_EQ(backend.alive.count(red), 0u) << "the red Hello, drawn longest ago, went";
}

TEST(TextureCache, ATextShownEnlargedIsRenderedAtTheNextStepAsATextureOfItsOwn) {
    // Screen pixels per surface pixel, and the scale a text shown so is rendered at.
    const struct {
        double shown;
        float step;
    } steps[] = {{0.4, 1.0f},  {1.0, 1.0f}, {1.05, 1.0f}, {1.06, 1.5f}, {1.3, 1.5f}, {1.95, 2.0f}, {2.1, 2.0f},
                 {2.2, 3.0f},  {2.8, 3.0f}, {3.5, 4.0f},  {9.0, 4.0f}, {std::nan(""), 1.0f}};
    // A scale slightly over a step stays on it: 1.05 gives 1 and 2.1 gives 2, while 1.06 and 2.2
    // go up to 1.5 and 3. Below 1 the answer is 1, above 4 it is 4, and NaN gives 1. The steps are
    // exact as floats, so plain equality holds.
    for (const auto& c : steps) EXPECT_EQ(textRasterScale(c.shown), c.step) << "shown at " << c.shown;

    Backend backend;
    Cache& cache = backend.cache;
    const int plain = cache.text("01:58", "Arial", 20, {255, 0, 0}).handle;
    const int doubled = cache.text("01:58", "Arial", 20, {255, 0, 0}, 2.0f).handle;
    EXPECT_NE(plain, doubled);
    EXPECT_EQ(cache.text("01:58", "Arial", 20, {255, 0, 0}, 2.0f).handle, doubled) << "shared at its scale";
    // Scale 1 is the same key as no scale at all and goes through the plain text hook, which is
    // why no name ending in "x1.0" appears in `made`.
    EXPECT_EQ(cache.text("01:58", "Arial", 20, {255, 0, 0}, 1.0f).handle, plain);
    EXPECT_EQ(backend.made, (std::vector<std::string>{"01:58/Arial/20", "01:58/Arial/20 x2.0"}));
    // 8 pixels for the plain texture and 32 for the doubled one, 40 in all.
    EXPECT_EQ(cache.liveBytes(), (4u * 2 + 8u * 4) * kTextureBytesPerPixel) << "the scaled texture's own pixels";

    // A backend that renders texts only at their size draws every scale with that texture.
    Cache::Hooks hooks{nullptr, [&](const std::string&, const std::string&, int, Color3) -> Cache::Texture {
                           return {backend.make("plain"), 4, 2, false};
                       },
                       nullptr, [&](int texture) { backend.alive.erase(texture); }, nullptr};
    Cache unscaled(hooks);
    // The order in which the two arguments are evaluated is unspecified, but it does not matter:
    // whichever runs first makes the texture and the other finds it under the same key.
    EXPECT_EQ(unscaled.text("5", "Arial", 20, {0, 0, 0}, 3.0f).handle, unscaled.text("5", "Arial", 20, {0, 0, 0}).handle);
}

}  // namespace
}  // namespace engine
