/*
 * Runs the owners' visits at the door in two phases, told apart by `isGet_`: first they bring
 * their pets in the order of `petArr_`, later they fetch them in reverse. A visit is a chain of
 * door events: PLAYER_OVER when the owner waits, PLAYER_OUT when they turn to go after `pushTask`
 * or `handBack`, and PLAYER_INIT at the end, which starts the next visit. `isNpc_` is raised when
 * an owner begins to wait and dropped when one is sent off.
 */
#include "hotel/door_clips.h"
#include "hotel/hotel_screen.h"
#include "hotel/panels.h"
#include "hotel/rules/pet.h"
#include "hotel/sitter.h"
#include "hotel/tool.h"
#include "hotel/ui_bar.h"

#include <limits>

namespace pawkeep::hotel {
namespace {

constexpr int kFee = 100;

constexpr int kWalksWithPet = 1;
constexpr int kWalksAlone = 2;
constexpr int kWaitsWithPet = 3;
constexpr int kWaitsAlone = 4;

} // namespace

Toola11& HotelScreen::door() const {
    return child<Toola11>("btn10");
}

void HotelScreen::statGame() {
    child("daojishi").removeEventListeners(STAT_GAME, this);
    Toola11& entrance = door();
    entrance.setMouseChildren(false);
    entrance.setButtonMode(true);
    // Needs at least one pet in `petArr_`, which `initGame` fills before the countdown starts.
    const Pet& first = *petArr_[static_cast<std::size_t>(cur_cur_)];
    entrance.curTaskID = first.SkillID();
    addNPC(first.getNPC(), first.SkillID(), kWalksWithPet, true);
    entrance.addEventListener(Toola11::PLAYER_INIT, this, &HotelScreen::onPlay_init);
    entrance.addEventListener(Toola11::PLAYER_OVER, this, &HotelScreen::onPlay_over);
    entrance.addEventListener(Toola11::PLAYER_OUT, this, &HotelScreen::onPlay_out);
    isNpc_ = false;
}

void HotelScreen::addNPC(int ID, int BB, int stat, bool walksIn) {
    // Set before the door moves, because the clips inside it read these values on their first
    // frame.
    Tool& shown = Tool::values();
    shown.human = figureOf(ID);
    shown.chongwu = inPet(BB);
    shown.ztai = stat;
    Toola11& entrance = door();
    if (walksIn) {
        // Walking in starts at the empty door, whose clip leads on to the visit when it ends.
        // Walking off jumps straight into the visit, at "likai".
        entrance.gotoAndStop(Toola11::kEmptyDoor);
        entrance.child("mc").gotoAndPlay(1);
    } else {
        entrance.gotoAndStop(Toola11::kVisit);
        entrance.child("mc").gotoAndPlay("likai");
    }
}

void HotelScreen::onPlay_over() {
    isNpc_ = true;
    door().setMC(Tool::values().human, isGet_ ? kWaitsAlone : kWaitsWithPet);
    door().setMouseEnabled(true);
}

void HotelScreen::pushTask() {
    Toola11& entrance = door();
    const auto hand = player_.getNullShou();
    // A walk queued while an owner waited can reach the door after they left: with nobody there,
    // there is no pet to take (and after the last owner, none at all).
    if (entrance.isAnimate || !hand || !isNpc_) {
        return;
    }
    isNpc_ = false;
    const auto& pet = petArr_[static_cast<std::size_t>(cur_cur_)];
    player_.holdPet(*hand, pet);
    // Stays set until `onPlay_init`, so no second pet can be taken while this owner leaves.
    entrance.isAnimate = true;
    addNPC(pet->getNPC(), kNothing, kWalksAlone, false);
}

void HotelScreen::handBack() {
    Toola11& entrance = door();
    // In the return phase `curTaskID` is the owner's id, so this looks for a hand whose pet wants
    // that owner. Without one nothing changes and the owner waits on.
    const auto hand = player_.FindOf(entrance.curTaskID);
    if (!hand) {
        return;
    }
    isNpc_ = false;
    entrance.setMouseEnabled(false);
    const std::shared_ptr<Pet> pet = player_.release(*hand);
    Tool::values().chongwu = inPet(pet->SkillID());
    addNPC(pet->getNPC(), pet->SkillID(), kWalksWithPet, false);
    child("jinbi").gotoAndPlay(2);
    entrance.curTaskID = Toola11::kNobody;
    // `keepWin` saves the bar's sum, fees included, once the level is won.
    uibar().setMeny(uibar().Meny() + kFee);
}

void HotelScreen::onPlay_out() {
    child("tip4").setTakesPointer(false);
    door().setMouseEnabled(false);
    door().setMC(Tool::values().human, isGet_ ? kWalksWithPet : kWalksAlone);
}

// Ends one visit and starts the next. With three pets the drop-offs serve 0, 1 and 2, and the end
// of the third raises `cur_cur_` to 3 and starts the clock. `winDay` then sets `isGet_` and calls
// this itself, so the returns serve 2, 1 and 0, and the call after that finds 0 and wins the
// level.
void HotelScreen::onPlay_init() {
    child("tip4").setTakesPointer(true);
    Toola11& entrance = door();
    entrance.isAnimate = false;
    if (!isGet_) {
        if (++cur_cur_ < curTot_) {
            const Pet& next = *petArr_[static_cast<std::size_t>(cur_cur_)];
            entrance.curTaskID = next.SkillID();
            addNPC(next.getNPC(), next.SkillID(), kWalksWithPet, true);
        } else {
            goTime();
            pushUIEvent();
        }
        return;
    }
    if (cur_cur_ <= 0) {
        child("fetchHint").setVisible(false);
        keepWin();
        child("win").gotoAndStop(ResultPanel::kLevelComplete);
        child<PAnimate>("pla").setZtai(PAnimate::kWon);
        return;
    }
    const Pet& owed = *petArr_[static_cast<std::size_t>(--cur_cur_)];
    entrance.curTaskID = owed.getNPC();
    addNPC(owed.getNPC(), owed.SkillID(), kWalksAlone, true);
}

// Shows one hint at a time: over the pet to fetch while an owner waits and no hand holds their
// pet, otherwise at the door, if its current frame has a hint.
void HotelScreen::pointTheWay() {
    const bool fetchFirst = isGet_ && isNpc_ && !player_.FindOf(door().curTaskID);
    const DisplayObject* pet = fetchFirst ? petToFetch() : nullptr;
    MovieClip& hint = child("fetchHint");
    hint.setVisible(pet != nullptr);
    if (pet != nullptr) {
        hint.setPosition(pet->getBounds(*this).center());
    }
    if (DisplayObject* atTheDoor = door().find<DisplayObject>("mc.hint")) {
        atTheDoor->setVisible(pet == nullptr);
    }
}

const DisplayObject* HotelScreen::petToFetch() const {
    // Best a pet that already asks for this owner, then one that a station has finished with
    // (taking it out makes it ask), then any of the owner's pets, in a pen or still busy.
    const int owner = door().curTaskID;
    const DisplayObject* best = nullptr;
    int bestRank = std::numeric_limits<int>::max();
    const auto consider = [&](const DisplayObject& where, int rank) {
        // The lowest rank wins, and between equals the first one found stays.
        if (rank < bestRank) {
            best = &where;
            bestRank = rank;
        }
    };
    for (const Mao* pen : quan_) {
        if (pen->petData && pen->petData->getNPC() == owner) {
            consider(pen->child<DisplayObject>("mc"), pen->petData->FindTask(owner) ? 0 : 2);
        }
    }
    for (const TIP* marker : iosArr_) {
        const auto* station = dynamic_cast<const Station*>(&marker->sub());
        if (station != nullptr && station->petData && station->petData->getNPC() == owner) {
            consider(*station, station->isAnimate ? 3 : 1);
        }
    }
    return best;
}

void HotelScreen::onPlay_end() {
    Toola11& entrance = door();
    entrance.curTaskID = Toola11::kNobody;
    entrance.petData = nullptr;
    entrance.isAnimate = false;
    // `statGame` adds these again for the next game, so any left behind would handle each event
    // twice.
    for (const char* type : {Toola11::PLAYER_INIT, Toola11::PLAYER_OVER, Toola11::PLAYER_OUT}) {
        entrance.removeEventListeners(type, this);
    }
    // The list only shares its pets, so clearing it need not destroy one that is still held
    // elsewhere; each is ended explicitly first.
    for (const auto& pet : petArr_) {
        pet->distory();
    }
    petArr_.clear();
}

} // namespace pawkeep::hotel
