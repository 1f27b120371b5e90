/*
 * Lets the player pick a pet in one of two ways, by turning a strip or by clicking a button on a
 * board. Both write the pick to `petNo` in `DataVo` before they send `NEXT_GAME`, because later
 * steps read the number from there.
 */
#include "salon/pet_choosers.h"

#include "runtime/input/pointer.h"
#include "runtime/motion/tweens.h"
#include "runtime/runtime.h"
#include "webgame/api.h"
#include "webgame/data_vo.h"
#include "webgame/instance_number.h"
#include "webgame/music_controller.h"
#include "webgame/music_name_defined.h"

namespace pawkeep {
namespace {

constexpr double kTurnSeconds = 0.4;

void playPop() {
    MusicController::getInstance().play(MusicNameDefined::btn_click, 1);
}

} // namespace

void PetCarousel::play(MovieClip& main) {
    strip_ = main.child("stepMC.childMain");
    MovieClip& back = main.child("btnLeft");
    MovieClip& forward = main.child("btnRight");
    back.setButtonMode(true);
    forward.setButtonMode(true);
    back.addEventListener(MouseEvent::CLICK, this, [this] { turn(-1); });
    forward.addEventListener(MouseEvent::CLICK, this, [this] { turn(1); });
    main.child("btnNext1").addEventListener(MouseEvent::CLICK, this, &PetCarousel::choose);
    if (MovieClip* more = main.find("btnMoreGame")) {
        more->addEventListener(MouseEvent::CLICK, this,
                               [] { API::eventListener().send(GameType::MORE_GAME); });
    }
}

void PetCarousel::turn(int by) {
    position_ += by;
    // Past either end the strip jumps by its own width, so that the pets seem to come round.
    if (position_ < 1) {
        position_ = kPositions;
        strip_->setX(strip_->x() - strip_->width());
    } else if (position_ > kPositions) {
        // Going on from position 10 gives 11, which becomes 1: a strip at rest at -960 jumps right
        // by its width and then slides to 776.
        position_ = 1;
        strip_->setX(strip_->x() + strip_->width());
    }
    // Positions count from 1 and stops from 0, so position 5 slides to `kStops[4]`, which is 6.
    // The wrap above keeps the index in range.
    tweenTo(this, *strip_, kTurnSeconds, {.x = kStops[position_ - 1], .ease = ease::strongOut});
    playPop();
}

void PetCarousel::choose() {
    DataVo::getInstance().petNo = position_;
    API::eventListener().send(GameType::NEXT_GAME);
    playPop();
}

void PetBoard::play(MovieClip& main) {
    for (int pet = 1; pet <= kPets; ++pet) {
        m_eventMap.addListener(main.child("p" + std::to_string(pet)), MouseEvent::CLICK, this,
                               &PetBoard::choose);
    }
    hands_ = main.child("hands");
    // Lets clicks pass through the hands to the pet buttons.
    hands_->setTakesPointer(false);
}

void PetBoard::choose(MouseEvent& click) {
    // Ends a drag of the hands but leaves a drag of anything else alone.
    if (hands_ && runtime().pointer().dragged() == hands_.get()) {
        DisplayObject::stopDrag();
    }
    runtime().pointer().show();
    // The listeners go before the request is sent, so a second click cannot choose again.
    dispose();
    const auto* button = click.currentTarget<DisplayObject>();
    DataVo::getInstance().petNo = numberAfter(button->name(), 1);
    API::eventListener().send(GameType::NEXT_GAME);
}

} // namespace pawkeep
