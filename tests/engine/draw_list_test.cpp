// The frame as the core hands it to every backend: which quads, in which order, where on the
// surface, in which colour, grouped into which batches. No backend is involved; the golden
// picture test checks that SDL draws such a list as it should.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/base/Random.h"
#include "engine/menu/Menu.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Nodes are placed with y running up and quads with y running down, so the expected surface y is
// 768 minus the node's y throughout these tests.
const Size kSurface{1024, 768};

std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

// A quad's texture in a few words: "a.png", "text Hi 20 255,255,0 Arial", "untextured".
std::string textureOf(const DrawList& list, const DrawBatch& batch) {
    // The texture field is either this marker or an index into the list's textures, so the marker
    // has to be ruled out before the value is used as an index.
    if (batch.texture == DrawBatch::kUntextured) return "untextured";
    const TextureKey& key = list.texture(static_cast<std::size_t>(batch.texture));
    if (key.kind == TextureKey::Kind::Picture) return key.file;
    // The size is cut to a whole number, which keeps the expected strings short. Two sizes that
    // differ only in their fraction would read the same here.
    return "text " + key.text + " " + std::to_string(static_cast<int>(key.fontSize)) + " " +
           std::to_string(key.color.r) + "," + std::to_string(key.color.g) + "," + std::to_string(key.color.b) + " " +
           key.font;
}

// One entry per quad, in drawing order.
std::vector<std::string> quadTextures(const DrawList& list) {
    std::vector<std::string> textures;
    // Batches are runs of quads, so repeating each batch's texture quadCount times gives one name
    // per quad, and the result does not depend on how quads were grouped.
    for (const DrawBatch& batch : list.batches()) {
        for (std::size_t i = 0; i < batch.quadCount; ++i) textures.push_back(textureOf(list, batch));
    }
    return textures;
}

// The mean of the four corners. It stays the same when the quad is turned or mirrored about its
// centre, so it checks place without depending on the order of the corners.
Vec2 centreOf(const Quad& quad) {
    Vec2 sum;
    for (const Vec2& corner : quad.position) sum = sum + corner;
    return sum * 0.25f;
}

class DrawListTest : public testing::EngineTest {
protected:
    DrawListTest() {
        // Sizes are registered before a test body creates its first sprite. The expected corners
        // and centres are worked out from them.
        platform.setPictureSize("card.png", {40, 20});
        platform.setPictureSize("other.png", {30, 30});
        platform.setPictureSize("button.png", {80, 30});
        platform.setPictureSize("button-down.png", {80, 30});
        platform.setPictureSize("spark.png", {8, 6});
    }

    // Runs `scene` for a frame and builds its list.
    const DrawList& show(Scene* scene) {
        director.runWithScene(scene);
        frames(1);
        return build();
    }

    // Rebuilds from the current state of the tree without running a frame. The result is a
    // reference to the fixture's one list, so a later build() also changes what an earlier
    // reference shows.
    const DrawList& build() {
        buildDrawList(director, kSurface, list);
        return list;
    }

    // Adds the sprite to its parent before returning it. The tree keeps it alive, and the pointer
    // is for further settings in the test.
    Sprite* sprite(Node* parent, const std::string& file, Vec2 position, int z = 0) {
        Sprite* made = Sprite::create(file);
        made->setPosition(position);
        parent->addChild(made, z);
        return made;
    }

    DrawList list;
};

TEST_F(DrawListTest, EveryKindOfNodeGivesItsQuadsInDrawingOrder) {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    Sprite* parent = sprite(layer, "card.png", {100, 100});
    // A child with z 1 is drawn after its parent and the one below, with z -1, before it. The
    // order expected is therefore button, card, other, though the card was created first.
    sprite(parent, "other.png", {0, 0}, 1);
    sprite(parent, "button.png", {0, 0}, -1);
    Label* label = Label::create("Hi", "Arial", 20);
    label->setColor({255, 255, 0});
    label->setPosition(300, 300);
    layer->addChild(label);
    MenuItemImage* item = MenuItemImage::create("button.png", "button-down.png", nullptr);
    item->setPosition(500, 500);
    // Added before the particles but with z 5, so its place at the end of the list can come only
    // from z, not from the order of adding.
    layer->addChild(Menu::create({item}), 5);
    platform.addAsset("sparks.plist", plist("<key>texture</key><string>spark.png</string>"
                                            "<key>duration</key><integer>-1</integer>"
                                            "<key>emissionRate</key><real>600</real>"));
    ParticleSystem* sparks = ParticleSystem::create("sparks.plist");
    sparks->setPosition(600, 200);
    layer->addChild(sparks);
    // An empty text has no entry in the expected list: it must give no quad at all, not one of
    // zero size.
    Label* empty = Label::create("", "Arial", 20);
    layer->addChild(empty);

    const DrawList& drawn = show(scene);
    // At 600 particles a second a frame of 1/60 second emits about ten. Requiring two makes sure
    // that the effect really contributes a run of quads.
    ASSERT_GE(sparks->particles().size(), 2u);
    std::vector<std::string> expected = {"button.png", "card.png", "other.png", "text Hi 20 255,255,0 Arial"};
    expected.insert(expected.end(), sparks->particles().size(), "spark.png");
    expected.push_back("button.png");  // the menu, z 5, last
    EXPECT_EQ(quadTextures(drawn), expected);

    item->setSelected(true);
    EXPECT_EQ(quadTextures(build()).back(), "button-down.png") << "an item under a finger shows its selected picture";
}

TEST_F(DrawListTest, NodesThatShowNothingGiveNothingAndOpacityStaysWithItsNode) {
    Scene* scene = Scene::create();
    Sprite* faint = sprite(scene, "card.png", {100, 100});
    // The alpha of 100 must appear on this sprite's quad alone; its child keeps 255.
    faint->setOpacity(100);
    sprite(faint, "other.png", {0, 0});  // opaque under a faint parent
    sprite(scene, "card.png", {200, 100})->setOpacity(0);
    Sprite* hidden = sprite(scene, "card.png", {300, 100});
    // Invisibility covers the whole subtree, unlike an opacity of 0, which removes the node's own
    // quad and leaves its children.
    hidden->setVisible(false);
    sprite(hidden, "other.png", {0, 0});  // its parent is invisible
    Sprite* clear = sprite(scene, "card.png", {400, 100});
    clear->setOpacity(0);
    sprite(clear, "button.png", {0, 0});  // a transparent parent hides nothing under it

    const DrawList& drawn = show(scene);
    EXPECT_EQ(quadTextures(drawn), (std::vector<std::string>{"card.png", "other.png", "button.png"}));
    ASSERT_EQ(drawn.quads().size(), 3u);
    EXPECT_EQ(drawn.quads()[0].color, (QuadColor{255, 255, 255, 100}));
    EXPECT_EQ(drawn.quads()[1].color, (QuadColor{255, 255, 255, 255}));
    EXPECT_EQ(drawn.quads()[2].color, (QuadColor{255, 255, 255, 255}));
}

TEST_F(DrawListTest, OnlyPicturesWithoutTransparencyAtFullOpacityAreDrawnWithoutBlending) {
    platform.setPictureOpaque("other.png");
    platform.setPictureOpaque("button.png");
    Scene* scene = Scene::create();
    sprite(scene, "other.png", {100, 100});
    // The closest value to full opacity. Even this needs blending, so the same opaque picture
    // moves from Opaque to Alpha.
    sprite(scene, "other.png", {200, 100})->setOpacity(254);
    sprite(scene, "card.png", {300, 100});  // has transparent pixels
    // Only the normal picture was registered as opaque. Selecting the item therefore has to change
    // the blend mode along with the texture.
    MenuItemImage* item = MenuItemImage::create("button.png", "button-down.png", nullptr);
    item->setPosition(400, 100);
    scene->addChild(Menu::create({item}));
    Label* label = Label::create("Hi", "Arial", 20);
    scene->addChild(label);

    const DrawList& drawn = show(scene);
    std::vector<BlendMode> blends;
    // Spreads the batches out to one mode per quad, so the comparison reads in drawing order.
    for (const DrawBatch& batch : drawn.batches()) blends.insert(blends.end(), batch.quadCount, batch.blend);
    EXPECT_EQ(blends, (std::vector<BlendMode>{BlendMode::Opaque, BlendMode::Alpha, BlendMode::Alpha,
                                              BlendMode::Opaque, BlendMode::Alpha}));
    item->setSelected(true);
    // Neighbouring quads here differ in texture or blend mode, so each is a batch of its own and
    // index 3 is the menu item, before and after it is selected.
    EXPECT_EQ(build().batches()[3].blend, BlendMode::Alpha) << "the selected picture has transparent pixels";
}

TEST_F(DrawListTest, AfterAnyRunOfTreeChangesTheListIsWhatAFullWalkOfTheTreeShows) {
    // Drawing passes over what cannot show by lists it keeps per node; a full walk of every
    // visible node is the reference. Seeded edits: adds, removals, z changes, hiding,
    // squashing and fading, at every depth.
    Scene* scene = Scene::create();
    std::vector<Node*> nodes{scene};
    // Holds a reference to each removed node. Without it the node and its subtree would have no
    // owner, while raw pointers to them remain in nodes.
    std::vector<RefPtr<Node>> kept;  // removed nodes come back later
    Random random;
    // A fixed seed makes the sequence repeat, so a failure reported after some step comes back at
    // that same step.
    random.seed(11);
    const auto attached = [&](const Node* node) {
        while (node && node != scene) node = node->parent();
        // The climb stops at the scene or runs off the top of a detached subtree with null, which
        // gives false.
        return node == scene;
    };
    // Picks an index from 0 to count - 1: with a count of 7, a draw of 0.99 gives 6.93 and so 6.
    // The remainder keeps the index in range should the product reach count itself. The count must
    // not be zero.
    const auto pick = [&](std::size_t count) { return static_cast<std::size_t>(random.unit() * count) % count; };
    director.runWithScene(scene);
    std::size_t shownAtMost = 0;
    for (int step = 0; step < 600; ++step) {
        // May be a node in a removed subtree, since nothing is ever taken out of nodes. Such edits
        // stay unseen until the subtree returns.
        Node* node = nodes[pick(nodes.size())];
        switch (pick(7)) {
            case 0:
            case 1: {
                Sprite* child = Sprite::create(pick(2) ? "card.png" : "other.png");
                child->setPosition(static_cast<float>(pick(900)), static_cast<float>(pick(700)));
                // Z runs from -2 to 2, so children land on both sides of their parent and often
                // share a value, which tests the order among equals too.
                node->addChild(child, static_cast<int>(pick(5)) - 2);
                nodes.push_back(child);
                break;
            }
            case 2:
                if (node != scene && node->parent()) {
                    // The reference is taken before the removal, so the node has an owner at every
                    // moment.
                    kept.emplace_back(node);
                    node->removeFromParent();
                } else if (!kept.empty() && attached(node)) {
                    // Adding a removed node somewhere inside its own subtree would make a cycle,
                    // which attached() rules out. Nodes with a parent went into the branch above,
                    // so it is the scene itself that takes the subtree back.
                    node->addChild(kept.back().get());
                    kept.pop_back();
                }
                break;
            case 3:
                if (node != scene) node->setZOrder(static_cast<int>(pick(5)) - 2);
                break;
            // Mostly back on, so that much of the tree shows.
            case 4: node->setVisible(node == scene || pick(3) != 0); break;
            // A vertical scale of 0 flattens the node and everything under it. The scene keeps 1,
            // or the whole picture would vanish and the comparison would check nothing.
            case 5: node->setScaleY(node == scene || pick(3) != 0 ? 1.0f : 0.0f); break;
            case 6: node->setOpacity(pick(3) != 0 ? 255 : 0); break;
        }
        // Edits of detached nodes count too: they show when their subtree comes back.
        std::vector<std::string> expected;
        std::vector<Vec2> expectedCentres;
        // The reference result: the walk hands over each node with its transform to the world, and
        // the filters below keep what should leave a quad.
        scene->visitInDrawOrder(
            [&](Node& shown, const AffineTransform& toWorld) {
                if (shown.kind() != NodeKind::Sprite || shown.opacity() == 0) return;
                // The determinant is the factor by which areas grow. No edit here turns a node, so
                // one zero scale anywhere up the chain makes it exactly 0 and the plain comparison
                // holds.
                if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0.0) return;  // squashed flat
                expected.push_back(static_cast<Sprite&>(shown).file());
                // The middle of the content in the node's own space, (20, 10) for the 40 x 20
                // card, carried to the world and then flipped to surface y.
                const Vec2 centre = toWorld.apply({shown.contentSize().width / 2, shown.contentSize().height / 2});
                expectedCentres.push_back({centre.x, kSurface.height - centre.y});
            },
            AffineTransform::identity());
        // No frame runs between edit and build, so the lists kept per node must already be right
        // straight after each change.
        const DrawList& drawn = build();
        shownAtMost = std::max(shownAtMost, expected.size());
        // Equal name lists also mean equal lengths, so this has to stop the test before the loop
        // below indexes the quads.
        ASSERT_EQ(quadTextures(drawn), expected) << "after step " << step;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_NEAR(centreOf(drawn.quads()[i]).x, expectedCentres[i].x, 0.01) << "after step " << step;
            ASSERT_NEAR(centreOf(drawn.quads()[i]).y, expectedCentres[i].y, 0.01) << "after step " << step;
        }
    }
    // Guards against an empty success: if the random edits had hidden nearly everything, the
    // comparisons above would pass without testing much.
    EXPECT_GT(shownAtMost, 10u) << "the edits left too little on show to check anything";
}

TEST(DrawList, CornersAreTheTransformedPictureInSurfacePixelsFromTheTopLeft) {
    // card.png is 40 x 20. Corners in texture order: top-left, top-right, bottom-right,
    // bottom-left of the picture; surface y runs down from the top (768 pixels).
    struct Case {
        const char* name;
        std::function<void(Node& parent, Sprite& card)> place;
        Vec2 corners[4];
    };
    // The plain case: 40 x 20 centred on (100, 200) spans x 80 to 120 and y 190 to 210, and the
    // top edge lands at 768 - 210 = 558. Scaling by 2 and 0.5 makes it 80 x 10, so the top is 768
    // - 205 = 563.
    const Case cases[] = {
        {"centred on its position", [](Node&, Sprite& card) { card.setPosition(100, 200); },
         {{80, 558}, {120, 558}, {120, 578}, {80, 578}}},
        {"scaled on each axis",
         [](Node&, Sprite& card) {
             card.setPosition(100, 200);
             card.setScaleX(2);
             card.setScaleY(0.5f);
         },
         {{60, 563}, {140, 563}, {140, 573}, {60, 573}}},
        {"turned a quarter clockwise",
         [](Node&, Sprite& card) {
             card.setPosition(100, 200);
             // Width and height change places, giving x 90 to 110 and y 548 to 588. The picture's
             // top-left corner moves to the top right of that box, which fixes the direction of
             // the turn.
             card.setRotation(90);
         },
         {{110, 548}, {110, 588}, {90, 588}, {90, 548}}},
        {"mirrored",
         [](Node&, Sprite& card) {
             card.setPosition(100, 200);
             // The box is the same as in the first case, but the left and right corners swap. The
             // texture coordinates stay with their corners, and that is what mirrors the picture.
             card.setScaleX(-1);
         },
         {{120, 558}, {80, 558}, {80, 578}, {120, 578}}},
        {"inside a moved and scaled parent",
         [](Node& parent, Sprite&) {
             parent.setPosition(300, 100);
             // The card keeps its own position of (0, 0), so it is centred on the parent's (300,
             // 100) and doubled to 80 x 40. Its top edge is at 768 - 120 = 648.
             parent.setScale(2);
         },
         {{260, 648}, {340, 648}, {340, 688}, {260, 688}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::EngineWorld world;
        world.platform.setPictureSize("card.png", {40, 20});
        Scene* scene = Scene::create();
        Node* parent = Node::create();
        scene->addChild(parent);
        Sprite* card = Sprite::create("card.png");
        parent->addChild(card);
        c.place(*parent, *card);
        world.director.runWithScene(scene);
        world.frames(1);
        DrawList drawn;
        buildDrawList(world.director, kSurface, drawn);
        ASSERT_EQ(drawn.quads().size(), 1u);
        const Quad& quad = drawn.quads()[0];
        // The same for all cases: a transform moves the corners and never the part of the picture
        // that belongs to each.
        const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(quad.position[i].x, c.corners[i].x, 1e-3) << "corner " << i;
            EXPECT_NEAR(quad.position[i].y, c.corners[i].y, 1e-3) << "corner " << i;
            EXPECT_EQ(quad.uv[i], uv[i]) << "corner " << i;
        }
    }
}

TEST_F(DrawListTest, ParticlesAreQuadsOfTheirSizeTurnAndColourAtTheirPlaces) {
    platform.addAsset("glow.plist", plist("<key>texture</key><string>spark.png</string>"
                                          "<key>duration</key><integer>-1</integer>"
                                          "<key>emissionRate</key><real>120</real>"
                                          "<key>lifetime</key><real>2</real>"
                                          "<key>angle</key><real>0</real><key>speed</key><real>60</real>"
                                          "<key>startSize</key><real>16</real><key>endSize</key><real>16</real>"
                                          "<key>startSpin</key><real>90</real><key>endSpin</key><real>90</real>"
                                          "<key>startColor</key><array><real>1</real><real>0.5</real><real>0</real>"
                                          "<real>1</real></array>"
                                          "<key>endColor</key><array><real>1</real><real>0.5</real><real>0</real>"
                                          "<real>1</real></array>"
                                          "<key>additive</key><true/>"));
    Scene* scene = Scene::create();
    ParticleSystem* glow = ParticleSystem::create("glow.plist");
    glow->setPosition(500, 400);
    // Half opacity on the node, while the particles' own alpha is 1, so the expected alpha is 1 x
    // 128. The green of 0.5 also becomes 128, rounded up from 127.5.
    glow->setOpacity(128);
    scene->addChild(glow);
    director.runWithScene(scene);
    // At 120 a second this makes two particles a frame, and with a lifetime of 2 seconds none has
    // died yet. Equal start and end values keep size, turn and colour the same at any age.
    frames(10);
    const DrawList& drawn = build();

    const std::vector<Particle>& particles = glow->particles();
    ASSERT_GE(particles.size(), 5u);
    // All the particles share one texture and one blend mode, so the effect costs a single batch
    // however many it has.
    ASSERT_EQ(drawn.batches().size(), 1u);
    EXPECT_EQ(drawn.batches()[0].blend, BlendMode::Additive);
    EXPECT_EQ(textureOf(drawn, drawn.batches()[0]), "spark.png");
    ASSERT_EQ(drawn.quads().size(), particles.size());
    for (std::size_t i = 0; i < particles.size(); ++i) {
        SCOPED_TRACE("particle " + std::to_string(i));
        const Quad& quad = drawn.quads()[i];
        const Vec2 centre = centreOf(quad);
        // Particle positions are relative to the node at (500, 400), so both have to be added up
        // before y is flipped.
        EXPECT_NEAR(centre.x, 500 + particles[i].position.x, 1e-3);
        EXPECT_NEAR(centre.y, 768 - (400 + particles[i].position.y), 1e-3);
        // 16 wide and 12 high (spark.png is 8 x 6), turned a quarter clockwise: the
        // picture's top edge runs down the surface.
        const Vec2 top = quad.position[1] - quad.position[0];
        // From the picture's top-left corner down to its bottom-left. After the clockwise turn the
        // picture's bottom points left, hence -12. The 12 comes from 16 x 6 / 8, the picture's own
        // proportions.
        const Vec2 side = quad.position[3] - quad.position[0];
        EXPECT_NEAR(top.x, 0, 1e-3);
        EXPECT_NEAR(top.y, 16, 1e-3);
        EXPECT_NEAR(side.x, -12, 1e-3);
        EXPECT_NEAR(side.y, 0, 1e-3);
        EXPECT_EQ(quad.color, (QuadColor{255, 128, 0, 128})) << "the node's opacity scales the particle's alpha";
    }

    glow->setVisible(false);
    EXPECT_TRUE(build().quads().empty());
}

TEST_F(DrawListTest, AnEffectThatCannotBeReadDrawsNothing) {
    Scene* scene = Scene::create();
    // No such asset was added. The node must still be created and join the tree, and the sprite
    // after it must be drawn as usual.
    scene->addChild(ParticleSystem::create("missing.plist"));
    sprite(scene, "card.png", {100, 100});
    EXPECT_EQ(quadTextures(show(scene)), (std::vector<std::string>{"card.png"}));
}

TEST_F(DrawListTest, AFadeThroughBlackEndsTheListAsOneBlackQuadOverTheSurface) {
    Scene* first = Scene::create();
    sprite(first, "card.png", {100, 100});
    director.runWithScene(first);
    frames(1);
    EXPECT_EQ(quadTextures(build()), (std::vector<std::string>{"card.png"})) << "no fade, no black quad";

    Scene* second = Scene::create();
    sprite(second, "other.png", {100, 100});

    director.replaceScene(second, TransitionFade{1.0});
    // Frames into the one-second fade: the old scene darkens in the first half, the new one
    // brightens in the second.
    struct Moment {
        int frames;
        const char* scene;
    };
    // These frames count from the request, and the first one only starts the fade. The third
    // entry, 40, is thus 39 frames in, past the middle at 30, and shows the new scene.
    const Moment moments[] = {{15, "card.png"}, {29, "card.png"}, {40, "other.png"}, {55, "other.png"}};
    int done = 0;
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.frames);
        frames(moment.frames - done);
        done = moment.frames;
        const float black = director.fadeToBlack();
        ASSERT_GT(black, 0.0f);
        const DrawList& drawn = build();
        EXPECT_EQ(quadTextures(drawn), (std::vector<std::string>{moment.scene, "untextured"}));
        const Quad& shade = drawn.quads().back();
        EXPECT_EQ(drawn.batches().back().blend, BlendMode::Alpha);
        // The alpha is the blackness scaled to 255 and rounded. At the first moment, 14 frames
        // into a half of 30, that is 14/30 x 255 = 119.
        EXPECT_EQ(shade.color, (QuadColor{0, 0, 0, static_cast<std::uint8_t>(std::lround(black * 255))}));
        const Vec2 corners[4] = {{0, 0}, {1024, 0}, {1024, 768}, {0, 768}};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(shade.position[i], corners[i]) << "corner " << i;
    }
    // That makes 65 frames since the request, past the 61 that the start and the fade take
    // together.
    frames(10);
    EXPECT_EQ(quadTextures(build()), (std::vector<std::string>{"other.png"})) << "the fade is over";
}

TEST(DrawList, BatchesGroupRunsOfOneTextureAndBlendModeAndTexturesAreListedOnce) {
    DrawList list;
    // Its contents play no part here; grouping depends on the texture key and the blend mode.
    const Quad quad;
    // A first frame that leaves texts and pictures in the list's slots, to be reused.
    list.clear(kSurface);
    // Leaves a text in the slot that the picture a.png takes next. If the slot's kind or other
    // fields were not reset, the picture would pass for a text.
    list.addText("Hi", "Arial", 20, {255, 255, 255}, BlendMode::Alpha, quad);
    list.addPicture("zzz.png", BlendMode::Alpha, quad);

    list.clear(kSurface);
    list.addPicture("a.png", BlendMode::Alpha, quad);
    list.addPicture("a.png", BlendMode::Alpha, quad);
    list.addPicture("b.png", BlendMode::Alpha, quad);
    // The same texture as two calls before, yet it needs a new batch: joining it to the first
    // would draw it before b.png and break the order.
    list.addPicture("a.png", BlendMode::Alpha, quad);
    // The texture is unchanged, so the blend mode alone has to split the batch.
    list.addPicture("a.png", BlendMode::Additive, quad);
    list.addText("Hi", "Arial", 20, {255, 255, 255}, BlendMode::Alpha, quad);
    list.addText("Hi", "Arial", 20, {255, 255, 255}, BlendMode::Alpha, quad);
    list.addText("Hi", "Arial", 20, {255, 0, 0}, BlendMode::Alpha, quad);
    list.addText("Hi", "Arial", 24, {255, 0, 0}, BlendMode::Alpha, quad);
    list.addText("a.png", "Arial", 24, {255, 0, 0}, BlendMode::Alpha, quad);  // a text, not the picture
    list.addUntextured(BlendMode::Alpha, quad);
    list.addUntextured(BlendMode::Alpha, quad);

    struct Expected {
        std::string texture;
        BlendMode blend;
        std::size_t firstQuad;
        std::size_t quadCount;
    };
    // Each batch starts where the previous one ends, and the counts add up to the 12 quads added.
    // The two white texts merge, while a change of colour or size alone makes a new texture and so
    // a new batch.
    const std::vector<Expected> expected = {
        {"a.png", BlendMode::Alpha, 0, 2},
        {"b.png", BlendMode::Alpha, 2, 1},
        {"a.png", BlendMode::Alpha, 3, 1},
        {"a.png", BlendMode::Additive, 4, 1},
        {"text Hi 20 255,255,255 Arial", BlendMode::Alpha, 5, 2},
        {"text Hi 20 255,0,0 Arial", BlendMode::Alpha, 7, 1},
        {"text Hi 24 255,0,0 Arial", BlendMode::Alpha, 8, 1},
        {"text a.png 24 255,0,0 Arial", BlendMode::Alpha, 9, 1},
        {"untextured", BlendMode::Alpha, 10, 2},
    };
    ASSERT_EQ(list.batches().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("batch " + std::to_string(i));
        const DrawBatch& batch = list.batches()[i];
        EXPECT_EQ(textureOf(list, batch), expected[i].texture);
        EXPECT_EQ(batch.blend, expected[i].blend);
        EXPECT_EQ(batch.firstQuad, expected[i].firstQuad);
        EXPECT_EQ(batch.quadCount, expected[i].quadCount);
    }
    EXPECT_EQ(list.quads().size(), 12u);
    // a.png, b.png and four texts; a picture and a text never share a texture.
    ASSERT_EQ(list.textureCount(), 6u);
    // Batches 0, 2 and 3 are separate runs of a.png, so they must share one index instead of
    // listing the picture again.
    EXPECT_EQ(list.batches()[0].texture, list.batches()[2].texture);
    EXPECT_EQ(list.batches()[0].texture, list.batches()[3].texture);
}

}  // namespace
}  // namespace engine
