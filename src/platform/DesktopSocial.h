#pragma once

#include "engine/core/RefPtr.h"
#include "services/SocialLayer.h"

#include <functional>

class ScreenOverlays;
class ServiceDialog;

// The desktop's social layer: logging in and the two share dialogs are asked in the game's own
// windows over the screen, and the player's answers are reported as the network would report
// them. The login lasts as long as the game runs. One dialog at a time: a request made while
// one is open is left to the open one's answer.
class DesktopSocial : public SocialLayer {
public:
    explicit DesktopSocial(ScreenOverlays& overlays);
    DesktopSocial(const DesktopSocial&) = delete;
    DesktopSocial& operator=(const DesktopSocial&) = delete;
    ~DesktopSocial() override;

    void start() override { started = true; }
    void setListener(SocialListener* receiver) override { listener = receiver; }
    bool isLoggedIn() override { return loggedIn; }
    void login() override;
    // The post's picture lives on a web server; the dialog shows the game's logo in its place.
    void shareLink(const std::string& link, const std::string& title, const std::string& text,
                   const std::string& pictureUrl) override;
    void sharePhoto(const std::string& title, const std::string& photoPath) override;

    // The dialog on screen, if any.
    ServiceDialog* getDialog() const { return dialog.get(); }

private:
    void ask(ServiceDialog* question, std::function<void(int)> answered);
    void reportShare(SocialListener::ShareResult result);

    ScreenOverlays& overlays;
    SocialListener* listener = nullptr;
    bool started = false;
    bool loggedIn = false;
    engine::RefPtr<ServiceDialog> dialog;
};
