#pragma once

#include "salon/salon.h"
#include "salon/steps/tool_step.h"

#include <deque>

namespace pawkeep {

/// Tooth brushing on a close-up of the pet's head: foam gathers wherever the brush touches the
/// teeth, and brisk strokes over the dirt scrub it off, every third counted stroke.
class TeethStep : public ToolStep {
public:
    /// Stroke energy that a brisk frame gives.
    static constexpr int kEnergy = 4;
    /// Counted strokes after which a scrub comes.
    static constexpr int kStrokesPerScrub = 2;

    explicit TeethStep(const Salon& salon) : rules_(salon.grooming.teeth) {}

    void play(MovieClip& main) override;

protected:
    void _enterFrame() override;

private:
    void foam(Point onStage);
    void stroke();
    /// Counts this frame's move towards the stroke under way; true when the stroke is brisk.
    bool briskStroke(double moved);
    void scrub();
    bool clean() const;

    const TeethRules& rules_;
    Handle<MovieClip> head_;
    Handle<MovieClip> toothDirt_;
    Handle<DisplayObject> toothGr_;
    Handle<MovieClip> toothBrush_;
    std::vector<Handle<DisplayObject>> dirt_;
    Point remembered_;
    /// The brush's moves over the last few overlapping frames, oldest first.
    std::deque<double> recentMoves_;
    int energy_ = 0;
    int strokes_ = 0;
};

} // namespace pawkeep
