#pragma once

#include "runtime/events/event_dispatcher.h"

#include <array>
#include <optional>
#include <string>

namespace pawkeep {

/// The user's advertising consent as the ad network's consent form and the IAB TCF keys express
/// it, and the permission queries that the other services ask.
class AdvertConsent : public Owner {
    struct Token {};

public:
    static constexpr const char* COMPLETED = "COMPLETED";
    /// The TCF flags kept in each list.
    static constexpr int NUMBER_PURPOSE = 10;
    using Flags = std::array<bool, NUMBER_PURPOSE>;

    /// Makes the one object; later calls do nothing.
    static void init();
    /// Throws "Call init method first" before `init`.
    static AdvertConsent& instance();
    /// Whether it has been made in this run.
    static bool exists();
    /// The ad network's consent form can be had.
    static bool isSupported();
    /// Where "COMPLETED" is sent, at the end of every consent cycle.
    static EventDispatcher& dispatcher();

    /// Only `init` can make one: anyone else gets "Instantiate with init() first".
    explicit AdvertConsent(std::optional<Token> token);

    /// One consent cycle; the form is shown when the service's status equals `showContentStatus`.
    void loadConsent(int showContentStatus = 2);
    void loadTFCSettings();
    /// Shows the loaded form without the status test.
    void showConsentForm();

    void setPublisherConsent(std::string_view text) { publisherConsent_ = flagsOf(text); }
    void setPublisherLegitimateInterest(std::string_view text) {
        publisherLegitimateInterest_ = flagsOf(text);
    }
    void setAdvertSpecialFeatures(std::string_view text) { advertSpecialFeatures_ = flagsOf(text); }
    const Flags& publisherConsent() const { return publisherConsent_; }
    const Flags& publisherLegitimateInterest() const { return publisherLegitimateInterest_; }
    const Flags& advertSpecialFeatures() const { return advertSpecialFeatures_; }

    void setTrackingId(std::optional<std::string> id) { trackingId_ = std::move(id); }
    const std::optional<std::string>& getTrackingId() const { return trackingId_; }
    /// -1 where the ad network's form can't be had.
    int consentStatus() const;

    bool gdprSupported() const { return gdprSupported_; }
    bool ageToConsent() const { return ageToConsent_; }
    bool allEnabled() const { return allEnabled_; }
    bool basicAdsSupported() const { return true; }
    bool storageSupported() const;
    bool createPersonalisedAdsSupported() const;
    bool selectPersonalisedAdsSupported() const;
    bool measureAdPerformanceSupported() const;

    /// Flag n is true when the text's n-th character is "1".
    static Flags flagsOf(std::string_view text);

private:
    void complete();
    void onUpdated();
    void onFormLoaded();
    void onDismissed();

    int showStatus_ = 2;
    bool gdprSupported_ = false;
    bool ageToConsent_ = true;
    bool allEnabled_ = true;
    std::optional<std::string> trackingId_;
    Flags publisherConsent_{};
    Flags publisherLegitimateInterest_{};
    Flags advertSpecialFeatures_{};
};

} // namespace pawkeep
