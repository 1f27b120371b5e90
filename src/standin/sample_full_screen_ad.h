#pragma once

#include "standin/foreground_screen.h"
#include "standin/sample_ad_network.h"

namespace pawkeep::standin {

/// One of the sample cards. An interstitial can be closed once its bar is full; a rewarded one can
/// be closed at any time, and has earned its reward once its bar is full.
class SampleFullScreenAd : public FullScreenAd, public Owner {
public:
    SampleFullScreenAd(SampleAdNetwork& network, AdFormat format)
        : network_(network), rewarded_(format != AdFormat::interstitial) {}

    void listen(Events events) override { events_ = std::move(events); }
    void setUnitId(const std::string& unit) override { unit_ = unit; }
    void load(const AdRequest& request) override;
    bool isLoaded() const override { return loaded_; }
    void show() override;

private:
    void open();
    void fillBar(double share);
    void finish();
    void closeOnTap(std::string_view button);

    SampleAdNetwork& network_;
    bool rewarded_;
    bool loaded_ = false;
    std::string unit_;
    Events events_;
    ForegroundScreen screen_;
    Owner loading_;
    Owner playing_;
};

} // namespace pawkeep::standin
