#pragma once

#include "hotel/rules/grid.h"
#include "hotel/rules/marker_plan.h"
#include "runtime/display/movie_clip.h"

#include <memory>

namespace pawkeep::hotel {

class Pet;

/// A clip that shows the hand cursor and takes the pointer as one target.
class CButton : public MovieClip {
public:
    explicit CButton(const ClipArt& art);
};

/// A station. The screen keeps on it the pet inside and whether it is busy.
class Station : public CButton {
public:
    /// Its frames: open (played from here when it is animated), busy with a pet or a throw, closed.
    static constexpr int kOpen = 1;
    static constexpr int kBusy = 2;
    static constexpr int kClosed = 3;

    using CButton::CButton;

    int Index = 0;                ///< the need that it serves
    std::shared_ptr<Pet> petData; ///< the pet inside, or null
    bool isAnimate = false;       ///< an activity is under way
};

/// A pen: frame 1 shows a dog, 2 a cat and 3 nothing.
class Mao : public Station {
public:
    static constexpr int kEmpty = 3;

    explicit Mao(const ClipArt& art);

    int petID = 0; ///< the kind of the pet inside, or 0
};

/// What the markers need of the screen that holds them.
class MarkerHost {
public:
    virtual ~MarkerHost() = default;
    /// An owner waits at the door.
    virtual bool isNpc() const = 0;
    virtual class Game& game() = 0;
    virtual void hideTrashPicker() = 0;
    /// Answers a tap that can do nothing now, so that it is never silent.
    virtual void refuse(DisplayObject& tapped) = 0;
};

/// A walk marker: a tap queues a walk to its cell, a second tap takes it out again. Frame 1 shows
/// it queued, frame 2 idle.
class TIP : public MovieClip {
public:
    static constexpr const char* kDoorMarker = "tip4";

    explicit TIP(const ClipArt& art);

    void setTipName(std::string name);
    void setPoint(Cell cell) { point_ = cell; }
    Cell point() const { return point_; }
    MarkerType Type = MarkerType::supply;

    /// The station or pen that it serves.
    MovieClip& sub() const;
    /// Opens (the marker takes taps, the station shows) or closes its station.
    void setSelecte(bool open);

private:
    void onClick();
    void glow();
    void unglow();
    MarkerHost& host() const;

    std::string tipname_;
    Cell point_;
};

} // namespace pawkeep::hotel
