/*
 * Tests the reading of particle descriptions and the running of the effects they describe.
 * Descriptions are property lists built from text in each test; parsing turns one into values, an
 * error or a notice about clamped values. An effect reads its file from the test platform and
 * moves on when the director updates with a given frame length. Births, paths and deaths are
 * therefore checked against times worked out by hand, and log records show what an effect
 * reported. The random source is seeded where whole sets of particles are compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "tests/support/TestPlatform.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleDescription.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;
const char* const kTexture = "spark.png";
const Size kTextureSize{8.0f, 6.0f};

// Wraps key and value pairs in the outer elements a description needs. Entries go in unchanged, so
// a test can pass broken ones to get a file with a fault inside a sound frame.
std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<plist version=\"1.0\">\n<dict>\n" +
           entries + "\n</dict>\n</plist>\n";
}

// The texture is the one required key, so nearly every description starts with this. It must stay
// above kScatteredEntries, which is built from it when the program starts.
const std::string kTextureEntry = "<key>texture</key><string>spark.png</string>";

// Everything randomised, with gravity, so that any slip in timing or in the order of the
// random draws shows in the particles.
const std::string kScatteredEntries = kTextureEntry +
                                      "<key>maxParticles</key><integer>200</integer>"
                                      "<key>duration</key><real>1.0</real>"
                                      "<key>emissionRate</key><real>40</real>"
                                      "<key>lifetime</key><real>3</real>"
                                      "<key>lifetimeVariance</key><real>0.5</real>"
                                      "<key>angleVariance</key><real>45</real>"
                                      "<key>speedVariance</key><real>30</real>"
                                      "<key>gravityX</key><real>5</real>"
                                      "<key>gravityY</key><real>-50</real>"
                                      "<key>positionVarianceX</key><real>10</real>"
                                      "<key>positionVarianceY</key><real>4</real>"
                                      "<key>startSize</key><real>12</real>"
                                      "<key>startSizeVariance</key><real>3</real>"
                                      "<key>endSize</key><real>2</real>"
                                      "<key>endSpin</key><real>180</real>"
                                      "<key>endSpinVariance</key><real>90</real>"
                                      "<key>startColorVariance</key><array><real>0.2</real><real>0.2</real>"
                                      "<real>0.2</real><real>0</real></array>";

// Rounded, not cut off: a quotient such as 1.05 / (1 / 60) may come out just below 63, and cutting
// would lose a frame. 0.45 s gives 27 frames and 1.5 s gives 90.
std::vector<double> evenFrames(double seconds, double frame = kFrame) {
    return std::vector<double>(static_cast<std::size_t>(std::lround(seconds / frame)), frame);
}

// A world of its own for each run, so that two runs can be compared.
std::vector<Particle> runEffect(const std::string& description, std::uint64_t seed, const std::vector<double>& frames) {
    testing::EngineWorld world;
    // Seeded before the effect exists, so every random draw it makes comes from the given seed.
    world.director.random().seed(seed);
    world.platform.setPictureSize(kTexture, kTextureSize);
    world.platform.addAsset("effect.plist", description);
    Scene* scene = Scene::create();
    world.director.runWithScene(scene);
    ParticleSystem* effect = ParticleSystem::create("effect.plist");
    scene->addChild(effect);
    // The frame lengths go to the director as they are, so the caller decides how the time is cut.
    for (double dt : frames) world.director.update(dt);
    // Returned by value: the world, and the effect with it, is gone when the function ends.
    return effect->particles();
}

void expectSameParticles(const std::vector<Particle>& a, const std::vector<Particle>& b, float tolerance) {
    // Stops before the loop could index past the shorter list. ASSERT leaves this helper only, and
    // the calling test goes on.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("particle " + std::to_string(i));
        // A tolerance of 0 demands equal values, which the tests of repeated runs and of a paused
        // director rely on.
        EXPECT_NEAR(a[i].position.x, b[i].position.x, tolerance);
        EXPECT_NEAR(a[i].position.y, b[i].position.y, tolerance);
        EXPECT_NEAR(a[i].velocity.y, b[i].velocity.y, tolerance);
        EXPECT_NEAR(a[i].size, b[i].size, tolerance);
        EXPECT_NEAR(a[i].rotation, b[i].rotation, tolerance);
        EXPECT_NEAR(a[i].color.r, b[i].color.r, tolerance);
        EXPECT_NEAR(a[i].age, b[i].age, tolerance);
        EXPECT_NEAR(a[i].lifetime, b[i].lifetime, tolerance);
    }
}

class ParticlesTest : public testing::EngineTest {
protected:
    // The scene is running before any effect is added, so effects start to live as soon as
    // addEffect puts them in.
    void SetUp() override {
        platform.setPictureSize(kTexture, kTextureSize);
        scene = Scene::create();
        director.runWithScene(scene);
    }

    // The file is registered before the effect that reads it is created. The scene holds the
    // effect, so the returned pointer is good while the effect stays in the scene.
    ParticleSystem* addEffect(const std::string& file, const std::string& description) {
        platform.addAsset(file, description);
        ParticleSystem* effect = ParticleSystem::create(file);
        scene->addChild(effect);
        return effect;
    }

    // Advances in even frames of a sixtieth of a second. Tests add up their calls: run(0.45) and
    // then run(1.05) end at 1.5 s.
    void run(double seconds) {
        for (double dt : evenFrames(seconds)) director.update(dt);
    }

    // Log records since the platform's records were last cleared.
    std::size_t logLines() const { return platform.recordsOf("log").size(); }

    Scene* scene = nullptr;
};

}  // namespace

TEST(ParticleDescriptionTest, ReadsGivenValuesAndKeepsDefaultsForTheRest) {
    // Mixes the forms a number may take: integers where a fraction is allowed, and blanks around
    // the text of a real. The values differ from one another, so a value stored in the wrong field
    // would show.
    const ParticleDescriptionResult read = parseParticleDescription(
        "given.plist", plist(kTextureEntry +
                             "<key>maxParticles</key><integer>20</integer>"
                             "<key>duration</key><integer>-1</integer>"
                             "<key>lifetime</key><real>0.5</real>"
                             "<key>angle</key><real> 45.5 </real>"
                             "<key>gravityY</key><real>-9.75</real>"
                             "<key>endSize</key><real>3</real>"
                             "<key>startColor</key><array><real>1</real><real>0.5</real><integer>0</integer>"
                             "<real>0.25</real></array>"
                             "<key>additive</key><true/>"));
    ASSERT_TRUE(read.ok) << read.error;
    const ParticleDescription& d = read.description;
    EXPECT_EQ(d.texture, "spark.png");
    EXPECT_EQ(d.maxParticles, 20);
    // The -1 of the file is the same value as kForever, so it needs no translation.
    EXPECT_EQ(d.duration, ParticleDescription::kForever);
    EXPECT_FLOAT_EQ(d.lifetime, 0.5f);
    EXPECT_FLOAT_EQ(d.angle, 45.5f);
    EXPECT_FLOAT_EQ(d.gravityY, -9.75f);
    EXPECT_FLOAT_EQ(d.endSize, 3.0f);
    EXPECT_FLOAT_EQ(d.startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(d.startColor.b, 0.0f);
    EXPECT_FLOAT_EQ(d.startColor.a, 0.25f);
    EXPECT_TRUE(d.additive);

    // Left out: the rate that keeps the effect just full, and the documented defaults.
    EXPECT_FLOAT_EQ(d.emissionRate, 40.0f);
    const ParticleDescription defaults;
    EXPECT_FLOAT_EQ(d.speed, defaults.speed);
    // Left out, the size is a marker and not a width. The parser does not know the picture; the
    // effect fills in the real width later.
    EXPECT_FLOAT_EQ(d.startSize, ParticleDescription::kTextureWidth);
    EXPECT_FLOAT_EQ(d.endColor.a, defaults.endColor.a);

    const ParticleDescriptionResult minimal = parseParticleDescription("minimal.plist", plist(kTextureEntry));
    ASSERT_TRUE(minimal.ok) << minimal.error;
    EXPECT_EQ(minimal.description.maxParticles, ParticleDescription::kDefaultMaxParticles);
    EXPECT_FLOAT_EQ(minimal.description.duration, 0.5f);
    // With both values left out, the same quotient is formed from the two defaults.
    EXPECT_FLOAT_EQ(minimal.description.emissionRate,
                    ParticleDescription::kDefaultMaxParticles / ParticleDescription::kDefaultLifetime);
    EXPECT_FALSE(minimal.description.additive);

    // A rate that is given is taken as it stands and not replaced by the derived one.
    const ParticleDescriptionResult rated = parseParticleDescription(
        "rated.plist", plist(kTextureEntry + "<key>emissionRate</key><integer>7</integer>"));
    ASSERT_TRUE(rated.ok) << rated.error;
    EXPECT_FLOAT_EQ(rated.description.emissionRate, 7.0f);
}

// A fault makes the whole description fail. This differs from a value that is merely too large or
// too small, which is clamped and reported in a notice.
TEST(ParticleDescriptionTest, EachFaultGivesOneMessageNamingTheFileAndTheFault) {
    struct Case {
        const char* fault;
        std::string bytes;
        // Only a part of the message has to match, so the parser may add details such as a line
        // number after it.
        std::string message;  // after the file's name
    };
    // One fault in each text, so the message cannot be about something else. The lifetime of 0 is
    // refused here, while a tiny lifetime above 0 is accepted and clamped in the next test. A
    // texture name of blanks counts as empty.
    const std::vector<Case> cases = {
        {"empty file", "", "the file is empty"},
        {"not XML", "speed = 3", "not well-formed XML (line 1)"},
        {"no element at all", "<?xml version=\"1.0\"?>\n<!-- a texture: spark.png -->\n",
         "the file holds no element, where a <plist> belongs"},
        {"unclosed element", plist(kTextureEntry + "<key>speed</key><real>3"), "not well-formed XML"},
        {"wrong top element", "<dict><key>texture</key><string>a.png</string></dict>",
         "the top element must be <plist>, found <dict>"},
        {"no dict", "<plist version=\"1.0\"><array/></plist>", "<plist> must hold exactly one <dict>"},
        {"two dicts", "<plist><dict/><dict/></plist>", "<plist> must hold exactly one <dict>"},
        {"missing texture", plist("<key>speed</key><real>3</real>"), "key \"texture\" is required"},
        {"empty texture", plist("<key>texture</key><string> </string>"), "key \"texture\" must name a picture file"},
        {"texture not a string", plist("<key>texture</key><integer>3</integer>"),
         "key \"texture\" must be a <string>, found <integer>"},
        {"string for a number", plist(kTextureEntry + "<key>speed</key><string>fast</string>"),
         "key \"speed\" must be a number, found <string>"},
        {"flag for a number", plist(kTextureEntry + "<key>lifetime</key><true/>"),
         "key \"lifetime\" must be a number, found <true/>"},
        {"real that is no number", plist(kTextureEntry + "<key>speed</key><real>3.5x</real>"),
         "key \"speed\": <real> \"3.5x\" is not a number"},
        // What strtod would take but a plain decimal is not.
        {"real with a plus", plist(kTextureEntry + "<key>speed</key><real>+3</real>"),
         "key \"speed\": <real> \"+3\" is not a number"},
        {"hexadecimal real", plist(kTextureEntry + "<key>speed</key><real>0x1p3</real>"),
         "key \"speed\": <real> \"0x1p3\" is not a number"},
        {"infinite real", plist(kTextureEntry + "<key>speed</key><real>inf</real>"),
         "key \"speed\": <real> \"inf\" is not a number"},
        {"real beyond a double", plist(kTextureEntry + "<key>speed</key><real>1e999</real>"),
         "key \"speed\": <real> \"1e999\" is not a number"},
        {"sign alone", plist(kTextureEntry + "<key>speed</key><real>-</real>"),
         "key \"speed\": <real> \"-\" is not a number"},
        {"real for an integer", plist(kTextureEntry + "<key>maxParticles</key><real>20</real>"),
         "key \"maxParticles\" must be an <integer>, found <real>"},
        {"no particles", plist(kTextureEntry + "<key>maxParticles</key><integer>0</integer>"),
         "key \"maxParticles\" must be between 1 and 100000, found 0"},
        {"lifetime of 0", plist(kTextureEntry + "<key>lifetime</key><real>0</real>"),
         "key \"lifetime\" must be more than 0, found 0"},
        {"negative variance", plist(kTextureEntry + "<key>speedVariance</key><real>-1</real>"),
         "key \"speedVariance\" must be 0 or more, found -1"},
        {"negative duration", plist(kTextureEntry + "<key>duration</key><real>-2</real>"),
         "key \"duration\" must be 0 or more, or -1, found -2"},
        {"colour not an array", plist(kTextureEntry + "<key>startColor</key><string>red</string>"),
         "key \"startColor\" must be an <array> of 4 numbers (red, green, blue, alpha), found <string>"},
        {"colour of 3 numbers",
         plist(kTextureEntry + "<key>endColor</key><array><real>1</real><real>1</real><real>1</real></array>"),
         "key \"endColor\" must be an <array> of 4 numbers (red, green, blue, alpha), found 3 items"},
        {"colour with a string",
         plist(kTextureEntry +
               "<key>endColor</key><array><real>1</real><real>1</real><real>1</real><string>x</string></array>"),
         "key \"endColor\" alpha must be a number, found <string>"},
        {"colour channel above 1",
         plist(kTextureEntry +
               "<key>startColor</key><array><real>1</real><real>1.5</real><real>1</real><real>1</real></array>"),
         "key \"startColor\" green must be between 0 and 1, found 1.5"},
        {"flag of the wrong type", plist(kTextureEntry + "<key>additive</key><integer>1</integer>"),
         "key \"additive\" must be <true/> or <false/>, found <integer>"},
        {"unknown key", plist(kTextureEntry + "<key>sped</key><real>3</real>"), "unknown key \"sped\""},
        {"key given twice", plist(kTextureEntry + "<key>speed</key><real>3</real><key>speed</key><real>4</real>"),
         "key \"speed\" appears twice"},
        {"key without a value", plist(kTextureEntry + "<key>speed</key>"), "key \"speed\" has no value"},
        {"value without a key", plist(kTextureEntry + "<real>3</real>"),
         "<dict> must hold <key> and value pairs, found <real> where a <key> belongs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const ParticleDescriptionResult read = parseParticleDescription("broken.plist", c.bytes);
        EXPECT_FALSE(read.ok);
        // The name passed to the parser has to come back at the very start, so a log line can be
        // traced to its file.
        const std::string prefix = "particles \"broken.plist\": ";
        EXPECT_EQ(read.error.substr(0, prefix.size()), prefix);
        // The search begins behind the prefix, so the file's name cannot supply the match.
        EXPECT_NE(read.error.find(c.message, prefix.size()), std::string::npos) << read.error;
    }
}

TEST(ParticleDescriptionTest, ValuesBeyondTheirLimitsAreClampedAndNamedInOneNotice) {
    struct Case {
        const char* key;
        const char* given;  // the value element
        // Pointer to the field the key sets, so one loop can check a different field in each case.
        float ParticleDescription::*member;
        float used;
        const char* notice;  // after the file's name; empty: none
    };
    // Limits work on both sides: a speed of -1e30 becomes -10000 and a lifetime of 1e-9 becomes
    // 0.001. A value exactly on a limit, such as a rate of 10000, is not reported. The number in
    // the notice is the one from the file, even where a float could not hold it.
    const std::vector<Case> cases = {
        {"emissionRate", "<real>1e12</real>", &ParticleDescription::emissionRate, 10000.0f,
         "values beyond their limits were clamped: key \"emissionRate\" 1e+12 to 10000"},
        {"lifetime", "<real>1e-9</real>", &ParticleDescription::lifetime, 0.001f, "key \"lifetime\" 1e-09 to 0.001"},
        {"startSize", "<real>1e6</real>", &ParticleDescription::startSize, 1024.0f, "key \"startSize\" 1e+06 to 1024"},
        {"endSizeVariance", "<integer>5000</integer>", &ParticleDescription::endSizeVariance, 1024.0f,
         "key \"endSizeVariance\" 5000 to 1024"},
        // Beyond what a float holds at all.
        {"duration", "<real>1e300</real>", &ParticleDescription::duration, 3600.0f, "key \"duration\" 1e+300 to 3600"},
        {"speed", "<real>-1e30</real>", &ParticleDescription::speed, -10000.0f, "key \"speed\" -1e+30 to -10000"},
        {"gravityY", "<real>-20000</real>", &ParticleDescription::gravityY, -10000.0f, "key \"gravityY\""},
        {"positionVarianceX", "<real>12345</real>", &ParticleDescription::positionVarianceX, 10000.0f,
         "key \"positionVarianceX\""},
        {"endSpin", "<real>-99999</real>", &ParticleDescription::endSpin, -36000.0f, "key \"endSpin\" -99999 to -36000"},
        // Within the limits, and the "not given" values: kept as they are, without a notice.
        {"startSize", "<integer>-1</integer>", &ParticleDescription::startSize, -1.0f, ""},
        {"duration", "<integer>-1</integer>", &ParticleDescription::duration, -1.0f, ""},
        {"emissionRate", "<real>10000</real>", &ParticleDescription::emissionRate, 10000.0f, ""},
        {"lifetime", "<real>3600</real>", &ParticleDescription::lifetime, 3600.0f, ""},
        {"endSpin", "<real>720</real>", &ParticleDescription::endSpin, 720.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.given);
        const ParticleDescriptionResult read = parseParticleDescription(
            "wild.plist", plist(kTextureEntry + "<key>" + c.key + "</key>" + c.given));
        // A value beyond its limit is not an error: the description stays usable.
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_FLOAT_EQ(read.description.*c.member, c.used);
        // An empty expected notice needs its own check, because a search for an empty text
        // succeeds in any string.
        if (*c.notice == '\0') {
            EXPECT_EQ(read.notice, "");
        } else {
            // Searching backwards from position 0 can match there alone, so this tests that the
            // notice starts with the file's name.
            EXPECT_EQ(read.notice.rfind("particles \"wild.plist\": ", 0), 0u) << read.notice;
            EXPECT_NE(read.notice.find(c.notice), std::string::npos) << read.notice;
        }
    }

    // Several in one file: one line naming each; a rate left out is clamped like a given one.
    const ParticleDescriptionResult several = parseParticleDescription(
        "several.plist", plist(kTextureEntry +
                               "<key>maxParticles</key><integer>100000</integer>"
                               "<key>lifetime</key><real>1e-9</real>"
                               "<key>speed</key><real>1e9</real>"));
    ASSERT_TRUE(several.ok) << several.error;
    // Compared whole, to fix the order and to show there is one line. The rate is derived after
    // the lifetime was clamped: 100000 / 0.001 = 1e8, which is then clamped to 10000. From the raw
    // lifetime it would have been 1e14. maxParticles sits on its limit and is not named.
    EXPECT_EQ(several.notice,
              "particles \"several.plist\": values beyond their limits were clamped: key \"lifetime\" 1e-09 to 0.001, "
              "key \"speed\" 1e+09 to 10000, emissionRate (maxParticles / lifetime) 1e+08 to 10000");
    EXPECT_FLOAT_EQ(several.description.emissionRate, 10000.0f);
}

// Guards the work done in a frame as well as the number of particles: the cap on living particles
// alone would not stop a loop over births that die at once.
TEST_F(ParticlesTest, AnEffectBeyondAllLimitsRunsEachFrameBoundedAndSaysSoOnce) {
    // Billions of births a second, each dying at once: unbounded, the first frame never ends.
    ParticleSystem* effect = addEffect("storm.plist", plist(kTextureEntry +
                                                            "<key>maxParticles</key><integer>30</integer>"
                                                            "<key>duration</key><integer>-1</integer>"
                                                            "<key>emissionRate</key><real>1e12</real>"
                                                            "<key>lifetime</key><real>1e-9</real>"
                                                            "<key>startSize</key><real>1e6</real>"));
    // A long frame stands between short ones, since the number of births due grows with the frame:
    // at 10000 a second, about 167 are due in a sixtieth and 2500 in a quarter.
    for (double dt : {kFrame, 0.25, kFrame, kFrame}) {
        director.update(dt);
        EXPECT_LE(effect->particles().size(), 30u);
        // Only the latest births of a frame are born, so some are seen though each lives 1 ms.
        EXPECT_FALSE(effect->particles().empty());
        for (const Particle& p : effect->particles()) EXPECT_LE(p.size, 1024.0f);
    }
    const std::vector<PlatformRecord> logs = platform.recordsOf("log");
    // Still one record after four frames, so the notice is not repeated as the effect runs.
    ASSERT_EQ(logs.size(), 1u);
    const std::string line = logs[0].text("text");
    for (const char* named : {"particles \"storm.plist\"", "\"emissionRate\" 1e+12 to 10000",
                              "\"lifetime\" 1e-09 to 0.001", "\"startSize\" 1e+06 to 1024"})
        EXPECT_NE(line.find(named), std::string::npos) << line;

    // 2500 due in one long frame, room for 30: the latest 30 are born, not the first.
    ParticleSystem* flood = addEffect("flood.plist", plist(kTextureEntry +
                                                           "<key>maxParticles</key><integer>30</integer>"
                                                           "<key>duration</key><integer>-1</integer>"
                                                           "<key>emissionRate</key><real>10000</real>"
                                                           "<key>lifetime</key><real>10</real>"));
    // The storm is still in the scene and is updated too, but only the flood's particles are
    // looked at.
    director.update(0.25);
    ASSERT_EQ(flood->particles().size(), 30u);
    // Births are 1 / 10000 s apart, so the latest 30 span less than 0.003 s. Had the first 30 been
    // born instead, they would be almost 0.25 s old. The small extra allows for rounding.
    for (const Particle& p : flood->particles()) EXPECT_LT(p.age, 30 / 10000.0 + 1e-6);
}

// The caller gets an ordinary node in each case and need not check for failure; the log line is
// the one sign of the fault.
TEST_F(ParticlesTest, ABrokenOrMissingFileLogsOnceAndGivesAnEffectThatShowsNothing) {
    // Each broken file would otherwise emit at once and for ever: nothing may show.
    const std::string emits = "<key>duration</key><integer>-1</integer><key>emissionRate</key><real>1000</real>";
    struct Case {
        const char* fault;
        const char* file;
        std::optional<std::string> bytes;  // nothing: the file is not there
    };
    // Where the file can hold them, the entries ask for 1000 particles a second without end, so an
    // effect that kept the values read before the fault would be seen at once.
    const std::vector<Case> cases = {
        {"missing file", "missing.plist", std::nullopt},
        {"not XML", "garbled.plist", "<plist><dict>" + kTextureEntry + emits},
        {"no dict", "nodict.plist", "<plist version=\"1.0\"><string>spark.png</string></plist>"},
        {"missing texture", "notexture.plist", plist(emits)},
        {"wrong type for a number", "wrongnumber.plist",
         plist(kTextureEntry + emits + "<key>speed</key><string>x</string>")},
        {"wrong type for a colour", "wrongcolour.plist",
         plist(kTextureEntry + emits + "<key>endColor</key><real>1</real>")},
        {"colour of the wrong length", "shortcolour.plist",
         plist(kTextureEntry + emits + "<key>endColor</key><array><real>1</real></array>")},
        {"unknown key", "unknownkey.plist", plist(kTextureEntry + emits + "<key>colour</key><real>1</real>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Cleared for each case, so the count below is for this file alone. Effects of earlier
        // cases stay in the scene and are updated as well, which also shows that they do not log
        // again.
        platform.clearRecords();
        // Without bytes the asset is not registered, and create has to cope with a file that is
        // absent.
        if (c.bytes) platform.addAsset(c.file, *c.bytes);
        ParticleSystem* effect = ParticleSystem::create(c.file);
        ASSERT_NE(effect, nullptr);
        scene->addChild(effect);
        // Half a second of frames before the log is counted, so a message written in every frame
        // would be caught.
        run(0.5);

        const std::vector<PlatformRecord> logs = platform.recordsOf("log");
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].text("text").find(std::string("particles \"") + c.file + "\""), std::string::npos)
            << logs[0].text("text");
        EXPECT_TRUE(effect->isEmpty());
        // Finished from the start, so code that waits for an effect to end does not wait for ever
        // on a broken one.
        EXPECT_TRUE(effect->isFinished());
        EXPECT_TRUE(effect->particles().empty());
        EXPECT_EQ(effect->kind(), NodeKind::Particles);
        // Being finished does not take the node out of the running scene.
        EXPECT_TRUE(effect->isRunning());
    }
}

// Follows one particle, so each value at half its life can be worked out by hand. The second birth
// would be due at 1.0 s, after emission has ended at 0.6 s.
TEST_F(ParticlesTest, AParticleFollowsItsPathAndMovesLinearlyFromStartToEnd) {
    // One particle, born 0.5 s after the start (2 a second, 0.6 s of emission), living 2 s.
    ParticleSystem* effect = addEffect(
        "single.plist", plist(kTextureEntry +
                              "<key>maxParticles</key><integer>5</integer>"
                              "<key>duration</key><real>0.6</real>"
                              "<key>emissionRate</key><real>2</real>"
                              "<key>lifetime</key><real>2</real>"
                              "<key>angle</key><real>0</real>"
                              "<key>speed</key><real>100</real>"
                              "<key>gravityY</key><real>-20</real>"
                              "<key>startSize</key><real>10</real>"
                              "<key>endSize</key><real>30</real>"
                              "<key>startSpin</key><real>-90</real>"
                              "<key>endSpin</key><real>270</real>"
                              "<key>startColor</key><array><real>1</real><real>0</real><real>0</real><real>1</real></array>"
                              "<key>endColor</key><array><real>0</real><real>0</real><real>1</real><real>0</real></array>"));
    // Placed away from the origin, so positions mixed up with the scene's space would be off by
    // (300, 200).
    effect->setPosition(300, 200);
    EXPECT_EQ(effect->anchorPoint(), Vec2(0.5f, 0.5f));
    // The effect has no size of its own, however far its particles spread; the texture's size is
    // read separately.
    EXPECT_EQ(effect->contentSize(), Size(0, 0));
    EXPECT_EQ(effect->textureSize(), kTextureSize);

    // 27 frames end at 0.45 s, before the first birth. An effect that gave birth at time 0 would
    // fail here.
    run(0.45);
    EXPECT_TRUE(effect->particles().empty());
    // 0.45 + 1.05 = 1.5 s since the start, and 1.5 - 0.5 = 1 s since the birth.
    run(1.05);  // the particle is 1 s old: half its life
    // ASSERT, since the reference taken next needs a particle to be there.
    ASSERT_EQ(effect->particles().size(), 1u);
    const Particle& p = effect->particles()[0];
    EXPECT_NEAR(p.age, 1.0f, 1e-3f);
    // In the emitter's own space: to the right at 100 px/s, falling under gravity.
    EXPECT_NEAR(p.position.x, 100.0f, 0.2f);
    // Falling from rest for 1 s at 20 px/s squared gives 20 * 1 / 2 = 10 down, and the speed is
    // then 20.
    EXPECT_NEAR(p.position.y, -10.0f, 0.2f);
    EXPECT_NEAR(p.velocity.y, -20.0f, 0.1f);
    // Halfway between the ends: size (10 + 30) / 2 = 20, rotation (-90 + 270) / 2 = 90, and 0.5
    // for red, blue and alpha. The spin values are angles at birth and at death, not speeds of
    // turning.
    EXPECT_NEAR(p.size, 20.0f, 0.05f);
    EXPECT_NEAR(p.rotation, 90.0f, 0.5f);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(p.color.b, 0.5f, 1e-3f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);

    // 1.5 + 1.1 = 2.6 s, and the one particle was born at 0.5 s to live 2 s.
    run(1.1);  // past its death at 2.5 s
    EXPECT_TRUE(effect->particles().empty());
    EXPECT_TRUE(effect->isFinished());
    // A description within its limits leaves no trace in the log.
    EXPECT_EQ(logLines(), 0u);
}

// With a lifetime of 2 s the particles are still alive after the run, so the loop has something to
// check.
TEST_F(ParticlesTest, SizesLeftOutComeFromTheTextureAndStayAsBorn) {
    ParticleSystem* effect = addEffect("plain.plist", plist(kTextureEntry + "<key>lifetime</key><real>2</real>"));
    run(1.0);
    ASSERT_FALSE(effect->particles().empty());
    for (const Particle& p : effect->particles()) {
        // The width of 8 is used, not the height of 6; the two differ so that a mix-up shows.
        EXPECT_FLOAT_EQ(p.startSize, kTextureSize.width);
        // The current size still equals the one at birth after up to a second: without an end
        // size, the size does not change.
        EXPECT_FLOAT_EQ(p.size, kTextureSize.width);
    }
}

TEST_F(ParticlesTest, NeverMoreThanMaxParticlesAreAlive) {
    // At 500 a second and 0.3 s of life, about 150 would be alive without the cap. The spread of
    // lifetimes, from 0.1 to 0.5 s, makes places fall free at uneven times.
    ParticleSystem* effect = addEffect("crowd.plist", plist(kTextureEntry +
                                                           "<key>maxParticles</key><integer>7</integer>"
                                                           "<key>duration</key><integer>-1</integer>"
                                                           "<key>emissionRate</key><real>500</real>"
                                                           "<key>lifetime</key><real>0.3</real>"
                                                           "<key>lifetimeVariance</key><real>0.2</real>"));
    std::size_t most = 0;
    // Short and long frames alternate, so the cap is checked both when one place is filled and
    // when a whole crowd has died within the frame.
    for (double dt : {kFrame, 0.25, kFrame, 0.1, kFrame, kFrame, 0.25, kFrame}) {
        director.update(dt);
        most = std::max(most, effect->particles().size());
        EXPECT_LE(effect->particles().size(), 7u);
    }
    // The cap must also be reached; an effect that emitted too little would pass the check in the
    // loop.
    EXPECT_EQ(most, 7u);
}

// Births have to happen at their own moments within a frame, and the random values have to be
// drawn in the order of birth. Otherwise the length of the frames would show in the particles.
TEST(ParticleRepeatabilityTest, CuttingTheSameTimeIntoOtherFramesGivesTheSameParticles) {
    const std::string description = plist(kScatteredEntries);
    const std::vector<Particle> smooth = runEffect(description, 11, evenFrames(1.5));
    // These seven frames add up to 1.5 s, the same as the 90 even ones.
    const std::vector<Particle> jerky = runEffect(description, 11, {0.25, 0.05, 0.25, 0.2, 0.25, 0.25, 0.25});
    // The shortest life is 3 - 0.5 = 2.5 s, longer than the run, so a missing particle means a
    // missing birth.
    EXPECT_EQ(smooth.size(), 40u);  // 40 a second for 1 s, none dead yet
    // A small tolerance, because the same time is summed from different pieces and rounds
    // differently.
    expectSameParticles(smooth, jerky, 0.01f);
}

TEST(ParticleRepeatabilityTest, TheSeedDecidesTheParticles) {
    const std::string description = plist(kScatteredEntries);
    const std::vector<Particle> first = runEffect(description, 5, evenFrames(0.5));
    const std::vector<Particle> again = runEffect(description, 5, evenFrames(0.5));
    const std::vector<Particle> otherSeed = runEffect(description, 6, evenFrames(0.5));
    // 40 a second for 0.5 s.
    ASSERT_EQ(first.size(), 20u);
    // Same seed and same frames: the results must be equal to the last bit, so no tolerance is
    // given.
    expectSameParticles(first, again, 0.0f);
    // Checked first, because the loop indexes both lists by the size of one.
    ASSERT_EQ(otherSeed.size(), first.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        // A changed place or a changed lifetime counts as different. Each particle must differ, so
        // a seed that reached just the first draws would not be enough.
        if (first[i].position.x != otherSeed[i].position.x || first[i].lifetime != otherSeed[i].lifetime) ++differing;
    }
    EXPECT_EQ(differing, first.size());
}

TEST_F(ParticlesTest, AFiniteEffectFinishesWhenItsLastParticleDiesAndThenStandsStill) {
    ParticleSystem* effect = addEffect("puff.plist", plist(kTextureEntry +
                                                          "<key>duration</key><real>0.2</real>"
                                                          "<key>emissionRate</key><real>50</real>"
                                                          "<key>lifetime</key><real>0.3</real>"));
    // Halfway through the emission of 0.2 s.
    run(0.1);
    EXPECT_FALSE(effect->isFinished());
    // While it is alive the effect is driven by the scheduler; the same question is asked again
    // once it has ended.
    EXPECT_TRUE(director.scheduler().isUpdateScheduled(effect));
    run(0.25);
    // Emission ended at 0.2 s with the tenth particle; the two born first have died.
    EXPECT_EQ(effect->particles().size(), 8u);
    // The end of emission is not the end of the effect while particles are left.
    EXPECT_FALSE(effect->isFinished());
    // At 0.55 s, after the last death at 0.20 + 0.30 = 0.50 s.
    run(0.2);
    EXPECT_TRUE(effect->particles().empty());
    EXPECT_TRUE(effect->isFinished());
    EXPECT_FALSE(director.scheduler().isUpdateScheduled(effect)) << "a finished effect costs nothing per frame";

    // A long wait afterwards must not start the effect again.
    run(2.0);
    EXPECT_TRUE(effect->particles().empty());
    EXPECT_TRUE(effect->isFinished());
    EXPECT_EQ(effect->parent(), scene);  // a finished effect stays where it was put
}

TEST_F(ParticlesTest, APausedDirectorOrAnEffectOffTheSceneStandsStill) {
    ParticleSystem* effect = addEffect("fountain.plist", plist(kScatteredEntries));
    run(0.3);
    // A copy, so that it stays as it was while the effect goes on.
    const std::vector<Particle> before = effect->particles();
    // Without particles the comparison after the pause would prove nothing.
    ASSERT_FALSE(before.empty());

    director.pause();
    // The director is still updated while paused, so it is the director that must hold the time
    // back, not the caller.
    run(1.0);
    expectSameParticles(effect->particles(), before, 0.0f);
    director.resume();
    run(0.1);
    // A tenth of a second more brings about 4 births at 40 a second, and none of the particles is
    // old enough to die.
    EXPECT_GT(effect->particles().size(), before.size());

    platform.addAsset("waiting.plist", plist(kScatteredEntries));
    // Kept, not added: off the scene it must wait.
    RefPtr<ParticleSystem> waiting(ParticleSystem::create("waiting.plist"));
    // The effect is held but has no parent, and this half second must not count for it.
    run(0.5);
    EXPECT_TRUE(waiting->particles().empty());
    scene->addChild(waiting.get());
    run(0.5);
    // 40 * 0.5 = 20: its time begins when it joins the scene. Had the wait counted, there would be
    // 40.
    EXPECT_EQ(waiting->particles().size(), 20u);
}

TEST_F(ParticlesTest, AnEffectWithoutEndKeepsEmitting) {
    // The cap of 100 is far above what lives at once, so it plays no part in the steady number.
    ParticleSystem* effect = addEffect("smoke.plist", plist(kTextureEntry +
                                                           "<key>duration</key><integer>-1</integer>"
                                                           "<key>maxParticles</key><integer>100</integer>"
                                                           "<key>emissionRate</key><real>20</real>"
                                                           "<key>lifetime</key><real>0.5</real>"));
    // Long enough for about 600 births, so a limit on the total number of births would show.
    run(30.0);
    // Steady state: 20 a second, each living 0.5 s.
    EXPECT_NEAR(static_cast<double>(effect->particles().size()), 10.0, 1.0);
    EXPECT_FALSE(effect->isFinished());
    // The newest particle is at the back of the list. Births are 1 / 20 = 0.05 s apart, so an
    // older one there would mean that emission had stopped.
    EXPECT_GE(effect->particles().back().age, 0.0f);
    EXPECT_LT(effect->particles().back().age, 0.06f);  // born within the last frames
}

}  // namespace engine
