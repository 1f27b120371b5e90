#pragma once

#include "runtime/callback.h"
#include "runtime/display/display_object.h"
#include "runtime/runtime.h"
#include "runtime/storage/store.h"

namespace pawkeep {

class LocalizationGAMETITLE;

/// What the games need of the root.
class GameHost {
public:
    virtual ~GameHost() = default;

    /// The pet that was picked, from 1, within its game.
    virtual int subinitlevelvar() const = 0;
    /// The store of progress and unlocks.
    virtual Store& sharedObj() = 0;
    /// Sets the hotel's level and coins that the menu shows, and stores them.
    virtual void storeFun1(int petlevels, int petcoins) = 0;
    virtual LocalizationGAMETITLE& LOC() = 0;

    /// Takes the running game off, if there is one, and shows the start page.
    virtual void removefun() = 0;
    /// The same, and shows the main menu.
    virtual void removefun1() = 0;
    /// More games, or the no-network dialog. It stops the event that it is given.
    virtual void btnLinkHandler(Event* event = nullptr) = 0;

    /// Pauses (false) or resumes (true) all sound.
    virtual void activateSound(bool action) = 0;
    virtual void playSound(const std::string& name) = 0;
    /// The root's `MusicButton`; null on the loading screen.
    virtual DisplayObject* btnSound() const = 0;

    virtual bool adsSupported() const = 0;
    /// Each pauses the sound, shows the advertisement, restores everything and then calls back,
    /// unless the owner has ended. Where none can play now (advertisements not supported, the
    /// application in the background, another under way, or none loaded yet, as while offline)
    /// each calls back from inside the call, the rewarded one with no reward.
    virtual void showInterstitialAd(Owner* owner, Callback done) = 0;
    virtual void showRewardAd(Owner* owner, std::function<void(bool earned)> done) = 0;
    virtual void setBannerVisibility(bool visible) = 0;
    virtual void showHouseInterstitial() = 0;
};

/// The root. Throws before it has been made.
inline GameHost& gameHost() {
    return runtime().services().get<GameHost>();
}

} // namespace pawkeep
