/*
 * Checks which node gets a touch when menus and a touch-hearing layer share a place on the screen.
 * Touches go in through the director; a menu that claims one runs a callback that writes the
 * button's name into a list, while the layer records what reaches it. Comparing the two lists
 * shows who got the touch. The table tests build a new world for each case, whereas the routing
 * test changes one tree step by step, so its steps depend on their order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/menu/Menu.h"

namespace engine {
namespace {

using testing::EngineWorld;
using testing::RecordingLayer;

// A running scene with a layer that hears touches, and a menu of two 80 x 40 buttons,
// "left" at (200, 200) and "right" at (300, 200), inside a holder node on that layer.
struct MenuWorld : EngineWorld {
    // Picture sizes come first, since the buttons are made from those pictures. makeScene fills in
    // layer, so it must run before anything is added to the layer. The scene starts last, with the
    // whole tree in place.
    MenuWorld() {
        platform.setPictureSize("button.png", {80, 40});
        platform.setPictureSize("pressed.png", {80, 40});
        Scene* scene = makeScene("menus", &layer);
        holder = Node::create();
        layer->addChild(holder);
        left = item("left", {200, 200});
        right = item("right", {300, 200});
        menu = Menu::create({left, right});
        // The z-order of 10 leaves room on both sides: tests put other nodes in front at 11 or 20
        // or behind at -1.
        holder->addChild(menu, 10);
        director.runWithScene(scene);
        frames(1);
    }

    // The callback holds this and its own copy of the name. The world must therefore stay at its
    // address, and a later setName would not change what is written to ran.
    MenuItemImage* item(const std::string& name, Vec2 at) {
        MenuItemImage* button =
            MenuItemImage::create("button.png", "pressed.png", [this, name](MenuItemImage*) { ran.push_back(name); });
        button->setName(name);
        button->setPosition(at);
        return button;
    }

    // The tree keeps these nodes alive, not the pointers. A node taken out of the tree must be
    // held by a RefPtr if it is used after the next frame.
    RecordingLayer* layer = nullptr;
    Node* holder = nullptr;
    Menu* menu = nullptr;
    MenuItemImage* left = nullptr;
    MenuItemImage* right = nullptr;
    // Names of the buttons whose callbacks ran, oldest first; it grows over a test unless the test
    // clears it.
    std::vector<std::string> ran;
};

// Gives each TEST_F a world of its own and lets its body use the world's members directly.
class MenuTest : public ::testing::Test, public MenuWorld {};

TEST(MenuClaims, WhoGetsATapOnAButton) {
    struct Case {
        const char* what;
        std::function<void(MenuWorld&)> setUp;
        bool menuClaims;
    };
    // A node squashed to nothing on one axis cannot be hit, nor can what lies inside it. Opacity
    // is different: a fully transparent button still takes taps.
    const Case cases[] = {
        {"enabled item", [](MenuWorld&) {}, true},
        {"edge of the item's box", [](MenuWorld&) {}, true},
        {"disabled item", [](MenuWorld& t) { t.left->setEnabled(false); }, false},
        {"item at scale 0", [](MenuWorld& t) { t.left->setScale(0); }, false},
        {"item at scale 0 on one axis", [](MenuWorld& t) { t.left->setScaleY(0); }, false},
        {"menu at scale 0", [](MenuWorld& t) { t.menu->setScaleX(0); }, false},
        {"menu invisible", [](MenuWorld& t) { t.menu->setVisible(false); }, false},
        {"invisible parent", [](MenuWorld& t) { t.holder->setVisible(false); }, false},
        {"parent at scale 0", [](MenuWorld& t) { t.holder->setScale(0); }, false},
        {"transparent item still hits", [](MenuWorld& t) { t.left->setOpacity(0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuWorld fresh;
        c.setUp(fresh);
        // The case's name picks the point, so renaming the edge case would move its tap to the
        // centre. (160, 220) is the top left corner of the button: 200 - 40 and 200 + 20.
        const Vec2 point = std::string(c.what).find("edge") != std::string::npos ? Vec2{160, 220} : Vec2{200, 200};
        fresh.tapAt(point);
        // Exactly one side gets the tap. When the menu does not claim it, the layer must hear both
        // the start and the end, not just one of them.
        if (c.menuClaims) {
            EXPECT_EQ(fresh.ran, std::vector<std::string>{"left"});
            EXPECT_TRUE(fresh.layer->events.empty());
        } else {
            EXPECT_TRUE(fresh.ran.empty());
            EXPECT_EQ(fresh.layer->events, (std::vector<std::string>{"began 1", "ended 1"}));
        }
    }
}

TEST(MenuClaims, TheItemUnderTheFingerWhenItLiftsIsTheOneThatRuns) {
    struct Case {
        const char* what;
        Vec2 liftAt;
        std::function<void(MenuWorld&)> whileDown;
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"lifted on the same item", {200, 200}, [](MenuWorld&) {}, {"left"}},
        {"lifted elsewhere", {600, 600}, [](MenuWorld&) {}, {}},
        {"lifted on another enabled item", {300, 200}, [](MenuWorld&) {}, {"right"}},
        {"lifted on a disabled item", {300, 200}, [](MenuWorld& t) { t.right->setEnabled(false); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuWorld fresh;
        // The finger always goes down on the left button, whatever the case does next.
        fresh.director.touchesBegan({fresh.touchAt({200, 200})});
        EXPECT_TRUE(fresh.left->isSelected());
        EXPECT_EQ(fresh.left->currentImage(), fresh.left->selectedImage());
        // Runs while the finger is down, so a button disabled after the press must still be
        // refused when the finger lifts on it.
        c.whileDown(fresh);
        fresh.director.touchesMoved({fresh.touchAt(c.liftAt)});
        fresh.director.touchesEnded({fresh.touchAt(c.liftAt)});
        EXPECT_EQ(fresh.ran, c.runs);
        // Neither button may stay pressed, including when the lift ran nothing.
        EXPECT_FALSE(fresh.left->isSelected());
        EXPECT_FALSE(fresh.right->isSelected());
        // A claimed touch never reaches the layer, not even its moves and end.
        EXPECT_TRUE(fresh.layer->events.empty());
    }
}

// The owner is decided when the touch begins. The layer took it, so the layer hears the rest, even
// over a button.
TEST_F(MenuTest, ATouchThatBeginsOutsideAndMovesOntoAButtonDoesNothing) {
    director.touchesBegan({touchAt({600, 600})});
    director.touchesMoved({touchAt({200, 200})});
    director.touchesEnded({touchAt({200, 200})});
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(layer->events, (std::vector<std::string>{"began 1", "moved 1", "ended 1"}));
}

TEST_F(MenuTest, OfTwoOverlappingMenusTheFrontMostClaims) {
    MenuItemImage* above = item("above", {200, 200});
    Menu* second = Menu::create({above});
    // Same z-order, added later: drawn later, so in front.
    holder->addChild(second, 10);
    tapAt({200, 200});
    EXPECT_EQ(ran, std::vector<std::string>{"above"});

    // A higher z-order puts the first menu in front although it was added first.
    menu->setZOrder(11);
    tapAt({200, 200});
    EXPECT_EQ(ran, (std::vector<std::string>{"above", "left"}));

    // The front menu's button disabled: the one behind takes the touch.
    left->setEnabled(false);
    // The click goes to the second menu again, although the first is still in front: a disabled
    // button does not block what lies behind it.
    tapAt({200, 200});
    EXPECT_EQ(ran, (std::vector<std::string>{"above", "left", "above"}));
}

TEST_F(MenuTest, TheFrontMostItemOfOneMenuWins) {
    // The cover spans x from 170 to 250 and the left button from 160 to 240, so the tap at 205 is
    // inside both. The cover was added later at the same z-order and is in front.
    MenuItemImage* cover = item("cover", {210, 200});
    menu->addChild(cover);
    tapAt({205, 200});
    EXPECT_EQ(ran, std::vector<std::string>{"cover"});
}

TEST_F(MenuTest, ATouchInputSwitchedOffLeavesMenusLive) {
    layer->setTouchEnabled(false);
    tapAt({200, 200});
    // The second tap is on empty ground, where the layer would have heard it with touch switched
    // on.
    tapAt({600, 600});
    EXPECT_EQ(ran, std::vector<std::string>{"left"});
    EXPECT_TRUE(layer->events.empty());
}

TEST_F(MenuTest, ReplacingTheNormalImageKeepsTheSelectedOne) {
    platform.setPictureSize("wide.png", {120, 40});
    // Kept to compare pointers: the very same sprite must remain, not an equal one made anew.
    Sprite* pressed = left->selectedImage();
    left->setNormalImage(Sprite::create("wide.png"));
    EXPECT_EQ(left->normalImage()->file(), "wide.png");
    EXPECT_EQ(left->selectedImage(), pressed);
    EXPECT_EQ(left->contentSize(), (Size{120, 40}));
    // The new picture reaches from 140 to 260, while the old one began at 160. The hit area has to
    // follow the new size.
    tapAt({145, 200});  // inside the wider picture only
    EXPECT_EQ(ran, std::vector<std::string>{"left"});
}

TEST_F(MenuTest, ASecondFingerOnABusyMenuFallsThrough) {
    // The last argument is the finger's number, which also appears in the layer's events. While
    // finger 1 holds the menu, finger 2 on the right button goes to the layer, and finger 1 can
    // still finish its click.
    director.touchesBegan({touchAt({200, 200}, 1)});
    director.touchesBegan({touchAt({300, 200}, 2)});
    director.touchesEnded({touchAt({300, 200}, 2)});
    director.touchesEnded({touchAt({200, 200}, 1)});
    EXPECT_EQ(ran, std::vector<std::string>{"left"});
    EXPECT_EQ(layer->events, (std::vector<std::string>{"began 2", "ended 2"}));
}

TEST_F(MenuTest, RoutingFollowsMenusAndLayersAddedMovedHiddenAndRemovedAfterEarlierTouches) {
    // Each step changes the tree after touches have been routed, then taps on the left button.
    // Held here: nodes not yet in the tree would be freed at the end of a frame.
    const RefPtr<Node> front(Node::create());
    const RefPtr<Node> inner(Node::create());
    Menu* deep = nullptr;
    const RefPtr<RecordingLayer> second(RecordingLayer::create());
    second->setTouchEnabled(true);
    // Each step builds on the tree the earlier ones left, and one world serves all of them, so
    // routing remembered from before a change would give a wrong result in the next tap.
    const struct {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> runs;  // callbacks run by the tap, in order
        bool layerHears;
        bool secondLayerHears;
    } steps[] = {
        {"the menu as it is", [] {}, {"left"}, false, false},
        {"a holder in front, empty", [&] { layer->addChild(front.get(), 20); front->addChild(inner.get()); }, {"left"}, false, false},
        {"a menu put into the holder afterwards",
         [&] {
             deep = Menu::create({item("deep", {200, 200})});
             // The menu goes two levels down into a branch that is already in the scene. The
             // layer's own list of children does not change, so the change must be noticed deeper
             // in the tree.
             inner->addChild(deep);
         },
         {"deep"}, false, false},
        {"the holder hidden", [&] { front->setVisible(false); }, {"left"}, false, false},
        {"shown again but squashed", [&] { front->setVisible(true); front->setScaleX(0); }, {"left"}, false, false},
        {"unsquashed", [&] { front->setScaleX(1); }, {"deep"}, false, false},
        {"the holder behind the first menu", [&] { front->setZOrder(-1); }, {"left"}, false, false},
        {"the first menu removed", [&] { menu->removeFromParent(); }, {"deep"}, false, false},
        {"the inner holder removed", [&] { inner->removeFromParent(); }, {}, true, false},
        {"a second layer added", [&] { director.runningScene()->addChild(second.get()); }, {}, true, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Cleared after the change and before the tap, so each step is judged by its own tap
        // alone.
        ran.clear();
        layer->events.clear();
        second->events.clear();
        tapAt({200, 200});
        EXPECT_EQ(ran, step.runs);
        EXPECT_EQ(!layer->events.empty(), step.layerHears);
        EXPECT_EQ(!second->events.empty(), step.secondLayerHears);
        // Lets a frame end between steps, which frees removed nodes that nothing holds. The next
        // tap then shows whether routing still refers to them.
        frames(1);
    }
}

}  // namespace
}  // namespace engine
