/*
 * Washes whatever lies under the spray and ends the step when no bubble is left. play gathers
 * stains, drips and bubbles into three lists, and each washing pass shortens its own list, so
 * finished items are not tested again. Only the bubbles drive the bar and the end; stains and
 * drips may remain untouched.
 */
#include "salon/steps/shower_step.h"

#include <algorithm>

namespace pawkeep {

void ShowerStep::play(MovieClip& main) {
    BaseGameStep::play(main);
    shower_ = takeTool<Shower>("shower");
    for (Waterstain* stain : m_pet->childrenOf<Waterstain>()) {
        stain->setAlpha(0);
        stains_.emplace_back(stain);
    }
    for (Drip* drip : m_pet->childrenOf<Drip>()) {
        drips_.emplace_back(drip);
    }
    for (Bubble* bubble : main.child("blankMC").childrenOf<Bubble>()) {
        bubble->setAlpha(1);
        bubble->washTime = 0;
        bubbles_.emplace_back(bubble);
    }
    // The bar counts single hits, not bubbles: 5 bubbles make a total of 5 times WASH_TIME.
    m_progressBar->setTotal(static_cast<int>(bubbles_.size()) * Bubble::WASH_TIME);
    waitForPress();
}

void ShowerStep::_enterFrame() {
    if (shower_->canWash()) {
        washStains();
        startDrips();
        washBubbles();
    }
    // Stands outside the canWash test, so with no bubbles to begin with the step ends on its first
    // frame here, spray or not.
    if (bubbles_.empty()) {
        hush();
        finish();
    }
}

bool ShowerStep::underSpray(const DisplayObject& target) const {
    // Only the target's origin is tested, not its whole drawing.
    return shower_->wash(target.localToGlobal({0, 0}));
}

void ShowerStep::washStains() {
    // The predicate does the washing as well as the choosing. Returning true only drops the
    // handle: the stain itself stays on the pet.
    std::erase_if(stains_, [this](const Handle<Waterstain>& stain) {
        if (!stain) {
            return true;
        }
        if (!underSpray(*stain)) {
            return false;
        }
        stain->washTime += 1;
        stain->setAlpha(stain->washTime / rules_.stainHits);
        if (stain->washTime == 1) {
            stain->show();
        }
        return stain->washTime >= rules_.stainHits;
    });
}

void ShowerStep::startDrips() {
    std::erase_if(drips_, [this](const Handle<Drip>& drip) {
        if (!drip) {
            return true;
        }
        if (!underSpray(*drip)) {
            return false;
        }
        drip->setAlpha(1);
        drip->show();
        return true;
    });
}

void ShowerStep::washBubbles() {
    std::erase_if(bubbles_, [this](const Handle<Bubble>& bubble) {
        if (!bubble) {
            return true;
        }
        if (!underSpray(*bubble)) {
            return false;
        }
        bubble->washTime += 1;
        if (bubble->washTime > Bubble::WASH_TIME) {
            return false;
        }
        showProgessBar();
        m_progressBar->setValue(m_progressBar->value() + 1);
        // The bubble fades no further than 0.4 and then goes at once. Were WASH_TIME 10, hit 3
        // would give 0.7, and hits 6 to 9 would all show 0.4.
        bubble->setAlpha(
            std::max(0.4, 1 - static_cast<double>(bubble->washTime) / Bubble::WASH_TIME));
        if (bubble->washTime == Bubble::WASH_TIME) {
            bubble->remove();
            return true;
        }
        return false;
    });
    // The cast keeps the fraction, and the max avoids dividing by zero when there were no bubbles.
    progress(static_cast<double>(m_progressBar->value()) / std::max(1, m_progressBar->total()));
}

} // namespace pawkeep
