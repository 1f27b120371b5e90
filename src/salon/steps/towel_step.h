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
    /// The wipes that take one stain off, where wipes are counted.
    static constexpr int WASH_TIME = 1;

    explicit TowelStep(const Salon& salon) : rules_(salon.grooming.towel) {}

    void play(MovieClip& main) override;

protected:
    void _enterFrame() override;

private:
    bool wipe(Waterstain& stain);
    bool done() const;

    const TowelRules& rules_;
    Handle<Towel> towel_;
    std::vector<Handle<Waterstain>> stains_;
    std::vector<Handle<Drip>> drips_;
};

} // namespace pawkeep
