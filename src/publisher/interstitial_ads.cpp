#include "publisher/interstitial_ads.h"

#include "publisher/construct/interstitial_view.h"
#include "publisher/publisher_consent.h"
#include "publisher/utils/pic_loader.h"
#include "publisher/utils/storage.h"
#include "publisher/velmora.h"
#include "runtime/runtime.h"

namespace pawkeep {
namespace {

constexpr const char* kDataFile = "corvanta/interstitialAds/data.jst";

void log(std::string_view line) {
    VelMora::debugLog("\t!!!ERRROR!!!\t[InterstitialAds]::newGamesListFromServer(): " +
                      std::string(line));
}

} // namespace

// In whole numbers, so that a 4:3 screen gives exactly 100.
int screenRatioOf(int width, int height) {
    constexpr long long kHundredths = 100;
    const long long shape = kHundredths * width * InterstitialAds::DEFAULT_MC_HEIGHT;
    const long long design = static_cast<long long>(height) * InterstitialAds::DEFAULT_MC_WIDTH;
    return design > 0 ? static_cast<int>(shape / design) : static_cast<int>(kHundredths);
}

InterstitialAds::InterstitialAds(std::string key, OnClick onClick) : key_(std::move(key)) {
    externalWrite_ = storage() && probeDocuments(FOLDER);
    PIC = std::make_unique<PicLoader>(externalWrite_);
    const DeviceFacts& facts = runtime().system().facts();
    screenRatio_ = screenRatioOf(facts.screenWidth, facts.screenHeight);
    view_ = std::make_unique<InterstitialView>(*this, *PIC, std::move(onClick));
    loadStored();
}

InterstitialAds::~InterstitialAds() = default;

bool InterstitialAds::storage() const {
    return publisherConsent().storageSupported();
}

// A cache file that is not a usable list counts as none.
void InterstitialAds::loadStored() {
    if (!storage()) {
        return;
    }
    const std::optional<std::string> text = cacheFolder(externalWrite_).readString(kDataFile);
    const std::optional<nlohmann::json> object = text ? readObject(*text) : std::nullopt;
    if (object) {
        data_ = interstitialsOf(*object);
    }
    view_->redraw();
}

void InterstitialAds::newGamesListFromServer(const std::optional<Interstitials>& list,
                                             bool redraw) {
    if (!list) {
        log("got corrupted data (!games or games total=0)!");
        return;
    }
    view_->markStale();
    data_ = list;
    // A list too long for its file is still shown; it is only not kept.
    if (storage()) {
        writeElseRemove(externalWrite_, kDataFile, data_->raw.dump());
    }
    if (redraw) {
        view_->redraw();
    }
}

void InterstitialAds::show(DisplayObject& object, double delay) {
    view_->requestShow(object, delay);
}

bool InterstitialAds::hide() {
    return view_->takeAway();
}

} // namespace pawkeep
