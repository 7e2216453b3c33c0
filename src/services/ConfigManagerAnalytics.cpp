/*
 * Forwards screens, events and rating signals to the platform services, doing nothing where a
 * service is null. A dispatch follows each hit at once, so callers need not ask for one.
 */
#include "services/ConfigManager.h"

void ConfigManager::logScreen(const std::string& name) {
    if (platform.analytics != nullptr) {
        platform.analytics->sendScreen(name);
        platform.analytics->dispatch();
    }
}

void ConfigManager::logEvent(const std::string& category, const std::string& action,
                             const std::string& label, int value) {
    if (platform.analytics != nullptr) {
        platform.analytics->sendEvent(category, action, label, value);
        platform.analytics->dispatch();
    }
}

void ConfigManager::reportSignificantEvent() {
    if (platform.rating != nullptr) {
        platform.rating->reportSignificantEvent();
    }
}
