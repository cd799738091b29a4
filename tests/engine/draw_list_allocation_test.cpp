// Building a frame's draw list allocates nothing once the list has held a frame of that size:
// it runs every frame, and the clock label changes its text every second.
//
// This program replaces the global operator new to count allocations, so it is a test
// executable of its own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "EngineFixture.h"
#include "engine/menu/Menu.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace {

bool counting = false;
int allocations = 0;

void* allocate(std::size_t size) {
    if (counting) ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace engine {
namespace {

class DrawListAllocations : public testing::EngineTest {
protected:
    int allocationsToBuild() {
        allocations = 0;
        counting = true;
        buildDrawList(director, {1024, 768}, list);
        counting = false;
        return allocations;
    }

    DrawList list;
};

TEST_F(DrawListAllocations, ASecondFrameLikeTheFirstAllocatesNothing) {
    platform.setPictureSize("card.png", {40, 20});
    platform.setPictureSize("button.png", {80, 30});
    platform.setPictureSize("spark.png", {8, 6});
    platform.addAsset("sparks.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                                      "<key>texture</key><string>spark.png</string>"
                                      "<key>duration</key><integer>-1</integer>"
                                      "<key>emissionRate</key><real>600</real></dict></plist>");
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < 20; ++i) {
        Sprite* card = Sprite::create(i % 3 ? "card.png" : "button.png");
        card->setPosition(static_cast<float>(40 * i), 300);
        card->setRotation(static_cast<float>(9 * i));
        layer->addChild(card);
    }
    Label* clock = Label::create("Time 01:59 and a text too long to sit inline in a string", "Arial", 20);
    clock->setPosition(500, 700);
    layer->addChild(clock);
    MenuItemImage* item = MenuItemImage::create("button.png", "button.png", nullptr);
    layer->addChild(Menu::create({item}), 3);
    ParticleSystem* sparks = ParticleSystem::create("sparks.plist");
    layer->addChild(sparks);
    director.runWithScene(scene);
    frames(120);  // the effect is full: as many particles each frame

    allocationsToBuild();  // the first frame sizes the list
    EXPECT_EQ(allocationsToBuild(), 0);

    clock->setText("Time 01:58 and a text too long to sit inline in a string");
    EXPECT_EQ(allocationsToBuild(), 0) << "a text of the same length reuses its key's storage";

    director.replaceScene(Scene::create(), TransitionFade{1.0});
    frames(10);
    ASSERT_GT(director.fadeToBlack(), 0.0f);
    EXPECT_EQ(allocationsToBuild(), 0) << "the fade's quad";
}

}  // namespace
}  // namespace engine
