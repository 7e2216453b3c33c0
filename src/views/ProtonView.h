#pragma once

#include "engine/core/Node.h"
#include "model/ViewInterfaces.h"

class Proton;

// The view of one shot: it follows the shot's world position every frame, pointing the way it
// flies, and is hidden once the shot is spent.
class ProtonView : public engine::Node, public ProtonViewInterface {
public:
    static ProtonView* create();
    bool init() override;

    void retain() override { engine::Node::retain(); }
    void release() override { engine::Node::release(); }

    // Without a shot, the view leaves the board view.
    void setProton(Proton* proton) override;
    void protonExploded() override {}
    void protonPlayerChanged() override {}

    void update(float dt) override;

    Proton* getProton() const { return proton; }

protected:
    // The shot's picture, which both kinds of shot show.
    void addShotPicture();

    Proton* proton = nullptr;
};

// The shot of the puzzles: it bursts in a random turn when it leaves the board.
class NormalProtonView : public ProtonView {
public:
    static NormalProtonView* create();
    bool init() override;

    void protonExploded() override;
};

// A battle player's shot, in the player's colour.
class PlayerProtonView : public ProtonView {
public:
    static PlayerProtonView* create();
    bool init() override;

    void setProton(Proton* proton) override;
    void protonExploded() override;
    void protonPlayerChanged() override;
};
