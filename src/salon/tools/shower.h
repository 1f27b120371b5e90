#pragma once

#include "runtime/display/movie_clip.h"
#include "salon/tools/held_tool.h"
#include "webgame/game_step.h"

namespace pawkeep {

/// The shower head. While it is held its spray `b` fades in, a tenth a frame, and it washes only
/// once the spray is fully on. Its sound loops from its making until it is disposed, which it
/// does itself when it leaves the stage.
class Shower : public MovieClip, public IDispose, public IHeldTool {
public:
    static constexpr const char* musicName = "shower";
    static constexpr int kSpraySteps = 10;

    explicit Shower(const ClipArt& art);

    void setIsMouseDown(bool down) override { held_ = down; }
    /// Whether the spray is fully on.
    bool canWash() const { return spray_ == kSpraySteps; }
    /// Whether the spray is drawn at that point of the stage.
    bool wash(Point stagePoint) const { return b_.hitTestPoint(stagePoint, true); }

    /// Stops its sound and its own work.
    void dispose() override;

private:
    void onEnterFrame();

    Owner work_;
    MovieClip& b_;
    int spray_ = 0;
    bool held_ = false;
};

} // namespace pawkeep
