#pragma once

#include "services/DeviceLanguage.h"

// The device language as the engine reads it: "--language xx" on the command line when given,
// otherwise the desktop's preferred locale. It is read once, when the game starts.
class CommandLineLanguage : public DeviceLanguage {
public:
    CommandLineLanguage(int argc, const char* const* argv);

    std::string getCurrentLanguage() const override { return language; }

private:
    std::string language;
};
