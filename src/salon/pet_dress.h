#pragma once

#include "runtime/display/movie_clip.h"
#include "salon/salon.h"

namespace pawkeep {

/// The name of the dress part that a category dresses: "p1" to "p3".
std::string partName(int category);
/// The category of a part name, or 0 when it names none.
int categoryOf(std::string_view part);

/// Shows the pet of that number, on the pet clip and on the parts that show it too.
void showPet(MovieClip& pet, const Salon& salon, int petNo);

/// A dress part of the pet; frame 1 shows nothing, frame k + 1 item k.
MovieClip& dressPart(const MovieClip& pet, const Salon& salon, int category);

/// Puts the kit's choice table on the pet's dress parts.
void freshDress(const MovieClip& pet, const Salon& salon);

} // namespace pawkeep
