/*
 * Checks where nodes lie and in what order they are drawn, using a sprite of known size or small
 * trees of plain nodes. Expected boxes and points are worked out by hand from the sprite's centre,
 * in a space whose y axis points up. Conversions are checked by going to world space and back
 * through a scaled and rotated parent. The drawing order is read by recording names during a visit
 * of the tree.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using testing::EngineTest;

class GeometryTest : public EngineTest {
protected:
    // A 100 x 50 picture centred at (200, 300).
    Sprite* button() {
        // The size is registered before the sprite is made, so that the picture has its dimensions
        // when the sprite is built on it.
        platform.setPictureSize("button.png", {100, 50});
        Sprite* sprite = Sprite::create("button.png");
        sprite->setPosition(200, 300);
        return sprite;
    }
};

TEST_F(GeometryTest, HitTestIncludesEveryEdgeAndNothingBeyond) {
    // Half of 100 x 50 on each side of (200, 300) gives x from 150 to 250 and y from 275 to 325.
    // All four limits belong to the box, and 0.01 beyond any of them is outside.
    const Rect box = button()->boundingBox();
    struct Case {
        Vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {{150, 275}, true},  {{250, 325}, true},  {{150, 325}, true},  {{250, 275}, true},  // corners
        {{150, 300}, true},  {{250, 300}, true},  {{200, 275}, true},  {{200, 325}, true},  // edges
        {{149.99f, 300}, false}, {{250.01f, 300}, false}, {{200, 274.99f}, false}, {{200, 325.01f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box.contains(c.point), c.inside) << "(" << c.point.x << ", " << c.point.y << ")";
    }
}

TEST_F(GeometryTest, BoundingBoxFollowsScaleAndRotation) {
    struct Case {
        float scaleX, scaleY, rotation;
        Rect expected;  // around the centre (200, 300) of a 100 x 50 picture
    };
    // Scale comes before rotation. For scale 2 x 0.5 the picture is 200 x 25, so its left is 200 -
    // 100 = 100 and its bottom 300 - 12.5 = 287.5. A scale of 0 leaves a box without width at the
    // centre, not an empty box at the origin.
    const Case cases[] = {
        {1, 1, 0, {150, 275, 100, 50}},
        {2, 0.5f, 0, {100, 287.5f, 200, 25}},
        {1, 1, 90, {175, 250, 50, 100}},
        {2, 1, 90, {175, 200, 50, 200}},     // width scaled first, then turned upright
        {1, 1, 180, {150, 275, 100, 50}},
        {0, 1, 0, {200, 275, 0, 50}},
        // 45 degrees: half-diagonals of (50, 25) project to (50 + 25) / sqrt(2) on each axis
        {1, 1, 45, {200 - 53.0330086f, 300 - 53.0330086f, 106.066017f, 106.066017f}},
    };
    for (const Case& c : cases) {
        // A new sprite for each case, so no scale or rotation carries over from the case before.
        Sprite* sprite = button();
        sprite->setScaleX(c.scaleX);
        sprite->setScaleY(c.scaleY);
        sprite->setRotation(c.rotation);
        const Rect box = sprite->boundingBox();
        SCOPED_TRACE(::testing::Message() << "scale " << c.scaleX << "x" << c.scaleY << " rotation " << c.rotation);
        EXPECT_NEAR(box.left(), c.expected.left(), 1e-3);
        EXPECT_NEAR(box.bottom(), c.expected.bottom(), 1e-3);
        EXPECT_NEAR(box.right(), c.expected.right(), 1e-3);
        EXPECT_NEAR(box.top(), c.expected.top(), 1e-3);
    }
}

TEST_F(GeometryTest, RotationIsClockwiseOnScreen) {
    Sprite* sprite = button();
    sprite->setRotation(90);
    // The picture's right-hand middle (100, 25 in its own space) turns to point down.
    const Vec2 right = sprite->convertToWorldSpace({100, 25});
    EXPECT_NEAR(right.x, 200, 1e-3);
    EXPECT_NEAR(right.y, 250, 1e-3);
}

TEST_F(GeometryTest, NodeAndWorldCoordinatesConvertBothWays) {
    Node* outer = Node::create();
    outer->setPosition(100, 50);
    // An uneven scale on the parent with a rotated child inside gives a skewed result, so adding
    // up angles and multiplying scales would not pass; the transforms have to be combined in full.
    outer->setScaleX(2);
    outer->setRotation(30);
    Sprite* inner = button();
    inner->setScaleY(0.5f);
    inner->setRotation(-75);
    outer->addChild(inner);

    // The last point lies outside the content: conversion must not clamp to the node's box.
    for (Vec2 local : {Vec2{0, 0}, Vec2{100, 50}, Vec2{12.5f, -40}}) {
        const Vec2 world = inner->convertToWorldSpace(local);
        const Vec2 back = inner->convertToNodeSpace(world);
        EXPECT_NEAR(back.x, local.x, 1e-3);
        EXPECT_NEAR(back.y, local.y, 1e-3);
    }
    // The world box holds the world image of each corner of the content.
    const Rect worldBox = inner->worldBoundingBox();
    for (Vec2 corner : {Vec2{0, 0}, Vec2{100, 0}, Vec2{0, 50}, Vec2{100, 50}}) {
        const Vec2 world = inner->convertToWorldSpace(corner);
        // The box is widened by 0.001 on each side, because contains is exact and a corner that
        // defines an edge may be rounded just past it.
        EXPECT_TRUE(Rect(worldBox.left() - 1e-3f, worldBox.bottom() - 1e-3f, worldBox.size.width + 2e-3f,
                         worldBox.size.height + 2e-3f)
                        .contains(world));
    }
}

TEST_F(GeometryTest, ChildrenDrawByZOrderThenOrderOfAdditionAroundTheirParent) {
    Node* parent = Node::create();
    parent->setName("parent");
    auto add = [&](const char* name, int z) {
        Node* child = Node::create();
        child->setName(name);
        parent->addChild(child, z);
        return child;
    };
    // Added out of order on purpose. Children below z 0 come before the parent itself and the
    // others after it; equal z keeps the order of addition.
    add("a0", 0);
    add("b2", 2);
    add("c-1", -1);
    add("d0", 0);
    Node* moved = add("e0", 0);
    add("f-1", -1);
    moved->setZOrder(-1);  // counts as added last among z -1

    std::vector<std::string> order;
    parent->visitInDrawOrder([&](Node& node, const AffineTransform&) { order.push_back(node.name()); });
    EXPECT_EQ(order, (std::vector<std::string>{"c-1", "f-1", "e0", "parent", "a0", "d0", "b2"}));

    // The hidden child drops out of the visit while the others keep their places.
    parent->childByName("a0")->setVisible(false);
    order.clear();
    parent->visitInDrawOrder([&](Node& node, const AffineTransform&) { order.push_back(node.name()); });
    EXPECT_EQ(order, (std::vector<std::string>{"c-1", "f-1", "e0", "parent", "d0", "b2"}));
}

}  // namespace
}  // namespace engine
