#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pawkeep {

enum class AdFormat { interstitial, rewardedVideo, rewardedInterstitial };

enum class AdContentRating { unspecified, G, PG, T, MA };

/// What holds for every request until another configuration is applied.
struct AdRequestConfiguration {
    AdContentRating maxContentRating = AdContentRating::unspecified;
    bool underAgeOfConsent = false;
    bool childDirected = false;
    std::vector<std::string> testDevices;
};

struct AdRequest {
    bool nonPersonalised = false;
};

/// An advertisement that covers the screen and takes the focus. One load is good for one showing.
class FullScreenAd {
public:
    /// None is called from inside a call of this object, nor once the object is gone.
    struct Events {
        std::function<void()> loaded = [] {};
        std::function<void()> shown = [] {};
        std::function<void(int code)> failedToShow = [](int) {};
        std::function<void()> dismissed = [] {};
        /// Rewarded formats only; always before `dismissed`.
        std::function<void(int amount, const std::string& type)> rewardEarned = [](auto...) {};
        /// Rewarded formats only: a load has failed.
        std::function<void(int code)> error = [](int) {};
    };

    virtual ~FullScreenAd() = default;

    virtual void listen(Events events) = 0;
    virtual void setUnitId(const std::string& unit) = 0;
    /// Throws when the request can't even be started.
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

/// A banner, centred at one edge of the screen, in front of the game.
class BannerView {
public:
    enum class Edge { top, bottom };
    struct Size {
        int width = 0;
        int height = 0;
    };
    struct Events {
        std::function<void()> loaded = [] {};
        std::function<void(int code)> error = [](int) {};
        std::function<void()> opened = [] {};
        std::function<void()> closed = [] {};
    };

    virtual ~BannerView() = default;

    virtual void listen(Events events) = 0;
    virtual void setAdaptiveSize() = 0;
    virtual void setUnitId(const std::string& unit) = 0;
    virtual void load(const AdRequest& request) = 0;
    virtual void place(Edge edge) = 0;
    /// These three throw when the view refuses.
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
    /// In screen pixels.
    virtual Size size() const = 0;
};

/// The phone's ad-network extension. A service of the runtime.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual bool isSupported() const = 0;
    /// Chooses the advertising platform. Nothing is sent before `initialise`.
    virtual void setUp() = 0;
    virtual void initialise(std::function<void()> onInitialised) = 0;

    virtual bool supports(AdFormat format) const = 0;
    virtual std::unique_ptr<FullScreenAd> createAd(AdFormat format) = 0;
    virtual void createBannerView(std::function<void(std::unique_ptr<BannerView>)> onCreated) = 0;

    virtual AdRequestConfiguration requestConfiguration() const = 0;
    virtual void applyRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
};

} // namespace pawkeep
