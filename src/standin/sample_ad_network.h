#pragma once

#include "platform/ad_network.h"
#include "runtime/callback.h"
#include "runtime/owner.h"

#include <optional>
#include <set>

namespace pawkeep::standin {

/// An ad network that shows the game's own sample cards and sends nothing anywhere.
class SampleAdNetwork : public AdNetwork, public Owner {
public:
    /// Milliseconds.
    static constexpr double kInitialiseDelay = 200;
    static constexpr double kLoadDelay = 600;
    static constexpr double kInterstitialTime = 2000;
    static constexpr double kRewardTime = 5000;

    enum ErrorCode { kInternalError, kNetworkError, kNoFill, kNotReady };

    /// The ways in which it can be made to go wrong.
    struct Faults {
        std::set<AdFormat> unsupportedFormats;
        bool loadThrows = false;
        bool loadFails = false;
        bool showFails = false;
    };

    /// A request as the network saw it.
    struct Load {
        std::string unit;
        AdRequest request;
        AdRequestConfiguration configuration;
    };

    explicit SampleAdNetwork(bool supported) : supported_(supported) {}

    bool isSupported() const override { return supported_; }
    void setUp() override { setUp_ = true; }
    void initialise(Callback onInitialised) override;
    bool supports(AdFormat format) const override;
    std::unique_ptr<FullScreenAd> createAd(AdFormat format) override;
    void createBannerView(std::function<void(std::unique_ptr<BannerView>)> onCreated) override;
    AdRequestConfiguration requestConfiguration() const override { return configuration_; }
    void applyRequestConfiguration(const AdRequestConfiguration& configuration) override {
        configuration_ = configuration;
    }

    Faults& faults() { return faults_; }
    const std::vector<Load>& loads() const { return loads_; }

    /// For its own advertisements: answers after a delay, with the error if there was one.
    void fetch(const Owner* owner, const std::string& unit, const AdRequest& request,
               std::function<void(std::optional<ErrorCode>)> onAnswer);
    /// Counts from 0, so that the cards can take turns.
    int countShowing() { return showings_++; }

private:
    std::optional<ErrorCode> loadError(const std::string& unit) const;

    bool supported_;
    bool setUp_ = false;
    int showings_ = 0;
    AdRequestConfiguration configuration_;
    Faults faults_;
    std::vector<Load> loads_;
};

} // namespace pawkeep::standin
