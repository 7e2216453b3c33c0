#pragma once

#include "common/ResourceFiles.h"

// The game's read-only files found through the engine's search paths.
class EngineResourceFiles : public ResourceFiles {
public:
    std::vector<unsigned char> readWhole(const std::string& name,
                                         std::size_t largestSize) const override;
};
