#pragma once

#include <string>

// What the rating prompt reports back to the game.
class RatingListener {
public:
    virtual ~RatingListener() = default;

    // The player chose to rate the game.
    virtual void playerChoseToRate() = 0;
};

// The prompt that invites the player to rate the game; it decides when to appear from the
// significant events the game reports.
class RatingPrompt {
public:
    struct Texts {
        std::string title;
        std::string message;
        std::string cancelButton;
        std::string rateButton;
        std::string laterButton;
    };

    virtual ~RatingPrompt() = default;

    virtual void setTexts(const Texts& texts) = 0;
    virtual void start() = 0;
    // The listener gets every report (not owned; null stops the reports).
    virtual void setListener(RatingListener* listener) = 0;
    virtual void reportSignificantEvent() = 0;
};
