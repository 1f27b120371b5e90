/*
 * Runs the fly-swatting step. Setup gathers the flies into a list shared with the swatter and
 * starts them; from then on a press starts a swing, and the swatter's change event adds one to the
 * bar. The listeners share one owner, so dropping it ends them together.
 */
#include "salon/steps/fly_step.h"

#include "runtime/display/stage.h"
#include "runtime/input/pointer.h"
#include "runtime/runtime.h"
#include "webgame/data_vo.h"
#include "webgame/music_controller.h"

namespace pawkeep {

void FlyStep::play(MovieClip& main) {
    NormalBaseGameStep::play(main);
    for (const std::string& part : salon_.petParts) {
        m_pet->child(part).gotoAndStop(DataVo::getInstance().petNo);
    }
    // The obstacles are collected first because each fly gets the full list before it starts.
    std::vector<DisplayObject*> blocks;
    for (const std::string& block : rules_.blocks) {
        blocks.push_back(&main.child<DisplayObject>(block));
    }
    for (HouseFly* fly : main.childrenOf<HouseFly>()) {
        flies_->push_back(fly);
        fly->setArea(rules_.area);
        fly->addBlockList(blocks);
        fly->start();
    }
    m_progressBar->setTotal(static_cast<int>(flies_->size()));

    Beat& beat = main.child<Beat>("beat");
    beat_ = beat;
    beat.addEventListener(Beat::CHANGE, &listening_, [this] { count(); });
    beat.setHouseFly(flies_);
    grip_.hold(beat, nullptr);
    runtime().stage().addEventListener(MouseEvent::MOUSE_DOWN, &listening_, [this] { swing(); });
    decor_.attach(main, m_pet.get());
}

void FlyStep::swing() {
    decor_.letGo();
    // The swing sound is played just when it is loaded; the swing itself goes ahead without it.
    if (runtime().sounds().has(kSwingSound)) {
        MusicController::getInstance().play(kSwingSound, 1);
    }
    beat_->startSkill();
}

void FlyStep::count() {
    showProgessBar();
    m_progressBar->setValue(m_progressBar->value() + 1);
    // The third of four flies reports 0.75.
    decor_.progress(static_cast<double>(m_progressBar->value()) / m_progressBar->total());
    if (m_progressBar->value() == m_progressBar->total()) {
        grip_.putAway();
        // After the last fly, presses and hits are no longer heard, so the count cannot pass the
        // total.
        listening_.disown();
        decor_.done();
        showNext();
    }
}

void FlyStep::dispose() {
    NormalBaseGameStep::dispose();
    // Repeats the cleanup of the last hit, for a step that is left before all flies are down.
    listening_.disown();
    grip_.putAway();
}

} // namespace pawkeep
