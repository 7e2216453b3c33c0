/*
 * Asks the engine for the language once and keeps the answer.
 */
#include "platform/CommandLineLanguage.h"

#include "engine/media/DeviceLanguage.h"

CommandLineLanguage::CommandLineLanguage(int argc, const char* const* argv)
    : language(engine::getDeviceLanguage(argc, argv)) {}
