#pragma once

namespace engine {

// A node whose display follows a percentage from 0 to 100 (a radial progress display); the
// progress actions drive it.
class ProgressTarget {
public:
    virtual ~ProgressTarget() = default;
    virtual void setPercentage(float percentage) = 0;
    virtual float getPercentage() const = 0;
};

} // namespace engine
