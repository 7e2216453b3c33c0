/*
 * Draws small scenes into a recording renderer and checks the order, place, colour and clipping of
 * what arrives there. Each test creates the driver first, attaches the renderer, builds a node
 * tree and gives the scene to the director. One step then visits the tree, and the recorded
 * triangles are compared with the expected ones.
 */
#include "TestNodes.h"
#include "engine/core/Director.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/RecordingRenderer.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using enginetest::ClippingQuad;
using enginetest::Quad;

// The red component of each quad's colour names it; this gives them in drawing order.
std::vector<int> drawnNames(const engine::RecordingRenderer& renderer) {
    std::vector<int> names;
    for (const auto& triangles : renderer.getDrawn()) {
        names.push_back(triangles.vertices.front().color.r);
    }
    return names;
}

// The name is narrowed to the red byte, so it has to lie between 0 and 255 to come back unchanged.
Quad* named(int name, engine::Size size = {10, 10}) {
    Quad* quad = Quad::create(size);
    quad->setColor({static_cast<std::uint8_t>(name), 0, 0});
    return quad;
}

TEST(Drawing, VisitDrawsNegativeZBeforeTheParentAndSkipsHiddenNodes) {
    engine::HeadlessDriver driver;
    engine::RecordingRenderer renderer;
    driver.setRenderer(&renderer);
    auto* scene = engine::Scene::create();
    Quad* parent = named(10);
    scene->addChild(parent);
    // 12 is added before 11, and 12 and 13 share z 1. The expected order therefore shows z
    // deciding first and insertion order settling ties.
    parent->addChild(named(12), 1);
    parent->addChild(named(11), -1);
    parent->addChild(named(13), 1);
    Quad* hidden = named(14);
    // Visible in itself, but hiding its parent has to leave out the whole branch.
    hidden->addChild(named(15));
    hidden->setVisible(false);
    parent->addChild(hidden, 2);
    engine::Director::getInstance().runWithScene(scene);

    driver.step();
    EXPECT_EQ(drawnNames(renderer), (std::vector<int>{11, 10, 12, 13}));
    EXPECT_EQ(renderer.getFrameCount(), 1);
}

TEST(Drawing, DrawGetsTheWorldTransformAndTheCascadedColour) {
    engine::HeadlessDriver driver;
    engine::RecordingRenderer renderer;
    driver.setRenderer(&renderer);
    auto* scene = engine::Scene::create();
    // Even at zero size the parent is recorded, which puts the child at index 1.
    Quad* parent = named(200, {0, 0});
    parent->setPosition(100, 50);
    parent->setScale(2);
    parent->setOpacity(128);
    parent->setCascadeOpacityEnabled(true);
    scene->addChild(parent);
    Quad* child = named(100, {10, 5});
    child->setPosition(5, 5);
    child->setRotation(-90);
    parent->addChild(child);
    engine::Director::getInstance().runWithScene(scene);

    driver.step();
    ASSERT_EQ(renderer.getDrawn().size(), 2u);
    const auto& quad = renderer.getDrawn()[1];
    // Only opacity cascades here, so the child keeps its own red of 100 and takes the parent's
    // 128.
    EXPECT_EQ(quad.vertices[0].color, (engine::Color4B{100, 0, 0, 128}));
    // The child's +x runs up the screen: its far corner is 10 up and 5 left, doubled.
    EXPECT_EQ(quad.vertices[0].position, (engine::Vec2{110, 60}));
    // The corner (10, 5) turns to (-5, 10) and, from (5, 5), lands on (0, 15). The parent then
    // gives 100 + 2 × 0 and 50 + 2 × 15.
    EXPECT_EQ(quad.vertices[2].position, (engine::Vec2{100, 80}));
}

TEST(Drawing, ClipRectanglesNestByIntersection) {
    engine::HeadlessDriver driver;
    engine::RecordingRenderer renderer;
    driver.setRenderer(&renderer);
    auto* scene = engine::Scene::create();
    ClippingQuad* outer = ClippingQuad::create({100, 100});
    outer->setColor({1, 0, 0});
    outer->setPosition(10, 10);
    ClippingQuad* inner = ClippingQuad::create({100, 20});
    inner->setColor({2, 0, 0});
    inner->setPosition(50, 50);
    outer->addChild(inner);
    scene->addChild(outer);
    scene->addChild(named(3));
    engine::Director::getInstance().runWithScene(scene);

    driver.step();
    const auto& drawn = renderer.getDrawn();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].clip, (engine::Rect{10, 10, 100, 100}));
    // The inner quad starts at 10 + 50 = 60 and would reach x 160, but the outer one ends at 110,
    // leaving a width of 50. Its height of 20 fits.
    EXPECT_EQ(drawn[1].clip, (engine::Rect{60, 60, 50, 20}));
    // A sibling drawn afterwards is not clipped: the rectangle applies only within the outer
    // quad's branch.
    EXPECT_FALSE(drawn[2].clip.has_value());
}

} // namespace
