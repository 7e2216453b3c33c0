/*
 * Builds small node trees and checks their coordinates, child order, lookup and colour cascade
 * directly, without stepping a frame. Each test creates a driver before its nodes, so the driver
 * is also destroyed after them. A root has no parent to hold it and is kept in a RefPtr, while the
 * nodes below it are reached through plain pointers and held by their parents.
 */
#include "engine/core/Node.h"

#include "engine/core/HeadlessDriver.h"
#include "engine/core/RefPtr.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Node;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

// Where a node sits in its parent, with rotation in degrees. The constructor's defaults let a
// table row leave off trailing values: unturned, unscaled, anchored at the lower left corner and
// without size.
struct Placement {
    Placement(Vec2 position = {}, float rotation = 0, Vec2 scale = {1, 1}, Vec2 anchor = {},
              Size size = {})
        : position(position), rotation(rotation), scale(scale), anchor(anchor), size(size) {}
    Vec2 position;
    float rotation;
    Vec2 scale;
    Vec2 anchor;
    Size size;
};

// Returns the node so that creating and placing it fit in one expression.
Node* place(Node* node, const Placement& p) {
    node->setPosition(p.position);
    node->setRotation(p.rotation);
    node->setScale(p.scale.x, p.scale.y);
    node->setAnchorPoint(p.anchor);
    node->setContentSize(p.size);
    return node;
}

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(NodeTransform, NestedRotationScaleAndAnchorMapPointsToTheWorld) {
    engine::HeadlessDriver driver;
    struct Case {
        const char* what;
        Placement parent;
        Placement child;
        // The same pair of points is used both ways: nodePoint, in the child's space, must map to
        // world, and world must map back to it.
        Vec2 nodePoint;
        Vec2 world;
    };
    // In the first row the child's (10, 0) is doubled to (20, 0), turned clockwise to (0, -20) and
    // moved to (100, 180). In the third the anchor lies at (20, 10), so the origin is (-20, -10)
    // from it; the turn makes that (-10, 20), and adding the position (50, 50) gives (40, 70). In
    // the fourth, (2, 3) is the anchor point itself, so the child's own turn and scale drop out
    // and only the parent's act on (5, 6).
    const std::vector<Case> cases = {
        {"positive rotation turns clockwise", {{100, 200}, 90, {2, 2}}, {{10, 0}}, {}, {100, 180}},
        {"minus ninety points +x up", {{0, 0}, -90}, {{15, 0}}, {}, {0, 15}},
        {"scale and rotation are about the anchor",
         {},
         {{50, 50}, 90, {1, 1}, {0.5f, 0.5f}, {40, 20}},
         {0, 0},
         {40, 70}},
        {"the anchor point sits at the position",
         {{10, 10}, 30, {3, 0.5f}},
         {{5, 6}, 45, {2, 2}, {0.25f, 0.75f}, {8, 4}},
         {2, 3},
         {10 + 0.8660254f * 3 * 5 + 0.5f * 0.5f * 6, 10 - 0.5f * 3 * 5 + 0.8660254f * 0.5f * 6}},
        {"non-uniform scale in a rotated parent",
         {{0, 0}, 180, {1, 1}},
         {{0, 0}, 0, {2, 3}},
         {1, 1},
         {-2, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefPtr<Node> parent(place(Node::create(), c.parent));
        Node* child = place(Node::create(), c.child);
        parent->addChild(child);
        expectNear(child->convertToWorldSpace(c.nodePoint), c.world);
        expectNear(child->convertToNodeSpace(c.world), c.nodePoint);
    }
}

TEST(NodeTransform, ConversionsRoundTripThroughThreeLevels) {
    engine::HeadlessDriver driver;
    RefPtr<Node> root(
        place(Node::create(), {{320, 480}, 30, {1.5f, 0.75f}, {0.5f, 0.5f}, {100, 60}}));
    Node* middle = place(Node::create(), {{-20, 40}, -110, {0.5f, 2}, {0, 1}, {30, 30}});
    Node* leaf = place(Node::create(), {{7, 3}, 12.5f, {4, 4}, {1, 0}, {5, 9}});
    root->addChild(middle);
    middle->addChild(leaf);
    // The origin, the far corner of the leaf's content and a point well outside it. A round trip
    // would also succeed with a wrong transform and its exact inverse, which the comparison after
    // the loop rules out.
    for (const Vec2 p : {Vec2(0, 0), Vec2(5, 9), Vec2(-13.5f, 200)}) {
        expectNear(leaf->convertToNodeSpace(leaf->convertToWorldSpace(p)), p);
    }
    // The world transform is the parent chain applied in order.
    expectNear(leaf->convertToWorldSpace({1, 2}),
               root->convertToWorldSpace(middle->getNodeToParentTransform().apply(
                   leaf->getNodeToParentTransform().apply({1, 2}))));
}

TEST(NodeTransform, BoundingBoxCoversTheTurnedContentInTheParentsSpace) {
    engine::HeadlessDriver driver;
    RefPtr<Node> node(place(Node::create(), {{100, 100}, 90, {2, 1}, {0.5f, 0.5f}, {40, 10}}));
    const engine::Rect box = node->getBoundingBox();
    // 80 × 10 after scaling, turned upright: 10 wide, 80 high, centred on the position.
    EXPECT_NEAR(box.getMinX(), 95, 1e-3f);
    EXPECT_NEAR(box.getMaxX(), 105, 1e-3f);
    EXPECT_NEAR(box.getMinY(), 60, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), 140, 1e-3f);
}

TEST(NodeTree, ChildrenKeepZOrderThenInsertionOrder) {
    engine::HeadlessDriver driver;
    RefPtr<Node> parent(Node::create());
    auto tagsInOrder = [&] {
        std::vector<int> tags;
        for (const Node* child : parent->getChildren()) {
            tags.push_back(child->getTag());
        }
        return tags;
    };
    // The index serves as the tag, so tags 0 to 4 get these z values in turn: tag 1 at -1 comes
    // first, then 2 and 4 at 0, then 0 and 3 at 1.
    const int zOrders[] = {1, -1, 0, 1, 0};
    for (int i = 0; i < 5; ++i) {
        parent->addChild(Node::create(), zOrders[i], i);
    }
    EXPECT_EQ(tagsInOrder(), (std::vector<int>{1, 2, 4, 0, 3}));

    // Reordering puts the child last among its new equals.
    parent->getChildByTag(2)->setLocalZOrder(1);
    EXPECT_EQ(tagsInOrder(), (std::vector<int>{1, 4, 0, 3, 2}));

    // Removing a child leaves the order of the others as it was.
    parent->removeChildByTag(0);
    EXPECT_EQ(tagsInOrder(), (std::vector<int>{1, 4, 3, 2}));
}

TEST(NodeTree, FindsChildrenByNameAndTagAndRefusesSecondParents) {
    engine::HeadlessDriver driver;
    RefPtr<Node> parent(Node::create());
    RefPtr<Node> other(Node::create());
    Node* named = Node::create();
    // The third argument is either a name or a number, and each is found only through its own
    // lookup.
    parent->addChild(named, 0, "preview");
    parent->addChild(Node::create(), 0, 7);
    EXPECT_EQ(parent->getChildByName("preview"), named);
    EXPECT_EQ(parent->getChildByName("missing"), nullptr);
    EXPECT_EQ(parent->getChildByTag(7)->getTag(), 7);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);

    // The node already has a parent, so this call changes nothing: it is neither moved nor listed
    // twice.
    other->addChild(named);
    EXPECT_EQ(named->getParent(), parent.get());
    EXPECT_EQ(other->getChildrenCount(), 0u);

    // Apart from its parent nothing here holds the named node, so its pointer is not used after
    // this.
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST(NodeAppearance, ColourAndOpacityCascadeOnlyWhereEnabled) {
    engine::HeadlessDriver driver;
    RefPtr<Node> parent(Node::create());
    parent->setColor({255, 128, 0});
    parent->setOpacity(128);
    Node* child = Node::create();
    child->setColor({128, 255, 255});
    parent->addChild(child);
    Node* grandchild = Node::create();
    grandchild->setOpacity(200);
    child->addChild(grandchild);

    // The switch belongs to the parent and is still off, so the child shows its own values.
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{128, 255, 255}));
    EXPECT_EQ(child->getDisplayedOpacity(), 255);

    // Turned on after the child was added, the switches must still reach it.
    parent->setCascadeColorEnabled(true);
    parent->setCascadeOpacityEnabled(true);
    // Channels are multiplied and divided by 255: red 128 × 255 / 255 = 128, green 255 × 128 / 255
    // = 128, blue 0.
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{128, 128, 0}));
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    // The child does not cascade, so the grandchild keeps its own.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 200);

    child->setCascadeOpacityEnabled(true);
    // The factor is the opacity the child displays, 128, not its own 255; in whole numbers this
    // gives 100.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 200 * 128 / 255);
}

} // namespace
