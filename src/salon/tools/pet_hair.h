#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep {

/// A loose hair that springs from the brush, spins and falls out of the pet.
class PetHair : public MovieClip {
public:
    /// Where it leaves the pet, in the pet's coordinates.
    static constexpr double kFloor = 420;
    static constexpr double kGravity = 0.2;

    explicit PetHair(const ClipArt& art);

    double speedY() const { return speedY_; }

private:
    void onEnterFrame();

    Owner work_;
    double speedY_;
    double spin_;
};

} // namespace pawkeep
