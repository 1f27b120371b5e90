#pragma once

namespace pawkeep {

/// A clip on a step frame of the photo game that must be stopped when its frame is left.
class SceneTeardown {
public:
    virtual ~SceneTeardown() = default;
    /// Ends its sounds, listeners, delays and the pointer's follower. A second call does no harm.
    virtual void distory() = 0;
};

} // namespace pawkeep
