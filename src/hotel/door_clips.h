#pragma once

#include "hotel/markers.h"

namespace pawkeep {
class SymbolClasses;
}

namespace pawkeep::hotel {

/// The door: frame 1 the empty door, 2 an owner's visit, 3 the door closing behind the owner.
/// It signals "player_over" when an owner waits, "player_out" when one turns to go and
/// "player_init" when the visit is over.
class Toola11 : public Station {
public:
    static constexpr const char* PLAYER_OVER = "player_over";
    static constexpr const char* PLAYER_OUT = "player_out";
    static constexpr const char* PLAYER_INIT = "player_init";

    static constexpr int kEmptyDoor = 1;
    static constexpr int kVisit = 2;
    static constexpr int kClosing = 3;

    static constexpr int kNobody = -1;

    explicit Toola11(const ClipArt& art);

    /// Shows owner figure `type` in pose `stat`.
    void setMC(int type, int stat);

    /// In the drop-off the waiting owner's pet kind, in the return phase the owner's id.
    int curTaskID = kNobody;
};

/// Binds the clips of the door, its visits, and the coin clip.
void bindDoorClips(SymbolClasses& classes);

} // namespace pawkeep::hotel
