/*
 * Keeps what the sitter's two hands hold. Every change goes through one setter, which also reports
 * the new art frame, and the searches share one left-to-right scan that differs only in its test.
 */
#include "hotel/rules/player_mode.h"

#include "hotel/rules/pet.h"

#include <utility>

namespace pawkeep::hotel {
namespace {

int handArtFrame(int value) {
    // Indexed from the first food: food 2 shows frame 5 and food 5 shows frame 3.
    constexpr std::array kFoodFrames{5, 6, 4, 3};
    if (isFood(value)) {
        return kFoodFrames[static_cast<std::size_t>(value - kFirstFood)];
    }
    return isPet(value) ? inPet(value) : PlayerMode::itemMax;
}

} // namespace

void PlayerMode::holdPet(Hand hand, std::shared_ptr<Pet> pet) {
    // The pet must not be null, since its kind becomes the value of the hand.
    const int kind = pet->SkillID();
    set(hand, {kind, std::move(pet)});
}

std::shared_ptr<Pet> PlayerMode::release(Hand hand) {
    // This has to be a copy, because player_pet returns a reference into the slot that is emptied
    // next.
    auto pet = player_pet(hand);
    set(hand, {});
    return pet;
}

std::optional<Hand> PlayerMode::getObjectShou() const {
    return firstHand([](const Slot& slot) { return isPet(slot.value); });
}

std::optional<Hand> PlayerMode::indexOF(int value) const {
    return firstHand([value](const Slot& slot) { return slot.value == value; });
}

std::optional<Hand> PlayerMode::FindOf(int need) const {
    // A hand with food or nothing has no pet, hence the null test first.
    return firstHand([need](const Slot& slot) { return slot.pet && slot.pet->FindTask(need); });
}

void PlayerMode::set(Hand hand, Slot content) {
    // Stored before the callback runs, so a listener that asks for the hand sees its new content.
    slots_[static_cast<std::size_t>(hand)] = std::move(content);
    if (animate) {
        animate(hand, handArtFrame(held(hand)));
    }
}

std::optional<Hand> PlayerMode::firstHand(const std::function<bool(const Slot&)>& matches) const {
    for (const Hand hand : {Hand::left, Hand::right}) {
        if (matches(slot(hand))) {
            return hand;
        }
    }
    return std::nullopt;
}

} // namespace pawkeep::hotel
