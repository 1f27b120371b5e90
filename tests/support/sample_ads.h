#pragma once

#include "support/test_game.h"

namespace pawkeep::standin {
class SampleAdNetwork;
}

namespace pawkeep::test {

standin::SampleAdNetwork& sampleAdNetwork();

/// Whether an interstitial's loading screen or black cover is on the stage.
bool adCurtainIsUp(TestGame& game);

/// Sits through an interstitial that has been asked for, closes it by pointer, and waits until the
/// game can be seen again. Takes no time when none was asked for. True when one was shown.
bool sitThroughInterstitial(TestGame& game);

/// Watches a rewarded advertisement that has been asked for to its end, and closes it by pointer.
/// False when none came. The next one can be shown only two seconds later.
bool watchRewardedAd(TestGame& game);

} // namespace pawkeep::test
