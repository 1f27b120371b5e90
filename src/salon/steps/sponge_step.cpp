/*
 * Lathers the pet and counts how many hidden boxes the pointer has passed over. Each held frame
 * may add a bubble, if the pointer is on the wash area, and may use up one box; both paths end in
 * endTest, which compares reached_ with goal_. The bubbles go into blankMC, where ShowerStep looks
 * for them.
 */
#include "salon/steps/sponge_step.h"

#include "runtime/input/pointer.h"
#include "runtime/runtime.h"
#include "salon/kit_boxes.h"
#include "salon/tools/bubbles.h"

namespace pawkeep {

void SpongeStep::play(MovieClip& main) {
    BaseGameStep::play(main);
    takeTool<Sponge>("sponge");
    MovieClip& bubbles = main.child("blankMC");
    bubbles_ = bubbles;
    bubbles.setTakesPointer(false);
    DisplayObject& washArea = m_pet->child<DisplayObject>("gr");
    washArea_ = washArea;
    // Made invisible by alpha alone, as the area still serves as the shape for the hit test in
    // _enterFrame.
    washArea.setAlpha(0);
    for (IBox* marked : m_pet->childrenOf<IBox>()) {
        if (auto* box = dynamic_cast<MovieClip*>(marked)) {
            box->setAlpha(0);
            boxes_.emplace_back(box);
        }
    }
    // The cast rounds down: 7 boxes with a goal of 0.5 need 3. A goal of 0 is met by the first
    // bubble, since lather calls endTest too.
    goal_ = static_cast<int>(static_cast<double>(boxes_.size()) * rules_.goal);
    m_progressBar->setTotal(goal_);
}

void SpongeStep::_enterFrame() {
    const Point pointer = runtime().pointer().position();
    if (washArea_->hitTestPoint(pointer, true)) {
        lather(pointer);
    }
    reachBox(pointer);
}

void SpongeStep::lather(Point onStage) {
    m_progressBar->show();
    Random& random = runtime().random();
    const Ref<Bubble> bubble = makeClip<Bubble>("Bubble");
    bubble->setShowNum(static_cast<int>(random.next() * Bubble::kLooks) + 1);
    bubble->setScale(0.5 + random.next());
    bubble->setPosition(bubbles_->globalToLocal(onStage));
    bubbles_->addChild(bubble);
    endTest();
}

void SpongeStep::reachBox(Point onStage) {
    for (auto box = boxes_.begin(); box != boxes_.end(); ++box) {
        const Point inBox = (*box)->globalToLocal(onStage);
        if (inBox.x > 0 && inBox.x < (*box)->width() && inBox.y > 0 && inBox.y < (*box)->height()) {
            MovieClip* tail = m_pet->find("tail");
            if (dynamic_cast<TailBox*>(box->get()) != nullptr && tail != nullptr) {
                tail->gotoAndStop(tail->totalFrames() - 1);
            }
            // A box counts once, so it leaves the list. The return is needed because erase
            // invalidates the iterator; overlapping boxes are therefore taken on separate frames.
            boxes_.erase(box);
            m_progressBar->setValue(++reached_);
            endTest();
            return;
        }
    }
}

void SpongeStep::endTest() {
    if (reached_ >= goal_) {
        // Releasing first tells the tool that it is no longer held. It also brings the hint back,
        // which finish then hides.
        _mouseUp();
        finish();
        // The pet is lathered: the sponge goes, and leaves the pet in sight.
        putToolAway();
    }
}

} // namespace pawkeep
