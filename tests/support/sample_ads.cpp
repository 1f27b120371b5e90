/*
 * Plays the viewer of the sample network's advertisements: it looks for their clips on the stage
 * by name, taps them, and runs frames in between.
 */
#include "support/sample_ads.h"

#include "standin/sample_ad_network.h"

namespace pawkeep::test {
namespace {

// Milliseconds of game time, since waitUntil measures with getTimer.
constexpr double kPatience = 15000;

} // namespace

standin::SampleAdNetwork& sampleAdNetwork() {
    // The cast to a reference throws std::bad_cast if another kind of network is registered.
    return dynamic_cast<standin::SampleAdNetwork&>(runtime().services().get<AdNetwork>());
}

bool adCurtainIsUp(TestGame& game) {
    return game.stage().find("loadingMessageAd") != nullptr ||
           game.stage().find<DisplayObject>("adCover") != nullptr;
}

bool sitThroughInterstitial(TestGame& game) {
    bool shown = false;
    // Checked before each frame of the wait. Tapping close does not end the wait; the curtain must
    // be gone too.
    const auto closeWhenOffered = [&] {
        if (const MovieClip* close = game.stage().find("standin.close")) {
            game.tap(*close);
            shown = true;
        }
        return !adCurtainIsUp(game);
    };
    if (adCurtainIsUp(game) && !game.waitUntil(closeWhenOffered, kPatience)) {
        throw std::runtime_error("the interstitial did not end");
    }
    return shown;
}

bool watchRewardedAd(TestGame& game) {
    game.frames(1);
    const auto earned = [&] { return game.stage().find("standin.collect") != nullptr; };
    if (game.stage().find("standin") == nullptr || !game.waitUntil(earned, kPatience)) {
        return false;
    }
    game.tap(game.stage().child("standin.collect"));
    return true;
}

} // namespace pawkeep::test
