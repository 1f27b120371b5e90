/*
 * Runs the petting step: the hand must rest on a shown circle for enough frames, which brings up a
 * heart, fills the bar and reveals Next. Pressing starts a frame check that lasts until release.
 * Listeners and timers are split between owners, so that letting go ends just the check while
 * dispose ends everything.
 */
#include "salon/steps/love_step.h"

#include "runtime/display/stage.h"
#include "runtime/input/pointer.h"
#include "runtime/runtime.h"
#include "runtime/time/timer.h"
#include "webgame/api.h"
#include "webgame/array_utils.h"
#include "webgame/data_vo.h"
#include "webgame/music_controller.h"
#include "webgame/music_name_defined.h"
#include "webgame/shake_help.h"

#include <utility>

namespace pawkeep {

void LoveStep::play(MovieClip& main) {
    main_ = main;
    MovieClip& pet = main.child("pet");
    pet_ = pet;
    pet.gotoAndStop(DataVo::getInstance().petNo);
    MovieClip& next = main.child("btnNext");
    nextBtn_ = next;
    next.setVisible(rules_.nextAtOnce);
    MovieClip& hands = main.child("hands");
    hands_ = hands;
    // Where Next shows at once, the hand must not hide it from the finger that comes to take it.
    grip_.hold(hands, &next);
    if (rules_.swingsAtOnce) {
        swing();
    }
    eventMap_.addListener(next, MouseEvent::MOUSE_DOWN, this, &LoveStep::nextPress);
    eventMap_.addListener(next, MouseEvent::CLICK, this, &LoveStep::nextClick);
    ProgressBar& bar = main.child<ProgressBar>("progressBar");
    bar_ = bar;
    bar.init();
    bar.setVisible(false);
    runtime().stage().addEventListener(MouseEvent::MOUSE_DOWN, this, &LoveStep::press);

    std::vector<PetLoveCircle*> circles =
        (rules_.circlesInPet ? static_cast<Sprite&>(pet) : static_cast<Sprite&>(main))
            .childrenOf<PetLoveCircle>();
    for (PetLoveCircle* circle : circles) {
        circle->setVisible(false);
    }
    // Several circles may be drawn at random, but just the first is shown and becomes a target.
    // The bar's total is therefore 1, and one loved circle completes the step.
    const std::vector<PetLoveCircle*> drawn =
        ArrayUtils::getRandomList(circles, kDrawn, [] { return runtime().random().next(); });
    drawn.front()->setVisible(true);
    targets_.emplace_back(drawn.front());
    bar.setTotal(static_cast<int>(targets_.size()));
    // The rule decides whether the hand starts to sway before the listeners and circles are set up
    // or after them.
    if (!rules_.swingsAtOnce) {
        swing();
    }
    decor_.attach(main, &pet);
}

void LoveStep::swing() {
    ShakeHelp::getInstance().setShakeData(*hands_);
    swinging_ = true;
}

void LoveStep::stopSwinging() {
    // The shake helper is shared, so it is stopped only if this step started it and has not
    // stopped it yet. That lets showNext and dispose both call this.
    if (std::exchange(swinging_, false)) {
        ShakeHelp::getInstance().stop();
    }
}

void LoveStep::press() {
    // Both listeners belong to holding_, so release drops them together and leaves the stage's
    // press listener in place for the next touch.
    main_->addEventListener(Event::ENTER_FRAME, &holding_, [this] { check(); });
    runtime().stage().addEventListener(MouseEvent::MOUSE_UP, &holding_, [this] { release(); });
    decor_.touched();
}

void LoveStep::release() {
    holding_.disown();
    decor_.letGo();
}

void LoveStep::check() {
    if (targets_.empty()) {
        return;
    }
    const Point hand = hands_->localToGlobal({0, 0});
    PetLoveCircle& circle = *targets_[0];
    // A radius of 0 or less turns the distance test off and leaves the hit test alone to decide.
    // With a radius of 40, a hand 50 away does not count even if it hits the circle.
    const bool near = rules_.circleRadius <= 0 ||
                      distance(hand, circle.localToGlobal({0, 0})) < rules_.circleRadius;
    if (near && circle.hitTestPoint(hand, true)) {
        // The count is kept on the circle and is not reset when the hand slips off or lifts, so
        // touches add up: with a loveFrame of 30, 20 frames now and 10 later are enough.
        ++circle.hitTestTime;
    }
    if (circle.hitTestTime >= rules_.loveFrame) {
        love(circle, hand);
    }
}

void LoveStep::love(PetLoveCircle& circle, Point onStage) {
    MusicController::getInstance().play(MusicNameDefined::LOVE, 1);
    // Taking the circle off the list makes later checks return early while the pointer is still
    // held, so it is loved once.
    std::erase_if(targets_,
                  [&](const Handle<PetLoveCircle>& each) { return each.get() == &circle; });
    const Ref<MovieClip> heart = makeClip("Heart");
    heart->setPosition(pet_->globalToLocal(onStage));
    pet_->addChild(heart);
    heart->gotoAndPlay(1);
    if (!barShown_) {
        barShown_ = true;
        bar_->show();
        // Setting 0 empties the fill at once, so the bar is seen to fill from nothing when the
        // next line counts the circle.
        bar_->setValue(0);
    }
    bar_->setValue(bar_->value() + 1);
    decor_.progress(1);
    if (targets_.empty()) {
        grip_.putAway();
        if (rules_.nextDelay > 0) {
            setTimeout(this, rules_.nextDelay, [this] { showNext(); });
        } else {
            showNext();
        }
    }
}

void LoveStep::showNext() {
    // Guards the reveal, so its sound, animation and bar hiding happen once.
    if (nextShown_) {
        return;
    }
    nextShown_ = true;
    runtime().pointer().show();
    if (rules_.barHideDelay > 0) {
        setTimeout(this, rules_.barHideDelay, [this] { bar_->hide(); });
    } else {
        bar_->hide();
    }
    nextBtn_->setVisible(true);
    nextBtn_->gotoAndPlay(1);
    stopSwinging();
    decor_.done();
    MusicController::getInstance().play(MusicNameDefined::BTN_show, 1);
}

void LoveStep::nextPress() {
    nextPressed_ = true;
}

void LoveStep::nextClick() {
    // The tap that brought the salon here ends on this same button: it is not meant for us.
    if (!nextPressed_) {
        return;
    }
    MusicController::getInstance().play(MusicNameDefined::btn_hide, 1);
    // The step is taken down before the event goes out, so its listeners and timers are gone by
    // the time others react.
    dispose();
    API::eventListener().send(GameType::NEXT_GAME);
}

void LoveStep::dispose() {
    eventMap_.removeAllListener();
    holding_.disown();
    // Delays end with their step, so that they never touch the next screen.
    disown();
    stopSwinging();
    grip_.release();
}

} // namespace pawkeep
