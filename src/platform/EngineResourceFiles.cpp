/*
 * Passes a read, together with its size limit, on to the engine's shared file utilities.
 */
#include "platform/EngineResourceFiles.h"

#include "engine/core/FileUtils.h"

std::vector<unsigned char> EngineResourceFiles::readWhole(const std::string& name,
                                                          std::size_t largestSize) const {
    return engine::FileUtils::getInstance().readWhole(name, largestSize);
}
