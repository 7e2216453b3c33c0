/*
 * Turns the prompt's state into two lines of text and back. decode starts from the defaults and
 * overwrites them with the lines it recognises, in whatever order they come, so an empty text
 * gives a fresh state. Both directions share the key constants, whose trailing space is part of
 * the match.
 */
#include "platform/RatingPromptState.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view eventsKey = "events ";
constexpr std::string_view answerKey = "answer ";

const char* answerName(RatingPromptState::Answer answer) {
    switch (answer) {
    case RatingPromptState::Answer::Rated:
        return "rated";
    case RatingPromptState::Answer::Declined:
        return "declined";
    case RatingPromptState::Answer::None:
        break;
    }
    return "none";
}

} // namespace

std::string RatingPromptState::encode() const {
    return std::string(eventsKey) + std::to_string(significantEvents) + "\n" +
           std::string(answerKey) + answerName(answer) + "\n";
}

RatingPromptState RatingPromptState::decode(std::string_view text, int maximumEvents) {
    RatingPromptState state;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        // Drops the line with its newline; a last line without one has end equal to the size, and
        // the minimum keeps the removal within the text.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.starts_with(eventsKey)) {
            const std::string_view number = line.substr(eventsKey.size());
            int events = 0;
            const auto [rest, error] =
                std::from_chars(number.data(), number.data() + number.size(), events);
            // The number must fill the rest of the line: "3x" or a value too large for an int is
            // ignored.
            if (error == std::errc() && rest == number.data() + number.size()) {
                // The inner maximum keeps the bounds in order when maximumEvents is negative; with
                // a maximum of 10, a stored 12 becomes 10.
                state.significantEvents = std::clamp(events, 0, std::max(0, maximumEvents));
            }
        } else if (line == std::string(answerKey) + "rated") {
            state.answer = Answer::Rated;
        } else if (line == std::string(answerKey) + "declined") {
            state.answer = Answer::Declined;
        }
    }
    return state;
}
