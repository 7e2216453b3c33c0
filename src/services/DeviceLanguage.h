#pragma once

#include <string>

// The language the player's device is set to.
class DeviceLanguage {
public:
    virtual ~DeviceLanguage() = default;

    // A language code such as "fr", possibly with a region ("pt_BR", "de-AT") or an encoding
    // ("fr_FR.UTF-8"); empty when unknown.
    virtual std::string getCurrentLanguage() const = 0;
};
