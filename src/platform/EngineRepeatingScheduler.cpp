/*
 * Registers repeating calls with the engine's scheduler, using this object as the target and the
 * caller's key as the name, so that unschedule needs only the key. Destroying the object ends the
 * calls still registered.
 */
#include "platform/EngineRepeatingScheduler.h"

#include "engine/core/Director.h"

EngineRepeatingScheduler::~EngineRepeatingScheduler() {
    engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
}

void EngineRepeatingScheduler::scheduleRepeating(const std::string& key, float intervalSeconds,
                                                 std::function<void(float)> callback) {
    engine::Director::getInstance().getScheduler().schedule(
        this, key, std::move(callback), intervalSeconds, engine::Scheduler::repeatForever, 0,
        false);
}

void EngineRepeatingScheduler::unschedule(const std::string& key) {
    engine::Director::getInstance().getScheduler().unschedule(this, key);
}
