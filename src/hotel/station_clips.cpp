#include "hotel/station_clips.h"

#include "hotel/markers.h"
#include "hotel/tool.h"
#include "runtime/symbols/symbol_classes.h"
#include "runtime/time/timer.h"
#include "webgame/music_controller.h"

namespace pawkeep::hotel {
namespace {

constexpr int kPlaying = 1;
constexpr int kDone = kActivityEnds;
constexpr int kHolding = 3;
constexpr double kHoldMs = 3500;

/// Keeps its station busy for a while after the activity, then signals the end on it. Frame 1
/// while the activity plays, 3 while it holds, 2 when it is done.
class HoldTimer : public MovieClip {
public:
    explicit HoldTimer(const ClipArt& art) : MovieClip(art) {
        addFrameScript(kPlaying, [this] { stop(); });
        addFrameScript(kDone, [this] {
            stop();
            if (auto* station = ancestor<Station>()) {
                station->dispatchEvent(ACTION_END);
            }
        });
        addFrameScript(kHolding, [this] {
            stop();
            // The hold ends with this clip, if its station is reset first.
            setTimeout(this, kHoldMs, [this] { gotoAndStop(kDone); });
        });
    }
};

/// Holds an activity beside its hold timer `mc`. Sent to its frame 2, it ends the activity at
/// once, as a hold timer does.
class ActivityWrapper : public MovieClip {
public:
    explicit ActivityWrapper(const ClipArt& art) : MovieClip(art) {
        addFrameScript(1, [this] { stop(); });
        addFrameScript(kDone, [this] {
            stop();
            child("mc").gotoAndStop(kDone);
        });
    }
};

/// Where an activity sends word of its end, and which frame of it that is.
enum class EndsAt {
    parentHolds,       ///< its parent is the hold timer
    grandparentHolds,  ///< it sits in a further clip on the hold timer
    siblingHolds,      ///< the hold timer is its sibling `mc`
    siblingEndsAtOnce, ///< the same, but it skips the hold
};

/// A pet's activity in a station: it plays once, with its looping sound, and stops on its last
/// frame.
class Activity : public MovieClip {
public:
    Activity(const ClipArt& art, int lastFrame, const char* sound, EndsAt endsAt)
        : MovieClip(art), sound_(sound) {
        addFrameScript(1, [this] {
            if (sound_ != nullptr) {
                MusicController::getInstance().play(sound_);
            }
        });
        addFrameScript(lastFrame, [this, endsAt] {
            stop();
            silence();
            if (MovieClip* timer = holdTimer(endsAt)) {
                timer->gotoAndStop(endsAt == EndsAt::siblingEndsAtOnce ? kDone : kHolding);
            }
        });
        // The sound belongs to the activity, also when the station is reset before the end.
        addEventListener(Event::REMOVED_FROM_STAGE, this, &Activity::silence);
    }

private:
    MovieClip* holdTimer(EndsAt endsAt) const {
        Sprite* outer = parent();
        switch (endsAt) {
        case EndsAt::parentHolds:
            return dynamic_cast<MovieClip*>(outer);
        case EndsAt::grandparentHolds:
            return outer != nullptr ? dynamic_cast<MovieClip*>(outer->parent()) : nullptr;
        case EndsAt::siblingHolds:
            return outer != nullptr ? outer->find("mc") : nullptr;
        case EndsAt::siblingEndsAtOnce:
            // Through the station, which holds the wrapper as its `mc`.
            return outer != nullptr && outer->parent() != nullptr ? outer->parent()->find("mc.mc")
                                                                  : nullptr;
        }
        return nullptr;
    }

    void silence() {
        if (sound_ != nullptr && !silenced_) {
            silenced_ = true;
            MusicController::getInstance().stop(sound_);
        }
    }

    const char* sound_;
    bool silenced_ = false;
};

class PetPicture : public MovieClip {
public:
    PetPicture(const ClipArt& art, int Tool::*value) : MovieClip(art) {
        addFrameScript(1, [this, value] { gotoAndStop(Tool::values().*value); });
    }
};

} // namespace

void bindStationClips(SymbolClasses& classes) {
    for (const char* timer :
         {"TT200_1775", "TT201_1760", "TT202_1705", "TT203_1787", "TT204_1793"}) {
        classes.bind<HoldTimer>(timer);
    }
    classes.bind<ActivityWrapper>("HotelActivityWrapper");
    classes.bind<Activity>("TT117_1706", 45, nullptr, EndsAt::parentHolds);
    classes.bind<Activity>("TT117eeeeee_1732", 45, "Xizao", EndsAt::parentHolds);
    classes.bind<Activity>("TT111_1794", 49, nullptr, EndsAt::parentHolds);
    classes.bind<Activity>("TT115_1788", 34, nullptr, EndsAt::parentHolds);
    classes.bind<Activity>("TT1D_1762", 100, nullptr, EndsAt::grandparentHolds);
    classes.bind<Activity>("TT131_1773", 60, "Paobu", EndsAt::siblingHolds);
    classes.bind<Activity>("TT122_1720", 184, nullptr, EndsAt::siblingEndsAtOnce);
    classes.bind<PetPicture>("TT110_1707", &Tool::chongwu2);
    classes.bind<PetPicture>("TT117eeeeeecopy_1745", &Tool::chongwu2);
    classes.bind<PetPicture>("TT125_1715", &Tool::ztai2);
}

} // namespace pawkeep::hotel
