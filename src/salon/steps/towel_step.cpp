/*
 * Gathers the pet's stains and drips when play starts, then on each frame tests them against the
 * towel and drops the finished ones from its lists. Wiping works in two modes, picked by
 * rules_.countsWipes, which differ in how a stain starts, when it counts as wiped and what ends
 * the step.
 */
#include "salon/steps/towel_step.h"

#include "runtime/trace.h"

#include <algorithm>

namespace pawkeep {

void TowelStep::play(MovieClip& main) {
    BaseGameStep::play(main);
    towel_ = takeTool<Towel>("towel");
    for (const Ref<DisplayObject>& child : m_pet->children()) {
        if (auto* stain = dynamic_cast<Waterstain*>(child.get())) {
            if (rules_.countsWipes) {
                stain->setAlpha(1);
                stain->washTime = 0;
            }
            stains_.emplace_back(stain);
        } else if (auto* drip = dynamic_cast<Drip*>(child.get())) {
            drips_.emplace_back(drip);
        }
    }
    const int stains = static_cast<int>(stains_.size());
    // The product is cut to a whole number: with a share of 0.5, 7 stains at one wipe each give
    // 3.5, so the bar is full after 3 wipes.
    m_progressBar->setTotal(
        static_cast<int>(stains * (rules_.countsWipes ? WASH_TIME : 1) * rules_.share));
    if (rules_.countsWipes) {
        trace("总和：" + std::to_string(stains));
    }
}

void TowelStep::_enterFrame() {
    const DisplayObject& circle = towel_->child<DisplayObject>("innerCircle");
    // A stain whose handle has gone empty is dropped without moving the bar. wipe runs only after
    // a hit, since the && stops first otherwise.
    std::erase_if(stains_, [&](const Handle<Waterstain>& stain) {
        return !stain || (stain->hitTestObject(circle) && wipe(*stain));
    });
    std::erase_if(drips_, [&](const Handle<Drip>& drip) {
        if (drip && drip->hitTestObject(*towel_)) {
            drip->removeFromParent();
            return true;
        }
        return !drip;
    });
    towel_->setHasTest(m_pet->hitTestPoint(towel_->localToGlobal({0, 0}), true));
    if (done()) {
        finish();
    }
}

bool TowelStep::wipe(Waterstain& stain) {
    bool wiped = false;
    if (rules_.countsWipes) {
        stain.washTime += 1;
        // washTime is a double, so this is no integer division.
        stain.setAlpha(1 - stain.washTime / WASH_TIME);
        wiped = stain.washTime >= WASH_TIME;
    } else {
        stain.setAlpha(stain.alpha() - 1);
        trace(std::to_string(stain.alpha()));
        // A stain at alpha 1 falls to 0 and is wiped at the first touch.
        wiped = stain.alpha() <= 0.5;
    }
    showProgessBar();
    m_progressBar->setValue(m_progressBar->value() + 1);
    return wiped;
}

bool TowelStep::done() const {
    // With counted wipes a full bar ends the step even if stains are left, as with a share below
    // 1.
    return rules_.countsWipes ? m_progressBar->hasDone() : stains_.empty();
}

} // namespace pawkeep
