#pragma once

#include "salon/salon.h"
#include "salon/steps/looping_tool_step.h"
#include "salon/tools/bubbles.h"
#include "salon/tools/shower.h"
#include "salon/tools/water_marks.h"

namespace pawkeep {

/// The shower: held, its spray fades in, and once it is fully on it washes the sponge's bubbles
/// away, brings out the water stains and starts the drips, which stay for the towel.
class ShowerStep : public LoopingToolStep {
public:
    explicit ShowerStep(const Salon& salon)
        : LoopingToolStep(Shower::musicName, salon.grooming.shower.soundsWhileHeld),
          rules_(salon.grooming.shower) {}

    void play(MovieClip& main) override;

protected:
    void _enterFrame() override;

private:
    void washStains();
    void startDrips();
    void washBubbles();
    bool underSpray(const DisplayObject& target) const;

    const ShowerRules& rules_;
    Handle<Shower> shower_;
    std::vector<Handle<Waterstain>> stains_;
    std::vector<Handle<Drip>> drips_;
    std::vector<Handle<Bubble>> bubbles_;
};

} // namespace pawkeep
