/*
 * Runs the service side of a level: the stations, the pens and the trash that the sitter walks to.
 * setTIP ties each marker to what it serves and fills the lists that the loops here go over, so it
 * has to come first. When a walk ends, on_Move_End picks the action by the marker's type and then
 * asks for the next walk, unless a busy device or an ownerless door holds the queue. Pets pass
 * between pens, devices and the player's hands, while onRun keeps the bubbles in step with what
 * the pets in the pens ask for.
 */
#include "hotel/door_clips.h"
#include "hotel/hotel_screen.h"
#include "hotel/rules/pet.h"
#include "hotel/station_clips.h"
#include "hotel/tool.h"
#include "hotel/ui_bar.h"
#include "hotel/walker.h"
#include "runtime/motion/tweens.h"
#include "webgame/music_controller.h"

#include <algorithm>

namespace pawkeep::hotel {
namespace {

constexpr int kPoints = 100;

constexpr const char* kTrashThrow = "throw";

constexpr int kBubbleBlank = 1;
constexpr int kBubbleHeart = 18;
constexpr int kBubbleCleared = 50;
constexpr double kBubbleSmall = 0.1;
constexpr double kBubbleShown = 0.7;
constexpr double kBubbleRise = 20;
constexpr double kBubbleSeconds = 1;

const char* const kFoodStations[] = {"btn0", "btn1", "btn2", "btn3"};
const char* const kDeviceStations[] = {"btn4", "btn5", "btn6", "btn7", "btn8", "btn9"};

void playAfresh(const std::string& sound) {
    MusicController::getInstance().playAfresh(sound);
}

} // namespace

// Appends to quan_ and iosArr_ without clearing them, so two calls in a row would list every pen
// and station twice. Pens go into quan_ and the other stations into iosArr_; the door goes into
// neither, so hitAllBtn and openIO leave it alone.
void HotelScreen::setTIP() {
    for (const MarkerPlan& plan : markerPlans()) {
        auto& marker = child<TIP>(plan.marker);
        marker.Type = plan.type;
        marker.setPoint(plan.cell);
        marker.setTipName(plan.serves);
        if (plan.type == MarkerType::pen) {
            auto& pen = child<Mao>(plan.serves);
            MovieClip& bubble = child(plan.bubble);
            // The height is noted before any tween moves the bubble, because popBubble measures
            // its rise from it.
            yy_[plan.bubble] = bubble.y();
            bubble.setVisible(false);
            bubble.gotoAndStop(kBubbleBlank);
            // A child taps what the pet asks for: the bubble answers as the pen's marker does.
            bubble.setTakesPointer(true);
            bubble.setButtonMode(true);
            bubble.setMouseChildren(false);
            bubble.addEventListener(MouseEvent::CLICK, this, [&marker](MouseEvent& tap) {
                marker.dispatchEvent(MouseEvent(MouseEvent::CLICK, tap.stagePoint()));
            });
            pen.setVisible(false);
            quan_.push_back(&pen);
            continue;
        }
        auto& station = child<Station>(plan.serves);
        station.Index = plan.index;
        station.petData = nullptr;
        station.isAnimate = false;
        if (plan.type == MarkerType::door) {
            door().curTaskID = Toola11::kNobody;
        } else {
            station.gotoAndStop(Station::kClosed);
            iosArr_.push_back(&marker);
        }
    }
    hitAllBtn();
}

void HotelScreen::hitAllBtn() {
    for (TIP* marker : iosArr_) {
        showStation(*marker, false);
        marker->setSelecte(false);
    }
}

// The strip is found by name, so btn5 would bring runner_btn5 with it; a station without a strip
// is fine.
void HotelScreen::showStation(const TIP& marker, bool shown) {
    MovieClip& station = marker.sub();
    station.setVisible(shown);
    // A floor station's strip of runner comes and goes with it.
    if (DisplayObject* strip = find<DisplayObject>("runner_" + station.name())) {
        strip->setVisible(shown);
    }
}

// Closes everything first, so a station whose need has left ioArr_ does not stay open. A need that
// no station serves is skipped.
void HotelScreen::openIO() {
    hitAllBtn();
    for (const int need : ioArr_) {
        const auto serves = std::ranges::find_if(iosArr_, [need](const TIP* marker) {
            return dynamic_cast<const Station&>(marker->sub()).Index == need;
        });
        if (serves != iosArr_.end()) {
            showStation(**serves, true);
            (*serves)->setSelecte(true);
        }
    }
}

// The event carries the name of the marker reached, and an empty name means there is nothing to do
// there. A case that leaves by break goes on with the queue; one that returns leaves the sitter
// waiting.
void HotelScreen::on_Move_End(MoveEnd& event) {
    if (event._data().empty()) {
        game_->nextPoint();
        return;
    }
    const auto& marker = child<TIP>(event._data());
    switch (marker.Type) {
    case MarkerType::supply:
        takeFood(dynamic_cast<const Station&>(marker.sub()));
        break;
    case MarkerType::device: {
        auto& station = dynamic_cast<Station&>(marker.sub());
        if (station.isAnimate) {
            return; // the end of the activity goes on with the queue
        }
        useDevice(station);
        break;
    }
    case MarkerType::door:
        if (!isGet_) {
            pushTask();
        } else if (!isNpc_) {
            return; // nobody to serve: the next tap goes on with the queue
        } else {
            handBack();
        }
        break;
    case MarkerType::pen:
        pushObject(dynamic_cast<Mao&>(marker.sub()));
        break;
    case MarkerType::trash:
        throwAway();
        break;
    }
    game_->nextPoint();
}

// With both hands full nothing is taken, and the walk still counts as done.
void HotelScreen::takeFood(const Station& station) {
    if (const auto hand = player_.getNullShou()) {
        player_.holdFood(*hand, station.Index);
    }
}

// One visit does one thing: it collects the pet inside if there is one, otherwise it puts in a pet
// that the player holds for this station. The caller has already ruled out a running activity, so
// a pet found here is finished.
void HotelScreen::useDevice(Station& station) {
    if (station.petData) {
        const auto hand = player_.getNullShou();
        if (!hand) {
            return;
        }
        // The move empties the station, so the next visit finds room for another pet.
        const std::shared_ptr<Pet> pet = std::move(station.petData);
        player_.holdPet(*hand, pet);
        playAfresh("Yes");
        station.gotoAndStop(Station::kOpen);
        countTask();
        pet->Finish();
        if (isGet_) {
            pet->wantOwner();
        }
        return;
    }
    const auto hand = player_.FindOf(station.Index);
    if (!hand) {
        return;
    }
    // The pet is dereferenced just below, so FindOf must name a hand that really holds one.
    station.petData = player_.release(*hand);
    station.isAnimate = true;
    Tool::values().chongwu2 = inPet(station.petData->SkillID());
    station.gotoAndStop(Station::kBusy);
    station.addEventListener(ACTION_END, this, &HotelScreen::onActionEnd);
}

// An empty pen takes a pet from the player's hand. An occupied one first tries to feed its pet
// from a hand, and failing that gives the pet to a free hand; with neither possible, nothing
// changes.
void HotelScreen::pushObject(Mao& pen) {
    MovieClip& bubble = bubbleOf(pen);
    if (pen.petID == kNothing) {
        const auto hand = player_.getObjectShou();
        if (!hand) {
            return;
        }
        // The kind has to be read while the hand still holds the pet, since release comes next.
        const int kind = player_.held(*hand);
        playAfresh(kind == kDog ? "Dog" : "Cat");
        pen.petID = kind;
        pen.petData = player_.release(*hand);
        pen.setVisible(true);
        pen.gotoAndStop(inPet(kind));
        bubble.setScale(kBubbleSmall);
        bubble.setAlpha(0);
        tweenTo(this, bubble, kBubbleSeconds,
                {.scale = kBubbleShown, .alpha = 1, .ease = ease::elasticOut});
        return;
    }
    const int need = pen.petData->curTip();
    // Only a food is looked for in the hands. A pet that needs a device falls through to being
    // picked up.
    if (const auto hand = isFood(need) ? player_.indexOF(need) : std::nullopt) {
        popBubble(bubble, kBubbleHeart);
        playAfresh("Yes");
        player_.release(*hand);
        countTask();
        pen.petData->Finish();
        return;
    }
    if (const auto hand = player_.getNullShou()) {
        player_.holdPet(*hand, std::move(pen.petData));
        bubble.setVisible(false);
        // Moves the bubble off the frame of the last need. Without this, a pet put back with the
        // same need, say 3, would match frame 3 in onRun and its bubble would stay hidden.
        bubble.gotoAndStop(kBubbleCleared);
        pen.setVisible(false);
        pen.gotoAndStop(Mao::kEmpty);
        pen.petID = kNothing;
    }
}

// One full hand is emptied at once. With two, the picker opens showing what each holds, and onLaji
// finishes the throw after the player's choice.
void HotelScreen::throwAway() {
    const bool left = player_.isShou(Hand::left);
    const bool right = player_.isShou(Hand::right);
    MovieClip& trash = child("btn12");
    if (left && right) {
        MovieClip& picker = child("mc_laji");
        picker.setVisible(true);
        picker.child("left").gotoAndStop(player_.held(Hand::left));
        picker.child("right").gotoAndStop(player_.held(Hand::right));
        trash.gotoAndStop(Station::kBusy);
    } else if (left || right) {
        playAfresh("Dian");
        player_.release(left ? Hand::left : Hand::right);
        trash.gotoAndPlay(kTrashThrow);
    }
}

void HotelScreen::onLaji(Event& event) {
    // The target is the clip that was tapped, so its name tells which hand to empty; taps
    // elsewhere are ignored.
    const auto* picked = event.target<DisplayObject>();
    if (picked == nullptr || (picked->name() != "left" && picked->name() != "right")) {
        return;
    }
    playAfresh("Dian");
    player_.release(picked->name() == "left" ? Hand::left : Hand::right);
    hideTrashPicker();
    child("btn12").gotoAndPlay(kTrashThrow);
}

// The pet stays in the station until the sitter comes for it; clearing isAnimate is what lets
// useDevice hand it over. The final call moves on a queue that on_Move_End may have held here.
void HotelScreen::onActionEnd(Event& event) {
    auto* station = event.currentTarget<Station>();
    station->removeEventListeners(ACTION_END, this);
    station->isAnimate = false;
    releaseMarkersOf(*station);
    game_->nextPoint();
}

void HotelScreen::releaseMarkersOf(const Station& station) {
    // The digits after "btn" give the marker, so btn7 frees tip7. Station btn4 differs because
    // tip4 is the door's marker.
    const std::string number = station.name().substr(3);
    for (const std::string& marker : number == "4" ? std::vector<std::string>{"tip10", "tip11"}
                                                   : std::vector<std::string>{"tip" + number}) {
        child(marker).setTakesPointer(true);
        child(marker).setButtonMode(true);
    }
}

void HotelScreen::onRun() {
    for (Mao* each : quan_) {
        Mao& pen = *each;
        if (!pen.petData) {
            continue;
        }
        // The pet is updated before its need is read, so a new need shows in the same pass.
        pen.petData->updata(isGet_);
        MovieClip& bubble = bubbleOf(pen);
        // The frame number of a bubble is the need it shows. A need of 0 or less leaves the bubble
        // as it is, and an unchanged need does not restart the tween.
        if (const int need = pen.petData->curTip(); need > 0 && need != bubble.currentFrame()) {
            popBubble(bubble, need);
        }
    }
    pointTheWay();
}

// Starts again from the stored height each time, or the bubble would climb with every pop: from a
// home of 200 it ends at 180, and the next pop ends there too. The lookup throws for a bubble that
// setTIP did not register.
void HotelScreen::popBubble(MovieClip& bubble, int frame) {
    const double home = yy_.at(bubble.name());
    bubble.setAlpha(0);
    bubble.setVisible(true);
    bubble.gotoAndStop(frame);
    bubble.setScale(kBubbleSmall);
    bubble.setY(home);
    tweenTo(this, bubble, kBubbleSeconds,
            {.y = home - kBubbleRise, .scale = kBubbleShown, .alpha = 1, .ease = ease::elasticOut});
}

MovieClip& HotelScreen::bubbleOf(const Mao& pen) const {
    // Pen and bubble names differ only in the first letter, which is replaced by t.
    return child("t" + pen.name().substr(1));
}

void HotelScreen::countTask() {
    UIbar& bar = uibar();
    bar.setCurr(bar.curr() + 1);
    bar.setScore(bar.score() + kPoints);
}

// Drops the pets held by pens, devices and the door, but keeps the lists and heights from setTIP
// for the next level.
void HotelScreen::resetAllIO() {
    for (Mao* pen : quan_) {
        pen->petID = kNothing;
        pen->petData = nullptr;
        MovieClip& bubble = bubbleOf(*pen);
        bubble.setVisible(false);
        bubble.gotoAndStop(kBubbleBlank);
        pen->setVisible(false);
    }
    for (const char* name : kFoodStations) {
        child(name).gotoAndPlay(Station::kOpen);
    }
    for (const char* name : kDeviceStations) {
        auto& station = child<Station>(name);
        station.gotoAndStop(Station::kOpen);
        station.petData = nullptr;
        station.isAnimate = false;
        // An activity cut short never reaches onActionEnd, so its listener is taken off here and
        // cannot fire in the next level.
        station.removeEventListeners(ACTION_END, this);
    }
    Toola11& entrance = door();
    entrance.gotoAndStop(Toola11::kEmptyDoor);
    entrance.petData = nullptr;
    entrance.isAnimate = false;
}

} // namespace pawkeep::hotel
