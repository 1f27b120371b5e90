/*
 * Ties a button's visibility to the rating prompt. Setup waits for the stage, reads the prompt's
 * present state and subscribes to its events for later changes; a tap looks the prompt up afresh
 * and opens it.
 */
#include "ads/rate_us_btn.h"

#include "ads/ad_log.h"
#include "ads/rate_box_example.h"

namespace pawkeep {
namespace {

constexpr PrefixedLog buttonLog{};

void openPrompt() {
    if (RateBoxExample* prompt = RateBoxExample::ins()) {
        buttonLog("did rate version ", prompt->didRateCurrentVersion());
        prompt->showRatingDialog();
    }
}

} // namespace

RateUsBtn::RateUsBtn(const ClipArt& art) : MovieClip(art) {
    setButtonMode(true);
    addEventListener(Event::ADDED_TO_STAGE, this, &RateUsBtn::setUp);
    addEventListener(MouseEvent::CLICK, this, [] { openPrompt(); });
}

void RateUsBtn::setUp() {
    // Without this, each return to the stage would subscribe to the prompt once more.
    removeEventListener(Event::ADDED_TO_STAGE, this, &RateUsBtn::setUp);
    buttonLog("addStage on button rate us called");
    RateBoxExample* prompt = RateBoxExample::ins();
    // Without a prompt a tap could open nothing, and a star that does nothing is not shown.
    if (prompt == nullptr) {
        setVisible(false);
        return;
    }
    prompt->addEventListener(RateBoxExample::DID_RATE, this, [this] {
        buttonLog("did rate triggered");
        setVisible(false);
    });
    prompt->addEventListener(RateBoxExample::REVIEW_LIMIT_REACHED, this,
                             [this] { setVisible(false); });
    // The events tell only of what happens from now on, so ratings and reviews from earlier runs
    // have to be read here.
    setVisible(!prompt->didRateCurrentVersion() && !prompt->isRatingControllerLimitReached());
}

} // namespace pawkeep
