/*
 * Scripts the frames of a salon's main clip and carries the outfit from the dress frame to the
 * final one. Frame 1 clears the outfit, the dress frame records it on entry, on each choice and on
 * Show, and the final frame puts it on another pet clip after a delay. Moving on goes through the
 * controller, which is looked up among the ancestors at each use.
 */
#include "salon/salon_main_clip.h"

#include "runtime/time/timer.h"
#include "runtime/trace.h"
#include "salon/pet_dress.h"
#include "salon/salon_controller.h"
#include "webgame/data_vo.h"
#include "webgame/game_host.h"

namespace pawkeep {

SalonMainClip::SalonMainClip(const ClipArt& art, const Salon* salon)
    : MovieClip(art), salon_(*salon) {
    addFrameScript(1, [this] { resetOutfit(); });
    addFrameScript(2, [this] { wireNextAndExit(); });
    if (salon_.moreGamesFrame > 0) {
        addFrameScript(salon_.moreGamesFrame, [this] { wireMoreGames(); });
    }
    // Both frames come from the step list, so frameOf throws here, during construction, if a salon
    // lists no dress-up or no final show.
    addFrameScript(salon_.dressFrame(), [this] { enterDressFrame(); });
    addFrameScript(salon_.finalFrame(), [this] { enterFinalFrame(); });
}

// Reads the frames straight from the pet's dress parts, so it needs a frame on which the child
// "pet" has them.
void SalonMainClip::savefunn() {
    const MovieClip& pet = child("pet");
    dvar1 = dressPart(pet, salon_, 1).currentFrame();
    dvar2 = dressPart(pet, salon_, 2).currentFrame();
    dvar3 = dressPart(pet, salon_, 3).currentFrame();
}

void SalonMainClip::resetOutfit() {
    dvar1 = dvar2 = dvar3 = 1;
}

void SalonMainClip::wireNextAndExit() {
    child("btnExit").addEventListener(MouseEvent::MOUSE_DOWN, this, [this] {
        // The running step is disposed before the host is told to leave, so its own cleanup runs
        // first.
        controller().exitGame();
        gameHost().removefun1();
    });
    MovieClip& next = child("btnNext");
    next.setButtonMode(true);
    next.addEventListener(MouseEvent::MOUSE_DOWN, this, &SalonMainClip::advance);
}

void SalonMainClip::wireMoreGames() {
    child("btnMoreGame").addEventListener(MouseEvent::MOUSE_DOWN, this, [](MouseEvent& press) {
        gameHost().btnLinkHandler(&press);
    });
}

void SalonMainClip::enterDressFrame() {
    // The flag also decides when Show is wired: before the wardrobe is built without it, after the
    // first save with it.
    if (!salon_.advanceAfterPress) {
        wireShow();
    }
    stop();
    const SalonWardrobe& kit = salon_.wardrobe;
    wardrobe_ =
        std::make_unique<ItemMenu>(*this,
                                   ItemMenu::Settings{.unlockPrefix = kit.unlockPrefix,
                                                      .categories = kit.categories,
                                                      .waitingFrame = kit.waitingFrame,
                                                      .stripX = kit.stripX,
                                                      .pageInX = kit.pageInX,
                                                      .pageOutX = kit.pageOutX,
                                                      .items = kit.itemsPerPage,
                                                      .slideOut = ease::quadOut},
                                   [this](int page, int item) { chooseFromStrip(page, item); });
    // Records what the pet wears on arrival, so the kept outfit matches it even before anything is
    // chosen.
    savefunn();
    if (salon_.advanceAfterPress) {
        wireShow();
    }
}

void SalonMainClip::wireShow() {
    MovieClip& show = child("btnShow");
    if (salon_.advanceAfterPress) {
        show.setButtonMode(true);
    }
    show.addEventListener(MouseEvent::MOUSE_DOWN, this, [this] {
        // The show wears what the pet wears when Show is pressed, through either wardrobe.
        savefunn();
        // Saving has to come first: without advanceAfterPress this call changes the frame before
        // it returns, and savefunn looks up "pet" on the frame that is showing.
        advance();
    });
}

void SalonMainClip::chooseFromStrip(int page, int item) {
    // A page whose part name yields category 0 dresses nothing, though Show still appears and the
    // outfit is saved.
    if (const int category = categoryOf(partName(page))) {
        // Frame 1 of a dress part is nothing worn, so item 1 is on frame 2 and item 4 on frame 5.
        // The same frame number goes into the shared data under the part's name.
        const int frame = item + 1;
        dressPart(child("pet"), salon_, category).gotoAndStop(frame);
        DataVo::getInstance().data[partName(category)] = frame;
    }
    child("btnShow").setVisible(true);
    savefunn();
}

void SalonMainClip::enterFinalFrame() {
    // The menu serves the dress frame, so it is destroyed on entry here.
    wardrobe_ = nullptr;
    if (salon_.advanceAfterPress) {
        setTimeout(this, kOutfitDelayMs, [this] { ddelay(); });
    }
    trace("showInterstitialAds");
    gameHost().setBannerVisibility(false);
    gameHost().showHouseInterstitial();
    MovieClip& replay = child("btnReplay");
    if (salon_.advanceAfterPress) {
        replay.setButtonMode(true);
        replay.addEventListener(MouseEvent::MOUSE_DOWN, this,
                                [this] { setTimeout(this, 0, [] { gameHost().removefun(); }); });
    } else {
        replay.addEventListener(MouseEvent::MOUSE_DOWN, this, [] { gameHost().removefun(); });
        setTimeout(this, kOutfitDelayMs, [this] { ddelay(); });
    }
}

// The pet on show is a different clip, nested in "stepMC", so the outfit reaches it through the
// three kept numbers. Category 1 reads outfit[0], which is dvar1.
void SalonMainClip::ddelay() {
    const MovieClip& pet = child("stepMC.pet");
    const int outfit[] = {dvar1, dvar2, dvar3};
    for (int category = 1; category <= 3; ++category) {
        dressPart(pet, salon_, category).gotoAndStop(outfit[category - 1]);
    }
}

void SalonMainClip::advance() {
    if (salon_.advanceAfterPress) {
        // A zero delay lets the current press handler return before the step is disposed and the
        // frame changes. The timer is owned by this clip.
        setTimeout(this, 0, [this] { controller()._nextGame(); });
    } else {
        controller()._nextGame();
    }
}

SalonController& SalonMainClip::controller() const {
    auto* controller = ancestor<SalonController>();
    if (controller == nullptr) {
        throw std::logic_error("a salon's main clip stands outside its controller");
    }
    return *controller;
}

} // namespace pawkeep
