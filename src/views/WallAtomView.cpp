/*
 * Draws the blocking cell as one block made in init, which needs no atom and is not redrawn when
 * the life changes.
 */
#include "views/WallAtomView.h"

#include "engine/media/nodes/Sprite.h"
#include "views/BoardAnimations.h"

WallAtomView* WallAtomView::create() {
    return engine::create<WallAtomView>();
}

bool WallAtomView::init() {
    if (!AtomView::init()) {
        return false;
    }
    engine::Sprite* block = engine::Sprite::create("bloc.png");
    block->setColor(wallColor);
    block->setScale(0.08f);
    addChild(block);
    return true;
}

void WallAtomView::atomGotProton() {
    // Only this separate effect moves: it grows from 0.04 to 0.2 while the block stays as it is.
    addBurstEffect(*this, "explosion_02.png", 0.04f, 0.04f, 45, wallColor, fadeAndGrow(5, 3));
    playBurstNote(MusicSoundManager::Drums);
}
