#pragma once

#include "salon/salon.h"
#include "salon/steps/tool_loop.h"
#include "salon/steps/tool_step.h"
#include "salon/tools/bubbles.h"
#include "salon/tools/shower.h"
#include "salon/tools/water_marks.h"

namespace pawkeep {

/// The shower: held, its spray fades in, and once it is fully on it washes the sponge's bubbles
/// away, brings out the water stains and starts the drips, which stay for the towel.
class ShowerStep : public ToolStep {
public:
    struct Rules {
        /// Hits that show a stain fully (the step's own `WASH_TIME`).
        int stainHits;
        /// The shower sounds only while it is held, in place of from its making.
        bool soundsWhileHeld;
    };
    static Rules rules(const Salon& salon) {
        return salon.number == 2 ? Rules{20, false} : Rules{1, true};
    }

    explicit ShowerStep(const Salon& salon)
        : rules_(rules(salon)), loop_(Shower::musicName, rules_.soundsWhileHeld) {}

    void play(MovieClip& main) override;
    void dispose() override;

protected:
    void _mouseDown() override;
    void _mouseUp() override;
    void _enterFrame() override;

private:
    void washStains();
    void startDrips();
    void washBubbles();
    bool underSpray(const DisplayObject& target) const;

    const Rules rules_;
    ToolLoop loop_;
    Handle<Shower> shower_;
    std::vector<Handle<Waterstain>> stains_;
    std::vector<Handle<Drip>> drips_;
    std::vector<Handle<Bubble>> bubbles_;
};

} // namespace pawkeep
