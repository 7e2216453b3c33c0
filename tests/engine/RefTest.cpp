/*
 * Checks when reference-counted nodes die: at the end of a frame through the autorelease pool, on
 * removal from a parent, or straight away when init fails. The tests step frames by hand. Nodes
 * that count their destruction share a counter in the test body by pointer, so a check after each
 * action shows how many have gone so far.
 */
#include "engine/core/AutoreleasePool.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

#include <gtest/gtest.h>

namespace {

// Counts its own destruction so tests can see exactly when a node goes.
class CountedNode : public engine::Node {
public:
    static CountedNode* create(int* destroyed) {
        auto* node = engine::create<CountedNode>();
        node->destroyed = destroyed;
        return node;
    }
    ~CountedNode() override { ++*destroyed; }

private:
    int* destroyed = nullptr;
};

TEST(Ref, AnAutoreleasedNodeLivesUntilTheEndOfTheFrameUnlessRetained) {
    engine::HeadlessDriver driver;
    int destroyed = 0;
    CountedNode* loose = CountedNode::create(&destroyed);
    engine::RefPtr<CountedNode> kept(CountedNode::create(&destroyed));
    EXPECT_TRUE(engine::AutoreleasePool::getInstance().contains(loose));
    // One reference is the pool's and one is kept's. The step drains the pool, so this count falls
    // to 1, while loose, which had the pool's reference alone, falls to 0 and goes.
    EXPECT_EQ(kept->getReferenceCount(), 2u);

    driver.step();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(engine::AutoreleasePool::getInstance().size(), 0u);
    EXPECT_EQ(kept->getReferenceCount(), 1u);

    kept.reset();
    EXPECT_EQ(destroyed, 2);
}

TEST(Ref, AParentKeepsItsChildrenAndRemovalReleasesThem) {
    engine::HeadlessDriver driver;
    int destroyed = 0;
    engine::RefPtr<engine::Node> parent(engine::Node::create());
    auto* first = CountedNode::create(&destroyed);
    auto* second = CountedNode::create(&destroyed);
    auto* grandchild = CountedNode::create(&destroyed);
    parent->addChild(first);
    parent->addChild(second);
    second->addChild(grandchild);
    // Empties the pool, which leaves the children with their parent's reference alone.
    driver.step();
    EXPECT_EQ(destroyed, 0);

    first->removeFromParent();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(parent->getChildrenCount(), 1u);

    // Destroying the parent takes the whole subtree with it.
    parent.reset();
    // The first child was counted already; second and its grandchild bring 1 to 3.
    EXPECT_EQ(destroyed, 3);
}

TEST(Ref, CreateReturnsNullAndDeletesWhenInitFails) {
    struct Refusing : engine::Node {
        bool init() override { return false; }
    };
    EXPECT_EQ(engine::create<Refusing>(), nullptr);
    EXPECT_EQ(engine::AutoreleasePool::getInstance().size(), 0u);
}

} // namespace
