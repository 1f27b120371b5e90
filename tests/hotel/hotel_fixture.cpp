/*
 * Sets up the hotel screen over a recording host, so that a test can seed the store, rebuild the
 * screen and read back what was kept.
 */
#include "hotel_fixture.h"

#include "localization/localization.h"
#include "runtime/storage/stores.h"
#include "runtime/time/timer.h"

#include <nlohmann/json.hpp>

namespace pawkeep::test {

Store& RecordingHost::sharedObj() {
    return runtime().stores().open("pawkeep");
}

LocalizationGAMETITLE& RecordingHost::LOC() {
    return LocalizationGAMETITLE::instance();
}

void RecordingHost::showInterstitialAd(Owner* owner, Callback done) {
    ++interstitials;
    // The callback runs from a timer, after this call has returned.
    setTimeout(owner, 0, std::move(done));
}

HotelOnStage::HotelOnStage(std::optional<nlohmann::json> record)
    : host_(std::make_shared<RecordingHost>()) {
    // The host and the record must be in place before reopen() builds the screen.
    runtime().services().put<GameHost>(host_);
    if (record) {
        runtime().stores().open("dunholm").setRecord("myObj", *record);
    }
    reopen();
}

HotelOnStage::~HotelOnStage() {
    // Takes the screen down while host_ still exists.
    stage().removeChildren();
}

std::optional<nlohmann::json> HotelOnStage::stored() {
    const nlohmann::json* record = runtime().stores().open("dunholm").getRecord("myObj");
    return record != nullptr ? std::optional(*record) : std::nullopt;
}

void HotelOnStage::reopen() {
    stage().removeChildren();
    auto screen = makeClip<hotel::HotelScreen>("TT57_1609");
    stage().addChild(screen);
    screen_ = screen;
    frames(2);
}

} // namespace pawkeep::test
