// Draws a small engine scene with the software renderer and compares it with a picture we
// checked by eye. SLEUTH_UPDATE_GOLDEN=1 writes the pictures anew (look at them before
// committing).

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>


#include <array>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>

#include "engine/actions/Action.h"
#include "engine/backends/sdl/OffscreenDisplay.h"
#include "engine/backends/sdl/SceneRenderer.h"
#include "engine/backends/sdl/SdlGraphics.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/director/Director.h"
#include "engine/menu/Menu.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Builds scenes from pictures written at run time, draws them offscreen through SDL and checks the
// pixels, the loaded textures and whether a redraw happens. The fixture joins platform, display,
// graphics and director; a test then makes a SceneRenderer, gives the director a scene, steps it
// by 1/60 s and draws. Animated scenes are compared with stored pictures within a tolerance, while
// plain pictures are compared with exact colours. Fixed time steps and a fixed random seed keep
// the frames repeatable. This size serves the display, the director's frame and the draw calls
// alike, except in the test with its own larger display.
const engine::Size kSurface{320, 240};

// A picture of four coloured quarters with a white frame, so that turns and flips show.
void writeQuarters(const std::string& path, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
    // Two pixels go to the white border on each outer side, and the quarters meet without a gap.
    // For 64 x 48 each is 30 x 22: the left one covers columns 2 to 31, the right one 32 to 61,
    // and columns 62 and 63 stay white.
    const int w = width / 2 - 2;
    const int h = height / 2 - 2;
    const SDL_Rect quarters[4] = {{2, 2, w, h}, {width / 2, 2, w, h}, {2, height / 2, w, h}, {width / 2, height / 2, w, h}};
    const Uint8 colours[4][3] = {{220, 40, 40}, {40, 160, 60}, {40, 80, 220}, {240, 200, 40}};
    for (int i = 0; i < 4; ++i)
        SDL_FillRect(surface, &quarters[i], SDL_MapRGB(surface->format, colours[i][0], colours[i][1], colours[i][2]));
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

void writeDot(const std::string& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

// A picture whose every pixel differs from its neighbours, so that a texel out of place shows.
void writeNoise(const std::string& path, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y) {
        // Rows are found through the pitch, in bytes, because SDL may pad a row beyond width * 4.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            // The casts wrap at 256: red is 37 at x = 1 and 259 - 256 = 3 at x = 7 in the top row.
            // A step right changes red by 37 and a step down by 11, so direct neighbours differ in
            // red at least. In the green term the products are taken before the exclusive or.
            row[x] = SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 37 + y * 11), static_cast<Uint8>(x * 5 ^ y * 23),
                                 static_cast<Uint8>((x + y) * 13), 255);
        }
    }
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

// Owns everything a test draws with. The pictures are in the asset folder before any scene asks
// for them, and the platform holds a plain pointer to graphics that the fixture owns, so whoever
// swaps the graphics must also put them back or clear them. Tests that compare with a stored
// picture set the renderer member before calling expectLooksLike.
class GoldenPicture : public ::testing::Test {
protected:
    void SetUp() override {
        writeQuarters(assets + "/card.png", 64, 48);
        writeQuarters(assets + "/button.png", 80, 30);
        writeDot(assets + "/dot.png");
        // The temporary stream is closed at the end of this statement, so the whole effect is on
        // disk before a scene reads it. The effect names dot.png, written just above.
        std::ofstream(assets + "/sparks.plist")
            << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
               "<key>texture</key><string>dot.png</string><key>duration</key><integer>-1</integer>"
               "<key>maxParticles</key><integer>30</integer><key>lifetime</key><real>1</real>"
               "<key>angleVariance</key><real>60</real><key>speed</key><real>40</real>"
               "<key>startSize</key><real>6</real><key>endSize</key><real>2</real>"
               "<key>startColor</key><array><real>1</real><real>0.8</real><real>0.2</real><real>1</real></array>"
               "<key>additive</key><true/></dict></plist>";
        SdlPlatform::Options options;
        options.assetFolder = assets;
        options.audioDevice = SdlAudio::Device::None;
        options.logToStandardError = false;
        // Made before the assertion below: if the display fails to open, the test body is skipped
        // but TearDown still runs, and it uses the platform.
        platform = std::make_unique<SdlPlatform>(options);
        std::string error;
        ASSERT_TRUE(display.open(kSurface, error)) << error;
        // Needs the opened display, whose renderer it draws with.
        graphics = std::make_unique<SdlGraphics>(display.renderer(), assets, [](const std::string&) {});
        platform->setGraphics(graphics.get());
        director = std::make_unique<Director>(*platform);
        director->setFrameSize(kSurface);
        // The effect varies its particles at random; a fixed seed gives the same sparks in each
        // run, without which no stored picture could match.
        director->random().seed(5);
    }

    void TearDown() override {
        // The director goes first, while the platform still has its graphics. The pointer is then
        // cleared, because the graphics member is destroyed before the platform member.
        director.reset();
        platform->setGraphics(nullptr);
    }

    // Builds one layer with sprites, a label, a menu and an effect, and leaves it to the caller to
    // hand the scene to the director. Several tests share it, so moving anything here changes more
    // than one stored picture.
    Scene* sceneWithEverything() {
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        Sprite* plain = Sprite::create("card.png");
        plain->setPosition(60, 180);
        layer->addChild(plain);
        Sprite* turned = Sprite::create("card.png");
        turned->setPosition(160, 170);
        // A turn together with unequal scales shows whether the two are applied in the right
        // order; with equal scales the order would make no difference.
        turned->setRotation(30);
        turned->setScaleX(1.5f);
        turned->setScaleY(0.75f);
        layer->addChild(turned);
        Sprite* faint = Sprite::create("card.png");
        faint->setPosition(250, 180);
        faint->setOpacity(100);
        layer->addChild(faint, -1);  // behind nothing else, but drawn first
        // SetUp writes no file of this name, so the stored picture also fixes what the renderer
        // does when a picture can't be loaded.
        Sprite* missing = Sprite::create("missing.png");
        missing->setPosition(270, 80);
        missing->setScale(0.5f);
        layer->addChild(missing);
        Label* label = Label::create("Case 7: 01:59", "Arial", 20);
        label->setColor({255, 255, 0});
        label->setPosition(110, 40);
        layer->addChild(label);
        MenuItemImage* item = MenuItemImage::create("button.png", "button.png", nullptr);
        item->setPosition(110, 90);
        layer->addChild(Menu::create({item}), 5);
        ParticleSystem* sparks = ParticleSystem::create("sparks.plist");
        sparks->setPosition(250, 110);
        layer->addChild(sparks);
        return scene;
    }

    // Compares the frame with the golden picture `name`: every channel of at least 99.5 %
    // of the pixels within 8 levels, and no pixel far off in more than a few places.
    void expectLooksLike(const std::string& name) {
        const std::string golden = std::string(SLEUTH_GOLDEN_DIR) + "/" + name;
        const std::string actual = frames / name;
        // Asked for before anything can fail, so that the drawn frame is still there to look at
        // after any of the checks below.
        frames.keepOnFailure();
        std::string error;
        renderer->drawFrame(*director, kSurface);
        ASSERT_TRUE(display.savePng(actual, error)) << error;
        // Just the value "1" counts; unset or any other text goes on to the comparison. The skip
        // returns from here and marks the test as skipped, so an updating run is not taken for a
        // passed comparison.
        if (const char* update = std::getenv("SLEUTH_UPDATE_GOLDEN"); update && std::string(update) == "1") {
            std::filesystem::copy_file(actual, golden, std::filesystem::copy_options::overwrite_existing);
            GTEST_SKIP() << "wrote " << golden;
        }
        SDL_Surface* expected = IMG_Load(golden.c_str());
        ASSERT_NE(expected, nullptr) << "no golden picture " << golden << " (SLEUTH_UPDATE_GOLDEN=1 makes it)";
        // Both pictures are brought to three bytes per pixel in the order red, green, blue, so
        // that bytes can be compared whatever format the PNG or the display had. Alpha is left
        // out.
        SDL_Surface* want = SDL_ConvertSurfaceFormat(expected, SDL_PIXELFORMAT_RGB24, 0);
        SDL_Surface* got = SDL_ConvertSurfaceFormat(display.surface(), SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(expected);
        ASSERT_EQ(want->w, got->w);
        ASSERT_EQ(want->h, got->h);
        int off = 0;
        int farOff = 0;
        for (int y = 0; y < got->h; ++y) {
            // Each picture uses its own pitch, as the row padding of the two may differ.
            const auto* a = static_cast<const Uint8*>(got->pixels) + y * got->pitch;
            const auto* b = static_cast<const Uint8*>(want->pixels) + y * want->pitch;
            for (int x = 0; x < got->w * 3; x += 3) {
                int worst = 0;
                // A pixel is judged by its worst channel, so differences of 3, 9 and 0 give 9 and
                // the pixel counts as off. The values are widened to int so that the difference
                // can be negative.
                for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int{a[x + c]} - int{b[x + c]}));
                off += worst > 8;
                // A far-off pixel is counted in both totals, as anything above 64 is also above 8.
                farOff += worst > 64;
            }
        }
        const int pixels = got->w * got->h;
        SDL_FreeSurface(want);
        SDL_FreeSurface(got);
        // For 320 x 240 this allows 76800 / 200 = 384 pixels. The separate limit of 20 catches a
        // small but plainly wrong spot that would fit within those 384.
        EXPECT_LE(off, pixels / 200) << "the frame (" << actual << ") differs from " << golden;
        EXPECT_LE(farOff, 20) << "the frame (" << actual << ") differs from " << golden;
    }

    // Must stay declared before assets, which is initialised from its path.
    const sleuth::testing::TempFolder folder{"golden-assets"};
    const std::string assets = folder.path();
    // The frames drawn, kept when a test fails to look at beside the golden pictures.
    sleuth::testing::TempFolder frames{"golden-frames"};
    std::unique_ptr<SdlPlatform> platform;
    // Must stay declared before graphics: members are destroyed in reverse order, so the graphics
    // go while the display's renderer still exists.
    OffscreenDisplay display;
    std::unique_ptr<SdlGraphics> graphics;
    std::unique_ptr<Director> director;
    // Points at a SceneRenderer local to the test body, so it is valid just until that body ends.
    // expectLooksLike uses it without a check for null.
    SceneRenderer* renderer = nullptr;
};

TEST_F(GoldenPicture, ASceneOfSpritesTextAMenuAndParticles) {
    SceneRenderer drawing(*graphics);
    renderer = &drawing;
    director->runWithScene(sceneWithEverything());
    // Half a second in all, which is less than the effect's particle lifetime of 1 s, so the first
    // sparks are still alive in the picture.
    for (int i = 0; i < 30; ++i) director->update(1.0 / 60.0);
    expectLooksLike("engine_scene.png");
}

TEST_F(GoldenPicture, HalfWayIntoTheFadeTheOldSceneIsHalfDark) {
    SceneRenderer drawing(*graphics);
    renderer = &drawing;
    director->runWithScene(sceneWithEverything());
    director->update(1.0 / 60.0);
    director->replaceScene(Scene::create(), TransitionFade{1.0});
    director->update(1.0 / 60.0);
    // With the update before it this makes 16 steps, about 0.27 of the 1.0 given to the fade. The
    // new scene is empty, so whatever shows comes from the old one.
    for (int i = 0; i < 15; ++i) director->update(1.0 / 60.0);
    expectLooksLike("engine_scene_fade.png");
}

// A layer that takes touches on two boxes of its own, one of them at the surface's corner.
class TwoSpots : public Layer {
public:
    bool init() override {
        setTouchEnabled(true);
        return true;
    }
    // Adds to the list and doesn't clear it, so areas already gathered there are kept.
    void hitAreas(std::vector<Rect>& areas) const override {
        areas.push_back({20, 150, 80, 60});
        areas.push_back({0, 0, 40, 30});
    }
};

TEST_F(GoldenPicture, HitAreasOutlineTheMenuItemAndTheLayersOwnBoxes) {
    SceneRenderer drawing(*graphics);
    renderer = &drawing;
    Scene* scene = sceneWithEverything();
    scene->addChild(createNode<TwoSpots>());
    director->runWithScene(scene);
    director->setShowHitAreas(true);
    for (int i = 0; i < 30; ++i) director->update(1.0 / 60.0);
    expectLooksLike("engine_scene_hit_areas.png");
}

TEST_F(GoldenPicture, AFullWindowPictureDrawsWholeAndInPlace) {
    // Larger than the software renderer draws in one piece at this window size.
    writeQuarters(assets + "/wall.png", 1024, 768);
    OffscreenDisplay big;
    std::string error;
    ASSERT_TRUE(big.open({1024, 768}, error)) << error;
    SdlGraphics bigGraphics(big.renderer(), assets, [](const std::string&) {});
    // Done after the assertion above, so a display that fails to open leaves the platform with the
    // fixture's graphics.
    platform->setGraphics(&bigGraphics);
    director->setFrameSize({1024, 768});
    Scene* scene = Scene::create();
    Sprite* wall = Sprite::create("wall.png");
    wall->setPosition(512, 384);
    scene->addChild(wall);
    director->runWithScene(scene);
    director->update(1.0 / 60.0);
    SceneRenderer drawing(bigGraphics);
    drawing.drawFrame(*director, {1024, 768});
    // SDL may hold draw commands back in a batch; they must be carried out before the surface's
    // pixels are read.
    SDL_RenderFlush(big.renderer());
    SDL_Surface* frame = SDL_ConvertSurfaceFormat(big.surface(), SDL_PIXELFORMAT_RGB24, 0);
    auto at = [&](int x, int y) {
        const auto* p = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch + x * 3;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // The four quarters of the picture, each where it belongs (rows from the top).
    EXPECT_EQ(at(256, 192), (std::array<int, 3>{220, 40, 40}));
    EXPECT_EQ(at(768, 192), (std::array<int, 3>{40, 160, 60}));
    EXPECT_EQ(at(256, 576), (std::array<int, 3>{40, 80, 220}));
    EXPECT_EQ(at(768, 576), (std::array<int, 3>{240, 200, 40}));
    // The border is two pixels wide, so (1, 1) is its innermost corner pixel and the first quarter
    // starts at (2, 2). A picture shifted by one pixel up and left would show red here.
    EXPECT_EQ(at(1, 1), (std::array<int, 3>{255, 255, 255})) << "the frame's corner";
    EXPECT_EQ(at(1000, 740), (std::array<int, 3>{240, 200, 40})) << "the far corner of the last quarter";
    SDL_FreeSurface(frame);
    // bigGraphics ends with this body, but TearDown still destroys the director while the platform
    // has graphics set, so the fixture's own must be back by then.
    platform->setGraphics(graphics.get());
}

TEST_F(GoldenPicture, AnUprightPictureLandsOnTheSourcePixels) {
    // Each window pixel must be the picture's texel under it: exactly, at 1:1, doubled (each
    // texel a 2 x 2 block) and mirrored, and for a picture larger than a piece of a turned quad.
    const struct {
        int width, height;
        float scaleX, scaleY;
        const char* what;
    } cases[] = {
        {64, 48, 1, 1, "as it is"},
        {64, 48, 2, 2, "doubled"},
        {64, 48, -1, 1, "mirrored"},
        {320, 240, 1, 1, "the whole window"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The name holds just the width. The three cases of width 64 share one file and write the
        // same pixels to it; a case with the same width but another height would overwrite a
        // picture that may already be loaded.
        const std::string file = "noise" + std::to_string(c.width) + ".png";
        writeNoise(assets + "/" + file, c.width, c.height);
        SDL_Surface* source = IMG_Load((assets + "/" + file).c_str());
        ASSERT_NE(source, nullptr);
        SDL_Surface* texels = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(source);

        Scene* scene = Scene::create();
        Sprite* picture = Sprite::create(file);
        // Whole-pixel corners: the centre is the window's centre.
        picture->setPosition(kSurface.width / 2, kSurface.height / 2);
        picture->setScaleX(c.scaleX);
        picture->setScaleY(c.scaleY);
        scene->addChild(picture);
        director->runWithScene(scene);
        director->update(1.0 / 60.0);
        SceneRenderer drawing(*graphics);
        drawing.drawFrame(*director, kSurface);
        SDL_RenderFlush(display.renderer());
        SDL_Surface* frame = SDL_ConvertSurfaceFormat(display.surface(), SDL_PIXELFORMAT_RGB24, 0);

        const int shownWidth = static_cast<int>(c.width * std::abs(c.scaleX));
        const int shownHeight = static_cast<int>(c.height * std::abs(c.scaleY));
        // The sprite is centred, so the margins are equal: doubled, 64 x 48 is shown as 128 x 96,
        // with left = (320 - 128) / 2 = 96 and top = 72. Sizes in new cases should leave even
        // margins, or the corners fall between pixels.
        const int left = static_cast<int>(kSurface.width - shownWidth) / 2;
        const int top = static_cast<int>(kSurface.height - shownHeight) / 2;
        int wrong = 0;
        std::string firstWrong;
        for (int y = 0; y < shownHeight; ++y) {
            for (int x = 0; x < shownWidth; ++x) {
                // Maps a window pixel back to its texel. Doubled, x = 0 and 1 give u = 0, and 2
                // and 3 give u = 1; mirrored, x = 0 gives u = 63.
                int u = static_cast<int>(x / std::abs(c.scaleX));
                if (c.scaleX < 0) u = c.width - 1 - u;
                const int v = static_cast<int>(y / std::abs(c.scaleY));
                const auto* got = static_cast<const Uint8*>(frame->pixels) + (top + y) * frame->pitch + (left + x) * 3;
                const auto* want = static_cast<const Uint8*>(texels->pixels) + v * texels->pitch + u * 3;
                // The count goes up for each differing pixel, but the position is noted just for
                // the first, when the old count was 0.
                if (std::memcmp(got, want, 3) != 0 && wrong++ == 0) {
                    firstWrong = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "of " << shownWidth * shownHeight << " pixels, first at " << firstWrong;
        SDL_FreeSurface(frame);
        SDL_FreeSurface(texels);
    }
}

TEST_F(GoldenPicture, AfterAScreenChangeOnlyThePicturesOfTheScenesOnShowStayLoaded) {
    writeQuarters(assets + "/only-first.png", 16, 16);
    writeQuarters(assets + "/hidden.png", 16, 16);
    SceneRenderer drawing(*graphics);
    Scene* first = Scene::create();
    first->addChild(Sprite::create("card.png"));
    first->addChild(Sprite::create("only-first.png"));
    director->runWithScene(first);
    director->update(1.0 / 60.0);
    drawing.drawFrame(*director, kSurface);
    SDL_Texture* shared = graphics->picture("card.png").handle;

    Scene* second = Scene::create();
    second->addChild(Sprite::create("card.png"));
    Sprite* hidden = Sprite::create("hidden.png");
    hidden->setVisible(false);  // not drawn now, but it may be shown later
    second->addChild(hidden);
    // Two different files, so that the count below shows that both pictures of one item are kept.
    MenuItemImage* item = MenuItemImage::create("button.png", "dot.png", nullptr);
    second->addChild(Menu::create({item}));
    director->replaceScene(second, TransitionFade{1.0});
    director->update(1.0 / 60.0);
    drawing.drawFrame(*director, kSurface);
    // The five are card and only-first from the first scene, with hidden, button and dot added by
    // the second; card is shared and counts once.
    EXPECT_EQ(graphics->pictureCount(), 5u) << "while the first scene fades out, both scenes' pictures stay";
    // With the update above this makes 71 steps, about 1.18 s, which is past the end of the fade
    // of 1.0. The draw that follows comes before the count, so the renderer has seen the new scene
    // alone.
    for (int i = 0; i < 70; ++i) director->update(1.0 / 60.0);
    drawing.drawFrame(*director, kSurface);
    EXPECT_EQ(graphics->pictureCount(), 4u) << "card, hidden, button and dot: only-first is freed";
    // Asked after the count, so that this lookup can't itself add a picture to it.
    EXPECT_EQ(graphics->picture("card.png").handle, shared) << "a picture both scenes use is not made again";
}

TEST_F(GoldenPicture, AFrameIsDrawnOnlyWhenSomethingOnItChangedOrARepaintIsAsked) {
    SceneRenderer drawing(*graphics);
    Scene* scene = sceneWithEverything();
    director->runWithScene(scene);
    director->update(1.0 / 60.0);
    // The cast relies on sceneWithEverything adding its layer as the scene's first child.
    Layer* layer = static_cast<Layer*>(scene->children().front().get());
    Sprite* plain = nullptr;
    Label* label = nullptr;
    ParticleSystem* sparks = nullptr;
    for (const RefPtr<Node>& child : layer->children()) {
        // Takes whichever sprite comes first among the children. The steps below work with any of
        // them, as none starts at (61, 180).
        if (!plain && child->kind() == NodeKind::Sprite) plain = static_cast<Sprite*>(child.get());
        if (child->kind() == NodeKind::Label) label = static_cast<Label*>(child.get());
        if (child->kind() == NodeKind::Particles) sparks = static_cast<ParticleSystem*>(child.get());
    }
    ASSERT_TRUE(plain && label && sparks);
    sparks->removeFromParent();  // a live effect changes every frame
    director->update(1.0 / 60.0);
    EXPECT_TRUE(drawing.drawFrameIfChanged(*director, kSurface, false)) << "the first frame";

    // The steps build on each other and their order matters: the repeated position is the one set
    // by the move before it, and the hidden node moves while the earlier step still keeps it
    // hidden. The lambdas refer to the local pointers, which outlive the loop.
    const struct {
        const char* what;
        std::function<void()> change;
        bool drawn;
    } steps[] = {
        {"nothing", [] {}, false},
        {"a repaint asked for", [] {}, true},
        {"a move", [&] { plain->setPosition(61, 180); }, true},
        {"the same position again", [&] { plain->setPosition(61, 180); }, false},
        {"a fade", [&] { plain->setOpacity(200); }, true},
        {"hidden", [&] { plain->setVisible(false); }, true},
        {"a hidden node moves", [&] { plain->setPosition(90, 90); }, false},
        {"a new text", [&] { label->setText("Case 7: 01:58"); }, true},
        {"shown again", [&] { plain->setVisible(true); }, true},
    };
    for (const auto& step : steps) {
        step.change();
        director->update(1.0 / 60.0);
        // The step is known by its text, so the wording here and in the table must stay the same;
        // otherwise no repaint is asked for and that step fails.
        const bool repaint = std::string(step.what) == "a repaint asked for";
        EXPECT_EQ(drawing.drawFrameIfChanged(*director, kSurface, repaint), step.drawn) << step.what;
    }
}

}  // namespace
}  // namespace engine
