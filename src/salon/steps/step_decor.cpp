/*
 * Shows, hides and fades the optional art around a step; a part that attach did not find is
 * skipped.
 */
#include "salon/steps/step_decor.h"

#include <algorithm>

namespace pawkeep {

void StepDecor::attach(const MovieClip& main, const MovieClip* pet) {
    hint_ = main.find("hint");
    cheer_ = main.find("cheer");
    mess_ = pet != nullptr ? pet->find<DisplayObject>("mess") : nullptr;
}

void StepDecor::touched() {
    if (hint_) {
        hint_->setVisible(false);
        hint_->stop();
    }
}

void StepDecor::letGo() {
    if (hint_ && !done_) {
        // Its first frames are empty: it rests there before it shows again.
        hint_->setVisible(true);
        hint_->gotoAndPlay(1);
    }
}

void StepDecor::progress(double share) {
    if (mess_) {
        // The mess never darkens again: at alpha 0.6, a share of 0.3 would give 0.7, so 0.6 stays.
        mess_->setAlpha(std::min(mess_->alpha(), 1 - std::clamp(share, 0.0, 1.0)));
    }
}

void StepDecor::done() {
    // Steps may finish on several frames running; without this the cheer would restart each time.
    if (done_) {
        return;
    }
    done_ = true;
    progress(1);
    if (hint_) {
        hint_->setVisible(false);
    }
    if (cheer_) {
        cheer_->gotoAndPlay(2);
    }
}

} // namespace pawkeep
