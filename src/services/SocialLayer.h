#pragma once

#include <string>

// What the social network reports back to the game.
class SocialListener {
public:
    enum class ShareResult { Succeeded, Failed, Cancelled };

    virtual ~SocialListener() = default;

    virtual void loginFinished(bool success) = 0;
    virtual void shareFinished(ShareResult result) = 0;
};

// The social network: the player's login and the two share dialogs.
class SocialLayer {
public:
    virtual ~SocialLayer() = default;

    virtual void start() = 0;
    // The listener gets every report (not owned; null stops the reports).
    virtual void setListener(SocialListener* listener) = 0;

    virtual bool isLoggedIn() = 0;
    virtual void login() = 0;
    // A link post: the page, a title, a text and the address of a picture.
    virtual void shareLink(const std::string& link, const std::string& title,
                           const std::string& text, const std::string& pictureUrl) = 0;
    // A photo post of a picture file.
    virtual void sharePhoto(const std::string& title, const std::string& photoPath) = 0;
};
