/*
 * Runs the brushing step by testing the brush tip against the pet each frame and dropping a loose
 * hair wherever it touches. The hair count drives the bar, the progress share and the finish.
 */
#include "salon/steps/brush_step.h"

#include "salon/tools/pet_hair.h"
#include "webgame/data_vo.h"

namespace pawkeep {

void BrushStep::play(MovieClip& main) {
    BaseGameStep::play(main);
    brush_ = takeTool<Brush>("brush");
    m_progressBar->setTotal(hairMax);
}

void BrushStep::_enterFrame() {
    const Point tip = brush_->localToGlobal({0, 0});
    const bool overPet = m_pet->hitTestPoint(tip, false);
    if (overPet) {
        combOut(tip);
    }
    brush_->setHasTest(overPet);
}

void BrushStep::combOut(Point onStage) {
    const Ref<PetHair> hair = makeClip<PetHair>(rules_.hairSymbol);
    hair->gotoAndStop(DataVo::getInstance().petNo);
    // The tip is converted to the pet's own coordinates because the hair becomes its child.
    hair->setPosition(m_pet->globalToLocal(onStage));
    m_pet->addChild(hair);
    ++hairs_;
    showProgessBar();
    m_progressBar->setValue(m_progressBar->value() + 1);
    // Hair 25 of 50 reports 0.5.
    progress(static_cast<double>(hairs_) / hairMax);
    if (hairs_ >= hairMax) {
        finish();
    }
}

} // namespace pawkeep
