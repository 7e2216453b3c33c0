#pragma once

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

#include <functional>
#include <vector>

// What the desktop service layers draw over the game (a banner, a full-screen advertisement, a
// dialog) stays above whatever screen runs, as a phone's own views stay above the game: each
// overlay is put on the running scene and follows it to every scene that runs next. While a
// modal overlay is shown, it alone hears touches and keys.
//
// Made once the director runs (its per-frame call lives on the director's scheduler).
class ScreenOverlays {
public:
    ScreenOverlays();
    ScreenOverlays(const ScreenOverlays&) = delete;
    ScreenOverlays& operator=(const ScreenOverlays&) = delete;
    ~ScreenOverlays();

    // Shows the overlay (retained until removed) at the z-order over the screens; an overlay
    // already shown stays as it is.
    void show(engine::Node* overlay, int zOrder, bool modal);
    void remove(engine::Node* overlay);
    bool isShown(const engine::Node* overlay) const;
    bool hasModal() const;

    // Runs capture with every overlay hidden, for a picture of the game alone.
    bool withoutOverlays(const std::function<bool()>& capture);

    // Puts every overlay on the running scene and gives the input to the top modal one. The
    // per-frame call runs it after each change of screen.
    void followRunningScene();

private:
    struct Shown {
        engine::RefPtr<engine::Node> holder;
        engine::Node* overlay;
        bool modal;
    };

    void giveInputToTopModal();

    std::vector<Shown> overlays;
};
