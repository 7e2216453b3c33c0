/*
 * Holds the steps the screens have in common: wrapping a screen in a scene, laying it out over the
 * background, leaving on the back key, and pairing the click sound with an action. For buttons and
 * lists alike the sound belongs to the start of a touch and the action to its end.
 */
#include "scenes/MenuScreen.h"

#include "common/Translation.h"
#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "scenes/BackgroundLayer.h"
#include "scenes/MenuHeader.h"
#include "windows/DialogWindow.h"

engine::Scene* createSceneWith(engine::Node* screen) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(screen);
    return scene;
}

BackgroundLayer* placeOnScreen(engine::Layer& screen) {
    screen.setAnchorPoint({0, 0});
    screen.setPosition(engine::Director::getInstance().getVisibleOrigin());
    BackgroundLayer* background = BackgroundLayer::create();
    // The low order keeps the background behind children added with ordinary orders, even negative
    // ones such as -1.
    screen.addChild(background, -100);
    return background;
}

engine::KeyListener* leaveOnBackKey(engine::Node& screen) {
    engine::KeyListener* listener = engine::KeyListener::create();
    listener->onKeyReleased = [](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) {
            playMenuClick();
            engine::Director::getInstance().popScene();
        }
    };
    screen.addEventListener(listener);
    return listener;
}

void stopListening(engine::KeyListener*& listener) {
    engine::Director::getInstance().getEventDispatcher().removeListener(listener);
    // The caller's own pointer is cleared, so it does not keep pointing at a listener that has
    // been removed.
    listener = nullptr;
}

void clickThenAct(engine::TouchPhase kind, const std::function<void()>& act) {
    if (kind == engine::TouchPhase::Began) {
        playMenuClick();
    } else if (kind == engine::TouchPhase::Ended) {
        // Any other phase does nothing, so a touch can click without leading to the action.
        act();
    }
}

const engine::Node* chosenEntry(const engine::ScrollList& list,
                                engine::ScrollList::SelectionEvent event) {
    if (event == engine::ScrollList::SelectionEvent::Started) {
        playMenuClick();
        return nullptr;
    }
    // Every event other than the start counts as the end of the selection.
    return list.getItem(list.getSelectedIndex());
}

DialogWindow* createTutorialOffer(const std::string& question) {
    DialogWindow* offer = DialogWindow::create();
    offer->setSize({512, 256});
    offer->setTitle(tr("Tutorial"));
    offer->setTitleVisible(true);
    offer->setText(question);
    offer->setButtons({tr("No"), tr("Yes")});
    return offer;
}
