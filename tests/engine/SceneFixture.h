#pragma once

#include "engine/core/Director.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace enginetest {

// A running scene on the headless driver at 60 frames a second, for tests of what happens
// to running nodes.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
        driver.step();
    }

    engine::Node* addNode() {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        return node;
    }

    engine::HeadlessDriver driver;
    engine::Scene* scene = nullptr;
};

} // namespace enginetest
