/*
 * Runs the drying step on one count shared by all tufts, which feeds the bar and decides when the
 * step is finished.
 */
#include "salon/steps/dryer_step.h"

namespace pawkeep {

void DryerStep::play(MovieClip& main) {
    BaseGameStep::play(main);
    dryer_ = takeTool<Dryer>("dryer");
    for (Fur* fur : m_pet->childrenOf<Fur>()) {
        fur->setAlpha(0);
        furs_.emplace_back(fur);
    }
    // Ten tufts at eight frames make 80; a barShare of 0.5 sets the total to 40, and a fraction is
    // cut off.
    m_progressBar->setTotal(static_cast<int>(dryingFrames() * rules_.barShare));
    waitForPress();
}

void DryerStep::_mouseUp() {
    LoopingToolStep::_mouseUp();
    for (const Handle<Fur>& fur : furs_) {
        if (fur) {
            fur->setShowDry(false);
        }
    }
}

void DryerStep::_enterFrame() {
    for (const Handle<Fur>& fur : furs_) {
        if (!fur) {
            continue;
        }
        const bool underAir = dryer_->circle().hitTestPoint(fur->localToGlobal({0, 0}), true);
        if (underAir) {
            showProgessBar();
        }
        fur->setShowDry(underAir);
        // A tuft that has flown still shows as drying under the air but adds nothing more to the
        // count.
        if (underAir && !fur->hasFly()) {
            fur->setHasFly(true);
            ++dried_;
            m_progressBar->setValue(m_progressBar->value() + 1);
        }
    }
    const double enough = dryingFrames() * rules_.nextShare;
    // With nothing to dry, the share is 1 and the step finishes on its first frame, without
    // dividing by zero.
    progress(enough > 0 ? dried_ / enough : 1);
    if (dried_ >= enough) {
        finish();
        hush();
    }
}

} // namespace pawkeep
