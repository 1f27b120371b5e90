#pragma once

#include "salon/salon.h"
#include "salon/steps/tool_loop.h"
#include "salon/steps/tool_step.h"
#include "salon/tools/dryer.h"

namespace pawkeep {

/// The dryer: held, every tuft under its hot air fades in and counts a drying frame, up to eight
/// a tuft. Next shows once enough of them are counted.
class DryerStep : public ToolStep {
public:
    struct Rules {
        /// The share of all the tufts' drying frames that fills the bar, and that shows Next.
        double barShare;
        double nextShare;
        /// The dryer sounds only while it is held, in place of from its making.
        bool soundsWhileHeld;
    };
    static Rules rules(const Salon& salon) {
        return salon.number == 2 ? Rules{1, 0.5, false} : Rules{0.15, 0.15, true};
    }

    explicit DryerStep(const Salon& salon)
        : rules_(rules(salon)), loop_(Dryer::kSound, rules_.soundsWhileHeld) {}

    void play(MovieClip& main) override;
    void dispose() override;

protected:
    void _mouseDown() override;
    void _mouseUp() override;
    void _enterFrame() override;

private:
    double dryingFrames() const { return static_cast<double>(furs_.size()) * Fur::MULTI_TIME; }

    const Rules rules_;
    ToolLoop loop_;
    Handle<Dryer> dryer_;
    std::vector<Handle<Fur>> furs_;
    int dried_ = 0;
};

} // namespace pawkeep
