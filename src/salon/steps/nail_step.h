#pragma once

#include "salon/salon.h"
#include "salon/steps/tool_step.h"

#include <array>

namespace pawkeep {

/// Nail care on a close-up of a paw: the clipper follows the pointer round the paw, never into
/// it, and while the pointer is held it trims each nail that it touches, one a frame.
class NailStep : public ToolStep {
public:
    static constexpr const char* musicName = "nail";
    /// How far the clipper is pushed out of the paw at a time.
    static constexpr double kStride = 5;

    explicit NailStep(const Salon& salon) : rules_(salon.grooming.nails) {}

    void play(MovieClip& main) override;
    void dispose() override;

protected:
    void _mouseDown() override;
    void _enterFrame() override;

private:
    void followPointer();
    /// Where the clipper stands for a pointer at that stage point, in the paw's coordinates.
    Point clipperTarget(Point onStage) const;

    const NailRules& rules_;
    Owner following_;
    Handle<MovieClip> paw_;
    Handle<DisplayObject> zone_;
    std::array<Handle<MovieClip>, 4> layers_;
    std::vector<Handle<MovieClip>> nails_;
    int pace_ = 0;
};

} // namespace pawkeep
