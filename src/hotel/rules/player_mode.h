#pragma once

#include "hotel/rules/ids.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace pawkeep::hotel {

class Pet;

enum class Hand { left, right };

/// The sitter's two hands. Each holds nothing, a food or a pet; every search tries the left first.
class PlayerMode {
public:
    /// The frame of the hand art that shows an empty hand.
    static constexpr int itemMax = 7;

    /// Told the frame of the hand art at every change of a hand. May be empty.
    std::function<void(Hand, int frame)> animate;

    /// `kNothing`, a food id or a pet kind.
    int held(Hand hand) const { return slot(hand).value; }
    /// The pet in that hand, or null.
    const std::shared_ptr<Pet>& player_pet(Hand hand) const { return slot(hand).pet; }
    bool isShou(Hand hand) const { return isFood(held(hand)); }

    void holdFood(Hand hand, int food) { set(hand, {food, nullptr}); }
    void holdPet(Hand hand, std::shared_ptr<Pet> pet);
    /// Empties the hand, and gives the pet that it held, if any.
    std::shared_ptr<Pet> release(Hand hand);

    /// The first empty hand.
    std::optional<Hand> getNullShou() const { return indexOF(kNothing); }
    /// The first hand that holds a pet.
    std::optional<Hand> getObjectShou() const;
    /// The first hand that holds exactly this value.
    std::optional<Hand> indexOF(int value) const;
    /// The first hand whose pet asks for this station or owner.
    std::optional<Hand> FindOf(int need) const;

private:
    struct Slot {
        int value = kNothing;
        std::shared_ptr<Pet> pet;
    };

    const Slot& slot(Hand hand) const { return slots_[static_cast<std::size_t>(hand)]; }
    void set(Hand hand, Slot content);
    std::optional<Hand> firstHand(const std::function<bool(const Slot&)>& matches) const;

    std::array<Slot, 2> slots_;
};

} // namespace pawkeep::hotel
