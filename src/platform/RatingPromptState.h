#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the rating prompt remembers from one run of the game to the next, kept as two short
// lines of text in the writable directory ("events 3", "answer none").
struct RatingPromptState {
    enum class Answer { None, Rated, Declined };

    // The two lines take some forty bytes; a larger file is no state of ours and is not read.
    static constexpr std::size_t largestFile = 1024;

    int significantEvents = 0;
    Answer answer = Answer::None;

    std::string encode() const;
    // Whatever the text holds: lines that cannot be read keep their defaults, and the count
    // stays within 0..maximumEvents.
    static RatingPromptState decode(std::string_view text, int maximumEvents);
};
