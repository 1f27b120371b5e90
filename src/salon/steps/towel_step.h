#pragma once

#include "salon/salon.h"
#include "salon/steps/tool_step.h"
#include "salon/tools/hanging_tool.h"
#include "salon/tools/water_marks.h"

namespace pawkeep {

/// The towel: held, every water stain under its inner circle is wiped at once and every drip
/// that it touches is taken off the pet. The bar fills with the stains.
class TowelStep : public ToolStep {
public:
    struct Rules {
        /// A wipe counts on the stain's `washTime` against `WASH_TIME`, and the stains start
        /// fully shown; otherwise a wipe takes 1 off the opacity, and they stay as found.
        bool countsWipes;
        /// The share of the stains that fills the bar.
        double share;
    };
    static Rules rules(const Salon& salon) {
        return salon.number == 2 ? Rules{false, 1} : Rules{true, 0.95};
    }
    /// The wipes that take one stain off, where wipes are counted.
    static constexpr int WASH_TIME = 1;

    explicit TowelStep(const Salon& salon) : rules_(rules(salon)) {}

    void play(MovieClip& main) override;

protected:
    void _enterFrame() override;

private:
    bool wipe(Waterstain& stain);
    bool done() const;

    const Rules rules_;
    Handle<Towel> towel_;
    std::vector<Handle<Waterstain>> stains_;
    std::vector<Handle<Drip>> drips_;
};

} // namespace pawkeep
