#pragma once

#include "engine/core/RefPtr.h"
#include "engine/media/SpriteFrame.h"

#include <string>
#include <unordered_map>

namespace engine {

// The pictures of the loaded sprite sheets, by frame name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Loads a sheet (property list with its page beside it); false when the sheet or its page
    // cannot be read. A frame name already known is replaced.
    bool addSpriteFramesWithFile(const std::string& sheetPath);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame, or null when no loaded sheet has it.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeAll();

private:
    SpriteFrameCache() = default;

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames;
};

} // namespace engine
